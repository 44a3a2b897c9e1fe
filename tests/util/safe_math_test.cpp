#include "core/util/safe_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

TEST(SafeMathTest, SumsAndProductsStopAtTheLimitsOfTheirType) {
    struct Case {
        int64_t a, b, sum, product;
    };
    const Case cases[] = {
        {2, 3, 5, 6},
        {-7, 4, -3, -28},
        {kMax64, 1, kMax64, kMax64},
        {kMax64, kMax64, kMax64, kMax64},
        {kMin64, -1, kMin64, kMax64},
        {kMin64, kMin64, kMin64, kMax64},
        {kMax64, kMin64, -1, kMin64},
        {kMax64 / 2 + 1, -2, kMax64 / 2 - 1, kMin64},
        {0, kMin64, kMin64, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qm::addSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(qm::mulSaturated(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
    EXPECT_EQ(qm::addSaturated(kMax32, 1), kMax32);
    EXPECT_EQ(qm::addSaturated(kMin32, -1), kMin32);
    EXPECT_EQ(qm::mulSaturated(kMin32, 2), kMin32);
}

TEST(SafeMathTest, AnIncrementStaysAtTheTop) {
    EXPECT_EQ(qm::incrementSaturated(kMax64), kMax64);
    EXPECT_EQ(qm::incrementSaturated(kMax64 - 1), kMax64);
    EXPECT_EQ(qm::incrementSaturated(kMax32), kMax32);
    EXPECT_EQ(qm::incrementSaturated(-1), 0);
    EXPECT_EQ(qm::incrementSaturated<uint16_t>(0xFFFF), 0xFFFF);
}

TEST(SafeMathTest, NarrowingClampsToTheTargetRange) {
    EXPECT_EQ(qm::clampTo<int32_t>(int64_t{1} << 40), kMax32);
    EXPECT_EQ(qm::clampTo<int32_t>(-(int64_t{1} << 40)), kMin32);
    EXPECT_EQ(qm::clampTo<int32_t>(uint32_t{0x80000000}), kMax32);
    EXPECT_EQ(qm::clampTo<int32_t>(-5), -5);
    EXPECT_EQ(qm::clampTo<uint8_t>(-5), 0);
    EXPECT_EQ(qm::clampTo<uint8_t>(300), 255);
    EXPECT_EQ(qm::clampTo<int64_t>(uint64_t{1} << 63), kMax64);
}

TEST(SafeMathTest, FloatsAreCutTowardsZeroAndClamped) {
    struct Case {
        double v;
        int32_t as32;
        int64_t as64;
    };
    const Case cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {2147483648.0, kMax32, 2147483648LL}, // 2^31, one past the top of 32 bits
        {-2147483649.0, kMin32, -2147483649LL},
        {1e300, kMax32, kMax64},
        {-1e300, kMin32, kMin64},
        {9223372036854775808.0, kMax32, kMax64}, // 2^63
        {std::numeric_limits<double>::infinity(), kMax32, kMax64},
        {-std::numeric_limits<double>::infinity(), kMin32, kMin64},
        {std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qm::truncateTo<int32_t>(c.v), c.as32) << c.v;
        EXPECT_EQ(qm::truncateTo<int64_t>(c.v), c.as64) << c.v;
    }
    EXPECT_EQ(qm::truncateTo<int>(static_cast<float>(1u << 31)), kMax32);
}

} // namespace
