// Decodes the embedded effects into the mixer's format (mono floats at kMixRate).
#pragma once

#include <string>
#include <vector>

#include "base/texts.h"
#include "sound/mixer.h"

// Fills `mixer.samples`; an effect that cannot be decoded stays empty (it never plays) and
// adds a line to `problems`.
void loadEffectSamples(Mixer& mixer, std::vector<Message>& problems);
