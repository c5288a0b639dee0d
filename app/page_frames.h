// Whether the platform stops calling for frames while the game is not shown (one file per
// platform). A browser gives a hidden tab no animation frames at all, so the world must catch
// up with what it missed when the tab shows again; a desktop keeps calling a hidden window.
#pragma once

bool framesStopWhileHidden();

// Whether the program may wait between frames itself: a desktop may; a browser's page calls for
// each frame when it will (its animation frames), and a wait there would hold the page.
bool programWaitsBetweenFrames();
