// The language popup on a stand-in hub: the first showing without its close
// button, the mark of the current language, one choice per popup and what a
// choice stores and reports; its names shaped over the frames it waits.
#include "common/CMenuItemImage.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "popups/LanguagePopUp.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;

namespace {

class LanguagePopUpTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        makeOwner(eScreenType_Hub);
        LanguageTranslator::getInstance()->LoadTranslationFile();
    }
    CMenuItemImage* button(LanguagePopUp* popup, const std::string& language) {
        return dynamic_cast<CMenuItemImage*>(test::findByName(popup, "Language_" + language));
    }
    static Color4B labelInk(CMenuItemImage* b) {
        return static_cast<Label*>(b->getChildByTag(1))->getTextColor();
    }
    UserDefault* store() const { return UserDefault::getInstance(); }
};

// Its names are in eight scripts no other screen loads: the frame that
// opens it shapes none of them, and each frame it waits hidden shapes one;
// it slides in with every button named. Without a renderer (nothing drawn)
// it has them all at once.
TEST_F(LanguagePopUpTest, TheNamesAreShapedANameAFrameWhileThePopUpWaitsHidden) {
    const std::pair<const char*, const char*> names[] = {
        {"ENGLISH", "ENGLISH"}, {"HINDI", "हिंदी"},   {"MARATHI", "मराठी"},     {"KANNADA", "ಕನ್ನಡ"},
        {"TAMIL", "தமிழ்"},      {"TELUGU", "తెలుగు"}, {"MALAYALAM", "മലയാളം"}, {"BANGLA", "বাংলা"},
        {"BANGLADESH", "বাংলা"}, {"GUJARATI", "ગુજરાતી"}, {"ODIA", "ଓଡ଼ିଆ"},
    };
    auto named = [&](LanguagePopUp* popup) {
        int n = 0;
        for (const auto& name : names) {
            const std::string text = static_cast<Label*>(button(popup, name.first)->getChildByTag(1))->getString();
            EXPECT_TRUE(text.empty() || text == name.second) << name.first << ": " << text;
            n += text == name.second;
        }
        return n;
    };
    store()->setBoolForKey(LanguagePopUp::kShownOnceKey, true);
    auto* plain = open<LanguagePopUp>(7);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(named(plain), 11);
    press(plain->getCloseButton());
    stepSeconds(1.f);
    ASSERT_EQ(shown(), nullptr);

    Renderer renderer;
    FrameBuffer frame{1, 1};
    renderer.renderRunningScene(frame);
    popups()->LoadPopUp(7, 0);
    auto* popup = dynamic_cast<LanguagePopUp*>(shown());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(named(popup), 1);
    EXPECT_FALSE(popup->isVisible());
    int last = 1;
    for (int frameNumber = 0; frameNumber < 20 && !popup->isVisible(); ++frameNumber) {
        stepFrames(1);
        renderer.renderRunningScene(frame);
        const int now = named(popup);
        EXPECT_LE(now - last, 1) << "frame " << frameNumber;
        last = now;
    }
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(named(popup), 11);
}

TEST_F(LanguagePopUpTest, FirstShowingHasNoCloseButtonAndLaterOnesMarkTheLanguage) {
    me_Language = "TAMIL";
    auto* first = open<LanguagePopUp>(7);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getCloseButton()->isVisible());
    EXPECT_EQ(labelInk(button(first, "TAMIL")), Color4B::WHITE);
    EXPECT_TRUE(store()->getBoolForKey(LanguagePopUp::kShownOnceKey));
    // Choosing is the way out of a first showing.
    press(button(first, "TAMIL"));
    stepSeconds(1.f);
    ASSERT_EQ(shown(), nullptr);
    bridge->clearCalls();

    auto* second = open<LanguagePopUp>(7);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->getCloseButton()->isVisible());
    EXPECT_EQ(labelInk(button(second, "TAMIL")), Color4B(2, 40, 5, 255));
    EXPECT_EQ(labelInk(button(second, "HINDI")), Color4B::WHITE);
    // The close button alone changes nothing.
    press(second->getCloseButton());
    EXPECT_EQ(second->m_ResultName, "Close");
    EXPECT_EQ(me_Language, "TAMIL");
    EXPECT_EQ(bridge->count("OnSelelectedLanguage"), 0);
    stepSeconds(1.f);

    // A language outside the table marks nothing.
    me_Language = "PUNJABI";
    auto* third = open<LanguagePopUp>(7);
    for (const char* l : {"ENGLISH", "HINDI", "TAMIL", "BANGLA", "BANGLADESH"}) {
        EXPECT_EQ(labelInk(button(third, l)), Color4B::WHITE) << l;
    }
}

