#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// Turns weights into a cumulative distribution and finds a draw's place in it.
namespace orvale::RandomSeedMath {

/// Shorter distributions are searched linearly.
inline constexpr std::size_t ListBreakpoint = 26;

/// The running shares of the weights; the last is exactly 1.
std::vector<float> BuildCumulativeDistribution(std::span<const float> weights);

std::size_t SelectIndexLinearSearch(std::span<const float> distribution, float draw);
std::size_t SelectIndexBinarySearch(std::span<const float> distribution, float draw);
/// The search that suits the distribution's length.
std::size_t SelectIndex(std::span<const float> distribution, float draw);

}  // namespace orvale::RandomSeedMath
