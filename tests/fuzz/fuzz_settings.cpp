// Fuzz target: any bytes as a settings file. Reading must never crash or hang, must keep the
// volume in range, and whatever it accepts must be written back as a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Message problem;
    const auto settings = parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!settings) {
        if (problem.empty()) {
            std::abort();  // a refusal always says why
        }
        return 0;
    }
    if (settings->volumePercent < 0 || settings->volumePercent > 100) {
        std::abort();
    }
    Message again;
    if (parseSettings(formatSettings(*settings), again) != settings) {
        std::abort();
    }
    return 0;
}
