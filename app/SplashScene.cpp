#include "app/SplashScene.h"

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/AdsPrioritywrapper.h"
#include "common/LanguageTranslator.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/PictureWarmer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "hub/GamesVemba.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

const char* const kLabel = "SplashLayer";

void breadcrumb(const char* method) {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(kLabel, method);
}

}  // namespace

// ---------------------------------------------------------------------------

SplashScene::SplashScene() {
    init();
    setName("SplashScene");
    m_pSplashLayer = new SplashLayer();
    m_pSplashLayer->autorelease();
    addChild(m_pSplashLayer);
}

SplashScene::~SplashScene() { removeAllChildrenWithCleanup(true); }

// ---------------------------------------------------------------------------

SplashLayer::SplashLayer() {
    breadcrumb("Constructor");
    init();
    setName("SplashLayer");

    auto* background = LayerColor::create(Color4B(43, 50, 69, 255));
    background->setName("SplashBackground");
    addChild(background);

    Sprite* particle = Sprite::create("particle.png");
    if (particle != nullptr) {
        particle->setName("particle");
        particle->setColor(Color3B(43, 50, 69));
        particle->setScaleX(12.0f);
        particle->setScaleY(2.25f);
        particle->setPosition(Vec2(384.0f, getRespectiveHeight(978.0f)));
        addChild(particle, 1);

        Sprite* shadow = Sprite::create("shadow.png");
        if (shadow != nullptr) {
            shadow->setName("shadow");
            shadow->setAnchorPoint(Vec2(0.5f, 0.0f));
            shadow->setPosition(Vec2(particle->getContentSize().width / 2.0f, -10.0f));
            particle->addChild(shadow, 1);
        }
    }

    InterfaceManagerInstance::getInstance()->getInterfaceManager()->HideBanner();
    incentiveTimerInitializations();
    AdsPrioritywrapper::getInstance()->initializeSessionTime();

    prepareFonts();
    schedule([this](float) { nextStep(); }, "SplashSteps");

    FacebookCustomInterface::getInstance()->isPendingRequestFecthed([]() {});
}

SplashLayer::~SplashLayer() {
    breadcrumb("Destructor");
    m_pictures.reset();
    // A launch cut short leaves a hub that was never shown.
    if (m_pHub != nullptr) m_pHub->release();
    removeAllChildrenWithCleanup(true);
}

void SplashLayer::nextStep() {
    // A wait that is over costs no frame of its own: the stage after it
    // goes on in the same frame, so the hub shows as soon as its parts are
    // built.
    if (m_stage == Stage::Load) {
        LoadGameAssets();
        LoadMenuScene();
        // Loading is the whole of the first frame.
        m_stage = Stage::Fonts;
        return;
    }
    if (m_stage == Stage::Fonts) {
        // The hub's labels measure as they are made: their build waits,
        // frame by frame, for the fonts the worker readies.
        if (!Label::getTextMeasurer().isPrepared()) return;
        m_stage = Stage::BuildHub;
    }
    if (m_stage == Stage::BuildHub) {
        bool built = false;
        for (int i = 0; i < kBuildStepsPerFrame && !built; ++i) built = m_pHub->buildStep();
        if (!built) return;
        // What the hub's first frame draws is decoded first, and resampled
        // at its sizes on the worker while the last of it decodes.
        m_pictures = std::make_unique<PictureWarmer>(m_pHub);
        Director::prepareToShow(m_pHub);
        // Shown from the next frame on: the build's frame and the hub's
        // first drawing together would overrun a frame.
        m_stage = Stage::Pictures;
        return;
    }
    if (m_stage == Stage::Pictures) {
        // A picture decoded here holds the frame up; the worker's cost none.
        if (m_pictures->step(++m_iPictureFrames > kFramesLeftToTheWorker ? 1 : 0)) showHub();
    }
}

void SplashLayer::prepareFonts() {
    // The language button's word in the stored language's script, and a
    // line of Latin, in the hub's font: fontconfig's set-up and the
    // script's font are paid on the worker rather than in a frame.
    const std::string language = safeLanguageName(UserDefault::getInstance()->getStringForKey("Language"));
    FontDescription font;
    font.fontName = "Fonts/Oswald.ttf";
    font.fontSize = 23.f;
    std::vector<std::pair<std::string, FontDescription>> lines;
    for (bool bold : {false, true}) {
        font.bold = bold;
        lines.emplace_back(GamesVembaLayer::languageWordOf(language), font);
        lines.emplace_back("Word Hunt", font);
    }
    Label::getTextMeasurer().prepareInBackground(lines);
}

void SplashLayer::showHub() {
    m_pictures.reset();
    m_stage = Stage::Shown;
    unschedule("SplashSteps");
    GamesVemba* hub = m_pHub;
    m_pHub = nullptr;
    Director::getInstance()->replaceScene(hub);
    hub->release();
}

