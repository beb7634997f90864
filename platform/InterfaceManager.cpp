#include "platform/InterfaceManager.h"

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

InterfaceManagerInstance::InterfaceManagerInstance()
    : m_owned(std::make_unique<AndroidInterfaceManager>()) {
    m_pInterfaceManager = m_owned.get();
}

void InterfaceManagerInstance::setInterfaceManager(std::unique_ptr<InterfaceManager> impl) {
    if (!impl) impl = std::make_unique<AndroidInterfaceManager>();
    m_owned = std::move(impl);
    m_pInterfaceManager = m_owned.get();
}
