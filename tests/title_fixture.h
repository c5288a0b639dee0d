// One visit to the title screen, opened on the headless harness and run a frame at a time.
#pragma once

#include "screens/title_drawing.h"
#include "screens/title_visit.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"

class TitleVisitScreen : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        visit = openTitleVisit(title(), 1000);
    }
    void TearDown() override {
        visit = TitleVisit{};  // its textures go before the shared renderer's next test
        Screen::TearDown();
    }
    // Runs one frame with the mouse at (mouseX, mouseY); returns what it printed.
    std::string frame(Uint64 now, float mouseX = 480.0f, float mouseY = 270.0f) {
        captureLines(std::cout);
        last = titleFrame(visit, title(), now, eventSource(), mouseX, mouseY);
        return capturedLines(std::cout);
    }
    TitleVisit visit;
    TitleStep last = TitleStep::KeepGoing;
};
