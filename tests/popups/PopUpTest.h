#pragma once
// Fixture of the popup tests: a fresh engine with a recording bridge, a
// running scene holding a stand-in owner screen with its popup manager, and
// helpers to open popups, press their buttons by touch and step the frame
// clock. The stand-in owner implements every owner interface and records
// each call the manager makes of it; the manager uses the one of its kind.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "common/PopUp.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/base/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/TestBridge.h"
#include "platform/InterfaceManager.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "popups/PopUpRegistry.h"
#include "tests/support/EngineTest.h"

// The recording bridge with what the popups ask of the Java side: no
// network unless a test says so, a price text per pack, and the purchase
// results stored and raised as the Android bridge does.
class PopUpTestBridge : public engine::test::TestBridge {
public:
    static PopUpTestBridge* install() {
        auto owned = std::make_unique<PopUpTestBridge>();
        PopUpTestBridge* raw = owned.get();
        InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(owned));
        return raw;
    }
    // Plain values of every call of `name`, in order.
    std::vector<std::vector<std::string>> argsOf(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : named(name)) out.push_back(c.values);
        return out;
    }
    void setNetwork(bool on) { numbers["isNetworkAvailable"] = on ? 1 : 0; }
    void setTablet(bool on) { numbers["IsTabletDevice"] = on ? 1 : 0; }
    // What the Java side reports after a purchase: the product id, with
    // the store's order id after a space when it tells one.
    void purchaseSucceeded(const std::string& product) {
        storePurchaseSuccess(product);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("PurchaseSucceed");
    }
    void purchaseFailed(const std::string& name) {
        storePurchaseFailure(name);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("PurchaseFailed");
    }
};

