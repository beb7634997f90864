#pragma once
// Fixture of the hub tests: a fresh engine with the recording bridge and a
// real JVM for the remote values, a returning player who has chosen a
// language, the launch's experiment variants, and helpers to show the hub
// and tap its nodes on the frame clock.

#include <string>
#include <vector>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/storage/UserDefault.h"
#include "hub/GamesVemba.h"
#include "common/CMenuItemImage.h"
#include "common/PopUp.h"
#include "engine/2d/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "platform/DeviceInfoInterface.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "popups/SettingPopUp.h"
#include "popups/ZD_MenuPopUp.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Jvm.h"
#include "tests/support/TestBridge.h"

// A popup that records its type and argument and closes with a result.
class HubProbePopUp : public PopUp {
public:
    explicit HubProbePopUp(const PopUpRequest& request) {
        init();
        m_CloseCallback = request.closeCallback;
        m_iPopUpValue = request.value;
        setName("HubProbePopUp");
        opened().push_back({request.type, request.value});
    }
    static std::vector<std::pair<int, int>>& opened() {
        static std::vector<std::pair<int, int>> list;
        return list;
    }
    static void registerTypes(std::initializer_list<int> types) {
        for (int type : types) {
            PopUpRegistry::getInstance()->add(type, PopUpPlacement::Standard, [](const PopUpRequest& r) -> PopUp* {
                return new HubProbePopUp(r);
            });
        }
    }
    void finish(const std::string& result) {
        m_ResultName = result;
        if (m_CloseCallback) m_CloseCallback();
    }
};

class HubTest : public engine::test::JvmTestOn<engine::test::EngineTest> {
protected:
    // The popup the hub shows now, if it is a T.
    template <typename T>
    T* shown(GamesVembaLayer* hub) const {
        return dynamic_cast<T*>(hub->getPopUpManager()->getPopUp());
    }
    // Taps a node of a popup by name, then lets a frame run.
    void tapNamed(engine::Node* root, const std::string& name) {
        engine::Node* node = engine::test::findByName(root, name);
        ASSERT_NE(node, nullptr) << name;
        tap(engine::test::worldCenter(node));
        stepFrames(1);
    }
    // The arguments of every bridge call of that name, in order.
    std::vector<std::vector<std::string>> args(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : bridge->named(name)) out.push_back(c.values);
        return out;
    }
    using Jvm = engine::test::Jvm;
    void SetUp() override {
        JvmTestOn::SetUp();
        if (::testing::Test::IsSkipped()) return;
        bridge = engine::test::TestBridge::install();
        bridge->numbers["isNetworkAvailable"] = 1;
        me_fScaleY = 1.f;
        me_fWinSizeHeight = 1024.f;
        me_Language = "ENGLISH";
        me_bSound = false;
        me_bIsNewUser = false;
        store()->setStringForKey("Language", "ENGLISH");
        store()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
        // Asked before: no location question at every hub.
        store()->setBoolForKey("isAskedForLocationPermission", true);
        LanguageTranslator::getInstance()->LoadTranslationFile();
        setVariant("zandri_reward_video_hint", 3);
        setVariant("zandri_reward_video_progress_bar", 0);
        setVariant("zandri_lobby_share_reward", 0);
        setVariant("zandri_new_content", 0);
        HubProbePopUp::opened().clear();
    }
    // Remote values are cached once read: a new case reads them again.
    static void forgetRemoteValues() { DeviceInfoInterface::destroyInstance(); }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static void setVariant(const std::string& name, int v) {
        ExperimentController::sharedController()->addExperiment(name, v);
    }

    // Builds a hub (as the splash does when `launch`, else as a return) and
    // lets its first frame run.
    GamesVembaLayer* showHub(bool launch = false) {
        auto* hub = new GamesVemba(launch);
        hub->autorelease();
        runScene(hub);
        stepFrames(1);
        return hub->getLayer();
    }
    // Opens the side menu from the hub's menu button and lets it slide in.
    ZD_MenuPopUp* openSideMenu(GamesVembaLayer* hub) {
        tap(engine::test::worldCenter(hub->getMenuButton()));
        stepSeconds(0.7f);
        return shown<ZD_MenuPopUp>(hub);
    }
    // The settings page, from the side menu's row.
    SettingPopUp* openSettings(GamesVembaLayer* hub) {
        ZD_MenuPopUp* menu = openSideMenu(hub);
        if (menu == nullptr) return nullptr;
        tapNamed(menu, "SettingsRow");
        stepSeconds(1.3f);
        return shown<SettingPopUp>(hub);
    }
    std::string runningName() const {
        engine::Scene* s = director()->getRunningScene();
        return s != nullptr ? s->getDescription() : "";
    }
    static GamePlayButton* tile(GamesVembaLayer* hub, int tag) {
        for (GamePlayButton* t : hub->getTiles())
            if (t->getGamePlayType() == tag) return t;
        return nullptr;
    }
    // A tap in the middle of the tile, then the 0.3 s slide.
    void tapTile(GamesVembaLayer* hub, int tag) {
        GamePlayButton* t = tile(hub, tag);
        ASSERT_NE(t, nullptr) << tag;
        tap(engine::test::worldCenter(t));
        stepSeconds(0.5f);
    }
    // Every counter record queued so far (the queue is taken as it is read).
    std::string counters() {
        m_counters += StatsController::sharedController()->serializeCounterQueue() + "|";
        return m_counters;
    }
    // Records that hold both texts.
    int records(const std::string& a, const std::string& b) {
        const std::string all = counters();
        int n = 0;
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t bar = all.find('|', start);
            if (bar == std::string::npos) bar = all.size();
            const std::string r = all.substr(start, bar - start);
            n += r.find(a) != std::string::npos && r.find(b) != std::string::npos;
            start = bar + 1;
        }
        return n;
    }
    void dispatch(const std::string& name) { director()->getEventDispatcher()->dispatchCustomEvent(name); }

    engine::test::TestBridge* bridge = nullptr;
    std::string m_counters;
};
