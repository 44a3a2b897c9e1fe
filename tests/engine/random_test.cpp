/*
 * Compares gx::Rand48 draw by draw with the C library's generator, then swaps the source behind
 * the free gx functions. The C generator keeps one state per process, so each comparison sets that
 * state first.
 */
#include "engine/random.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

TEST(Rand48, MatchesTheCLibraryForTheSameSeed) {
    for (long seed : {0L, 1L, 42L, -7L, 0x7FFFFFFFL, 123456789L}) {
        ::srand48(seed);
        gx::Rand48 ours(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(ours.lrand48(), ::lrand48()) << "seed " << seed << " draw " << i;
        }
        ::srand48(seed);
        // Reseeding a used generator must restart the sequence as a fresh one would. The two kinds
        // of draw below take turns on one state, so an error in either upsets the next.
        ours.srand48(seed);
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(ours.drand48(), ::drand48()) << "seed " << seed << " draw " << i;
            ASSERT_EQ(ours.mrand48(), ::mrand48()) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Rand48, UnseededStartsWhereTheCLibraryDoes) {
    // The C library's generator starts from a state of 0; putting it back there keeps the comparison true
    // whatever ran before in this process.
    unsigned short unseeded[3] = {0, 0, 0};
    ::seed48(unseeded);
    gx::Rand48 ours;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ours.lrand48(), ::lrand48());
}

class Scripted final : public gx::RandomSource {
public:
    void srand48(long) override {}
    long lrand48() override { return next_++; }
    double drand48() override { return 0.5; }

private:
    long next_ = 7;
};

TEST(RandomSource, CanBeReplacedAndRestored) {
    Scripted s;
    gx::setRandomSource(&s);
    EXPECT_EQ(gx::lrand48(), 7);
    EXPECT_EQ(gx::lrand48(), 8);
    EXPECT_EQ(gx::drand48(), 0.5);
    // Null brings back a source that matches Rand48. Since s is a local, it must not stay
    // installed after the test.
    gx::setRandomSource(nullptr);
    gx::srand48(5);
    gx::Rand48 ref(5);
    EXPECT_EQ(gx::lrand48(), ref.lrand48());
}

} // namespace
