#include "runtime/random.h"

namespace strativa {

float RandomGenerator::Next()
{
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

RandomGenerator& ProgramRandom()
{
    static RandomGenerator generator;
    return generator;
}

}  // namespace strativa
