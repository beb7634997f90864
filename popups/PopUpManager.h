#pragma once
// The popup controller of a core screen (the hub, the word-hunt home menu,
// its quest, Challenge and Multiplayer HUDs, the daily quiz HUD and the top
// bar of the progression and word-connect screens). The screen creates one
// manager for itself and opens every popup through it by its type number:
// the manager builds the popup from the popup table, dims the screen, slides
// the popup in, keeps one popup up at a time, acts on the result name the
// closing popup leaves, slides it out, removes it and gives the screen its
// controls back. It also answers the back key for the screen.

#include <memory>
#include <functional>
#include <string>

#include "common/PopUpOpening.h"
#include "common/SlideInBackPress.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Node.h"
#include "popups/PopUpRegistry.h"
#include "engine/base/Types.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class PopUp;
struct PopUpRequest;

// The argument of PopUpTransitionAnimation.
enum PopUpTransitionType : int {
    PopUpTransition_In = 0,   // slide the current popup in
    PopUpTransition_Out = 1,  // slide it out and unload it
};

class PopUpManager : public engine::Node {
public:
    // `owner` implements the interface of `screenType` (PopUpOwners.h); a
    // screen that implements another one, or none, gets no owner calls.
    PopUpManager(engine::Node* owner, eScreenType screenType);
    ~PopUpManager() override;
    static PopUpManager* create(engine::Node* owner, eScreenType screenType);

    // --- opening and closing ------------------------------------------------
    // Opens the popup of `type` unless one is up; `value` is the int
    // argument some popups take. A type the table does not know, or whose
    // factory builds nothing, opens nothing and is answered at once by the
    // owner's onPopUpNotOpened. A request that arrives while a popup slides
    // out is taken up (opened or answered) once that popup has been
    // unloaded.
    void LoadPopUp(int type, int value);
    void UnLoadPopUp();
    void PopUpTransitionAnimation(int transition);
    void AddAlphaBg();
    void RemoveAlphaBg();
    void PlayTransitionSound();
    void setPopUpAnimationCompleted();
    bool IsPopUpAnimation() const { return m_bPopUpAnimationCompleted; }
    int getPopUpType() const { return m_iPopUpType; }
    PopUp* getPopUp() const { return m_pPopUp; }
    // True from the start of a slide-out until the unload.
    bool IsPopUpClosing() const { return m_bClosing; }
    void setGamePlayAndEnableButtons(bool enable);
    void CheckWithUpdateCoinEvent();
    bool OnTouchBegan(const engine::Vec2& point);
    // The shake a popup gives when a tap lands beside it on a screen whose
    // taps it holds.
    static constexpr int kNudgeTag = 0x4E55;
    void OnTouchMoved(const engine::Vec2& point);
    void OnTouchEnded(const engine::Vec2& point);
    void OnTouchCancelled(const engine::Vec2& point);
    bool IsPromotionAvailable() const { return false; }

    // --- results ------------------------------------------------------------
    // The close callback of every popup the manager opens.
    virtual void PopUpCallBack();
    // The player is short of coins: offers the not-enough-coins popup.
    void CheckOptionForEarnCoins();
    // Slides the popup out and hands `name` to the owner's name table.
    void LoadOtherPopUp(const std::string& name);
    // Slides the popup out; the Challenge or Multiplayer HUD runs `call`
    // after `delay` seconds (other owners drop it).
    void BackToGameWithDelay(float delay, const std::function<void()>& call);

    // --- the back key ---------------------------------------------------------
    // A game's own manager answers the key its own way; a press held while
    // a popup slid in comes back through here once it rests.
    virtual void OnKeyButtonPressed();

    // --- the owner --------------------------------------------------------------
    eScreenType getScreenType() const { return m_eScreenType; }
    MenuPopUpOwner* getMenu() const { return m_pMenu; }
    QuestHudPopUpOwner* getQuestHud() const { return m_pQuestHud; }
    ChallengeHudPopUpOwner* getChallengeHud() const { return m_pChallengeHud; }
    HubPopUpOwner* getHub() const { return m_pHub; }
    MultiplayerHudPopUpOwner* getMultiplayerHud() const { return m_pMultiplayerHud; }
    DailyQuizHudPopUpOwner* getDailyQuizHud() const { return m_pDailyQuizHud; }
    TopBarPopUpOwner* getTopBar() const { return m_pTopBar; }
    engine::Node* getOwnerNode() const { return m_pOwnerNode; }
    // The sprite the background picker recolours: the menu's background or
    // the quest HUD's game-layer background; null for other owners.
    engine::Sprite* getBackgroundSpriteForPicker() const;

    // The hub installs how a new hub scene is built (the menu's back key).
    static void setHubSceneFactory(std::function<engine::Scene*()> factory);
    static const std::function<engine::Scene*()>& hubSceneFactory();
    // A new hub scene for a screen's way back, from that factory; null until
    // the hub installed it (the games lie below the hub and cannot build it).
    static engine::Scene* newHubScene();

