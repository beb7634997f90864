#include "popups/PopUpRegistry.h"

#include "engine/base/ServiceRegistry.h"

namespace {
PopUpRegistry* s_registry = nullptr;

void resetRegistry() {
    delete s_registry;
    s_registry = nullptr;
}
}  // namespace

// Tests add their own entries; every test starts from the library's table.
ENGINE_REGISTER_SERVICE_RESET(PopUpRegistry, 50, resetRegistry);

PopUpRegistry::PopUpRegistry() = default;

PopUpRegistry* PopUpRegistry::getInstance() {
    if (s_registry == nullptr) {
        s_registry = new PopUpRegistry();
        registerLibraryPopUps(*s_registry);
    }
    return s_registry;
}

void PopUpRegistry::add(int type, PopUpPlacement placement, Factory factory) {
    m_entries[type] = Entry{placement, std::move(factory)};
}

void PopUpRegistry::remove(int type) { m_entries.erase(type); }

const PopUpRegistry::Entry* PopUpRegistry::find(int type) const {
    const auto it = m_entries.find(type);
    return it == m_entries.end() || !it->second.factory ? nullptr : &it->second;
}
