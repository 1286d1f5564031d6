#pragma once
// The runtime's pseudo-random sequence: a 24-bit linear congruential generator.
// Never seeded from the clock, so a drawing that places labels at random comes out the
// same on every run; code that draws takes the generator as a parameter.

#include <cstdint>

namespace strativa {

class RandomGenerator {
public:
    static constexpr std::uint32_t kDefaultSeed = 0x50000;  // the runtime's start value

    explicit RandomGenerator(std::uint32_t seed = kDefaultSeed) : state_(seed & 0xFFFFFF) {}

    // The next number in [0, 1), a single as the runtime returns it.
    float Next();
    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_;
};

// One of 1..count, each equally likely, from the next number of the sequence (count >= 1).
int RandomIndex(int count, RandomGenerator& random);

// The program's one sequence, started at the runtime's start value when the program starts
// and never reseeded.
RandomGenerator& ProgramRandom();

}  // namespace strativa