float SplashLayer::getRespectiveHeight(float y) const {
    return 1024.0f - me_fScaleY * (1024.0f - y);
}

void SplashLayer::incentiveTimerInitializations() {
    me_bAds = TimerClass::getInstance()->IsAdsEnabled();
    UserDefault::getInstance()->setBoolForKey("ADVERTISEMENTS", me_bAds);
}

void SplashLayer::LoadGameAssets() {
    breadcrumb("LoadGameAssets");
    UserDefault* store = UserDefault::getInstance();

    me_iGame = 11;
    LanguageTranslator::getInstance()->LoadTranslationFile();
    AchievementManager::getInstance()->LoadAchievementJson();
    StatsManager::getInstance()->LoadStatsJsonFile();

    store->setFloatForKey("MESSAGEFONT", 65.0f);
    me_ProfileName = store->getStringForKey("PlayerProfileName");
    store->setIntegerForKey("MultiplayerXpCount", 0);
    store->setBoolForKey("READMULTIPLAYERDATA", true);
    store->setBoolForKey("DIDENTERBG", false);
    store->flush();

    me_bAds = store->getBoolForKey("ADVERTISEMENTS");
    me_bRemindSignIn = store->getBoolForKey("REMIND_SIGN_IN");
    me_bRemindCoin = store->getBoolForKey("REMIND_COIN");
    me_bDailyBonusAvailable = store->getBoolForKey("DailyBonusAvailable");
    me_bFBShare = store->getBoolForKey("ACTIVE_FACEBOOK_SHARE");
    me_bWhatsAppShare = store->getBoolForKey("ACTIVE_WHATSAPP_SHARE");
    // The language becomes part of keys and file names: a stored value that
    // is not one of the twelve names falls back to ENGLISH.
    const std::string language = store->getStringForKey("Language");
    me_Language = isKnownLanguageName(language) ? language : "ENGLISH";
    me_bSound = store->getBoolForKey("Sound");
    me_bPushNotification = store->getBoolForKey("PushNotification");
    me_bVibration = store->getBoolForKey("Vibration");
    me_bShake = store->getBoolForKey("Shake");
    me_bIsRated = store->getBoolForKey("RateApp");
    me_bIsFacebookLike = store->getBoolForKey("ACTIVE_FACEBOOK_LIKE");
    me_iMiniRollTutorial = store->getIntegerForKey("MiniRollTutorial");
    store->flush();

    AudioEngine* audio = AudioEngine::getInstance();
    // The timers tick on the music channel.
    audio->preloadBackgroundMusic("Sound/sfx_clock.mp3");
    audio->preloadBackgroundMusic("Sound/sfx_clock_fast.mp3");
    static const char* const kEffects[] = {
        "Sound/sfx_button_click.mp3",        "Sound/sfx_level_clear.mp3",
        "Sound/sfx_level_up.mp3",            "Sound/sfx_selection.mp3",
        "Sound/sfx_transition.mp3",          "Sound/sfx_wrong_answer.mp3",
        "Sound/map_cleared_level_clicked.mp3", "Sound/map_locked_level_clicked.mp3"};
    for (const char* effect : kEffects) {
        audio->preloadEffect(effect);
    }
}

void SplashLayer::LoadMenuScene() {
    breadcrumb("LoadMenuScene");
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("ISEXPFROMLAUNCH", false);
    if (!store->getBoolForKey("LaunchAds")) {
        TimerClass::stampInterstitialClock();
        store->flush();
        store->setBoolForKey("LaunchAds", true);
        store->flush();
    } else {
        TimerClass::stampInterstitialClock();
        store->setBoolForKey("SHOWLAUNCHNEW", true);
        store->flush();
    }

    // Held by the splash until it is whole and handed over.
    if (m_pHub != nullptr) m_pHub->release();
    m_pHub = new GamesVemba(true, true);
}

std::string SplashLayer::getTitleName() {
    const std::string stored = UserDefault::getInstance()->getStringForKey("Language");
    me_Language = isKnownLanguageName(stored) ? stored : "ENGLISH";
    if (me_Language == "ENGLISH") {
        return "Word Games";
    }
    if (me_Language == "HINDI" || me_Language == "MARATHI") {
        return "शब्दों के खेल";
    }
    if (me_Language == "KANNADA") {
        return "ಪದಗಳ ಆಟ";
    }
    if (me_Language == "TAMIL") {
        return "சொல் விளையாட்டு";
    }
    if (me_Language == "TELUGU") {
        return "పదాల ఆటలు";
    }
    if (me_Language == "MALAYALAM") {
        return "വാക്ക് കളികൾ";
    }
    if (me_Language == "BANGLA") {
        return "শব্দের খেলা";
    }
    if (me_Language == "GUJARATI") {
        return "શબ્દોની રમત";
    }
    if (me_Language == "ODIA") {
        return "ଶବ୍ଦ ଖେଳ";
    }
    return std::string();
}
