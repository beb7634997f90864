/*
 * Builds the single shared hook table on the first call.
 */
#include "platform/PlatformHooks.h"

PlatformHooks& platformHooks() {
    static PlatformHooks hooks;
    return hooks;
}
