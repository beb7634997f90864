#pragma once
// EventKeyboard lives with the other event types.
#include "engine/base/Event.h"
