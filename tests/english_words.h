// A message's words as the streams carry them, for comparing with the lines the game says.
#pragma once

#include <string>

#include "base/texts.h"

inline std::string english(const Message& message) { return words(message, Language::English); }
inline std::string english(TextId id) { return words(id, Language::English); }
