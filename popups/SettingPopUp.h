#pragma once
// The app's settings page: a white page with a title bar and a back arrow,
// a row leading to the language popup, four on/off switches (sound, shake,
// vibration, notifications) and a row leading to the profile popup. A
// switch takes effect at once: global, stored key, flush, analytics; the
// page stays open. The back arrow and the two rows close it with a result.

#include <functional>
#include <string>

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine

class SettingPopUp : public EconomyPopUp {
public:
    explicit SettingPopUp(const std::function<void()>& closeCallback);
    ~SettingPopUp() override;

    // The back arrow (tag 1), the language row (4) and the profile row (5).
    void OnButtonPressed(engine::Ref* sender) override;
    void OnSoundButtonPressed(engine::Ref* sender);
    void OnShakeButtonPressed(engine::Ref* sender);
    void OnVibrationButtonPressed(engine::Ref* sender);
    void OnPushButtonPressed(engine::Ref* sender);
    void SetBannerHide() override;

    // The current language in its own script ("ENGLISH" for one outside the
    // eleven of the language popup).
    static std::string getLanguageString();
    CMenuItemImage* getMenuItemForTop(const std::string& picture, const std::string& unused,
                                      const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getMenuItemForTopButton(const std::string& picture, const std::string& unused,
                                            const std::function<void(engine::Ref*)>& callback);
    void CreateDevideLine(const engine::Vec2& point, int unused);

    // The switch of a setting: 0 sound, 1 shake, 2 vibration, 3 notifications.
    engine::MenuItemImage* getSwitch(int setting) const { return m_pSwitches[setting]; }

private:
    void toggle(int setting);

    engine::Menu* m_pMenu = nullptr;
    engine::MenuItemImage* m_pSwitches[4] = {nullptr, nullptr, nullptr, nullptr};
};
