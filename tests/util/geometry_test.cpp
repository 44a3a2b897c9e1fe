/*
 * Checks the geometry helpers against results worked out by hand: segment against rectangle,
 * rotation, 32-bit factorials, and straight and Bezier paths. The path builders fill an array
 * supplied by the caller, up to a given capacity, and report the number of points through count,
 * which the tests check before they rely on the points. The tests share no state; within a test,
 * arrays and count are reused from call to call.
 */
#include "core/util/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(Geometry, SegmentAgainstRectangle) {
    const gx::Rect r(10, 10, 20, 20); // x 10..30, y 10..30
    // The y axis points up, so the top-left corner is (10, 30), and touching a corner counts as a
    // hit. The falling cases pass close to their corners: x + y = 22 cuts the edges at (10, 12)
    // and (12, 10), and x + y = 59 cuts them at (29, 30) and (30, 29).
    const struct {
        gx::Vec2 a, b;
        bool touches;
        const char* what;
    } cases[] = {
        {{0, 15}, {5, 15}, false, "left of it, on a line that crosses it"},
        {{0, 0}, {5, 40}, false, "left of it, steep"},
        {{35, 0}, {40, 40}, false, "right of it"},
        {{0, 35}, {40, 38}, false, "above it"},
        {{0, 0}, {40, 5}, false, "line passes below"},
        {{0, 20}, {40, 20}, true, "crossing"},
        {{40, 20}, {0, 20}, true, "crossing, drawn right to left"},
        {{20, 0}, {20, 40}, true, "crossing, vertical"},
        {{15, 15}, {20, 22}, true, "inside"},
        {{5, 23}, {15, 33}, true, "rising, across the top-left corner"},
        {{25, 5}, {35, 15}, true, "rising, across the bottom-right corner"},
        {{5, 17}, {17, 5}, true, "falling, across the bottom-left corner"},
        {{24, 35}, {35, 24}, true, "falling, across the top-right corner"},
        {{0, 40}, {10, 30}, true, "ending on the top-left corner"},
        {{5, 28}, {8, 35}, false, "near the top-left corner, short of it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line_rect_intersection(c.a, c.b, r), c.touches) << c.what;
}

TEST(Geometry, FarCoordinatesStayDefined) {
    // Coordinates beyond the int range are held at its ends; what matters is that nothing overflows
    // (the sanitizers watch this).
    (void)line_rect_intersection({-1e30f, 20}, {1e30f, 20}, gx::Rect(10, 10, 20, 20));
    (void)line_rect_intersection({0, -1e30f}, {1, 1e30f}, gx::Rect(-1e30f, -1e30f, 2e30f, 2e30f));
    // Both ends are held at the same limit, far above and to the right of the rectangle.
    EXPECT_FALSE(line_rect_intersection({1e30f, 1e30f}, {2e30f, 2e30f}, gx::Rect(10, 10, 20, 20)));
}

TEST(Geometry, RotationAboutAPivot) {
    // Angles are in degrees and turn counterclockwise with y up: the offset (1, 0) from the pivot
    // becomes (0, 1), which gives (1, 2).
    const gx::Vec2 p = GetPtRotaByPt({2, 1}, {1, 1}, 90);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    const gx::Vec2 q = GetPtRotaByPt({2, 1}, {1, 1}, -180);
    EXPECT_NEAR(q.x, 0, 1e-5);
    EXPECT_NEAR(q.y, 1, 1e-5);
}

TEST(Geometry, FactorialWrapsInThirtyTwoBits) {
    EXPECT_EQ(Factorial(-3), 1);
    EXPECT_EQ(Factorial(0), 1);
    // 12! is the largest factorial that fits in a signed 32-bit int.
    EXPECT_EQ(Factorial(12), 479001600);
    EXPECT_EQ(Factorial(13), 1932053504); // 6227020800 modulo 2^32
    // The factors of two in 34! number 17 + 8 + 4 + 2 + 1 = 32, so the low 32 bits are all zero.
    EXPECT_EQ(Factorial(34), 0);          // 2^32 divides 34!
    EXPECT_EQ(Combination(5, 2), 10);
    EXPECT_EQ(Combination(12, 6), 924);
    EXPECT_EQ(Combination(13, 1), 4);  // wrong, as stated: 13! does not fit
    // 20! holds 18 factors of two, so 20! * 20! holds 36 and its low 32 bits are zero.
    EXPECT_EQ(Combination(40, 20), 0); // the wrapped denominator is 0: no division by zero
}

TEST(Geometry, LinearPathsStepAlongTheLine) {
    gx::Vec2 out[16];
    // Starting at -1 shows that the call really writes count.
    int count = -1;
    int xs[] = {0, 10}, ys[] = {0, 0};
    BuildLinear(xs, ys, 2, out, 16, count, 3);
    // The points are 0, 3, 6, 9 and 12: 9 is still short of the end at 10, so one more step is
    // stored, past the end.
    ASSERT_EQ(count, 5);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(out[i], gx::Vec2(3.0f * i, 0)) << i;

    // Down and to the left, a 6-8-10 triangle: coordinates are truncated toward zero.
    int xs2[] = {10, 7, 4}, ys2[] = {10, 0, 2};
    // Only the first and last points shape the path; (7, 0) has no effect. Each step of 3 moves by
    // (-1.8, -2.4): (8.2, 7.6) is stored as (8, 7), (6.4, 5.2) as (6, 5) and (4.6, 2.8) as (4, 2),
    // which is the end.
    BuildLinear(xs2, ys2, 3, out, 16, count, 3);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(out[1], gx::Vec2(8, 7));
    EXPECT_EQ(out[2], gx::Vec2(6, 5));
    EXPECT_EQ(out[3], gx::Vec2(4, 2));

    // The capacity of 3 cuts the path short.
    BuildLinear(xs, ys, 2, out, 3, count, 3);
    EXPECT_EQ(count, 3);
    BuildLinear(xs, ys, 2, out, 16, count, 3, gx::Rect(-1, -1, 8, 100)); // 9 is past maxX 7
    EXPECT_EQ(count, 3);

    // One point, a zero step, a negative step and no room in the array each give an empty path;
    // count is reset to 0, not left at its earlier value.
    const struct { int n, step, maxCount; } nothing[] = {{1, 3, 16}, {2, 0, 16}, {2, -1, 16}, {2, 3, 0}};
    for (const auto& c : nothing) {
        BuildLinear(xs, ys, c.n, out, c.maxCount, count, c.step);
        EXPECT_EQ(count, 0) << c.n << " " << c.step << " " << c.maxCount;
    }
    // Start and end coincide, so there is no direction to step in.
    int same[] = {5, 5};
    BuildLinear(same, same, 2, out, 16, count, 3);
    EXPECT_EQ(count, 0);
}

TEST(Geometry, LinearPathDirections) {
    gx::Vec2 out[8];
    float angles[8];
    int count = 0;
    int xs[] = {0, 0}, ys[] = {9, 0};
    BuildLinear(xs, ys, 2, out, 8, angles, count, 3);
    ASSERT_EQ(count, 4);
    // The first point has no step leading to it and gets the fixed value 1; the later angles are
    // in radians.
    EXPECT_EQ(angles[0], 1.0f);
    for (int i = 1; i < count; ++i)
        EXPECT_NEAR(angles[i], -M_PI / 2, 1e-6) << i; // straight down
    int xs2[] = {0, 9}, ys2[] = {0, 0};
    BuildLinear(xs2, ys2, 2, out, 8, angles, count, 3);
    for (int i = 1; i < count; ++i)
        EXPECT_NEAR(angles[i], 0, 1e-6) << i;
}

TEST(Geometry, TwoPointBezierIsTheStraightSegment) {
    int xs[] = {0, 100}, ys[] = {0, 50};
    std::vector<gx::Vec2> out(500);
    int count = 0;
    BuildBezier(xs, ys, 2, out.data(), 500, count, 5);
    ASSERT_GT(count, 15);
    EXPECT_EQ(out[0], gx::Vec2(0, 0));
    for (int i = 0; i < count; ++i) {
        // The curve is y = x / 2, and one unit of slack allows for inexact points.
        EXPECT_LE(std::fabs(out[i].y - out[i].x / 2), 1.0f) << i;
        if (i > 0) {
            EXPECT_GE(out[i].distance(out[i - 1]), 5.0f) << i;
        }
    }
    EXPECT_GE(out[count - 1].x, 95);

    std::vector<float> angles(500);
    int xs2[] = {0, 200}, ys2[] = {0, 0};
    BuildBezier(xs2, ys2, 2, out.data(), 500, angles.data(), count, 10, 0);
    // 200 / 10 = 20 steps plus the starting point. The last argument, 0, keeps the spacing even
    // all the way.
    ASSERT_EQ(count, 21);
    EXPECT_EQ(out[0], gx::Vec2(0, 0));
    EXPECT_EQ(angles[0], 1.0f);
    for (int i = 1; i < count; ++i) {
        EXPECT_EQ(out[i], gx::Vec2(10.0f * i, 0)) << i;
        EXPECT_NEAR(angles[i], 0, 1e-6) << i;
    }
    // The same path again, now stopped by a capacity of 5.
    BuildBezier(xs2, ys2, 2, out.data(), 5, angles.data(), count, 10, 0);
    EXPECT_EQ(count, 5);
}

TEST(Geometry, BezierSlowsWhereTheSpacingShrinks) {
    int xs[] = {0, 2000}, ys[] = {0, 0};
    std::vector<gx::Vec2> out(400);
    std::vector<float> angles(400);
    int count = 0;
    BuildBezier(xs, ys, 2, out.data(), 400, angles.data(), count, 10, 5);
    // Ten apart until five points are stored, then 31 points three apart, then ten again.
    EXPECT_EQ(out[4].x - out[3].x, 10);
    // Points 0 to 4 end at x = 40, points 5 to 35 go from 43 to 133, and point 36 is at 143. The
    // checks sit on both sides of each change, so a shift by one index would fail.
    EXPECT_EQ(out[5].x - out[4].x, 3);
    EXPECT_EQ(out[35].x - out[34].x, 3);
    EXPECT_EQ(out[36].x - out[35].x, 10);
}

} // namespace
