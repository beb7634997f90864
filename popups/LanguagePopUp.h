#pragma once
// The language switch of the whole app: eleven buttons, each with the
// language's own name in its own script (the two Bengali ones told apart by
// a flag). A tap stores the language, tells the Java side and the analytics,
// and closes the popup at once. The very first time it is shown (a new
// player's first run) it has no close button: the player leaves it by
// choosing. The names are in eight scripts whose fonts no other screen
// loads: they are shaped a name a frame while the popup waits hidden to
// slide in, not all in the frame that opens it.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
}  // namespace engine

class LanguagePopUp : public EconomyPopUp {
public:
    static constexpr const char* kShownOnceKey = "LANGUAGE_POPUP_LOADED_FIRST_TIME";

    explicit LanguagePopUp(const std::function<void()>& closeCallback);

    // Bound to the close button (tag 1) only.
    void OnButtonPressed(engine::Ref* sender) override;
    void OnLanguageButtonPressed(engine::Ref* sender);
    void SetBannerHide() override;
    bool hasOpeningWorkLeft() const override { return m_iNamesShaped < m_vNames.size(); }
    // Gives the next button its name.
    void doOpeningStep() override;

    // The language button in its normal look (stripes in the game's button
    // colour), and the pictures of the marked look (green stripes).
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    static engine::Node* getSpritebut();
    static engine::Node* getSpritebutSel();

    // The language a button's tag stands for; "" for a tag of no button.
    static std::string languageOfTag(int tag);

    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }

private:
    void setMarked(CMenuItemImage* button, bool marked);

    engine::Menu* m_pMenu = nullptr;
    // The buttons' labels and the names they are given over the opening.
    std::vector<std::pair<engine::Label*, std::string>> m_vNames;
    std::size_t m_iNamesShaped = 0;
    engine::MenuItem* m_pCloseButton = nullptr;
};
