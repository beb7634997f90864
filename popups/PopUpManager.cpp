/*
 * Shows one popup at a time over a game screen and gives the screen its buttons and state back
 * afterwards. LoadPopUp takes the lock, builds the popup from the registry and slides it in over a
 * dim picture. The popup answers through PopUpCallBack, which chooses what follows by result name,
 * screen and popup type. The closing slide ends in UnLoadPopUp, which frees the lock, restores the
 * screen and opens a request that came in meanwhile. The screen is known by whichever owner
 * pointer is set. Taps and the back key can close a popup too, after checks on the slide, the mini
 * roll and the round state.
 */
#include "popups/PopUpManager.h"

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "common/PopUp.h"
#include "common/SessionManager.h"
#include "common/TimerClass.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/LevelUpPopUp.h"
#include "popups/PopUpRegistry.h"
#include "popups/PurchaseCredit.h"
#include "popups/RevivePopUp.h"
#include "popups/ZD_SkipPopUp.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

eGameState roundState() { return GameManager::getInstance()->getGameState(); }

const Vec2 kCentre(384.f, 512.f);

}  // namespace

namespace {
// The factory sits in a function-local static, so it exists from the first use on, whatever order
// other statics are set up in. The setter and the readers share it through the reference.
std::function<Scene*()>& hubFactory() {
    static std::function<Scene*()> factory;
    return factory;
}
}  // namespace

void PopUpManager::setHubSceneFactory(std::function<Scene*()> factory) {
    hubFactory() = std::move(factory);
}

const std::function<Scene*()>& PopUpManager::hubSceneFactory() { return hubFactory(); }

// Gives null while no factory is installed, so a caller has to test the scene before switching to
// it.
Scene* PopUpManager::newHubScene() { return hubFactory() ? hubFactory()() : nullptr; }

PopUpManager::PopUpManager(Node* owner, eScreenType screenType)
    : m_eScreenType(screenType), m_pOwnerNode(owner) {
    init();
    setName("PopUpManager");
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog("WH_PopUpManager", "Constructor");
    // Just the pointer that matches the screen type is filled. If the node does not implement that
    // interface, dynamic_cast gives null and the manager has no screen to notify or restore. Later
    // code tells the screens apart by these pointers, so a new screen type needs its own pointer
    // and a branch in each place that tests them.
    switch (screenType) {
        case eScreenType_Menu: m_pMenu = dynamic_cast<MenuPopUpOwner*>(owner); break;
        case eScreenType_QuestHud: m_pQuestHud = dynamic_cast<QuestHudPopUpOwner*>(owner); break;
        case eScreenType_ChallengeHud:
            m_pChallengeHud = dynamic_cast<ChallengeHudPopUpOwner*>(owner);
            break;
        case eScreenType_Hub: m_pHub = dynamic_cast<HubPopUpOwner*>(owner); break;
        case eScreenType_MultiplayerHud:
            m_pMultiplayerHud = dynamic_cast<MultiplayerHudPopUpOwner*>(owner);
            break;
        case eScreenType_DailyQuizHud:
            m_pDailyQuizHud = dynamic_cast<DailyQuizHudPopUpOwner*>(owner);
            break;
        case eScreenType_TopBar: m_pTopBar = dynamic_cast<TopBarPopUpOwner*>(owner); break;
        default: break;
    }
    // UnLoadPopUp reads this total when a level-up closes on the Challenge screen, so a new screen
    // starts from zero instead of the last screen's coins.
    me_iRewardCoin = 0;
    // Every screen that can sell something has a manager: from now on a
    // purchase success is credited whatever is on screen.
    PurchaseCredit::install();
}

// The manager comes back autoreleased: the caller adds it to a parent or retains it, since nothing
// here keeps it alive.
PopUpManager* PopUpManager::create(Node* owner, eScreenType screenType) {
    auto* manager = new PopUpManager(owner, screenType);
    manager->autorelease();
    return manager;
}

PopUpManager::~PopUpManager() {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog("WH_PopUpManager", "Destructor");
    // Removal with cleanup also stops the popup's actions, whose callbacks point at this manager.
    if (m_pPopUp != nullptr) {
        m_pPopUp->removeFromParentAndCleanup(true);
        m_pPopUp = nullptr;
    }
}

// Only the menu and the quest screen have a background to offer; on other screens the result is
// null.
Sprite* PopUpManager::getBackgroundSpriteForPicker() const {
    if (m_pMenu != nullptr) return m_pMenu->getBackgroundSprite();
    if (m_pQuestHud != nullptr) return m_pQuestHud->getGameLayerBackground();
    return nullptr;
}

// ---- opening ---------------------------------------------------------------------

void PopUpManager::LoadPopUp(int type, int value) {
    // The lock is held from opening until UnLoadPopUp. A request that comes while a popup simply
    // stands there is dropped; one that comes during its closing slide is kept. There is a single
    // slot for it, so a later request replaces an earlier one.
    if (m_bPopUpLock) {
        if (type == 48 && m_pDailyQuizHud != nullptr) m_pDailyQuizHud->onNoFromExitPopUp();
        if (m_bClosing) {
            // A follow-up asked for while this popup leaves (a name handed to
            // the owner, a chained popup) is taken up right after the unload.
            m_bHasPending = true;
            m_iPendingType = type;
            m_iPendingValue = value;
        }
        return;
    }
    // A type that opensType refuses and a type without a registry entry end the same way: nothing
    // is locked yet, and the screen is told at once.
    const PopUpRegistry::Entry* entry = opensType(type) ? PopUpRegistry::getInstance()->find(type) : nullptr;
    if (entry == nullptr) {
        reportNotOpened(type);
        return;
    }
    // A copy, so the factory stays usable even if the registry changes while the popup is being
    // built.
    const PopUpRegistry::Entry chosen = *entry;
    const PopUpPlacement placement = placementOf(type, chosen.placement);
    const int previousType = m_iPopUpType;
    // Taken before the factory runs: if building a popup leads to another LoadPopUp, that call
    // stops at the lock instead of opening a second popup inside the first.
    m_bPopUpLock = true;
    CheckWithUpdateCoinEvent();
    m_iPopUpType = type;
    // The level-up placement has no dim picture and no slide: it is put at the origin and stands
    // there at once. That is why closeByOwner can unload type 8 directly.
    const bool levelUp = placement == PopUpPlacement::LevelUp;
    if (!levelUp) AddAlphaBg();

    PopUpRequest request;
    request.manager = this;
    request.type = type;
    request.value = value;
    // The callback carries no argument. PopUpCallBack reads the answer from the popup's
    // m_ResultName, so the name has to be set before the callback is called.
    request.closeCallback = [this]() { PopUpCallBack(); };
    PopUp* popup = buildPopUp(request, chosen.factory);
    if (popup == nullptr) {
        // Everything done since the lock was taken is undone here. With the lock left on, no popup
        // would exist whose closing could free it, and the screen could never open another.
        RemoveAlphaBg();
        m_bPopUpLock = false;
        m_iPopUpType = previousType;
        reportNotOpened(type);
        return;
    }
    m_pPopUp = popup;
    if (levelUp) {
        popup->setPosition(Vec2::ZERO);
    } else {
        // The centre is at x 384, so -384 is one full width of 768 to the left, outside the view.
        // The closing slide mirrors this and ends at 1152, one width to the right.
        popup->setPosition(Vec2(-384.f, 512.f));
        if (placement == PopUpPlacement::Standard) {
            // Only the standard placement is fitted to the screen's height: with me_fScaleY at 0.9
            // the popup is drawn 1.05 wide and 0.945 high. Other placements keep the scale they
            // were built with.
            popup->setScaleX(1.05f);
            popup->setScaleY(1.05f * me_fScaleY);
        }
    }
    // After this the parent is what keeps the popup alive, so taking it off its parent may free
    // it. Code that needs its values later has to read them before that. Layer 3 puts it above the
    // dim picture on layer 2.
    popup->autorelease();
    addChild(popup, 3);
    // Its pictures readied at the size it comes to rest at, while it slides in.
    m_opening.prepare(popup, levelUp ? Vec2::ZERO : slideInTarget());
    if (m_pAlphaBg != nullptr) Director::prepareToShow(m_pAlphaBg);
    if (!levelUp) {
        if (m_pAlphaBg != nullptr) {
            m_pAlphaBg->runAction(FadeTo::create(0.2f, static_cast<uint8_t>(m_fAlphaBgOpacity)));
        }
        PopUpTransitionAnimation(PopUpTransition_In);
    }
}

