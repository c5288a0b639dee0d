// The browser: a page has no threads to spare and its audio opens quickly, so the device is
// opened at once; the browser's audio prints nothing on the game's streams.
#include "sound/device_opening.h"
#include "sound/quiet_audio_libraries.h"

void startOpening(DeviceOpening& opening, OpenDevice open, SharedMixer& shared) { open(opening, shared); }

void endOpening(DeviceOpening&) {}

void quietAudioLibraries() {}