// A language the platform already reports as chosen (a host's --language,
// a phone whose Java side kept a choice) shows as chosen on the first
// showing too; without one nothing is marked.
TEST_F(LanguagePopUpTest, TheFirstShowingMarksTheLanguageThePlatformReportsAsChosen) {
    struct Case {
        const char* reported;
        const char* marked;  // nullptr: none
    };
    for (const Case& c : {Case{"TAMIL", "TAMIL"}, Case{"", nullptr}, Case{"KLINGON", nullptr}}) {
        SCOPED_TRACE(c.reported);
        store()->setBoolForKey(LanguagePopUp::kShownOnceKey, false);
        me_Language = "TAMIL";
        bridge->texts["getSelectedLanguage"] = c.reported;
        auto* first = open<LanguagePopUp>(7);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->getCloseButton()->isVisible());
        for (const char* l : {"ENGLISH", "HINDI", "TAMIL"}) {
            const bool marked = c.marked != nullptr && std::string(l) == c.marked;
            EXPECT_EQ(labelInk(button(first, l)), marked ? Color4B(2, 40, 5, 255) : Color4B::WHITE) << l;
        }
        press(button(first, "TAMIL"));
        stepSeconds(1.f);
    }
}

TEST_F(LanguagePopUpTest, AChoiceStoresTheLanguageAndItsLevelAndReportsIt) {
    struct Case {
        const char* button;
        const char* language;
        int* counter;
        int level;
        const char* levelText;
    };
    // The two Bengali buttons store different languages; each reads its own
    // counter (the Gujarati one sits beside Odia).
    const Case cases[] = {{"ODIA", "ODIA", &me_iLevelOdia, 7, "Level_0007"},
                          {"BANGLA", "BANGLA", &me_iLevelBangla, 3, "Level_0003"},
                          {"BANGLADESH", "BANGLADESH", &me_iLevelBangladesh, 12, "Level_0012"},
                          {"ENGLISH", "ENGLISH", &me_iLevelEnglish, 12345, "Level_12345"}};
    std::string previous = "HINDI";
    me_Language = previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A closed language popup has the statistics reloaded, levels included.
        *c.counter = c.level;
        me_iLevelGujarati = 40;
        bridge->clearCalls();
        auto* popup = open<LanguagePopUp>(7);
        ASSERT_NE(popup, nullptr);
        press(button(popup, c.button));
        EXPECT_EQ(me_Language, c.language);
        EXPECT_EQ(me_SelectLanguage, c.language);
        EXPECT_EQ(store()->getStringForKey("Language"), c.language);
        EXPECT_EQ(store()->getStringForKey("LanguageLevel"), c.levelText);
        EXPECT_EQ(me_LanguageLevel, c.levelText);
        EXPECT_EQ(bridge->argsOf("OnSelelectedLanguage"), (std::vector<std::vector<std::string>>{{c.language}}));
        const std::string counters = StatsController::sharedController()->serializeCounterQueue();
        EXPECT_NE(counters.find(std::string("language,") + previous + "," + c.language), std::string::npos)
            << counters;
        EXPECT_TRUE(owner->called("UpdateMenuData(true)"));
        owner->log.clear();
        stepSeconds(1.f);
        EXPECT_EQ(shown(), nullptr);
        previous = c.language;
    }
}

TEST_F(LanguagePopUpTest, OneChoicePerPopupEvenBeforeItHasGone) {
    me_Language = "ENGLISH";
    store()->setBoolForKey(LanguagePopUp::kShownOnceKey, true);
    auto* popup = open<LanguagePopUp>(7);
    ASSERT_NE(popup, nullptr);
    CMenuItemImage* hindi = button(popup, "HINDI");
    CMenuItemImage* tamil = button(popup, "TAMIL");
    tap(test::worldCenter(hindi));
    // Still on screen while it slides out: further taps are not taken.
    tap(test::worldCenter(tamil));
    tap(test::worldCenter(popup->getCloseButton()));
    stepFrames(1);
    EXPECT_EQ(me_Language, "HINDI");
    EXPECT_EQ(bridge->count("OnSelelectedLanguage"), 1);
    EXPECT_EQ(labelInk(hindi), Color4B(2, 40, 5, 255));
    EXPECT_EQ(labelInk(tamil), Color4B::WHITE);
    EXPECT_EQ(owner->countOf("UpdateMenuData(true)"), 1);
    // Choosing the current language closes too.
    stepSeconds(1.f);
    popup = open<LanguagePopUp>(7);
    press(button(popup, "HINDI"));
    EXPECT_EQ(bridge->count("OnSelelectedLanguage"), 2);
    EXPECT_EQ(owner->countOf("UpdateMenuData(true)"), 2);
}

}  // namespace
