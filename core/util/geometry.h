#pragma once
// Small geometry: whether a dragged segment touches a tile or card rectangle, rotation about a point,
// binomial coefficients, and builders that sample straight lines and Bezier curves into point arrays
// (optionally with the direction at each point) for moving a sprite along a path.
#include "engine/types.h"

// Whether the segment a-b touches the rectangle r, in whole units.
bool line_rect_intersection(gx::Vec2 a, gx::Vec2 b, gx::Rect r);

// p rotated about pivot by degrees, counter-clockwise.
gx::Vec2 GetPtRotaByPt(gx::Vec2 p, gx::Vec2 pivot, float degrees);

// n! in 32-bit arithmetic, wrapping from 13 on (1 for n <= 0).
int Factorial(int n);
// Factorial(n) / (Factorial(k) * Factorial(n - k)): exact for n <= 12 only; 0 where the wrapped
// denominator is 0.
int Combination(int n, int k);

// Path builders. Control points come as parallel arrays xs, ys of n entries; the points go to out (room
// for maxCount) as whole numbers and their number to count; angles (room for maxCount) receive the
// direction of each point in radians, 1 for the first.

// The line from the first to the last control point, one point every step units; the last point passes
// the end.
void BuildLinear(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, int& count, int step);
// As above, ending before the first point on or outside the edges of bounds.
void BuildLinear(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, int& count, int step, gx::Rect bounds);
void BuildLinear(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, float* angles, int& count, int step);

// The Bezier curve of degree n - 1 through t = 0..1, points at least spacing apart (2 while count is 50 to
// 100 and 3 while count is 170 to 220, so the sprite slows there).
void BuildBezier(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, int& count, int spacing);
// With directions; the spacing is 3 for the 31 points from slowStart on (slowStart 0 means 1000).
void BuildBezier(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, float* angles, int& count, int spacing,
                 int slowStart);
