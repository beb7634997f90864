// The host's recorder and the tests' scripted bridge built on it, over
// every operation of the bridge's table; and the host program's bridge,
// whose store answers a purchase, and whose accounts a sign-in, through the
// library's JNI entry points.
#include "host/HostBridge.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Node.h"
#include "engine/storage/UserDefault.h"
#include "host/HostBillingBridge.h"
#include "host/HostSignIn.h"
#include "hub/GamesVemba.h"
#include "platform/FacebookCustomInterface.h"
#include "popups/social/InboxScene.h"
#include "popups/PopUpManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Jvm.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/TestBridge.h"
#include "popups/PurchaseCredit.h"

namespace {

using engine::test::TestBridge;

class HostBridgeTest : public engine::test::EngineTest {};

// Calls `operation` on both bridges with value-initialised arguments and
// checks that the recorder saw it under its own name, with one argument per
// parameter, and passed the base answer on.
template <typename R, typename... Parameters>
void checkOperation(const char* name, R (InterfaceManager::*operation)(Parameters...),
                    TestBridge& bridge, InterfaceManager& base) {
    std::tuple<std::decay_t<Parameters>...> arguments{};
    const std::size_t before = bridge.calls().size();
    auto call = [&](InterfaceManager& target) {
        return std::apply([&](auto&... a) { return (target.*operation)(a...); }, arguments);
    };
    if constexpr (std::is_void_v<R>) {
        call(bridge);
    } else {
        EXPECT_EQ(call(bridge), call(base)) << name;
    }
    ASSERT_EQ(bridge.calls().size(), before + 1) << name;
    const HostBridge::Call& seen = bridge.calls().back();
    EXPECT_EQ(seen.name, name);
    EXPECT_EQ(seen.args.size(), sizeof...(Parameters)) << name;
    EXPECT_EQ(seen.values.size(), sizeof...(Parameters)) << name;
    EXPECT_EQ(seen.result.empty(), std::is_void_v<R>) << name;
}

TEST_F(HostBridgeTest, EveryOperationIsRecordedAndAnswersTheBase) {
    TestBridge bridge;
    InterfaceManager base;
#define CHECK_OPERATION(result, name, parameters, arguments, answer, android) \
    checkOperation(#name, &InterfaceManager::name, bridge, base);
    BRIDGE_OPERATIONS(CHECK_OPERATION)
#undef CHECK_OPERATION
}

// The host's --language is a choice the Java side would report; a choice
// made in the library's language popup replaces it, as the Java side keeps
// the player's last choice.
TEST_F(HostBridgeTest, TheReportedLanguageIsTheGivenOneUntilThePlayerChoosesAnother) {
    HostBillingBridge bridge(false, HostBillingBridge::Purchases::SUCCEED);
    EXPECT_EQ(bridge.getSelectedLanguage(), "") << "nobody has chosen";
    bridge.m_strSelectedLanguage = "TAMIL";
    EXPECT_EQ(bridge.getSelectedLanguage(), "TAMIL");
    bridge.OnSelelectedLanguage("HINDI");
    EXPECT_EQ(bridge.getSelectedLanguage(), "HINDI");
}

TEST_F(HostBridgeTest, ArgumentsAsPrintedAndAsPassed) {
    TestBridge* bridge = TestBridge::install();
    InterfaceManager* b = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    b->ShowToastMessage("say \"hi\"\n\\ नमस्ते");
    engine::Node* node = engine::Node::create();
    b->ShowNativeAds(3, 10, 20, 300, 250, node, static_cast<NatitiveAdPopupType>(2));
    b->ShowNativeAds(3, 10, 20, 300, 250, nullptr, static_cast<NatitiveAdPopupType>(2));
    b->NotificationStatus(true);

    const auto& calls = bridge->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"\"say \\\"hi\\\"\\n\\\\ नमस्ते\""}));
    EXPECT_EQ(calls[0].values, (std::vector<std::string>{"say \"hi\"\n\\ नमस्ते"}));
    EXPECT_EQ(calls[1].values, (std::vector<std::string>{"3", "10", "20", "300", "250", "node", "2"}));
    EXPECT_EQ(calls[2].values[5], "null");
    EXPECT_EQ(HostBridge::format(calls[3]), "NotificationStatus(true)");

    b->getLudoZandris();
    EXPECT_EQ(HostBridge::format(bridge->calls().back()), "getLudoZandris() -> \"25\"");
}

