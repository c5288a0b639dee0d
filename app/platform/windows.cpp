// Windows: a windowed program's streams pointed at the console that started it. (What Windows
// shares with Linux is in desktop.cpp.)
#include <windows.h>

#include <cstdio>

#include "app/freed_memory.h"
#include "app/hang_up.h"
#include "app/quit_while_starting.h"
#include "app/standard_streams.h"
#include "app/system_console.h"
#include "app/video_driver.h"
#include "app/window_system_errors.h"

void returnFreedMemory() {}  // the system's allocator returns what it can by itself

const char* videoDriverForThisSystem() { return nullptr; }  // there is one

void letVanishedFramesPass(const char*) {}  // no X11 here

// A windowed Windows program has no console of its own. Output that was redirected (to a file
// or a pipe) already has its handles; only the streams that go nowhere are pointed at the
// console of the program that started the game, if it has one.
namespace {
bool goesSomewhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
}  // namespace

void reachParentConsole() {
    const bool output = goesSomewhere(STD_OUTPUT_HANDLE);
    const bool errors = goesSomewhere(STD_ERROR_HANDLE);
    if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    SetConsoleOutputCP(CP_UTF8);  // the lines are UTF-8 (folder names, for one)
    if (!output) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!errors) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

// A file or a connection is a handle here, never one of the streams' numbers: a stream that
// goes nowhere stays so, and its lines are dropped (reachParentConsole may point it somewhere).
void openClosedStandardStreams() {}

void quitOnHangUp() {}  // no such signal: a closed console ends the program its own way

// No signal ends a start here: the window's own close is the quit, read with the first frame.
struct QuitWhileStarting {};
QuitWhileStartingGuard endAtOnceOnQuitWhileStarting() { return nullptr; }
void HandBackQuitRequests::operator()(QuitWhileStarting* saved) const { delete saved; }
