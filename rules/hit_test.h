// Whether a tomato aimed at a point hits Yorl: a stick figure in fractions of his 16:9 box
// (round head, rectangular body, thick limbs), so clicks on the empty part of his sprite miss.
// Single precision throughout; the judgement is made once, when the tomato is thrown.
#pragma once

// True when P lies within r of the segment AB, boundary included.
bool pointNearSegment(float px, float py, float ax, float ay, float bx, float by, float r);

// True when (px, py) lies on Yorl's figure in the box (x, y, w, h).
bool hitYorl(float px, float py, float x, float y, float w, float h);
