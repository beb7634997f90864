#pragma once
// The hub's side menu: the player's header (avatar and name, which leads to
// the profile popup) and six rows: all games (closes), about us, rate us
// and privacy policy (act and stay open), account and settings (leads to
// the settings page) and statistics (leads to the statistics popup). It
// slides in from the left edge.

#include <functional>
#include <string>

#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

class ZD_MenuPopUp : public EconomyPopUp {
public:
    static constexpr const char* kAboutUrl = "https://www.zandri.in/";
    static constexpr const char* kPrivacyUrl = "https://www.zandri.in/privacy-policy";

    explicit ZD_MenuPopUp(const std::function<void()>& closeCallback);
    ~ZD_MenuPopUp() override;

    // The all-games row (tag 1), the back area (1), the settings row (6), the
    // statistics row (7) and the profile header (9).
    void OnButtonPressed(engine::Ref* sender) override;
    void onAboutButtonPressed();
    void onRateUsPressed();
    void onPrivacyclicked();
    CMenuItemImage* getMenuItemForTop(const std::string& normal, const std::string& selected,
                                      const std::function<void(engine::Ref*)>& callback);

    // The rows: 0 all games, 1 about us, 2 rate us, 3 privacy, 4 settings,
    // 5 statistics, 6 inbox.
    CMenuItemImage* getRow(int row) const { return m_pRows[row]; }
    engine::Label* getNameLabel() const { return m_pNameLabel; }
    engine::Sprite* getAvatar() const { return m_pAvatar; }

private:
    void selectOnly(CMenuItemImage* row);

    float m_fRowOffset = 91.f;
    engine::Menu* m_pMenu = nullptr;
    static constexpr int kRows = 7;
    CMenuItemImage* m_pRows[kRows] = {};
    engine::Sprite* m_pAvatar = nullptr;
    engine::Label* m_pNameLabel = nullptr;
};
