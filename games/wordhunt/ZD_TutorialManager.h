#pragma once
// Full-screen onboarding cards over the quest screen. In the running game
// one card shows: "try by yourself", once after the first solved puzzle,
// ended by a tap anywhere. The explore card (the hub's other games with
// "GoNow" and "Continue") is wired to the quest screen's start but switched
// off by me_bIsEnableTutorial.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Label;
class Ref;
}  // namespace engine

class CMenuItemImage;

class ZD_TutorialManager : public engine::Node {
public:
    ZD_TutorialManager();
    ~ZD_TutorialManager() override;

    void NewTut_TryByurself(const std::function<void()>& callback);
    void explore_tutorial(const std::function<void()>& callback);
    void OnTouchBegan(const engine::Vec2& point);
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    void OnTouchCancelled(const engine::Vec2& point) { OnTouchEnded(point); }

    std::string getNameOfthegame(int n);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void GoNowButtonPressed();
    void PlaynowButtonPressed();
    void PopUpExitAnimations();
    void removeNode();

    // Introduction cards and new-user steps that no screen shows.
    void ShowTutorForWordHunt(const std::function<void()>& callback, const engine::Vec2& point);
    void ShowTutorForWordSearch(const std::function<void()>& callback, const engine::Vec2& point);
    void ShowTutorForSnakAndLadder(const std::function<void()>& callback, const engine::Vec2& point);
    void ShowTutorForQuilo(const std::function<void()>& callback, const engine::Vec2& point);
    void ShowTutorForQuiz(const std::function<void()>& callback, const engine::Vec2& point);
    void ShowTutorForLudo(const std::function<void()>& callback, const engine::Vec2& point);
    void createMainNode(const engine::Vec2& point);
    void popUpEnterAnimation();
    void ExploreButtonPressed();
    void GotItButtonPressed();
    void SkipIntroButtonPressed();
    void tap_to_continue_tutorial();
    void select_any_game_tutorial(const std::function<void()>& callback);
    void play_tutorial();
    void adding_three_zandri_tutorial();
    void gained_zandri_tutorial(const std::function<void()>& callback);
    void getting_started_zandri_tutorial(const std::function<void()>& callback);
    void shake_phone_tutorial(const std::function<void()>& callback);
    void createNodeForNewUser();
    void nodeEntryAnimation(const std::function<void()>& callback);
    void OnButtonPressedNewUser(engine::Ref* sender);
    void OnButtonPressed(engine::Ref* sender);
    void callBackForToParent();
    void gobackToMenu();

    engine::Node* getCard() const { return m_pCard; }
    const std::string& getPressedButton() const { return m_strPressedButton; }
    bool isTapDismisses() const { return m_bTapDismisses; }
    const std::string& getGameName() const { return m_strGameName; }
    std::string getDescription() const override { return "ZD_TutorialManager"; }

private:
    void removeCard();
    void createCardWithDim();
    // The shared introduction card: message and one or two buttons, each
    // recording its name.
    void introCard(const std::string& messageTag, const engine::Vec2& point, const std::function<void()>& callback,
                   const std::vector<std::pair<std::string, std::string>>& buttons);
    void newUserCard(const std::string& messageTag);
    void okayButton(int tag);
    void addTapIcon(const engine::Vec2& at);

    engine::Node* m_pCard = nullptr;
    engine::Label* m_pCardLabel = nullptr;
    engine::Sprite* m_pCardBackground = nullptr;
    engine::Sprite* m_pTapIcon = nullptr;
    std::function<void()> m_Callback;
    std::string m_strGameName;
    bool m_bTapDismisses = false;
    std::string m_strPressedButton;
    engine::Vec2 m_Centre{384.f, 512.f};
};
