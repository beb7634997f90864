/*
 * Gives each bridge operation in the table a body that ignores its arguments and returns the
 * table's answer, splits a purchase text into product and order id, and keeps the holder's raw
 * pointer in step with the bridge it owns.
 */
#include "platform/InterfaceManager.h"

#include "platform/AndroidInterfaceManager.h"

// ---- default bodies: nothing, or the value members and fixed texts ----------

namespace {
// The default bodies take their arguments and ignore them.
template <typename... Arguments>
void ignore(const Arguments&...) {}
}  // namespace

// The table supplies parameters and arguments with their parentheses, so "ignore arguments"
// expands to a call.
#define BRIDGE_DEFAULT(result, name, parameters, arguments, answer, android) \
    result InterfaceManager::name parameters {                              \
        ignore arguments;                                                   \
        return answer;                                                      \
    }
BRIDGE_OPERATIONS(BRIDGE_DEFAULT)
#undef BRIDGE_DEFAULT

// ---- purchase results ---------------------------------------------------------

void InterfaceManager::storePurchaseSuccess(const std::string& text) {
    // Without a space, find gives npos and substr(0, npos) takes the whole text as the product id.
    const std::size_t space = text.find(' ');
    m_strProductId = text.substr(0, space);
    m_strOrderId = space == std::string::npos ? std::string() : text.substr(space + 1);
}

void InterfaceManager::storePurchaseFailure(const std::string& name) {
    m_strProductId = name;
    m_strOrderId.clear();
}

// ---- holder -------------------------------------------------------------------

InterfaceManagerInstance::InterfaceManagerInstance()
    : m_owned(std::make_unique<AndroidInterfaceManager>()) {
    m_pInterfaceManager = m_owned.get();
}

void InterfaceManagerInstance::setInterfaceManager(std::unique_ptr<InterfaceManager> impl) {
    if (!impl) impl = std::make_unique<AndroidInterfaceManager>();
    // This deletes the previous bridge, so the raw pointer is renewed right after it.
    m_owned = std::move(impl);
    m_pInterfaceManager = m_owned.get();
}
