// Arithmetic on values that come from a server, a web reply or a local store: sums stop at the limits of
// their type instead of wrapping (which signed types may not do), and a number held in a wider or a
// floating type becomes a narrower integer clamped to that integer's range.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace qm {

// a + b, stopping at the limits of T.
template <class T> T addSaturated(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// a * b, stopping at the limits of T.
template <class T> T mulSaturated(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// v + 1, staying at the top of T's range.
template <class T> T incrementSaturated(T v) {
    return v == std::numeric_limits<T>::max() ? v : static_cast<T>(v + 1);
}

// Any integer, clamped to the range of the integer type To.
template <class To, class From> To clampTo(From v) {
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    if (std::cmp_less(v, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(v, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

// A floating value, cut towards zero and clamped to the range of the integer type To; not-a-number is 0.
template <class To> To truncateTo(double v) {
    static_assert(std::is_integral_v<To>);
    if (std::isnan(v)) return 0;
    // The limits as doubles: max() of a 64-bit type rounds up to 2^63, so the comparison is >=.
    if (v <= static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (v >= static_cast<double>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

} // namespace qm
