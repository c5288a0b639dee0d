/*
 * Judges a point against Yorl's shapes in turn, head, body, then limbs, and stops at the first
 * match. Distances are compared squared, which needs no square root.
 */
#include "rules/hit_test.h"

bool pointNearSegment(float px, float py, float ax, float ay, float bx, float by, float r) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float lengthSquared = dx * dx + dy * dy;
    float cx = ax;
    float cy = ay;
    // A segment of almost no length counts as the point A, which avoids dividing by nearly zero.
    if (lengthSquared > 0.0001f) {
        // t is the point's projection along the segment, 0 at A and 1 at B. For A (0,0), B (10,0)
        // and P (12,0) it is 1.2, so B is nearest; below 0, A stays.
        const float t = ((px - ax) * dx + (py - ay) * dy) / lengthSquared;
        if (t > 1.0f) {
            cx = bx;
            cy = by;
        } else if (t >= 0.0f) {
            cx = ax + t * dx;
            cy = ay + t * dy;
        }
    }
    const float ex = px - cx;
    const float ey = py - cy;
    return r * r >= ex * ex + ey * ey;
}

bool hitYorl(float px, float py, float x, float y, float w, float h) {
    auto fx = [&](float f) { return x + f * w; };
    auto fy = [&](float f) { return y + f * h; };

    // Scaled by width alone, so the head stays round.
    const float headRadius = 0.045f * w;
    const float hx = px - fx(0.5f);
    const float hy = py - fy(0.23f);
    if (headRadius * headRadius >= hx * hx + hy * hy) {
        return true;
    }
    if (px >= fx(0.425f) && px <= fx(0.575f) && py >= fy(0.39f) && py <= fy(0.68f)) {
        return true;
    }
    const float limb = 0.012f * w;
    return pointNearSegment(px, py, fx(0.43f), fy(0.43f), fx(0.34f), fy(0.57f), limb) ||
           pointNearSegment(px, py, fx(0.57f), fy(0.43f), fx(0.66f), fy(0.57f), limb) ||
           pointNearSegment(px, py, fx(0.45f), fy(0.68f), fx(0.40f), fy(0.91f), limb) ||
           pointNearSegment(px, py, fx(0.55f), fy(0.68f), fx(0.60f), fy(0.91f), limb);
}
