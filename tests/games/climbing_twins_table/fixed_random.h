#pragma once
// A random source that always draws one number, so a sound variant can be named in a test.
#include "engine/random.h"

namespace twinstest {

class FixedRandom : public gx::RandomSource {
public:
    explicit FixedRandom(long value) : value_(value) { gx::setRandomSource(this); }
    ~FixedRandom() override { gx::setRandomSource(nullptr); }
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;
    void srand48(long) override {}
    long lrand48() override { return value_; }
    double drand48() override { return 0.0; }

private:
    long value_;
};

} // namespace twinstest
