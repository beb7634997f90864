#pragma once
// Ad placement and the rate-app rule. This holds what the splash uses:
// counting the session for the rate-app rule and restarting its clock.

#include "engine/base/Ref.h"

class AdsPrioritywrapper : public engine::Ref {
public:
    static AdsPrioritywrapper* getInstance();

    // "RATE_SESSION_TIME" = time of day now; "RATE_SESSION_COUNT" + 1.
    void initializeSessionTime();

private:
    AdsPrioritywrapper() = default;
    static AdsPrioritywrapper* m_PtrAdsPrioritywrapper;
};