TEST_F(HostBridgeTest, ScriptedAnswersAreReturnedAndRecorded) {
    TestBridge* bridge = TestBridge::install();
    InterfaceManager* b = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    bridge->texts["GetPrice"] = "₹ 10";
    bridge->numbers["isVideoAdsAvailable"] = 1;
    bridge->numbers["getIncentiveCoins"] = 40;
    bridge->numbers["GetDurationForAds"] = 1716200000123LL;
    EXPECT_EQ(b->GetPrice(1), "₹ 10");
    EXPECT_TRUE(b->isVideoAdsAvailable());
    EXPECT_EQ(b->getIncentiveCoins(), 40);
    EXPECT_EQ(b->GetDurationForAds(), 1716200000123LL);
    EXPECT_EQ(bridge->named("GetPrice")[0].result, "\"₹ 10\"");
    EXPECT_EQ(bridge->named("GetDurationForAds")[0].result, "1716200000123");
    // Unscripted operations keep the base answer.
    EXPECT_EQ(b->getWordHuntZandris(), "3_6");
    EXPECT_FALSE(b->isNetworkAvailable());
}

// A reaction runs once the call is recorded, and may call the bridge again.
TEST_F(HostBridgeTest, ReactionsRunAfterTheCallIsRecorded) {
    TestBridge* bridge = TestBridge::install();
    std::vector<std::string> seen;
    bridge->reactions["ShowVideoAd"] = [&](const TestBridge::Call& call) {
        seen = call.values;
        EXPECT_EQ(bridge->count("ShowVideoAd"), 1);
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->onVideoAdsSuccess();
    };
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->ShowVideoAd(1, "WordHuntQuest");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "WordHuntQuest"}));
    EXPECT_EQ(bridge->names(), (std::vector<std::string>{"ShowVideoAd", "onVideoAdsSuccess"}));
}

// Puts the host program's bridge in place of the Java side, for an English
// player with the sound off.
template <typename Bridge>
Bridge* useHostBridge(std::unique_ptr<Bridge> owned) {
    Bridge* raw = owned.get();
    InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(owned));
    me_fScaleY = 1.f;
    me_Language = "ENGLISH";
    me_bSound = false;
    LanguageTranslator::getInstance()->LoadTranslationFile();
    return raw;
}

// The coin store on the real hub, bought from by a tap, with the host's
// store answering as the Java side does: the wallet is credited once, when
// the answer comes, and a refusal or a cancel credits nothing and lets the
// player try again.
struct StoreCase {
    HostBillingBridge::Purchases purchases;
    float answerSeconds;
    int credited;
    const char* result;
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.result; }

class HostStoreTest : public engine::test::JvmTestOn<engine::test::EngineTest>,
                      public ::testing::WithParamInterface<StoreCase> {
protected:
    void SetUp() override {
        JvmTestOn::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        me_fWinSizeHeight = 1024.f;
        me_bIsNewUser = false;
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setStringForKey("Language", "ENGLISH");
        store->setBoolForKey("ISFIRSTLANGUAGESEL", true);
        store->setBoolForKey("isAskedForLocationPermission", true);
        bridge = useHostBridge(std::make_unique<HostBillingBridge>(false, GetParam().purchases));
        auto* hub = new GamesVemba(false);
        hub->autorelease();
        runScene(hub);
        stepFrames(1);
        hub->getLayer()->getPopUpManager()->LoadPopUp(2, 0);
        stepSeconds(1.f);
    }
    void tapPack(int tag) {
        engine::Node* pack = engine::test::findByName(runningScene(), "PackButton" + std::to_string(tag));
        ASSERT_NE(pack, nullptr) << tree();
        tap(engine::test::worldCenter(pack));
    }
    std::vector<std::string> purchaseCalls() const {
        std::vector<std::string> out;
        for (const HostBridge::Call& c : bridge->calls())
            if (c.name == "OnInAppCoins" || c.name == "OnInAppMiniRoll" || c.name == "OnInAppSuccess" ||
                c.name == "OnInAppFailed")
                out.push_back(HostBridge::format(c));
        return out;
    }
    static int coins() { return PlayerController::sharedController()->getCoinCount(); }

    HostBillingBridge* bridge = nullptr;
};

