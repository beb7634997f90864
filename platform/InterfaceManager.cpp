#include "platform/InterfaceManager.h"

#include "engine/base/ServiceRegistry.h"
#include "platform/AndroidInterfaceManager.h"

// ---- default bodies: nothing, or the value members and fixed texts ----------

namespace {
// The default bodies take their arguments and ignore them.
template <typename... Arguments>
void ignore(const Arguments&...) {}
}  // namespace

#define BRIDGE_DEFAULT(result, name, parameters, arguments, answer, android) \
    result InterfaceManager::name parameters {                              \
        ignore arguments;                                                   \
        return answer;                                                      \
    }
BRIDGE_OPERATIONS(BRIDGE_DEFAULT)
#undef BRIDGE_DEFAULT

// ---- holder -------------------------------------------------------------------

namespace {
InterfaceManagerInstance* s_instance = nullptr;
}  // namespace

InterfaceManagerInstance::InterfaceManagerInstance()
    : m_owned(std::make_unique<AndroidInterfaceManager>()) {
    m_pInterfaceManager = m_owned.get();
}

InterfaceManagerInstance* InterfaceManagerInstance::getInstance() {
    // Never destroyed: callers everywhere hold the bridge only for one call,
    // and entry points may arrive until the process ends.
    if (!s_instance) s_instance = new InterfaceManagerInstance();
    return s_instance;
}

void InterfaceManagerInstance::setInterfaceManager(std::unique_ptr<InterfaceManager> impl) {
    if (!impl) impl = std::make_unique<AndroidInterfaceManager>();
    m_owned = std::move(impl);
    m_pInterfaceManager = m_owned.get();
}

namespace {
// A fresh Android bridge for the next test, as a new process would have.
void resetBridge() {
    if (s_instance) s_instance->setInterfaceManager(nullptr);
}
}  // namespace
ENGINE_REGISTER_SERVICE_RESET(InterfaceManagerInstance, 500, resetBridge);
