// The display back-end asked for first, from what the environment names.
#include <gtest/gtest.h>

#include <string>

#include "app/video_driver.h"

TEST(VideoDriver, X11IsAskedForOnlyWhenThereIsAnXDisplayAndNoWaylandOne) {
    struct Case {
        const char* wayland;
        const char* x11;
        const char* expected;  // null: SDL's own order
    };
    // An empty variable counts like an unset one: "" for Wayland with ":0" for X gives "x11",
    // while an empty DISPLAY gives null.
    const Case cases[] = {
        {nullptr, ":0", "x11"},          {"", ":0", "x11"},           {"wayland-0", ":0", nullptr},
        {"wayland-0", nullptr, nullptr}, {nullptr, nullptr, nullptr}, {nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        const char* driver = preferredVideoDriver(c.wayland, c.x11);
        // A std::string cannot be built from null, so both sides turn null into the same
        // placeholder before they are compared.
        EXPECT_EQ(std::string(driver ? driver : "(SDL's order)"),
                  std::string(c.expected ? c.expected : "(SDL's order)"))
            << "WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "(unset)") << " DISPLAY=" << (c.x11 ? c.x11 : "(unset)");
    }
}

TEST(VideoDriver, OnlyX11AndWindowsShowASoftwareFrameThemselves) {
    for (const char* driver : {"x11", "windows"}) {
        EXPECT_TRUE(showsPixelsItself(driver)) << driver;
    }
    // The cast gives every element the type const char*; a bare nullptr among the literals would
    // leave the loop's list without one common type, and it would not compile.
    for (const char* driver : {"wayland", "emscripten", "offscreen", "dummy", "", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(showsPixelsItself(driver)) << (driver ? driver : "(none)");
    }
}
