// Where there is no sound server or card, the system's audio libraries that SDL tries in turn
// would print their own complaints on standard error. The game says nothing there: a machine
// without audio simply plays without sound. Called once, before the audio subsystem starts and
// before any other thread runs.
#pragma once

void quietAudioLibraries();
