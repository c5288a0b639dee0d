/*
 * Runs the opening inside startOpening itself, leaving endOpening nothing to wait for.
 */
#include "sound/device_opening.h"

void startOpening(DeviceOpening& opening, OpenDevice open, SharedMixer& shared) { open(opening, shared); }

void endOpening(DeviceOpening&) {}
