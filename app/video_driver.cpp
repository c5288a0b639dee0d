#include "app/video_driver.h"

namespace {

bool named(const char* value) { return value && value[0] != '\0'; }

}  // namespace

const char* preferredVideoDriver(const char* waylandDisplay, const char* x11Display) {
    return named(x11Display) && !named(waylandDisplay) ? "x11" : nullptr;
}