    // The way every popup manager moves a popup: in to `target` in 0.5 s
    // (elastic), its native ad shown as the move starts when `ads`, `sound`
    // with the move and `settled` once it rests; out, the dim background
    // fades after 0.3 s and `faded` runs unless the dim was replaced.
    static void slidePopUpIn(PopUp* popup, const engine::Vec2& target, bool ads, const std::function<void()>& sound,
                             const std::function<void()>& settled);
    static void fadeOutDim(engine::Sprite* dim, const std::function<void()>& faded);
    // Buttons that do not close (switches, links, avatars) must not act on a
    // popup that is on its way out either.
    static void disableMenus(engine::Node* node);

    std::string getDescription() const override { return "PopUpManager"; }

protected:
    // True while the popup shown is still sliding in.
    bool isSlidingIn() const { return m_pPopUp != nullptr && !m_bPopUpAnimationCompleted && !m_bClosing; }
    // For a game's own manager's back key: holds the press while the popup
    // slides in (true: act on nothing now); it comes back once it rests.
    bool holdBackWhileSliding() { return m_slideInBack.hold(isSlidingIn()); }
    // A game's own manager may build some of the table's types itself (word
    // connect's revive offer); the table's factory by default.
    virtual PopUp* buildPopUp(const PopUpRequest& request, const std::function<PopUp*(const PopUpRequest&)>& factory) {
        return factory(request);
    }
    // A game's own manager opens only the types of its own table: another
    // game's popup type opens nothing there. Every type of the registry by
    // default.
    virtual bool opensType(int /*type*/) const { return true; }
    // Where a popup of the table goes on this manager's screens: as the
    // table lists it by default.
    virtual PopUpPlacement placementOf(int /*type*/, PopUpPlacement listed) const { return listed; }
    // After a popup of `type` was removed, before a waiting request opens:
    // a manager without a core owner gives its own screen back here.
    virtual void onPopUpUnloaded(int /*type*/) {}
    // The popup asked for cannot open: the screen is told at once.
    virtual void reportNotOpened(int type);
    // For a manager whose owner's branch of the unload keeps the type (the
    // Multiplayer HUD's): nothing is shown any more.
    void forgetPopUpType() { m_iPopUpType = 0; }

private:
    // Where a popup sliding in comes to rest.
    engine::Vec2 slideInTarget() const;
    void nudgeOnTapBeside(const engine::Vec2& point);
    // Answers of captures asked for by this object come to it only while it lives.
    engine::Lifetime m_captureLifetime;
    void slideOut() { PopUpTransitionAnimation(PopUpTransition_Out); }
    void closeByOwner();
    void closeByResult(const std::string& result);
    void runAfter(float delay, const std::function<void()>& step);
    void openPending();
    PopUpOwner* owner() const;
    void socialClose();
    // The owners and states whose back key acts at once, even on a popup
    // still sliding in.
    bool backActsWhileSliding() const;
    void clickSound() const;
    bool settledNoRollRemovable() const;
    void hubExitFlow();
    void keyForMenu();
    void keyForQuestHud();
    void keyForChallengeHud();
    void keyForHub();
    void keyForMultiplayerHud();
    void keyForDailyQuizHud();

    eScreenType m_eScreenType;
    engine::Node* m_pOwnerNode = nullptr;  // not owning
    MenuPopUpOwner* m_pMenu = nullptr;
    QuestHudPopUpOwner* m_pQuestHud = nullptr;
    ChallengeHudPopUpOwner* m_pChallengeHud = nullptr;
    HubPopUpOwner* m_pHub = nullptr;
    MultiplayerHudPopUpOwner* m_pMultiplayerHud = nullptr;
    DailyQuizHudPopUpOwner* m_pDailyQuizHud = nullptr;
    TopBarPopUpOwner* m_pTopBar = nullptr;

    PopUp* m_pPopUp = nullptr;
    int m_iPopUpType = 0;
    engine::Sprite* m_pAlphaBg = nullptr;
    float m_fAlphaBgOpacity = 230.4f;
    bool m_bPopUpAnimationCompleted = true;
    bool m_bPopUpLock = false;
    bool m_bClosing = false;
    // A back press that came while the popup slid in.
    SlideInBackPress m_slideInBack;
    // A tap beside the hub's side menu or hint claim while it slid in, and
    // where it landed.
    SlideInBackPress m_slideInTap;
    engine::Vec2 m_heldTapAt;
    // The pictures of the popup opening, as it comes to rest: its slide
    // waits, hidden, until the worker has them ready.
    PopUpOpening m_opening;
    // A request that came while the popup slid out.
    bool m_bHasPending = false;
    int m_iPendingType = 0;
    int m_iPendingValue = 0;
};
