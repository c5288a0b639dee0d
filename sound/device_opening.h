// Opening the audio device off the frame: trying the sound servers in turn can take tens of
// milliseconds. Linux and Windows open it on a thread of its own (sound/platform/desktop.cpp);
// the browser at once (sound/platform/web.cpp), since a browser page has no threads to spare and its
// audio opens quickly.
#pragma once

#include <SDL3/SDL.h>

#include <atomic>
#include <thread>

struct SharedMixer;

// The opening under way, and what it found.
struct DeviceOpening {
    std::thread thread;
    std::atomic<bool> finished{false};
    SDL_AudioStream* stream = nullptr;  // the opened device's stream, or null; read once finished
    bool audioStarted = false;          // SDL's audio subsystem started; read once finished
};

using OpenDevice = void (*)(DeviceOpening& opening, SharedMixer& shared);

// Runs `open`, which sets `finished` when done.
void startOpening(DeviceOpening& opening, OpenDevice open, SharedMixer& shared);

// Waits until `open` has returned.
void endOpening(DeviceOpening& opening);
