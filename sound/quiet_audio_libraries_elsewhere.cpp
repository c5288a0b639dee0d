#include "sound/quiet_audio_libraries.h"

// Elsewhere the system's audio libraries keep quiet on their own.
void quietAudioLibraries() {}
