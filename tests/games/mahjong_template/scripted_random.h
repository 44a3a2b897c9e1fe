#pragma once
// A random source that draws the numbers a test scripts, in turn, then zeros; voices and their variants
// are picked from it, so a test names the file it expects.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace mjtest {

class ScriptedRandom : public gx::RandomSource {
public:
    explicit ScriptedRandom(std::vector<long> numbers) : m_numbers(std::move(numbers)) {}
    void srand48(long) override {}
    long lrand48() override { return m_at < m_numbers.size() ? m_numbers[m_at++] : 0; }
    double drand48() override { return 0; }

private:
    std::vector<long> m_numbers;
    size_t m_at = 0;
};

} // namespace mjtest
