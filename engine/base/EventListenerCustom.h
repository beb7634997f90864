#pragma once
// EventListenerCustom lives with the other listener types.
#include "engine/base/EventListener.h"
