// The statistics store's answer to the platform layer
// (platform/PlatformHooks.h): the Java side's reload.

#include "platform/PlatformHooks.h"
#include "stats/StatsManager.h"

namespace {

const bool s_installed = platformHooks().reloadStatistics.install(
    [] { StatsManager::getInstance()->reloadData(); });

}  // namespace