// A screen that owns a popup manager, of every kind at once.
class StandInOwner : public engine::Layer,
                     public MenuPopUpOwner,
                     public QuestHudPopUpOwner,
                     public ChallengeHudPopUpOwner,
                     public HubPopUpOwner,
                     public MultiplayerHudPopUpOwner,
                     public DailyQuizHudPopUpOwner,
                     public TopBarPopUpOwner {
public:
    explicit StandInOwner(eScreenType type) : m_type(type) {
        init();
        background = engine::Sprite::create("Backgrounds/WH/BG1.jpg");
        if (background != nullptr) addChild(background, 0);
        manager = PopUpManager::create(this, type);
        addChild(manager, type == eScreenType_MultiplayerHud ? 5 : 3);
        // As the screens do: every touch goes to the manager first, in the
        // screen's space; the popups' menus still get it.
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            return manager->OnTouchBegan(convertToNodeSpace(t->getLocation()));
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    }

    std::vector<std::string> log;
    PopUpManager* manager = nullptr;
    engine::Sprite* background = nullptr;
    bool touchOn = false;
    bool newPlayer = false;
    bool screenShot = false;
    bool otherLanguage = false;
    bool tutorial = false;
    bool canContinue = false;
    int skipPrice = 30;

    bool called(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
    int countOf(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    void note(const std::string& s) { log.push_back(s); }
    static std::string b(bool v) { return v ? "true" : "false"; }

    // shared
    void setEnableUIButtons(bool e) override { note("setEnableUIButtons(" + b(e) + ")"); }
    void CreateUpdateCoinEvent() override { note("CreateUpdateCoinEvent"); }
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override {
        note("LoadOtherPopUpWithDelay(" + name + ")");
        const int type = PopUpNames::typeForName(m_type, name);
        scheduleOnce(
            [this, type, name](float) {
                note("opens(" + name + ")");
                if (type != 0) manager->LoadPopUp(type, 0);
            },
            delay, "other" + name);
    }
    // menu
    void setEnableNativeAds(bool e) override { note("setEnableNativeAds(" + b(e) + ")"); }
    bool IsScreenShotRequired() override { return screenShot; }
    void setScreenShotRequirementStatus(bool r) override { screenShot = r; }
    void afterCaptureScreenShot(bool, const std::string&) override { note("afterCaptureScreenShot"); }
    bool IsTouchOn() override { return touchOn; }
    void setTouchOnStatus(bool on) override {
        touchOn = on;
        note("setTouchOnStatus(" + b(on) + ")");
    }
    void UpdateMenuData() override { note("UpdateMenuData"); }
    engine::Sprite* getBackgroundSprite() override { return background; }
    // quest HUD
    int getSkipCoinCount() override { return skipPrice; }
    engine::Sprite* getGameLayerBackground() override { return background; }
    void LoadNextPuzzle() override { note("LoadNextPuzzle"); }
    bool IsContinue() override { return canContinue; }
    void OnAnswerWordAnimationCompleted() override { note("OnAnswerWordAnimationCompleted"); }
    void UpdateGameData() override { note("UpdateGameData"); }
    bool IsOtherLanguageSelected() override { return otherLanguage; }
    void UnloadPopUpAndGoBackToMainMenu(float, bool slide) override {
        note("UnloadPopUpAndGoBackToMainMenu(" + b(slide) + ")");
        if (slide) manager->PopUpTransitionAnimation(1);
    }
    bool IsTutorial() override { return tutorial; }
    void OnGameExit() override { note("OnGameExit"); }
    void SkipPuzzle(int charge) override { note("SkipPuzzle(" + std::to_string(charge) + ")"); }
    engine::Node* getOwnerNode() override { return this; }
    // Challenge HUD
    void doCoinAddUpAnimation(const engine::Vec2&, float, int coins) override {
        note("doCoinAddUpAnimation(" + std::to_string(coins) + ")");
    }
    void UpdateCoins() override { note("UpdateCoins"); }
    void UpdateHints() override { note("UpdateHints"); }
    void enableBack(bool e) override { note("enableBack(" + b(e) + ")"); }
    void OpenShutterAndStartGame() override { note("OpenShutterAndStartGame"); }
    void OnBackButtonPressed() override { note("OnBackButtonPressed"); }
    void OnGameOver() override { note("OnGameOver"); }
    void onNoFromExitPopUp() override { note("onNoFromExitPopUp"); }
    void OnWordCompleted() override { note("OnWordCompleted"); }
    void onButtonBack() override { note("onButtonBack"); }
    // hub
    void setBackEnabled(bool e) override { note("setBackEnabled(" + b(e) + ")"); }
    void UpdateMenuData(bool fromButton) override {
        note("UpdateMenuData(" + b(fromButton) + ")");
        if (manager->getPopUpType() == 46) FreeHintsClaimPopup::grantClaim(fromButton);
    }
    bool IsNewPlayer() override { return newPlayer; }
    void showTutorForNewUser() override { note("showTutorForNewUser"); }
    void showLanguagePopup() override { note("showLanguagePopup"); }
    void showNewGamesFeedbackPopup(int tag) override {
        note("showNewGamesFeedbackPopup(" + std::to_string(tag) + ")");
    }
    void onVideoAdsSuccedFor(int type) override { note("onVideoAdsSuccedFor(" + std::to_string(type) + ")"); }
    void InboxButtonPressed() override { note("InboxButtonPressed"); }
    void checkForTutorial() override { note("checkForTutorial"); }
    // Multiplayer HUD
    void onBackButtonPressed() override { note("onBackButtonPressed"); }
    void backToMainMenu() override { note("backToMainMenu"); }
    // daily quiz HUD
    void ChallengeGameOver() override { note("ChallengeGameOver"); }
    void backtoMenu() override { note("backtoMenu"); }

private:
    eScreenType m_type;
};

// A popup of another subsystem as far as the manager sees it: it closes
// with whatever result the test gives it.
class ProbePopUp : public PopUp {
public:
    explicit ProbePopUp(const PopUpRequest& request) {
        init();
        m_CloseCallback = request.closeCallback;
        m_PopUpCentre = engine::Vec2(384.f, 512.f);
        m_PopUpContentRect = engine::Rect(-200.f, -200.f, 400.f, 400.f);
        m_iPopUpValue = request.value;
        setName("ProbePopUp");
    }
    void finish(const std::string& result) {
        m_ResultName = result;
        if (m_CloseCallback) m_CloseCallback();
    }
};

class PopUpTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = PopUpTestBridge::install();
        me_Language = "ENGLISH";
        me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        me_bSound = true;
        runScene();
    }

    // The texts of the toasts shown so far, in order.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& a : bridge->argsOf("ShowToastMessage")) out.push_back(a.at(0));
        return out;
    }
    // The analytics events named `name` posted so far, each its plain values.
    std::vector<std::vector<std::string>> events(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& a : bridge->argsOf("PostFirBaseAnalyticsEvents")) {
            if (a.at(0) == name) out.push_back(a);
        }
        return out;
    }

    // A stand-in owner of `type` in the running scene.
    StandInOwner* makeOwner(eScreenType type) {
        owner = new StandInOwner(type);
        owner->autorelease();
        runningScene()->addChild(owner);
        return owner;
    }
    // Probe popups of other subsystems under these types.
    void registerProbes(std::initializer_list<int> types, PopUpPlacement placement = PopUpPlacement::Standard) {
        for (int t : types) {
            PopUpRegistry::getInstance()->add(t, placement, [](const PopUpRequest& r) -> PopUp* {
                return new ProbePopUp(r);
            });
        }
    }
    // A share-message file on a search path of its own ahead of the packaged
    // one, outside the writable directory (whose copies are never read).
    void writeShareFile(const std::string& text) {
        std::string dir = writablePath();
        dir.back() = '-';
        dir += "share-assets/";
        engine::FileUtils::getInstance()->createDirectory(dir + "ShareMessagesData");
        engine::FileUtils::getInstance()->writeStringToFile(text, dir + "ShareMessagesData/ShareMessage.json");
        engine::FileUtils::getInstance()->addSearchPath(dir, true);
    }
    PopUpManager* popups() const { return owner->manager; }
    template <typename T = PopUp>
    T* shown() const {
        return dynamic_cast<T*>(owner->manager->getPopUp());
    }
    // Opens `type` and lets it slide in.
    template <typename T = PopUp>
    T* open(int type, int value = 0) {
        popups()->LoadPopUp(type, value);
        stepSeconds(0.6f);
        return shown<T>();
    }
    void finish(const std::string& result) {
        auto* probe = shown<ProbePopUp>();
        ASSERT_NE(probe, nullptr);
        probe->finish(result);
    }
    // Taps the centre of a node on screen, then lets one frame pass.
    void press(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(engine::test::worldCenter(node));
        stepFrames(1);
    }
    // The menu item of a popup with this tag (first in drawing order).
    engine::MenuItem* item(int tag) const {
        for (auto* i : engine::test::findAll<engine::MenuItem>(owner->manager->getPopUp())) {
            if (i->getTag() == tag) return i;
        }
        return nullptr;
    }
    engine::UserDefault* store() const { return engine::UserDefault::getInstance(); }
    PlayerController* wallet() const { return PlayerController::sharedController(); }
    void setRound(eGameState s) { GameManager::getInstance()->SetGameState(s); }
    // Stats counters queued so far ("name,kingdom,phylum,...").
    std::vector<std::string> counters() const;

    PopUpTestBridge* bridge = nullptr;
    StandInOwner* owner = nullptr;
};
