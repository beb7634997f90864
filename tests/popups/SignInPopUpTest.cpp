// The sign-in reminder as the word-hunt quest screen opens it after the
// fifth puzzle: the sign-in button, the Java side's answers and the
// "don't remind me" link, pressed by touch.
#include <gtest/gtest.h>

#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "popups/SignInPopUp.h"
#include "tests/games/wordhunt/WordHuntTest.h"
#include "tests/support/StoreFile.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace wordhunt_test {
namespace {

class SignInPopUpTest : public WordHuntTest {
protected:
    void SetUp() override {
        WordHuntTest::SetUp();
        // The real popups in place of the stand-ins.
        registerLibraryPopUps(*PopUpRegistry::getInstance());
        writeStandardContent();
        me_bRemindSignIn = true;
    }
    // A quest screen that has just offered the sign-in after the fifth puzzle.
    SignInPopUp* offer(bool signedIn) {
        store()->setBoolForKey("FirstTimeSignIn", true);
        store()->setIntegerForKey("TotalPuzzlePlayed", 5);
        me_iTotalPuzzlePlayed = 5;
        me_bIsShutter = false;
        bridge->setOnline(true);
        bridge->setSignedIn(signedIn);
        openQuest();
        if (signedIn) {
            // A player signed in gets no offer of its own; the popup is the same.
            hud()->getPopUpManager()->LoadPopUp(22, 0);
            stepSeconds(0.7f);
        }
        return dynamic_cast<SignInPopUp*>(hud()->getPopUpManager()->getPopUp());
    }
    void press(const std::string& name) {
        Node* n = findByName(hud()->getPopUpManager()->getPopUp(), name);
        ASSERT_NE(n, nullptr) << name;
        tap(engine::test::worldCenter(n));
        stepFrames(1);
    }
    int clicks() const {
        int n = 0;
        for (const auto& e : AudioEngine::getInstance()->getLog()) {
            n += e.call == "playEffect" && e.file == "Sound/sfx_button_click.mp3";
        }
        return n;
    }
};

TEST_F(SignInPopUpTest, TheSignInButtonAsksTheJavaSideAndASuccessClosesThePopupOnce) {
    SignInPopUp* popup = offer(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(bridge->named("PostAnalyticsScreen").back().values[0], "SignIn");
    const auto text = [](const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); };
    EXPECT_EQ(textOf(popup->getSignInLabel()), text("SignIn"));
    // Offline: a toast and no attempt.
    bridge->setOnline(false);
    press("SignInButton");
    EXPECT_EQ(bridge->count("PlayServicesLogIn"), 0);
    ASSERT_EQ(bridge->named("ShowToastMessage").size(), 1u);
    EXPECT_EQ(bridge->named("ShowToastMessage")[0].values[0], text("CheckingInternet"));
    bridge->setOnline(true);
    press("SignInButton");
    press("SignInButton");
    EXPECT_EQ(bridge->count("PlayServicesLogIn"), 2);
    // A failure leaves everything as it was.
    dispatchCustom("PlayServiceLogInFailed");
    stepFrames(1);
    EXPECT_EQ(hud()->getPopUpManager()->getPopUp(), popup);
    EXPECT_FALSE(popup->m_bIsButtonPressed);
    // Someone else listening for the same answer keeps listening after the
    // popup is gone.
    int heard = 0;
    auto* other = EventListenerCustom::create("PlayServiceLogInSucceed", [&heard](EventCustom*) { ++heard; });
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(other, 1);
    dispatchCustom("PlayServiceLogInSucceed");
    dispatchCustom("PlayServiceLogInSucceed");
    EXPECT_EQ(popup->m_ResultName, "SignIn");
    EXPECT_TRUE(popup->m_bIsButtonPressed);
    EXPECT_EQ(textOf(popup->getSignInLabel()), text("SignOut"));
    // The reminder is still on: a sign-in stores nothing.
    EXPECT_TRUE(me_bRemindSignIn);
    stepSeconds(1.5f);
    EXPECT_EQ(hud()->getPopUpManager()->getPopUp(), nullptr);
    dispatchCustom("PlayServiceLogInSucceed");
    EXPECT_EQ(heard, 3);
    director()->getEventDispatcher()->removeEventListener(other);
    // The round goes on.
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Playing);
}

// The button labelled "SignOut" signs out; once signed out it reads
// "SignIn" and signs in. A failed sign-out changes nothing.
TEST_F(SignInPopUpTest, TheButtonOfASignedInPlayerSignsOutAndThenOffersTheSignIn) {
    const auto text = [](const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); };
    SignInPopUp* popup = offer(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup->getSignInLabel()), text("SignOut"));
    bridge->setOnline(false);
    press("SignInButton");
    EXPECT_EQ(bridge->count("PlayServicesLogOut"), 0);
    bridge->setOnline(true);
    press("SignInButton");
    EXPECT_EQ(bridge->count("PlayServicesLogOut"), 1);
    EXPECT_EQ(bridge->count("PlayServicesLogIn"), 0);
    dispatchCustom("PlayServiceLogOutFailed");
    stepFrames(1);
    EXPECT_EQ(textOf(popup->getSignInLabel()), text("SignOut"));
    dispatchCustom("PlayServiceLogOutSucceed");
    stepFrames(1);
    EXPECT_EQ(hud()->getPopUpManager()->getPopUp(), popup);
    EXPECT_EQ(textOf(popup->getSignInLabel()), text("SignIn"));
    press("SignInButton");
    EXPECT_EQ(bridge->count("PlayServicesLogIn"), 1);
    EXPECT_EQ(bridge->count("PlayServicesLogOut"), 1);
    dispatchCustom("PlayServiceLogInSucceed");
    EXPECT_EQ(popup->m_ResultName, "SignIn");
    EXPECT_EQ(textOf(popup->getSignInLabel()), text("SignOut"));
}

TEST_F(SignInPopUpTest, DontRemindSwitchesTheReminderOffForGoodEvenDuringASignIn) {
    for (bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        me_bSound = sound;
        me_bRemindSignIn = true;
        store()->setBoolForKey("REMIND_SIGN_IN", true);
        SignInPopUp* popup = offer(sound);
        ASSERT_NE(popup, nullptr);
        // Signed in already: the button says so, and signs out.
        EXPECT_EQ(textOf(popup->getSignInLabel()),
                  LanguageTranslator::getInstance()->getTranslatorStringWithTag(sound ? "SignOut" : "SignIn"));
        press("SignInButton");
        EXPECT_EQ(bridge->count(sound ? "PlayServicesLogOut" : "PlayServicesLogIn"), 1);
        bridge->clearCalls();
        AudioEngine::getInstance()->clearLog();
        press("DontRemindButton");
        press("DontRemindButton");
        EXPECT_EQ(clicks(), sound ? 1 : 0);
        EXPECT_EQ(popup->m_ResultName, "Close");
        EXPECT_FALSE(me_bRemindSignIn);
        stepFrames(1);
        EXPECT_EQ(test::committedText("REMIND_SIGN_IN"), "0");
        // The sign-in's late answer finds the popup leaving.
        dispatchCustom("PlayServiceLogInSucceed");
        EXPECT_EQ(popup->m_ResultName, "Close");
        stepSeconds(1.5f);
        EXPECT_EQ(hud()->getPopUpManager()->getPopUp(), nullptr);
    }
}

}  // namespace
}  // namespace wordhunt_test
