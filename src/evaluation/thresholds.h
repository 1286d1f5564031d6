#pragma once
// The comparisons of a value with a target level. Plain: the single-precision value is
// greater than the level. With a margin: the level plus the margin is summed in double
// precision and rounded to single before the comparison, so that a value typed 5.01
// against a level of 5 and a margin of 0.01 does not exceed, and 5.02 does.

namespace strativa {

// The margin in µg/L of the groundwater and water supply well tests.
inline constexpr double kGWMargin = 0.01;

// The level plus the margin, taken as single.
inline float LevelWithMargin(double level, double margin)
{
    return static_cast<float>(level + margin);
}

inline bool ExceedsWithMargin(float value, double level, double margin)
{
    return value > LevelWithMargin(level, margin);
}

}  // namespace strativa
