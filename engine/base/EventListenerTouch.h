#pragma once
// EventListenerTouch lives with the other listener types.
#include "engine/base/EventListener.h"
