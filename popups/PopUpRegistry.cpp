/*
 * Keeps popup factories in an ordered map by type number; lookup and listing both pass over an
 * entry with an empty factory, so such a type counts as absent.
 */
#include "popups/PopUpRegistry.h"

PopUpPlacement gameManagerPlacement(int type, PopUpPlacement listed) {
    return type == 18 ? PopUpPlacement::Standard : listed;
}

PopUpRegistry::PopUpRegistry() = default;

void PopUpRegistry::onInstanceCreated() { registerLibraryPopUps(*this); }

void PopUpRegistry::add(int type, PopUpPlacement placement, Factory factory, eScreenType usualOwner) {
    m_entries[type] = Entry{placement, std::move(factory), usualOwner};
}

void PopUpRegistry::remove(int type) { m_entries.erase(type); }

const PopUpRegistry::Entry* PopUpRegistry::find(int type) const {
    const auto it = m_entries.find(type);
    // The pointer aims into the map: it holds until this type is removed.
    return it == m_entries.end() || !it->second.factory ? nullptr : &it->second;
}

std::vector<int> PopUpRegistry::types() const {
    std::vector<int> out;
    for (const auto& entry : m_entries)
        if (entry.second.factory) out.push_back(entry.first);
    return out;
}
