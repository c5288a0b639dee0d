// Linux: the system's audio libraries are kept from printing on the game's streams. (The
// device is opened as on Windows, in desktop.cpp.)
#include "sound/quiet_audio_libraries.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>

namespace {

// ALSA's signature for its error handler, without its headers: the game does not link ALSA.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAudioLibraries() {
    // PipeWire's client library logs a missing configuration as an error; its level comes from
    // the environment when SDL starts it. A player's own setting is left alone.
    setenv("PIPEWIRE_LOG_LEVEL", "0", 0);
    setenv("PIPEWIRE_DEBUG", "0", 0);
    // PulseAudio's client library prints its errors on standard error ("Failed to create secure
    // directory" for a player whose home folder does not exist) and has no level that silences
    // errors: they go to the system's log instead, unless the player set a level to debug with.
    if (std::getenv("PULSE_LOG") == nullptr) {
        setenv("PULSE_LOG_SYSLOG", "1", 0);
    }
    // ALSA prints "cannot find card" and the like unless a handler takes them. SDL loads the
    // same library by the same name, so the handler set here is the one SDL's calls meet. The
    // library stays loaded for the rest of the run, as SDL keeps it.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            set(ignoreAlsaError);
        }
    }
}
