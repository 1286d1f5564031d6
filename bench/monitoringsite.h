#pragma once
// The monitoring benchmarks' site: 150 monitoring wells in 8 rounds with a plume near the
// middle and 50 receptors of every granular kind around them, each with three T wells and
// two G/Sentry wells chosen for every chemical; derived data and the receptor table built.

namespace strativa {

struct Project;

namespace bench {

const Project& MonitoringSite();

}  // namespace bench
}  // namespace strativa
