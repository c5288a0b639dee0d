// Windows: the system's audio libraries keep quiet on their own. (The device is opened as on
// Linux, in desktop.cpp.)
#include "sound/quiet_audio_libraries.h"

void quietAudioLibraries() {}