void PopUpManager::AddAlphaBg() {
    // A dim picture left from the last popup can still be fading when the next one opens, so it is
    // replaced rather than added to.
    if (m_pAlphaBg != nullptr) {
        m_pAlphaBg->removeFromParentAndCleanup(true);
        m_pAlphaBg = nullptr;
    }
    m_pAlphaBg = Sprite::create("particle.png");
    // Without the picture the popup still opens, just with nothing dimmed behind it; the code that
    // uses m_pAlphaBg tests it for null.
    if (m_pAlphaBg == nullptr) return;
    m_pAlphaBg->setName("PopUpDimBackground");
    // Starts invisible. LoadPopUp fades it up to m_fAlphaBgOpacity in 0.2 seconds once the popup
    // has been built.
    m_pAlphaBg->setOpacity(0);
    m_pAlphaBg->setScaleX(12.f);
    m_pAlphaBg->setScaleY(16.f);
    m_pAlphaBg->setColor(Color3B(47, 52, 56));
    m_pAlphaBg->setPosition(kCentre);
    addChild(m_pAlphaBg, 2);
}

void PopUpManager::RemoveAlphaBg() {
    if (m_pAlphaBg == nullptr) return;
    m_pAlphaBg->removeFromParentAndCleanup(true);
    m_pAlphaBg = nullptr;
}

void PopUpManager::PlayTransitionSound() {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_transition.mp3", false, 1.f, 0.f, 1.f);
}

void PopUpManager::setPopUpAnimationCompleted() { m_bPopUpAnimationCompleted = true; }

// Type 11 rests 64 units left of the centre and also leaves to the left. LoadPopUp prepares the
// pictures for this same point, so the place they are readied for and the place the slide ends
// stay equal.
Vec2 PopUpManager::slideInTarget() const { return m_iPopUpType == 11 ? Vec2(320.f, 512.f) : kCentre; }

// Moves the current popup in or out. The way in waits until its pictures are ready and ends by
// marking the popup as settled; the way out can begin only once per popup and ends in UnLoadPopUp.
void PopUpManager::PopUpTransitionAnimation(int transition) {
    PopUp* popup = m_pPopUp;
    if (popup == nullptr) return;
    if (transition == PopUpTransition_In) {
        // While this is false, handlers that need a resting popup hold or ignore taps and keys.
        m_bPopUpAnimationCompleted = false;
        // The first function tells whether the slide is still wanted. It turns false when the
        // popup has been replaced or has begun to close while its pictures were being readied.
        m_opening.slideInWhenReady(
            this, popup, [this, popup]() { return m_pPopUp == popup && !m_bClosing; },
            [this, popup]() {
                // Asked when the slide starts and not when the popup is requested, so a wait for
                // the pictures cannot leave an old answer in me_bAds.
                me_bAds = TimerClass::getInstance()->IsAdsEnabled();
                slidePopUpIn(popup, slideInTarget(), me_bAds, [this]() { PlayTransitionSound(); }, [this]() {
                    // The flag has to be set before the held inputs are taken up: OnTouchBegan
                    // would only hold the tap again while it is false. The back key goes before
                    // the tap, and if it closes the popup, m_bClosing turns the tap away.
                    setPopUpAnimationCompleted();
                    m_slideInBack.settled(this, [this]() { OnKeyButtonPressed(); });
                    m_slideInTap.settled(this, [this]() { OnTouchBegan(m_heldTapAt); });
                });
            });
        return;
    }
    // Once a close has begun, nothing may close or answer again.
    if (m_bClosing) return;
    m_bClosing = true;
    m_slideInBack.drop();
    m_slideInTap.drop();
    // m_bClosing guards the manager's own entry points. The popup's buttons are separate, so its
    // pressed flag is set and its menus are switched off as well.
    popup->m_bIsButtonPressed = true;
    disableMenus(popup);
    // The fade takes 0.3 + 0.2 = 0.5 seconds, as long as the slide, so UnLoadPopUp may already
    // have opened the next popup with a dim picture of its own. The comparison makes sure that
    // only the picture this close began with is removed.
    if (Sprite* bg = m_pAlphaBg) {
        fadeOutDim(bg, [this, bg]() {
            if (m_pAlphaBg == bg) RemoveAlphaBg();
        });
    }
    const Vec2 target = m_iPopUpType == 11 ? Vec2(-384.f, 512.f) : Vec2(1152.f, 512.f);
    auto motion = [this, target]() {
        return Spawn::create(EaseElasticIn::create(MoveTo::create(0.5f, target), 0.85f),
                             CallFunc::create([this]() { PlayTransitionSound(); }), nullptr);
    };
    auto unload = CallFunc::create([this]() { UnLoadPopUp(); });
    // In each of these branches the unload is the last step, after the 0.5 second move, so the
    // popup exists for the whole slide. They differ in the ads: the hub hides native ads and
    // banner as first steps of the sequence, the top bar hides both through the bridge, and other
    // screens hide native ads only.
    if (m_pHub != nullptr) {
        popup->runAction(Sequence::create(
            CallFunc::create([popup]() { popup->setNativeAdsVisible(false); }),
            CallFunc::create([popup]() { popup->SetBannerHide(); }), motion(), unload, nullptr));
    } else if (m_pTopBar != nullptr) {
        popup->runAction(Sequence::create(motion(), unload, nullptr));
        bridge()->HideBanner();
        bridge()->HideNativeAds();
    } else {
        popup->runAction(Sequence::create(
            CallFunc::create([popup]() { popup->setNativeAdsVisible(false); }), motion(), unload,
            nullptr));
    }
}

