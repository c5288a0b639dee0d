// Start-up, splash and shutdown around the screen flow. Returns the process exit status:
// 0 after an ordinary end (also when the window is closed during the splash), 1 when start-up
// fails.
#pragma once

int runPulpsling();
