// Linux: freed memory handed back to the system, the video driver chosen by the session, no
// console to reach, closed standard streams filled, and a quit request that ends a start which
// waits on the display. (What Linux shares with Windows is in desktop.cpp.)
#include <SDL3/SDL_stdinc.h>
#include <errno.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <utility>

#include "app/freed_memory.h"
#include "app/hang_up.h"
#include "app/quit_while_starting.h"
#include "app/standard_streams.h"
#include "app/system_console.h"
#include "app/video_driver.h"

void returnFreedMemory() { malloc_trim(0); }

const char* videoDriverForThisSystem() {
    return preferredVideoDriver(SDL_getenv("WAYLAND_DISPLAY"), SDL_getenv("DISPLAY"));
}

void reachParentConsole() {}  // the streams are the terminal's, or the session's

void openClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is this one: those below it are open by now. Where the null
        // device cannot be opened, the number stays free, as it was.
        const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) {
            close(opened);
        }
    }
}

namespace {
// Async-signal-safe: SIGTERM's own handling follows, whichever is in place (SDL's, which makes
// it a quit event, or the start's, which ends the program at once).
void terminateInstead(int) { ::raise(SIGTERM); }
}  // namespace

void quitOnHangUp() {
    struct sigaction current {};
    ::sigaction(SIGHUP, nullptr, &current);
    if (current.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction terminate {};
    terminate.sa_handler = terminateInstead;
    sigemptyset(&terminate.sa_mask);
    ::sigaction(SIGHUP, &terminate, nullptr);
}

// --- A quit while starting (app/quit_while_starting.h).
struct QuitWhileStarting {
    struct sigaction interrupt {};
    struct sigaction terminate {};
};

namespace {
// Async-signal-safe: the signal's default action (ending the program) on the program itself.
void endWithDefaultAction(int signal) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}
}  // namespace

QuitWhileStartingGuard endAtOnceOnQuitWhileStarting() {
    QuitWhileStartingGuard saved(new QuitWhileStarting);
    struct sigaction endNow {};
    endNow.sa_handler = endWithDefaultAction;
    sigemptyset(&endNow.sa_mask);
    for (const auto& [signal, slot] : {std::pair{SIGINT, &saved->interrupt}, std::pair{SIGTERM, &saved->terminate}}) {
        ::sigaction(signal, nullptr, slot);
        if (slot->sa_handler != SIG_IGN) {  // one the program was started to ignore stays ignored
            ::sigaction(signal, &endNow, nullptr);
        }
    }
    return saved;
}

void HandBackQuitRequests::operator()(QuitWhileStarting* saved) const {
    ::sigaction(SIGINT, &saved->interrupt, nullptr);
    ::sigaction(SIGTERM, &saved->terminate, nullptr);
    delete saved;
}