void PopUpManager::slidePopUpIn(PopUp* popup, const Vec2& target, bool ads, const std::function<void()>& sound,
                                const std::function<void()>& settled) {
    // The order is ads, then move and sound together, then the settled call. That call therefore
    // comes when the popup has reached its place, 0.5 seconds after the start.
    popup->runAction(Sequence::create(CallFunc::create([popup, ads]() { popup->setNativeAdsVisible(ads); }),
                                      Spawn::create(EaseElasticOut::create(MoveTo::create(0.5f, target), 0.85f),
                                                    CallFunc::create(sound), nullptr),
                                      CallFunc::create(settled), nullptr));
}

void PopUpManager::fadeOutDim(Sprite* dim, const std::function<void()>& faded) {
    dim->runAction(Sequence::create(DelayTime::create(0.3f), FadeTo::create(0.2f, 0), CallFunc::create(faded), nullptr));
}

// Goes down the whole tree, since a menu can sit inside any nested node. The node passed in is not
// itself switched off, only what lies below it.
void PopUpManager::disableMenus(Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) menu->setEnabled(false);
        disableMenus(child);
    }
}

// ---- unloading ---------------------------------------------------------------------

void PopUpManager::UnLoadPopUp() {
    // Makes a repeated call harmless: once the popup is gone, neither the rewards nor the screen's
    // state are handled a second time.
    if (m_pPopUp == nullptr) return;
    PopUp* popup = m_pPopUp;
    // What the player was shown and not yet paid (the level-up's coins).
    int unpaidReward = me_iRewardCoin;
    // Read now because the popup is removed further down and may be freed there, while the hub's
    // branch still needs the value.
    const int handedOut = popup->m_iPopUpValue;
    if (auto* levelUp = dynamic_cast<LevelUpPopUp*>(popup)) unpaidReward = levelUp->getUnpaidRewardCoins();
    m_pPopUp = nullptr;
    // The lock and the closing flag are cleared before the screen is told anything, because a
    // branch below can call LoadPopUp itself, and with the lock still on that request would not
    // open.
    m_bPopUpLock = false;
    m_bClosing = false;
    m_slideInBack.drop();
    m_slideInTap.drop();
    m_opening.cancel(this);
    popup->stopAllActions();
    popup->removeFromParentAndCleanup(true);
    StatsManager::getInstance()->SaveStats();
    // Kept in a local, since the branches set m_iPopUpType back to 0 and the type is still needed
    // after that, up to onPopUpUnloaded.
    const int type = m_iPopUpType;
    // Closing one of these types sets me_bIsVideoAds on the menu, the quest screen and the hub;
    // the quest screen does the same for type 23.
    const bool coinOffer = type == 5 || type == 12 || type == 13;
    if (m_pMenu != nullptr) {
        me_strLoaction = "WordHuntHome";
        m_pMenu->setEnableUIButtons(true);
        m_pMenu->setEnableNativeAds(true);
        if (coinOffer) me_bIsVideoAds = true;
        if (m_pMenu->IsScreenShotRequired()) {
            // Cleared before the capture starts, so that another unload in the meantime does not
            // ask for a second picture.
            m_pMenu->setScreenShotRequirementStatus(false);
            MenuPopUpOwner* menu = m_pMenu;
            // The picture can arrive after the player has left this screen. The watched handle
            // expires with the manager, and the menu pointer is then left alone.
            Device::captureScreen(
                [menu, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
                    if (!alive.expired()) menu->afterCaptureScreenShot(ok, path);
                },
                "screenshot.png");
        }
        // Reset before the follow-up below: LoadPopUp remembers the current type and puts it back
        // if the popup cannot be built, and that has to be 0, meaning no popup.
        m_iPopUpType = 0;
        me_bIsPopUpCanRemove = false;
        // The buttons and ads switched on above go off again because popup 1 follows at once. The
        // flag is not cleared here: while it stays set, each unload on the menu opens popup 1
        // again.
        if (me_bShareAchievement) {
            m_pMenu->setEnableUIButtons(false);
            m_pMenu->setEnableNativeAds(false);
            LoadPopUp(1, 0);
        }
    } else if (m_pQuestHud != nullptr) {
        me_strLoaction = "WordHuntQuest";
        m_pQuestHud->setEnableUIButtons(true);
        // After type 8 the round counts as over and the next puzzle is loaded 1 + 0.2 = 1.2
        // seconds later. The wait runs on the screen's own node when there is one, and on the
        // manager otherwise.
        if (type == 8) {
            GameManager::getInstance()->SetGameState(eGameState_RoundOver);
            QuestHudPopUpOwner* hud = m_pQuestHud;
            if (Node* node = hud->getOwnerNode()) {
                node->runAction(Sequence::create(DelayTime::create(1.f), DelayTime::create(0.2f),
                                                 CallFunc::create([hud]() { hud->LoadNextPuzzle(); }),
                                                 nullptr));
            } else {
                runAfter(1.2f, [hud]() { hud->LoadNextPuzzle(); });
            }
        } else {
            // Closing a popup resumes the round, but a finished round has to stay finished, or the
            // screen would go back into play with nothing left to solve.
            if (roundState() != eGameState_RoundOver) {
                GameManager::getInstance()->SetGameState(eGameState_Playing);
            }
            if (coinOffer || type == 23) me_bIsVideoAds = true;
        }
        m_iPopUpType = 0;
        me_bIsPopUpCanRemove = false;
    } else if (m_pChallengeHud != nullptr) {
        me_strLoaction = "WordHuntChallenge";
        m_iPopUpType = 0;
        me_bIsPopUpCanRemove = false;
        if (type == 8) {
            // The run's result shows these coins as earned: they are paid,
            // once (the videos' part is paid already).
            if (unpaidReward > 0) {
                PlayerController::sharedController()->addCoins(unpaidReward, COIN_REWARD_CHALLENGE_LEVEL_COMPLETE,
                                                               eGame_WordHunt);
            }
            SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_Coins, me_iRewardCoin);
            // The height follows the screen's scale: with me_fScaleY at 1 the point is (624, 1024
            // - 56 - 100), which is (624, 868).
            m_pChallengeHud->doCoinAddUpAnimation(Vec2(624.f, 1024.f - 56.f * me_fScaleY - 100.f), 0.5f,
                                                  me_iRewardCoin);
            AchievementManager::getInstance()->OnAchievementUpdate("Coins", me_iRewardCoin);
            AchievementManager::getInstance()->CheckAllAchievementsComplete();
            m_pChallengeHud->enableBack(true);
            ChallengeHudPopUpOwner* hud = m_pChallengeHud;
            // Runs on the manager, as the popup is already gone. The coin display is refreshed
            // after 1 second and popup 16 follows at 1.5 seconds, with value 1 if the player is
            // quitting and 0 if not.
            runAction(Sequence::create(DelayTime::create(1.f),
                                       CallFunc::create([hud]() { hud->UpdateCoins(); }),
                                       DelayTime::create(0.5f),
                                       CallFunc::create([this, hud]() { LoadPopUp(16, hud->isQuitting() ? 1 : 0); }),
                                       nullptr));
        }
    } else if (m_pHub != nullptr) {
        me_strLoaction = "Home";
        // A category chosen in the poll brings its feedback form next: the
        // hub stays without taps until it is up.
        const bool formFollows = type == 64 && handedOut >= 20 && handedOut <= 27;
        if (!formFollows) m_pHub->setEnableUIButtons(true);
        m_pHub->setBackEnabled(false);
        if (coinOffer) me_bIsVideoAds = true;
        if (type == 7 && me_bTutorialClue) {
            me_iPlayedTime = 0;
            me_iPuzzleCount = 0;
        }
        m_iPopUpType = 0;
        me_bIsPopUpCanRemove = false;
    } else if (m_pTopBar != nullptr) {
        m_pTopBar->setEnableUIButtons(true);
        m_iPopUpType = 0;
    } else if (m_pMultiplayerHud == nullptr && m_pDailyQuizHud == nullptr) {
        // Reached when the manager has no screen at all. The multiplayer and quiz screens are left
        // out of the reset, so there m_iPopUpType keeps the last type after the unload.
        m_iPopUpType = 0;
        me_bIsPopUpCanRemove = false;
    }
    onPopUpUnloaded(type);
    m_bPopUpAnimationCompleted = true;
    // Comes last, when the screen has its state back, so the next popup opens as it would from a
    // quiet screen.
    openPending();
}

