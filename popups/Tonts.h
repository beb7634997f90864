#pragma once
// The taunts of a multiplayer match screen: a picker of six taunts, the
// player's bubble that slides in from the left with the chosen one, and the
// opponent's bubble on the right. The screen holds it for its whole life;
// no popup manager opens it.

#include <functional>
#include <string>
#include <vector>

#include "common/PopUp.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

class Tonts : public PopUp {
public:
    explicit Tonts(const std::function<void()>& pickCallback);
    ~Tonts() override;

    void enablePlayerTouches();
    void disablePlayerTouches();
    void itemAction(engine::Ref* item);
    void setdisableTontMesg();
    void setTontsMultiplayer(bool all);
    static std::string getTontDescription(int k);
    void AnimateTontsFadeIn();
    void setFontSizes() {}

    // The notice-banner steps this node carries from the banner below.
    void AnimateTonts();
    void ExitAnimation();
    void setNewString(const std::string& key) { m_strStatusKey = key; }
    std::string getDescription() const override;
    std::string OpponentString() const;

    bool isPickerOpen() const;
    engine::Sprite* getPanel() const { return m_pPanel; }
    engine::Sprite* getPlayerBubble() const { return m_pPlayerBubble; }
    engine::Label* getPlayerText() const { return m_pPlayerText; }
    engine::Sprite* getOpponentBubble() const { return m_pOpponentBubble; }
    engine::Label* getOpponentText() const { return m_pOpponentText; }
    engine::Menu* getMenu() const { return m_pMenu; }
    const std::vector<engine::Label*>& getTauntLabels() const { return m_TauntLabels; }
    const std::vector<engine::Sprite*>& getDividers() const { return m_Dividers; }

    static constexpr float kPlayerOut = -116.f;
    static constexpr float kOpponentOut = 1152.8f;

private:
    engine::Sprite* m_pPanel = nullptr;
    std::string m_strStatusKey;
    std::function<void()> m_PickCallback;
    engine::Sprite* m_pPlayerBubble = nullptr;
    engine::Sprite* m_pOpponentBubble = nullptr;
    engine::Label* m_pPlayerText = nullptr;
    engine::Label* m_pOpponentText = nullptr;
    engine::Menu* m_pMenu = nullptr;
    std::vector<engine::Sprite*> m_Dividers;    // one reference each
    std::vector<engine::Label*> m_TauntLabels;  // one reference each
};
