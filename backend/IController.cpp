/*
 * Calls onEnter by hand, but not for a node already running.
 */
#include "backend/IController.h"

void IController::enterRunningState() {
    if (!isRunning()) onEnter();
}
