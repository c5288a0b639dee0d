// Why a step with a file failed, as a field of a message: the streams keep the system's own
// words, and the screen shows them in the player's language where they are one of the common
// reasons (no space left, permission denied, ...) or the game's own words; any other reason
// shows as the system said it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/texts.h"

TextField reasonField(std::string_view name, const std::string& reason);

// The same, for a reason that may carry a detail of its own, as the browser's page words a
// storage that refused the saves ("the browser refused storage: UnknownError"): the reason's field
// and, for such a one, the detail's ("error"), to go into the same message.
std::vector<TextField> reasonFields(std::string_view name, const std::string& reason);
