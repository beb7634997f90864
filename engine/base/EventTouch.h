#pragma once
// EventTouch lives with the other event types.
#include "engine/base/Event.h"