// The constructor sets at most one of these pointers, so the order of the tests decides nothing.
// With none set the result is null.
PopUpOwner* PopUpManager::owner() const {
    if (m_pMenu != nullptr) return m_pMenu;
    if (m_pQuestHud != nullptr) return m_pQuestHud;
    if (m_pChallengeHud != nullptr) return m_pChallengeHud;
    if (m_pHub != nullptr) return m_pHub;
    if (m_pMultiplayerHud != nullptr) return m_pMultiplayerHud;
    if (m_pDailyQuizHud != nullptr) return m_pDailyQuizHud;
    return m_pTopBar;
}

void PopUpManager::reportNotOpened(int type) {
    // The screen turned its buttons off for this popup and waits for its
    // close; with no popup it hears at once, or it would wait for ever.
    if (PopUpOwner* screen = owner()) screen->onPopUpNotOpened(type);
}

void PopUpManager::openPending() {
    // If the unload has already opened a popup of its own, the lock is on again and the waiting
    // request stays in its slot until that popup unloads.
    if (!m_bHasPending || m_bPopUpLock) return;
    m_bHasPending = false;
    LoadPopUp(m_iPendingType, m_iPendingValue);
}

// ---- touches and the owner ---------------------------------------------------------

bool PopUpManager::OnTouchBegan(const Vec2& point) {
    // The menu is the one screen where a tap is answered with true, and only while a popup is up.
    // On the other screens the result is false even when the tap closes something.
    if (m_pMenu != nullptr) {
        if (m_iPopUpType == 0) return false;
        nudgeOnTapBeside(point);
        return true;
    }
    if (m_pQuestHud != nullptr) {
        // With no popup up and the quest waiting to go on, a tap anywhere moves it on, as the back
        // key does once the round is over.
        if (m_iPopUpType == 0 && m_pQuestHud->IsContinue()) m_pQuestHud->OnAnswerWordAnimationCompleted();
        return false;
    }
    if (m_pHub == nullptr || m_pPopUp == nullptr || m_bClosing || me_bIsMiniRollStart) return false;
    // Only types 11 and 46 close by a tap beside them; other popups on the hub wait for their
    // buttons or the back key.
    if (m_iPopUpType != 11 && m_iPopUpType != 46) return false;
    if (!m_bPopUpAnimationCompleted) {
        // Where the tap lands beside the popup once it rests, it is taken then.
        m_slideInTap.hold(true);
        // One point is kept, so of several taps during the slide the last one counts. It is tested
        // against the popup's place at rest, not where the popup was when the tap came.
        m_heldTapAt = point;
        return false;
    }
    // The content rectangle is in the popup's own coordinates, so the point is converted first;
    // that also takes the popup's position and scale into account.
    const Vec2 local = m_pPopUp->convertToNodeSpace(point);
    if (m_pPopUp->getPopUpContentRect().containsPoint(local)) return false;
    if (m_iPopUpType == 11) {
        // Type 11 also needs the permission flag before a tap may close it. Type 46 goes without
        // it, here and in keyForHub.
        if (!me_bIsPopUpCanRemove) return false;
        m_pHub->UpdateMenuData(false);
        slideOut();
    } else {
        if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/CorrectAnswerGlitter.mp3");
        m_pHub->UpdateMenuData(false);
        m_pPopUp->m_bIsButtonPressed = true;
        slideOut();
    }
    return false;
}

void PopUpManager::nudgeOnTapBeside(const Vec2& point) {
    // The home screen under a popup takes no taps. One that lands beside the
    // popup is not lost without a word: the popup gives a small shake, so
    // the player sees that it waits for its own buttons first.
    PopUp* popup = m_pPopUp;
    if (popup == nullptr || m_bClosing || !m_bPopUpAnimationCompleted) return;
    if (popup->getPopUpContentRect().containsPoint(popup->convertToNodeSpace(point))) return;
    // The shake lasts 0.05 + 0.1 + 0.1 + 0.05 = 0.3 seconds. Its tag shows that one is still
    // running, so quick taps do not pile up several shakes. The last turn ends at 0 degrees, which
    // leaves the popup straight.
    if (popup->getActionByTag(kNudgeTag) != nullptr) return;
    Action* nudge = Sequence::create(RotateTo::create(0.05f, 3.f), RotateTo::create(0.1f, -3.f),
                                     RotateTo::create(0.1f, 2.f), RotateTo::create(0.05f, 0.f), nullptr);
    nudge->setTag(kNudgeTag);
    popup->runAction(nudge);
}

