/*
 * Geometry helpers: a segment and rectangle test, rotation about a point, small combinatorics, and
 * builders that turn control points into a list of path points. The builders write into the
 * caller's arrays, never beyond maxCount entries, and report through count how many they filled.
 * Path coordinates are cut to whole numbers, and where angles are wanted, each is taken from the
 * step between two stored points, so it reflects the cut positions.
 */
#include "core/util/geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Whole number of a coordinate, held inside the int range so no conversion overflows.
long long whole(double v) {
    // NaN passes through clamp unchanged and converting it to an integer is undefined, so it
    // becomes 0. Other values are cut toward zero: 2.9 gives 2, -2.9 gives -2.
    if (std::isnan(v)) return 0;
    return static_cast<long long>(
        std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

// Two stages: does the endless line through a and b meet the rectangle, and do the segment's own
// extents overlap it? For a rectangle from (0,0) to (10,10), the segment (20,5) to (30,5) passes
// the first, with side values 50 and -50, but fails the second because both x values exceed 10.
// Touching an edge counts as meeting.
bool line_rect_intersection(gx::Vec2 a, gx::Vec2 b, gx::Rect r) {
    if (a.x > b.x) std::swap(a, b);
    const long long A = whole(static_cast<double>(a.y) - b.y);
    const long long B = whole(static_cast<double>(b.x) - a.x);
    const long long C = whole(static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
    const long long L = whole(r.getMinX());
    const long long R = whole(r.getMaxX());
    const long long Bo = whole(r.getMinY());
    const long long T = whole(r.getMaxY());
    // 128-bit so that no coordinate, however far out, overflows the side test.
    auto f = [&](long long x, long long y) {
        return static_cast<__int128>(A) * x + static_cast<__int128>(B) * y + static_cast<__int128>(C);
    };

    // The line meets the rectangle when it separates the corners of either diagonal (or passes one).
    auto crosses = [](__int128 p, __int128 q) { return p == 0 || (p < 0 && q >= 0) || (p > 0 && q <= 0); };
    // Both diagonals are needed: a line that cuts off one corner separates the ends of one
    // diagonal but leaves the other wholly on one side.
    if (!crosses(f(L, T), f(R, Bo)) && !crosses(f(L, Bo), f(R, T))) return false;

    // The line meets it; the segment does if it reaches it.
    const double lo_x = static_cast<double>(std::min(L, R));
    const double hi_x = static_cast<double>(std::max(L, R));
    const double lo_y = static_cast<double>(std::min(Bo, T));
    const double hi_y = static_cast<double>(std::max(Bo, T));
    if (a.x < lo_x && b.x < lo_x) return false;
    if (a.x > hi_x && b.x > hi_x) return false;
    if (a.y > hi_y && b.y > hi_y) return false;
    if (a.y < lo_y && b.y < lo_y) return false;
    return true;
}

// Turns from the x axis toward the y axis for positive degrees: (3,0) about (1,0) by 90 gives
// (1,2), within rounding.
gx::Vec2 GetPtRotaByPt(gx::Vec2 p, gx::Vec2 pivot, float degrees) {
    const float angle = degrees * 3.1415926f / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const gx::Vec2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

// Unsigned arithmetic makes overflow wrap instead of being undefined. Results are exact up to 12!;
// any n below 2, negatives included, gives 1.
int Factorial(int n) {
    uint32_t v = 1;
    for (int i = 2; i <= n; ++i)
        v *= static_cast<uint32_t>(i);
    return static_cast<int>(v);
}

int Combination(int n, int k) {
    const int num = Factorial(n);
    const int den =
        static_cast<int>(static_cast<uint32_t>(Factorial(k)) * static_cast<uint32_t>(Factorial(n - k)));
    // Wrapped factorials can reach 0: 34! contains 32 factors of two, so its low 32 bits are all
    // zero.
    if (den == 0) return 0;
    // This one quotient does not fit an int, and dividing would be undefined.
    if (num == INT_MIN && den == -1) return INT_MIN;
    return num / den;
}

namespace {

// The direction from q to p: the angle of the step against the x axis, negative when it goes down.
float direction(gx::Vec2 from, gx::Vec2 to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Equal points have no direction; they get the same 1.0 that the builders give their first
    // point.
    if (d == 0) return 1.0f;
    const double angle = std::acos(std::clamp(dx / d, -1.0, 1.0));
    return static_cast<float>(dy < 0 ? -angle : angle);
}

gx::Vec2 wholePoint(double x, double y) {
    return {static_cast<float>(whole(x)), static_cast<float>(whole(y))};
}

double distance(gx::Vec2 p, gx::Vec2 q) {
    const double dx = static_cast<double>(p.x) - q.x;
    const double dy = static_cast<double>(p.y) - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Only the first and last control points matter. Points lie at multiples of step from the start,
// so cutting to whole numbers does not build up along the path. From (0,0) to (30,40) with step
// 12, the first are (0,0) and (7,9); the sixth, (36,48), is past the length of 50 and ends the
// run, so the path may overshoot its end.
void buildLinear(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, float* angles, int& count, int step,
                 const gx::Rect* bounds) {
    count = 0;
    if (!xs || !ys || !out || n <= 1 || step <= 0 || maxCount <= 0) return;
    const gx::Vec2 s(static_cast<float>(xs[0]), static_cast<float>(ys[0]));
    const gx::Vec2 e(static_cast<float>(xs[n - 1]), static_cast<float>(ys[n - 1]));
    const double length = distance(e, s);
    if (length <= 0) return;
    // The angle is measured from the y axis, so its sine scales x and its cosine scales y; sx and
    // sy restore the signs lost by fabs.
    const double theta = std::acos(std::clamp(std::fabs(static_cast<double>(e.y) - s.y) / length, -1.0, 1.0));
    const double sx = e.x < s.x ? -1.0 : 1.0;
    const double sy = e.y < s.y ? -1.0 : 1.0;
    out[0] = s;
    if (angles) angles[0] = 1.0f;
    count = 1;
    for (long long m = 1; count < maxCount; ++m) {
        const double run = static_cast<double>(step) * static_cast<double>(m);
        const gx::Vec2 p = wholePoint(s.x + sx * std::sin(theta) * run, s.y + sy * std::cos(theta) * run);
        // The first point on or outside the edge ends the path and is not stored. The start itself
        // is not tested.
        if (bounds && (p.x >= bounds->getMaxX() || p.x <= bounds->getMinX() || p.y >= bounds->getMaxY() ||
                       p.y <= bounds->getMinY()))
            return;
        out[count] = p;
        if (angles) angles[count] = direction(out[count - 1], p);
        ++count;
        if (distance(p, s) >= length) return;
    }
}

// Binomial coefficients of one degree, exact in double far beyond what Combination keeps.
std::vector<double> binomials(int degree) {
    std::vector<double> c(static_cast<std::size_t>(degree) + 1, 1.0);
    // Each value follows from the one before; degree 4 gives 1, 4, 6, 4, 1. The two ends keep
    // their initial 1.
    for (int i = 1; i < degree; ++i)
        c[static_cast<std::size_t>(i)] = c[static_cast<std::size_t>(i) - 1] * (degree - i + 1) / i;
    return c;
}

struct Bezier {
    int* xs;
    int* ys;
    int n;
    // Uses n, so it must stay declared after it; n must be at least 1.
    std::vector<double> c = binomials(n - 1);

    gx::Vec2 at(double t) const {
        double x = 0, y = 0;
        const int degree = n - 1;
        for (int i = 0; i <= degree; ++i) {
            const double w = c[static_cast<std::size_t>(i)] * std::pow(t, i) * std::pow(1 - t, degree - i);
            x += w * xs[i];
            y += w * ys[i];
        }
        return wholePoint(x, y);
    }
};

} // namespace

void BuildLinear(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, int& count, int step) {
    buildLinear(xs, ys, n, out, maxCount, nullptr, count, step, nullptr);
}

void BuildLinear(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, int& count, int step,
                 gx::Rect bounds) {
    buildLinear(xs, ys, n, out, maxCount, nullptr, count, step, &bounds);
}

void BuildLinear(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, float* angles, int& count, int step) {
    buildLinear(xs, ys, n, out, maxCount, angles, count, step, nullptr);
}

// Samples the curve in 100001 fine steps and keeps a point only once it is far enough from the
// last one kept. Spacing narrows to 2 while count is 50 to 100 and to 3 while it is 170 to 220,
// whatever the caller asked for.
void BuildBezier(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, int& count, int spacing) {
    count = 0;
    if (!xs || !ys || !out || n <= 0 || maxCount <= 0) return;
    const Bezier curve{xs, ys, n};
    for (int i = 0; i <= 100000 && count < maxCount; ++i) {
        const gx::Vec2 p = curve.at(i * 0.00001);
        int required = spacing;
        if (count >= 50 && count <= 100)
            required = 2;
        else if (count >= 170 && count <= 220)
            required = 3;
        // The test for count 0 comes first because there is no earlier point to read. The distance
        // is cut too: 4.9 fails a spacing of 5.
        if (count == 0 || whole(distance(p, out[count - 1])) >= required) out[count++] = p;
    }
}

// Coarser sampling than the version without angles, and a single stretch of spacing 3, from
// slowStart to slowStart + 30 stored points. A slowStart of 0 stands for 1000.
void BuildBezier(int* xs, int* ys, int n, gx::Vec2* out, int maxCount, float* angles, int& count, int spacing,
                 int slowStart) {
    count = 0;
    if (!xs || !ys || !out || !angles || n <= 0 || maxCount <= 0) return;
    if (slowStart == 0) slowStart = 1000;
    const Bezier curve{xs, ys, n};
    // Stored up front so that each later point has a predecessor for its distance and angle. The
    // first sample repeats it and is dropped when spacing is positive.
    out[0] = gx::Vec2(static_cast<float>(xs[0]), static_cast<float>(ys[0]));
    angles[0] = 1.0f;
    count = 1;
    for (int i = 0; i <= 10000 && count < maxCount; ++i) {
        const gx::Vec2 p = curve.at(i * 0.0001);
        int required = spacing;
        if (count >= slowStart && count <= slowStart + 30) required = 3;
        if (whole(distance(p, out[count - 1])) >= required) {
            out[count] = p;
            angles[count] = direction(out[count - 1], p);
            ++count;
        }
    }
}
