#include "common/AdsPrioritywrapper.h"

#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

AdsPrioritywrapper* AdsPrioritywrapper::m_PtrAdsPrioritywrapper = nullptr;

AdsPrioritywrapper* AdsPrioritywrapper::getInstance() {
    if (m_PtrAdsPrioritywrapper == nullptr) {
        m_PtrAdsPrioritywrapper = new AdsPrioritywrapper();
    }
    return m_PtrAdsPrioritywrapper;
}

void AdsPrioritywrapper::initializeSessionTime() {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("RATE_SESSION_TIME", Clock::secondsOfDay());
    store->setIntegerForKey("RATE_SESSION_COUNT", store->getIntegerForKey("RATE_SESSION_COUNT") + 1);
    store->flush();
}