void PopUpManager::OnTouchMoved(const Vec2& /*point*/) {}
void PopUpManager::OnTouchEnded(const Vec2& /*point*/) {}
void PopUpManager::OnTouchCancelled(const Vec2& /*point*/) {}

// On the quest screen this also pauses or resumes the round, not just the buttons. The Challenge,
// multiplayer and quiz screens have no branch here, so the call changes nothing for them.
void PopUpManager::setGamePlayAndEnableButtons(bool enable) {
    if (m_pMenu != nullptr) {
        m_pMenu->setEnableUIButtons(enable);
        m_pMenu->setEnableNativeAds(enable);
    } else if (m_pQuestHud != nullptr) {
        GameManager::getInstance()->SetGameState(enable ? eGameState_Playing : eGameState_Paused);
        m_pQuestHud->setEnableUIButtons(enable);
    } else if (m_pHub != nullptr) {
        m_pHub->setEnableUIButtons(enable);
    } else if (m_pTopBar != nullptr) {
        m_pTopBar->setEnableUIButtons(enable);
    }
}

void PopUpManager::CheckWithUpdateCoinEvent() {
    if (m_pMenu != nullptr) m_pMenu->CreateUpdateCoinEvent();
    if (m_pQuestHud != nullptr) m_pQuestHud->CreateUpdateCoinEvent();
    if (m_pChallengeHud != nullptr) m_pChallengeHud->CreateUpdateCoinEvent();
    if (m_pHub != nullptr) m_pHub->CreateUpdateCoinEvent();
    if (m_pTopBar != nullptr) m_pTopBar->CreateUpdateCoinEvent();
}

// The wait is an action of the manager, not of the popup, so it outlives the popup's removal. It
// ends with the manager: a step that has not run by then is dropped, along with the screen pointer
// it holds.
void PopUpManager::runAfter(float delay, const std::function<void()>& step) {
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(step), nullptr));
}

// ---- results ------------------------------------------------------------------------

void PopUpManager::PopUpCallBack() {
    if (m_pPopUp == nullptr || m_bClosing) return;
    // Copied, because handling the answer can remove the popup that holds the name. "Close" is
    // worked out by screen and popup type; other names are worked out by name first.
    const std::string result = m_pPopUp->m_ResultName;
    if (result == "Close") {
        closeByOwner();
    } else {
        closeByResult(result);
    }
}

// Decides what a plain close leads to. The type is copied first because an unload in the middle
// resets it.
void PopUpManager::closeByOwner() {
    const int type = m_iPopUpType;
    if (m_pMenu != nullptr) {
        me_strLoaction = "WordHuntHome";
        if (type == 4 && !m_pMenu->IsTouchOn()) m_pMenu->setTouchOnStatus(true);
        m_pMenu->UpdateMenuData();
        slideOut();
    } else if (m_pQuestHud != nullptr) {
        me_strLoaction = "WordHuntQuest";
        // A changed language sends the player back to the main menu. The flow does not return here
        // but goes on to the normal close below.
        if (type == 7 && m_pQuestHud->IsOtherLanguageSelected()) {
            bridge()->UpdateNotificationText();
            m_pQuestHud->UnloadPopUpAndGoBackToMainMenu(0.5f, false);
        }
        if (type == 8) {
            // The level-up did not slide in and does not slide out: it is unloaded at once, and
            // UnLoadPopUp takes care of the coins and the next step.
            m_bPopUpAnimationCompleted = true;
            UnLoadPopUp();
        } else {
            m_pQuestHud->UpdateGameData();
            slideOut();
        }
    } else if (m_pChallengeHud != nullptr) {
        me_strLoaction = "WordHuntChallenge";
        ChallengeHudPopUpOwner* hud = m_pChallengeHud;
        // Has to stand before the list below, which also contains type 13: there a round that is
        // already over would be started again instead of left.
        if (roundState() == eGameState_RoundOver && type == 13) {
            BackToGameWithDelay(0.5f, [hud]() { hud->OnBackButtonPressed(); });
        } else if (type == 2 || type == 4 || type == 5 || type == 12 || type == 13 || type == 45) {
            hud->UpdateCoins();
            BackToGameWithDelay(0.75f, [hud]() { hud->OpenShutterAndStartGame(); });
        } else if (type == 49 || type == 50 || type == 51 || type == 54 || type == 55) {
            // Hint popups refresh the hint count where the coin popups above refresh the coins.
            // Both then return to the run through the shutter.
            hud->UpdateHints();
            BackToGameWithDelay(0.5f, [hud]() { hud->OpenShutterAndStartGame(); });
        } else if (type == 15) {
            // Closing the revive offer without a revive means the run is lost.
            BackToGameWithDelay(0.5f, [hud]() { hud->OnGameOver(); });
        } else if (type == 6) {
            BackToGameWithDelay(0.5f, [hud]() { hud->onNoFromExitPopUp(); });
        } else if (type == 8) {
            m_bPopUpAnimationCompleted = true;
            UnLoadPopUp();
        } else {
            // The default leaves the Challenge. A new popup type that should return to the run has
            // to be added to one of the lists above, or closing it ends the player's run.
            BackToGameWithDelay(0.5f, [hud]() { hud->OnBackButtonPressed(); });
        }
    } else if (m_pHub != nullptr) {
        HubPopUpOwner* hub = m_pHub;
        PopUp* popup = m_pPopUp;
        // Taken out of the popup now, because the delayed steps below run after it has been
        // removed.
        const int chosenTile = popup->m_iPopUpValue;
        const bool videoGranted = popup->m_bExtraFlag;
        if (type == 4 && !hub->IsTouchOn()) hub->setTouchOnStatus(true);
        hub->UpdateMenuData(true);
        slideOut();
        if (hub->IsNewPlayer()) {
            StatsManager::getInstance()->reloadData();
            // These waits count from the start of the slide. The slide takes 0.5 seconds, so at
            // 0.7 the popup is unloaded and the lock is free for what the hub opens next.
            if (type == 7) runAfter(0.7f, [hub]() { hub->showTutorForNewUser(); });
            if (type == 19) runAfter(0.7f, [hub]() { hub->showLanguagePopup(); });
        }
        if (type == 64 && chosenTile >= 20 && chosenTile <= 27) {
            runAfter(0.7f, [hub, chosenTile]() { hub->showNewGamesFeedbackPopup(chosenTile); });
        }
        if ((type == 45 || type == 2 || type == 5) && videoGranted) {
            runAfter(0.7f, [hub, type]() { hub->onVideoAdsSuccedFor(type); });
        }
    } else if (m_pMultiplayerHud != nullptr) {
        m_bPopUpAnimationCompleted = true;
        MultiplayerHudPopUpOwner* hud = m_pMultiplayerHud;
        BackToGameWithDelay(0.5f, [hud]() { hud->onNoFromExitPopUp(); });
    } else if (m_pDailyQuizHud != nullptr) {
        m_bPopUpAnimationCompleted = true;
        m_pDailyQuizHud->onNoFromExitPopUp();
        slideOut();
    } else {
        slideOut();
    }
}

