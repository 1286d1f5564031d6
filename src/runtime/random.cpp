#include "runtime/random.h"

#include <cmath>

namespace strativa {

float RandomGenerator::Next()
{
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

int RandomIndex(int count, RandomGenerator& random)
{
    // Taken in double so that the pick never passes the last.
    return static_cast<int>(std::floor(count * static_cast<double>(random.Next()))) + 1;
}

RandomGenerator& ProgramRandom()
{
    static RandomGenerator generator;
    return generator;
}

}  // namespace strativa
