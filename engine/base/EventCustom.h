#pragma once
// EventCustom lives with the other event types.
#include "engine/base/Event.h"
