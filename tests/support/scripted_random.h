#pragma once
// A random source that draws the numbers a test scripts, in turn, then zeros: voices, their variants and
// other random picks come from it, so a test names the file or place it expects.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace qmtest {

class ScriptedRandom : public gx::RandomSource {
public:
    explicit ScriptedRandom(std::vector<long> numbers = {}) : m_numbers(std::move(numbers)) {}
    // These are drawn from here on.
    void script(std::vector<long> numbers) {
        m_numbers = std::move(numbers);
        m_at = 0;
    }
    // How many were drawn since the script was set.
    size_t drawn() const { return m_at; }
    void srand48(long) override {}
    long lrand48() override { return m_at < m_numbers.size() ? m_numbers[m_at++] : 0; }
    double drand48() override { return 0; }

private:
    std::vector<long> m_numbers;
    size_t m_at = 0;
};

// One the engine draws from for as long as it lives.
class InstalledRandom : public ScriptedRandom {
public:
    explicit InstalledRandom(std::vector<long> numbers = {}) : ScriptedRandom(std::move(numbers)) {
        gx::setRandomSource(this);
    }
    ~InstalledRandom() override { gx::setRandomSource(nullptr); }
    InstalledRandom(const InstalledRandom&) = delete;
    InstalledRandom& operator=(const InstalledRandom&) = delete;
};

} // namespace qmtest
