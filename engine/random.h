#pragma once
// The games draw their random choices (sound variants, shuffles, animations) from the POSIX 48-bit
// linear congruential generator. The engine owns one process-wide source so that tests can seed it or
// replace it with scripted numbers, and so that a seeded deal is the same on every platform.
#include <cstdint>

namespace gx {

// X(n+1) = (0x5DEECE66D * X(n) + 0xB) mod 2^48, exactly as POSIX srand48 / lrand48 / drand48 / mrand48.
class Rand48 {
public:
    // Unseeded, the state is 0, as in the C library before any srand48 call.
    Rand48() = default;
    explicit Rand48(long seed) { srand48(seed); }
    void srand48(long seed) { state_ = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330Eu); }
    long lrand48() { return static_cast<long>(step() >> 17); }
    long mrand48() { return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(step() >> 16))); }
    double drand48() { return static_cast<double>(step()) / 281474976710656.0; }
    uint64_t state() const { return state_; }

private:
    uint64_t step() {
        state_ = (0x5DEECE66Dull * state_ + 0xBull) & 0xFFFFFFFFFFFFull;
        return state_;
    }
    uint64_t state_ = 0;
};

// What the process draws from. The default is an unseeded Rand48.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void srand48(long seed) = 0;
    virtual long lrand48() = 0;
    virtual double drand48() = 0;
};

// Installs a source (tests: scripted numbers); nullptr restores the built-in generator. Not owned.
void setRandomSource(RandomSource* source);
RandomSource& randomSource();

// The calls the game code makes.
inline void srand48(long seed) { randomSource().srand48(seed); }
inline long lrand48() { return randomSource().lrand48(); }
inline double drand48() { return randomSource().drand48(); }

} // namespace gx
