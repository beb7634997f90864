#include "hub/GamesVemba.h"

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "common/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/CH_GameScene.h"
#include "platform/InterfaceManager.h"
#include "platform/RemoteConfig.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"

using namespace engine;

namespace {
InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}
}  // namespace

GamesVemba::GamesVemba(bool fromSplash) {
    init();
    setName("GamesVemba");
    // The hub's own colour theme.
    me_colorBg = Color4B(43, 50, 69, 255);
    me_iDistButtons = -70;
    me_iGame = 10;
    m_pLayer = new GamesVembaLayer(fromSplash);
    m_pLayer->autorelease();
    addChild(m_pLayer);
}

GamesVembaLayer::GamesVembaLayer(bool fromSplash) : m_bFromSplash(fromSplash) {
    init();
    setName("GamesVembaLayer");
    // The hub's title in the current language.
    Label* title = Label::createWithSystemFont(
        LanguageTranslator::getInstance()->getTranslatorStringWithTag("ZuzeGame"), "Arial", 48.f);
    if (title != nullptr) {
        title->setName("HubTitle");
        title->setPosition(Vec2(384.f, Globals::getRespectiveHeight(968.f)));
        title->setScaleY(me_fScaleY);
        addChild(title, 1);
    }
    m_pPopUpManager = PopUpManager::create(this, eScreenType_Hub);
    addChild(m_pPopUpManager, 10);
    // The back key and the touches reach the popups through the manager: it
    // starts the exit flow, closes the popup that is up, or closes the side
    // menu and the free hint claim on a tap outside them.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK) m_pPopUpManager->OnKeyButtonPressed();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* touch, Event*) {
        return m_pPopUpManager->OnTouchBegan(convertToNodeSpace(touch->getLocation()));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    PopUpManager::setHubSceneFactory([]() -> Scene* {
        auto* hub = new GamesVemba(false);
        hub->autorelease();
        return hub;
    });
    createRewardVideoProgressBar();
    scheduleUpdate();
}

GamesVembaLayer::~GamesVembaLayer() = default;

void GamesVembaLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    RemoteConfig::getInstance()->fetchValuesFromRemoteConfig();
}

void GamesVembaLayer::update(float /*dt*/) {
    UserDefault* store = UserDefault::getInstance();
    if (m_bIsChallengeStarted) {
        m_bIsChallengeStarted = false;
        auto* quiz = new CH_GameScene();
        quiz->autorelease();
        Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, quiz));
    }
    if (store->getBoolForKey("ISSHOWPROMOTIONPOPUP")) {
        store->setBoolForKey("ISSHOWPROMOTIONPOPUP", false);
        scheduleOnce([this](float dt) { ShowPromotionWisePopUp(dt); }, 1.3f, "ShowPromotionWisePopUp");
    }
    PlayerController* wallet = PlayerController::sharedController();
    if (wallet->shareStatus != -1) {
        std::string app = "message";
        if (m_strLastSharePackage == "com.whatsapp") {
            app = "whatsapp";
        } else if (m_strLastSharePackage == "com.twitter.android") {
            app = "twitter";
        }
        wallet->sendShareStats(app, true, wallet->shareStatus == 1);
        wallet->shareStatus = -1;
    }
}

void GamesVembaLayer::ShowPromotionWisePopUp(float /*dt*/) {
    UserDefault* store = UserDefault::getInstance();
    const int priority = store->getIntegerForKey("PROMOTION_PRIORITY");
    int popup = -1;
    int next = 0;
    switch (priority) {
        case 0:
            bridge()->RequestForDailyChallenge();
            next = 1;
            break;
        case 1:
            popup = 2;
            next = 2;
            break;
        case 2:
            popup = 45;
            next = 3;
            break;
        case 3:
            popup = 5;
            next = 0;
            break;
        default:
            popup = 2;
            next = 0;
            break;
    }
    store->setIntegerForKey("PROMOTION_PRIORITY", next);
    store->flush();
    if (popup >= 0) {
        m_bButtonsEnabled = false;
        m_pPopUpManager->LoadPopUp(popup, 0);
    }
}

void GamesVembaLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    const int type = PopUpNames::typeForName(eScreenType_Hub, name);
    scheduleOnce(
        [this, type](float) {
            m_bButtonsEnabled = false;
            if (type != 0) m_pPopUpManager->LoadPopUp(type, 0);
        },
        delay, "LoadOtherPopUp");
}

void GamesVembaLayer::UpdateMenuData(bool fromPopUpButton) {
    // However the free hint claim closes, its hints are granted.
    if (m_pPopUpManager->getPopUpType() == 46) FreeHintsClaimPopup::grantClaim(fromPopUpButton);
    me_strLoaction = "Home";
}

void GamesVembaLayer::createRewardVideoProgressBar() {
    PlayerController* wallet = PlayerController::sharedController();
    const int watched = UserConfiguration::getInstance()->getRewardVideoWatchCountProgress();
    const int start = watched - wallet->pendingProgressVideos;
    if (start >= 0) {
        m_iProgressBarStart = start;
        wallet->pendingProgressVideos = 0;
    }
    m_iProgressBarTarget = watched;
}
