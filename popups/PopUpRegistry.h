#pragma once
// The table from a popup type number to the popup it opens. Each popup file
// provides a factory and one entry in the table (PopUpTable.cpp); a type
// without an entry opens nothing. The managers of other screens and games
// may add their own entries through add().

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Singleton.h"
#include "popups/PopUpOwners.h"

class PopUp;
class PopUpManager;

// How the manager places a new popup.
enum class PopUpPlacement {
    Standard,  // from the left edge, scaled 1.05 by 1.05 x me_fScaleY, dimmed, slides in
    Unscaled,  // as Standard, keeping the popup's own scale
    LevelUp,   // at (0, 0), its own scale, no dim background, no slide
};

// What a factory gets: the requesting manager, the type, the int argument of
// the request and the close callback the popup must take over.
struct PopUpRequest {
    PopUpManager* manager = nullptr;
    int type = 0;
    int value = 0;
    std::function<void()> closeCallback;
};

// The games' own popup managers (word connect's, Quilo's, the quiz's) scale
// the settings page as they scale their other popups; the table, as the
// hub's and word hunt's manager places them, leaves it at its own size.
PopUpPlacement gameManagerPlacement(int type, PopUpPlacement listed);

// Tests add their own entries; every test starts from the library's table.
class PopUpRegistry : public engine::Singleton<PopUpRegistry, engine::resetOrder::kPopUpTable> {
public:
    // Builds a new popup (not yet autoreleased), or null.
    using Factory = std::function<PopUp*(const PopUpRequest&)>;
    struct Entry {
        PopUpPlacement placement = PopUpPlacement::Standard;
        Factory factory;
        // The kind of screen the popup usually opens on (where the host's
        // gallery of screens shows it).
        eScreenType usualOwner = eScreenType_Hub;
    };

    // Adds or replaces the entry of a type.
    void add(int type, PopUpPlacement placement, Factory factory, eScreenType usualOwner = eScreenType_Hub);
    void remove(int type);
    // The entry of a type, or null.
    const Entry* find(int type) const;
    // The types that have an entry, in increasing order.
    std::vector<int> types() const;

private:
    friend Singleton;
    PopUpRegistry();
    void onInstanceCreated();
    std::map<int, Entry> m_entries;
};

// Fills the table with the popups of this library; the registry calls it
// once when it is first used.
void registerLibraryPopUps(PopUpRegistry& registry);

// A factory for a popup whose constructor takes the close callback alone.
template <typename T>
PopUpRegistry::Factory popUpFactory() {
    return [](const PopUpRequest& request) -> PopUp* { return new T(request.closeCallback); };
}
