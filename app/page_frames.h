// Whether the platform stops calling for frames while the game is not shown (one file per
// platform). A browser gives a hidden tab no animation frames at all, so the world must catch
// up with what it missed when the tab shows again; a desktop keeps calling a hidden window.
#pragma once

bool framesStopWhileHidden();