// No ad is ready on the desktop: a video request is answered "none" as the
// Java side answers it, the player is told, and a screen that asked by
// event hears of it once; one that polls its flags finds the failure set.
TEST_P(HostStoreTest, AVideoRequestIsAnsweredNoneAndThePlayerIsTold) {
    const std::string notice = LanguageTranslator::getInstance()->getTranslatorStringWithTag("VideoNotAvailable");
    ASSERT_NE(notice, "VideoNotAvailable");
    int heard = 0;
    auto* listener = engine::EventListenerCustom::create("VideoAdsFailed", [&](engine::EventCustom*) { ++heard; });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    auto toasts = [this]() {
        std::vector<std::string> out;
        for (const HostBridge::Call& c : bridge->calls())
            if (c.name == "ShowToastMessage") out.push_back(c.values.at(0));
        return out;
    };
    for (bool polled : {false, true}) {
        SCOPED_TRACE(polled ? "polled" : "by event");
        me_bIsVideoAds = polled;
        me_bVideoAdsFailed = false;
        const std::size_t before = toasts().size();
        const int heardBefore = heard;
        bridge->ShowVideoAd(1, "Home");
        stepSeconds(HostBillingBridge::kNoVideoSeconds - 0.2f);
        EXPECT_EQ(toasts().size(), before) << "the answer takes a moment";
        stepSeconds(0.4f);
        ASSERT_EQ(toasts().size(), before + 1);
        EXPECT_EQ(toasts().back(), notice);
        EXPECT_EQ(heard - heardBefore, polled ? 0 : 1);
        EXPECT_EQ(me_bVideoAdsFailed, polled);
        stepSeconds(2.f);
        EXPECT_EQ(toasts().size(), before + 1) << "answered once";
    }
    me_bIsVideoAds = false;
    me_bVideoAdsFailed = false;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_P(HostStoreTest, APurchaseIsAnsweredOnceAfterThePaymentAndCreditedAsAnswered) {
    const StoreCase& c = GetParam();
    // Each pack shows the store's own price.
    for (int tag = 0; tag < 3; ++tag) {
        engine::Node* pack = engine::test::findByName(runningScene(), "PackButton" + std::to_string(tag));
        ASSERT_NE(pack, nullptr);
        ASSERT_FALSE(engine::test::allTexts(pack).empty()) << tag;
        EXPECT_EQ(engine::test::allTexts(pack)[0], HostBillingBridge::priceOf(tag));
    }
    EXPECT_EQ(HostBillingBridge::priceOf(0), "₹80.00");
    EXPECT_EQ(HostBillingBridge::priceOf(3), "");
    const int before = coins();
    tapPack(0);
    // A second tap while the store is paying starts nothing.
    stepSeconds(0.1f);
    tapPack(0);
    stepSeconds(c.answerSeconds - 0.3f);
    EXPECT_EQ(purchaseCalls(), std::vector<std::string>{"OnInAppCoins(0)"});
    EXPECT_EQ(coins(), before);
    stepSeconds(0.5f);
    EXPECT_EQ(purchaseCalls(), (std::vector<std::string>{"OnInAppCoins(0)", c.result}));
    EXPECT_EQ(coins(), before + c.credited);
    // Nothing more comes, however long the store stays up.
    stepSeconds(5.f);
    EXPECT_EQ(coins(), before + c.credited);
    EXPECT_EQ(purchaseCalls().size(), 2u);
    // Once answered, the store takes the next purchase.
    tapPack(2);
    stepSeconds(c.answerSeconds + 0.2f);
    EXPECT_EQ(coins(), before + c.credited + (c.credited > 0 ? 17500 : 0));
    ASSERT_EQ(purchaseCalls().size(), 4u);
    EXPECT_EQ(purchaseCalls()[2], "OnInAppCoins(2)");
}

// What no screen of this build buys by a tap yet: the ten-roll pack, and a
// pack number the store does not sell, which it refuses whatever it would
// answer otherwise.
TEST_P(HostStoreTest, TheRollPackAndAnUnsoldPackAreAnsweredUnderTheirOwnNames) {
    const StoreCase& c = GetParam();
    const bool paid = c.credited > 0;
    const int rolls = me_iMiniRollCount;
    PurchaseCredit::buyRollPack();
    bridge->OnInAppCoins(7);
    stepSeconds(c.answerSeconds + 0.2f);
    EXPECT_EQ(me_iMiniRollCount, rolls + (paid ? 10 : 0));
    // Both answers come in the same frame, in either order.
    std::vector<std::string> calls = purchaseCalls();
    std::vector<std::string> expected = {
        "OnInAppMiniRoll()", "OnInAppCoins(7)",
        paid ? "OnInAppSuccess(\"com.zandripackage.miniroll\")" : "OnInAppFailed(\"MiniRollPurchaseFailed\")",
        "OnInAppFailed(\"PurchaseFailed\")"};
    std::sort(calls.begin(), calls.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HostStoreTest,
    ::testing::Values(StoreCase{HostBillingBridge::Purchases::SUCCEED, HostBillingBridge::kPaymentSeconds, 5000,
                                "OnInAppSuccess(\"com.zandripackage.5000zandris\")"},
                      StoreCase{HostBillingBridge::Purchases::FAIL, HostBillingBridge::kPaymentSeconds, 0,
                                "OnInAppFailed(\"PurchaseFailed\")"},
                      StoreCase{HostBillingBridge::Purchases::CANCEL, HostBillingBridge::kCancelSeconds, 0,
                                "OnInAppFailed(\"PurchaseFailed\")"}),
    [](const ::testing::TestParamInfo<StoreCase>& info) {
        return std::string(info.index == 0 ? "Paid" : info.index == 1 ? "Refused" : "Cancelled");
    });

}  // namespace

namespace {

// The inbox's "Sign in" and the games service's sign-in, with the host's
// accounts answering as the Java side does: signed in, the inbox shows what
// a signed-in player's inbox shows; refused or cancelled, it stays signed
// out and offers the sign-in again, which asks again.
struct SignInCase {
    HostSignInBridge::SignIn signIn;
    float answerSeconds;
    bool signsIn;
    const char* said;
};

void PrintTo(const SignInCase& c, std::ostream* out) { *out << c.said; }

class HostSignInTest : public engine::test::JvmTestOn<engine::test::EngineTest>,
                       public ::testing::WithParamInterface<SignInCase> {
protected:
    void SetUp() override {
        JvmTestOn::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        bridge = useHostBridge(
            std::make_unique<HostSignInBridge>(false, HostBillingBridge::Purchases::SUCCEED, GetParam().signIn));
    }
    static std::string tr(const char* tag) {
        return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
    }
    engine::Node* named(const char* name) const { return engine::test::findByName(runningScene(), name); }
    int asked(const char* operation) const {
        int n = 0;
        for (const HostBridge::Call& c : bridge->calls()) n += c.name == operation;
        return n;
    }

    HostSignInBridge* bridge = nullptr;
};

TEST_P(HostSignInTest, TheInboxsSignInIsAnsweredAndTheInboxShowsTheAnswer) {
    const SignInCase& c = GetParam();
    runScene(InboxScene::create());
    stepFrames(2);
    auto expectSignedOut = [&]() {
        EXPECT_FALSE(FacebookCustomInterface::getInstance()->_customisLoggedin());
        ASSERT_TRUE(named("SignInButton")->isVisible());
        EXPECT_TRUE(named("InboxMessage")->isVisible());
        EXPECT_EQ(engine::test::textOf(named("InboxMessage")), tr("MessageWithoutSignin"));
    };
    expectSignedOut();
    for (int attempt = 1; attempt <= (c.signsIn ? 1 : 2); ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        tap(engine::test::worldCenter(named("SignInButton")));
        stepSeconds(c.answerSeconds - 0.3f);
        EXPECT_EQ(asked("ShowloginPopUp"), attempt);
        EXPECT_EQ(bridge->signInsAnswered(), attempt - 1) << "the answer takes a moment";
        expectSignedOut();
        stepSeconds(0.6f);
        EXPECT_EQ(bridge->signInsAnswered(), attempt);
        EXPECT_EQ(bridge->lastSignInAnswer(), std::string("social network: ") + c.said);
        if (!c.signsIn) expectSignedOut();
    }
    if (c.signsIn) {
        // A test account without requests: the inbox says there are none.
        EXPECT_TRUE(FacebookCustomInterface::getInstance()->_customisLoggedin());
        EXPECT_FALSE(named("SignInButton")->isVisible());
        EXPECT_TRUE(named("InboxMessage")->isVisible());
        EXPECT_EQ(engine::test::textOf(named("InboxMessage")), tr("MessageWithSignin"));
        EXPECT_NE(tr("MessageWithSignin"), tr("MessageWithoutSignin"));
    }
    // Nothing more comes, however long the inbox stays up.
    stepSeconds(3.f);
    EXPECT_EQ(bridge->signInsAnswered(), c.signsIn ? 1 : 2);
}

TEST_P(HostSignInTest, TheGamesServiceAnswersThroughTheEntryPointsOnce) {
    const SignInCase& c = GetParam();
    std::vector<std::string> heard;
    std::vector<engine::EventListenerCustom*> listeners;
    for (const char* event : {"PlayServiceLogInSucceed", "PlayServiceLogInFailed", "PlayServiceLogOutSucceed",
                              "PlayServiceLogOutFailed"}) {
        listeners.push_back(engine::EventListenerCustom::create(
            event, [&heard, event](engine::EventCustom*) { heard.push_back(event); }));
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listeners.back(), 1);
    }
    EXPECT_FALSE(bridge->isPlayServicesLoggedIn());
    bridge->PlayServicesLogIn();
    stepSeconds(c.answerSeconds - 0.3f);
    EXPECT_TRUE(heard.empty()) << "the answer takes a moment";
    stepSeconds(0.6f);
    EXPECT_EQ(heard, std::vector<std::string>{c.signsIn ? "PlayServiceLogInSucceed" : "PlayServiceLogInFailed"});
    EXPECT_EQ(bridge->isPlayServicesLoggedIn(), c.signsIn);
    EXPECT_EQ(bridge->lastSignInAnswer(), std::string("games service: ") + c.said);
    stepSeconds(3.f);
    EXPECT_EQ(heard.size(), 1u);
    if (c.signsIn) {
        bridge->PlayServicesLogOut();
        stepFrames(2);
        EXPECT_EQ(heard.back(), "PlayServiceLogOutSucceed");
        EXPECT_FALSE(bridge->isPlayServicesLoggedIn());
    }
    for (auto* l : listeners) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HostSignInTest,
    ::testing::Values(SignInCase{HostSignInBridge::SignIn::SUCCEED, HostSignInBridge::kSignInSeconds, true,
                                 "signed in"},
                      SignInCase{HostSignInBridge::SignIn::FAIL, HostSignInBridge::kSignInSeconds, false, "refused"},
                      SignInCase{HostSignInBridge::SignIn::CANCEL, HostSignInBridge::kCancelSeconds, false,
                                 "cancelled"}),
    [](const ::testing::TestParamInfo<SignInCase>& info) {
        return std::string(info.index == 0 ? "SignedIn" : info.index == 1 ? "Refused" : "Cancelled");
    });

}  // namespace
