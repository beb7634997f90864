#pragma once
// EventListenerKeyboard lives with the other listener types.
#include "engine/base/EventListener.h"
