#pragma once
// A newer version of the app is out: "Update" opens the store page and
// leaves the popup up; the refusal ("Not now", or "No, Thanks" when the
// update is forced, which ends the app) is counted per client version, so
// the hub stops asking after three. All its texts are fixed English.

#include <functional>

#include "popups/EconomyPopUp.h"

namespace engine {
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

class ForceUpdatePopup : public EconomyPopUp {
public:
    static constexpr const char* kStoreUrl = "https://play.google.com/store/apps/details?id=com.zandri.games";

    explicit ForceUpdatePopup(const std::function<void()>& closeCallback);
    ~ForceUpdatePopup() override;

    // Tag 1 refuses, tag 2 updates.
    void OnButtonPressed(engine::Ref* sender) override;
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback, bool green);

    bool isForced() const { return m_bForced; }

private:
    bool m_bForced = false;
    engine::ui::Scale9Sprite* m_pPanel = nullptr;
};
