/*
 * Routes the process's random draws to an installed source, or to a built-in Rand48 when none is
 * installed.
 */
#include "engine/random.h"

namespace gx {
namespace {

class DefaultSource final : public RandomSource {
public:
    void srand48(long seed) override { gen_.srand48(seed); }
    long lrand48() override { return gen_.lrand48(); }
    double drand48() override { return gen_.drand48(); }

private:
    Rand48 gen_;
};

DefaultSource& defaultSource() {
    static DefaultSource s;
    return s;
}

RandomSource* g_source = nullptr;

} // namespace

void setRandomSource(RandomSource* source) { g_source = source; }

// Looked up on each call, so a newly installed source serves the very next draw.
RandomSource& randomSource() { return g_source ? *g_source : defaultSource(); }

} // namespace gx