// Nothing is closed by default here. A branch has to call slideOut, or a helper that does so such
// as LoadOtherPopUp or BackToGameWithDelay; otherwise the popup stays up and can be answered
// again.
void PopUpManager::closeByResult(const std::string& result) {
    if (result == "PlayWc") {
        slideOut();
        // The switch waits until the popup has left. Theme and current game are set before the new
        // home scene is built, so the scene is created with both in place.
        runAfter(0.7f, []() {
            applyGameTheme(eGame_WordConnect);
            me_iGame = eGame_WordConnect;
            if (Scene* scene = createHomeScene(eGame_WordConnect)) {
                Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, scene));
            }
        });
    } else if (result == "Home") {
        if (m_pQuestHud != nullptr) {
            m_pQuestHud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (m_pChallengeHud != nullptr) {
            ChallengeHudPopUpOwner* hud = m_pChallengeHud;
            BackToGameWithDelay(0.5f, [hud]() { hud->OnBackButtonPressed(); });
        }
    } else if (result == "Replay") {
        PlayerController* wallet = PlayerController::sharedController();
        // A replay costs 25 coins. A balance of exactly 25 is enough and leaves 0; with 24 the
        // player gets the message and the coin offer instead, and nothing is taken.
        if (wallet->getCoinCount() >= 25) {
            wallet->addCoins(-25, COIN_USED_FOR_CHALLENGE_ENTRY, eGame_WordHunt);
            SessionManager::getInstance()->ResetSession();
            if (m_pChallengeHud != nullptr) {
                ChallengeHudPopUpOwner* hud = m_pChallengeHud;
                // The back key is switched off first so that it cannot leave the Challenge between
                // the payment and the new run. The delay of 0 does not wait for the slide to
                // finish.
                hud->enableBack(false);
                BackToGameWithDelay(0.f, [hud]() { hud->OnWordCompleted(); });
            }
        } else {
            m_pPopUp->m_bIsButtonPressed = true;
            bridge()->ShowToastMessage(
                LanguageTranslator::getInstance()->getTranslatorStringWithTag("NotEnoughZandri"));
            LoadOtherPopUp("OverNotenoughZandri");
        }
    } else if (result == "Revive") {
        // The revive is paid only where it happens, the Challenge, and only
        // by a player who can pay, at the moment the revive starts.
        if (m_pChallengeHud == nullptr) return;
        // With too few coins the popup stays up and nothing is charged.
        if (PlayerController::sharedController()->getCoinCount() < 25) return;
        ChallengeHudPopUpOwner* hud = m_pChallengeHud;
        slideOut();
        runAfter(0.5f, [hud]() {
            PlayerController* wallet = PlayerController::sharedController();
            // Checked again because half a second has passed and the balance may have changed;
            // without this the charge could take it below zero. With 30 coins the player keeps 5.
            if (wallet->getCoinCount() < 25) return;
            wallet->addCoins(-25, COIN_USED_FOR_REVIVE, eGame_None);
            hud->LoadOtherPopUpWithDelay(0.f, "Revive");
        });
    } else if (result == "Yes") {
        if (m_pChallengeHud != nullptr) {
            ChallengeHudPopUpOwner* hud = m_pChallengeHud;
            slideOut();
            hud->enableBack(false);
            runAfter(0.5f, [hud]() { hud->OnGameOver(); });
        } else if (m_pHub != nullptr) {
            // Quitting starts no slide, so the popup's own flag is what keeps a second press from
            // running these steps again.
            m_pPopUp->m_bIsButtonPressed = true;
            // Quitting: the close counter is queued first, so that the last
            // write of the analytics to disk carries it.
            PlayerController::sharedController()->sendAppStatCounter(APP_STAT_CLOSE);
            UserDefault::getInstance()->flush();
            StatsManager::getInstance()->SaveStats();
            AchievementManager::getInstance()->OnApplicationQuit();
            StatsController::sharedController()->flushToDisk();
            Director::getInstance()->end();
        } else if (m_pMultiplayerHud != nullptr) {
            m_pMultiplayerHud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (m_pQuestHud != nullptr) {
            // A quest screen that asks before leaving (the word games'
            // back button) goes home on yes.
            m_pQuestHud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (m_pDailyQuizHud != nullptr) {
            m_pDailyQuizHud->ChallengeGameOver();
        }
    } else if (result == "Skip") {
        slideOut();
        if (m_pQuestHud != nullptr) {
            UserDefault* store = UserDefault::getInstance();
            store->setStringForKey("FREE_SKIP_USED_TIME", Clock::ctimeText(Clock::now()));
            store->setBoolForKey("FREE_SKIP", false);
            // The free skip is used up even if the app is killed next.
            store->flushNow();
            QuestHudPopUpOwner* hud = m_pQuestHud;
            // The popup can still be read after slideOut, since it is removed only when the slide
            // ends. The price is taken now and handed to the delayed step by value, because by
            // then the popup may be gone. It is 0 if the popup is of another class.
            auto* offer = dynamic_cast<ZD_SkipPopUp*>(m_pPopUp);
            const int charge = offer != nullptr ? offer->charge() : 0;
            runAfter(0.5f, [hud, charge]() { hud->SkipPuzzle(charge); });
        }
    } else if (result == "SignIn") {
        // Only the exact text "empty" counts as having no saved game; any other answer leads to
        // the choice of saved games.
        if (bridge()->getDataFromCloud() != "empty") {
            LoadOtherPopUp("SavedGames");
        } else {
            slideOut();
        }
    } else if (result == "Inbox") {
        if (m_pHub != nullptr) {
            slideOut();
            m_pHub->InboxButtonPressed();
        }
    } else if (result == "FreeZandri" || result == "NotEnoughZandri" || result == "BuyZandri" ||
               result == "Language" || result == "Settings" || result == "Profile" || result == "Stats" ||
               result == "MiniRoll" || result == "Get_Hints" || result == "Video" ||
               result == "FBRequest_Hints") {
        // The name is passed on unchanged, so the popup and the screen's LoadOtherPopUpWithDelay
        // have to spell it the same way. A new name of this kind must be added to the list above
        // or it does nothing.
        LoadOtherPopUp(result);
    } else if (result == "MainMenu") {
        // Only the quest screen has a menu to go back to; elsewhere the
        // landing popup just closes rather than leave a button that does
        // nothing.
        if (m_pQuestHud != nullptr) {
            m_pQuestHud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else {
            slideOut();
        }
    } else if (result == "SavedGames") {
        if (m_pQuestHud != nullptr) {
            m_pQuestHud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (m_pHub != nullptr) {
            m_pHub->setTouchOnStatus(true);
            m_pHub->UpdateMenuData(false);
            slideOut();
        } else if (m_pMenu != nullptr) {
            m_pMenu->setTouchOnStatus(true);
            m_pMenu->UpdateMenuData();
            slideOut();
        }
    } else if (result == "ZDClaimPop" || result == "ZDCoolPop") {
        slideOut();
        const int next = result == "ZDClaimPop" ? 30 : 29;
        // The wait equals the length of the slide, so this can run just before the unload.
        // LoadPopUp then finds the popup closing, keeps the request, and UnLoadPopUp opens it.
        if (m_pHub != nullptr) runAfter(0.5f, [this, next]() { LoadPopUp(next, 0); });
    } else if (result == "ZDInsPop") {
        slideOut();
        if (HubPopUpOwner* hub = m_pHub) runAfter(0.5f, [hub]() { hub->checkForTutorial(); });
    } else if (result == "ZDNewUserOkay") {
        slideOut();
        StatsManager::getInstance()->reloadData();
        if (HubPopUpOwner* hub = m_pHub) runAfter(0.7f, [hub]() { hub->showTutorForNewUser(); });
    }
    // Any other name ("None" above all) leaves the popup up.
}

// Closes the current popup and asks the screen to open the named one half a second later. The
// multiplayer and quiz screens are not asked, so there the popup only closes.
void PopUpManager::LoadOtherPopUp(const std::string& name) {
    slideOut();
    PopUpOwner* owner = nullptr;
    if (m_pMenu != nullptr) owner = m_pMenu;
    if (m_pQuestHud != nullptr) owner = m_pQuestHud;
    if (m_pChallengeHud != nullptr) owner = m_pChallengeHud;
    if (m_pHub != nullptr) owner = m_pHub;
    if (m_pTopBar != nullptr) owner = m_pTopBar;
    if (owner != nullptr) owner->LoadOtherPopUpWithDelay(0.5f, name);
}

void PopUpManager::BackToGameWithDelay(float delay, const std::function<void()>& call) {
    slideOut();
    Node* node = nullptr;
    if (m_pChallengeHud != nullptr) node = m_pChallengeHud->getOwnerNode();
    if (m_pMultiplayerHud != nullptr) node = m_pMultiplayerHud->getOwnerNode();
    if (node == nullptr) {
        if (m_pChallengeHud == nullptr && m_pMultiplayerHud == nullptr) return;
        node = this;
    }
    Action* action = Sequence::create(DelayTime::create(delay), CallFunc::create(call), nullptr);
    action->setTag(1);
    node->runAction(action);
}

void PopUpManager::CheckOptionForEarnCoins() {
    CheckWithUpdateCoinEvent();
    // Done before the popup is asked for, so nothing can be pressed while it comes in. On the
    // quest screen this also pauses the round; the unload puts both back.
    setGamePlayAndEnableButtons(false);
    LoadPopUp(13, 0);
}

// ---- the back key -------------------------------------------------------------------

void PopUpManager::clickSound() const {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
}

// The usual condition for a key to close a popup: it has come to rest, no mini roll is running and
// the popup may be removed. UnLoadPopUp clears the last flag on the menu, quest, Challenge and hub
// screens, so the permission does not carry over to the next popup.
bool PopUpManager::settledNoRollRemovable() const {
    return m_bPopUpAnimationCompleted && !me_bIsMiniRollStart && me_bIsPopUpCanRemove;
}

// Used for types 54 and 55 before they slide out, so that a late Facebook answer does not reach a
// popup that is leaving.
void PopUpManager::socialClose() {
    FacebookCustomInterface::getInstance()->setCallBackToNull();
    m_bClosed = true;
}

// Tells whether the key has a meaning even before the popup rests. In play, the quest and
// Challenge screens handle it themselves, so it must not be delayed. The menu and the hub give
// false, and there the key can wait for the slide to end.
bool PopUpManager::backActsWhileSliding() const {
    const eGameState state = roundState();
    if (m_pQuestHud != nullptr) return state == eGameState_Playing;
    if (m_pChallengeHud != nullptr) {
        // A revive offer waiting on its buttons takes the key as its close
        // button, once it rests.
        auto* revive = m_iPopUpType == 15 ? dynamic_cast<RevivePopUp*>(m_pPopUp) : nullptr;
        if (revive != nullptr && !revive->hasCountdown()) return false;
        return state == eGameState_Playing || (state == eGameState_RoundOver && m_iPopUpType == 13);
    }
    return m_pMultiplayerHud != nullptr || m_pDailyQuizHud != nullptr || m_pTopBar != nullptr;
}

void PopUpManager::OnKeyButtonPressed() {
    // A popup that is already leaving answers nothing more.
    if (m_bClosing) return;
    // A key that is held here is taken up again by the settled step of the opening slide, which
    // calls this method once more.
    if (!backActsWhileSliding() && holdBackWhileSliding()) return;
    if (m_pMenu != nullptr) keyForMenu();
    else if (m_pQuestHud != nullptr) keyForQuestHud();
    else if (m_pChallengeHud != nullptr) keyForChallengeHud();
    else if (m_pHub != nullptr) keyForHub();
    else if (m_pMultiplayerHud != nullptr) keyForMultiplayerHud();
    else if (m_pDailyQuizHud != nullptr) keyForDailyQuizHud();
    else if (m_pTopBar != nullptr) slideOut();
}

void PopUpManager::keyForMenu() {
    const int type = m_iPopUpType;
    // Type 0 means no popup is up: the key then leaves the menu for the hub instead of closing
    // something.
    if (type == 0) {
        if (!m_bPopUpAnimationCompleted || me_bIsMiniRollStart) return;
        clickSound();
        m_pMenu->setEnableUIButtons(false);
        // The hub is the layer above; it installs how it is built.
        if (Scene* hub = hubFactory() ? hubFactory()() : nullptr) {
            Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
        }
        return;
    }
    if (!settledNoRollRemovable()) return;
    if (type == 54 || type == 55) socialClose();
    clickSound();
    m_pMenu->UpdateMenuData();
    slideOut();
}

void PopUpManager::keyForQuestHud() {
    const int type = m_iPopUpType;
    QuestHudPopUpOwner* hud = m_pQuestHud;
    switch (roundState()) {
        case eGameState_Paused:
            if (type == 7 && hud->IsOtherLanguageSelected()) {
                if (!m_bPopUpAnimationCompleted) return;
                // In the tutorial this does not hold, and the general close further down excludes
                // the tutorial too, so the key does nothing for this popup there.
                if (!hud->IsTutorial() && me_bIsPopUpCanRemove) {
                    hud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
                    return;
                }
            }
            if (type == 54 || type == 55) {
                if (settledNoRollRemovable()) {
                    socialClose();
                    hud->UpdateGameData();
                    slideOut();
                }
                return;
            }
            if (settledNoRollRemovable() && !hud->IsTutorial()) {
                hud->UpdateGameData();
                slideOut();
            }
            return;
        case eGameState_Playing:
            // In play a popup may be closed first, but either way the key goes on to the banner
            // and OnGameExit: here it means leaving the game and not just closing the popup.
            if (type == 52) {
                slideOut();
            } else if ((type == 54 || type == 55) && settledNoRollRemovable()) {
                socialClose();
                slideOut();
            }
            AdsPrioritywrapper::getInstance()->ShowBanner();
            hud->OnGameExit();
            return;
        case eGameState_RoundOver:
            // With the round over, type 7 leads home, type 8 ignores the key, and with no popup
            // the key moves the quest on. Other popups close as usual once they may be removed.
            if (type == 7) {
                if (m_bPopUpAnimationCompleted && me_bIsPopUpCanRemove) {
                    hud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
                }
            } else if (type == 54 || type == 55) {
                if (settledNoRollRemovable()) {
                    socialClose();
                    hud->UpdateGameData();
                    slideOut();
                }
            } else if (type == 8) {
            } else if (type == 0) {
                if (hud->IsContinue()) hud->OnAnswerWordAnimationCompleted();
            } else if (settledNoRollRemovable()) {
                hud->UpdateGameData();
                slideOut();
            }
            return;
    }
}

void PopUpManager::keyForChallengeHud() {
    const int type = m_iPopUpType;
    ChallengeHudPopUpOwner* hud = m_pChallengeHud;
    auto* revive = type == 15 ? dynamic_cast<RevivePopUp*>(getPopUp()) : nullptr;
    if (revive != nullptr && !revive->hasCountdown()) {
        // A revive offer without a count waits on its buttons for good: the
        // key is its close button, which ends the run (a video it waits for
        // keeps it up). One that counts down is answered by its buttons or
        // its count alone.
        if (m_bPopUpAnimationCompleted && !me_bIsMiniRollStart && !revive->isVideoPending()) revive->closePopup();
        return;
    }
    switch (roundState()) {
        case eGameState_Paused:
            // The key closes a popup over a paused run and returns to the run through the shutter.
            // With no popup, or one that may not be removed yet, it does nothing.
            if (type == 0 || !settledNoRollRemovable()) return;
            if (type == 54 || type == 55) socialClose();
            BackToGameWithDelay(0.5f, [hud]() { hud->OpenShutterAndStartGame(); });
            return;
        case eGameState_Playing:
            hud->onButtonBack();
            return;
        case eGameState_RoundOver:
            // Type 13 needs no check for rest, in line with backActsWhileSliding, which lets the
            // key through during its slide. Type 16 has to be at rest and removable first.
            if (type == 13 || (type == 16 && settledNoRollRemovable())) {
                BackToGameWithDelay(0.5f, [hud]() { hud->OnBackButtonPressed(); });
            }
            return;
    }
}

void PopUpManager::keyForHub() {
    const int type = m_iPopUpType;
    HubPopUpOwner* hub = m_pHub;
    if (type == 54 || type == 55) {
        if (settledNoRollRemovable()) {
            socialClose();
            slideOut();
        }
    } else if (type == 46) {
        // Types 46 and 61 only have to be at rest. They ignore the permission flag that
        // settledNoRollRemovable asks for.
        if (!m_bPopUpAnimationCompleted) return;
        if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/CorrectAnswerGlitter.mp3");
        hub->UpdateMenuData(false);
        slideOut();
    } else if (type == 61) {
        if (!m_bPopUpAnimationCompleted) return;
        PlayerController::sharedController()->sendWordConnectPromoCounter("Close");
        slideOut();
    } else if (type == 0) {
        if (m_bPopUpAnimationCompleted && !me_bIsMiniRollStart) hubExitFlow();
    } else if (settledNoRollRemovable()) {
        clickSound();
        hub->UpdateMenuData(false);
        slideOut();
    }
}

// Asks before quitting, through popup 60. The buttons go off first and come back with that popup's
// unload if the player stays. The quit handlers already run here, before the answer; the one of
// AchievementManager runs a second time when the hub gets a "Yes".
void PopUpManager::hubExitFlow() {
    clickSound();
    m_pHub->setEnableUIButtons(false);
    bridge()->HideBanner();
    bridge()->PostAnalyticsEvents("Conversion", "FullScreenAds", "OnGameExit", 0);
    me_bAds = TimerClass::getInstance()->IsAdsEnabled();
    if (me_bAds) bridge()->ShowInterstitial(2, "onExit");
    StatsManager::getInstance()->OnApplicationQuit();
    AchievementManager::getInstance()->OnApplicationQuit();
    LoadPopUp(60, 0);
}

void PopUpManager::keyForMultiplayerHud() {
    switch (roundState()) {
        case eGameState_Paused:
            slideOut();
            // UnLoadPopUp has no branch for the multiplayer screen, so the buttons have to be
            // switched on here.
            m_pMultiplayerHud->setEnableUIButtons(true);
            return;
        case eGameState_Playing: m_pMultiplayerHud->onBackButtonPressed(); return;
        case eGameState_RoundOver: m_pMultiplayerHud->backToMainMenu(); return;
    }
}

void PopUpManager::keyForDailyQuizHud() {
    switch (roundState()) {
        case eGameState_Paused:
            // UnLoadPopUp does not touch the round state for the quiz, so the key resumes the
            // round itself before it tells the screen.
            GameManager::getInstance()->SetGameState(eGameState_Playing);
            m_pDailyQuizHud->onNoFromExitPopUp();
            slideOut();
            return;
        case eGameState_Playing: m_pDailyQuizHud->OnBackButtonPressed(); return;
        case eGameState_RoundOver: m_pDailyQuizHud->backtoMenu(); return;
    }
}
