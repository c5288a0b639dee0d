// The small geometric values the rules and the drawing share.
#pragma once

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};
