// What a player hears on the hub, through the desktop's sound device on
// SDL's disk driver: a tap on a button clicks, and once the settings' sound
// switch is off the same taps are silent, until it is on again.

#include "tests/hub/HubTest.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/SoundOutput.h"

using namespace engine;

namespace {

class HubSoundTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        if (::testing::Test::IsSkipped()) return;
        output = std::make_unique<test::SoundOutput>(writablePath());
        if (!output->isOpen()) GTEST_SKIP() << "no disk sound device: " << output->why();
        me_bSound = true;
        store()->setBoolForKey("Sound", true);
    }
    void TearDown() override {
        output.reset();
        HubTest::TearDown();
    }
    // The loudest sample of what the player hears over `seconds` from a
    // touch on: the frames of that time are stepped at once, and the output
    // is read as the device writes it.
    float heardOver(const std::function<void()>& touch, float seconds = 0.6f) {
        EXPECT_TRUE(output->waitForSilence(0.1f));
        const std::size_t before = output->mark();
        touch();
        stepSeconds(seconds);
        return output->peak(before, seconds);
    }

    std::unique_ptr<test::SoundOutput> output;
};

TEST_F(HubSoundTest, ATapIsHeardAndTheSoundSwitchSilencesTheHubUntilItIsOnAgain) {
    GamesVembaLayer* hub = showHub();
    stepSeconds(0.5f);
    // The menu button clicks as the side menu slides in.
    EXPECT_GT(heardOver([&] { tap(test::worldCenter(hub->getMenuButton())); }), 0.05f);
    stepSeconds(0.5f);
    ZD_MenuPopUp* menu = shown<ZD_MenuPopUp>(hub);
    ASSERT_NE(menu, nullptr);
    tapNamed(menu, "SettingsRow");
    stepSeconds(1.3f);
    SettingPopUp* page = shown<SettingPopUp>(hub);
    ASSERT_NE(page, nullptr);
    // Switching sound off is the last click heard.
    EXPECT_GT(heardOver([&] { tapNamed(page, "SoundSwitch"); }), 0.05f);
    ASSERT_FALSE(me_bSound);
    EXPECT_EQ(heardOver([&] { tapNamed(page, "BackButton"); }, 1.5f), 0.f);
    ASSERT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_EQ(heardOver([&] { tap(test::worldCenter(hub->getMenuButton())); }), 0.f);
    stepSeconds(0.5f);
    menu = shown<ZD_MenuPopUp>(hub);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(heardOver([&] { tapNamed(menu, "SettingsRow"); }, 1.3f), 0.f);
    page = shown<SettingPopUp>(hub);
    ASSERT_NE(page, nullptr);
    // Switching it on is silent; the page's slide out is heard again.
    EXPECT_EQ(heardOver([&] { tapNamed(page, "SoundSwitch"); }, 0.3f), 0.f);
    ASSERT_TRUE(me_bSound);
    EXPECT_GT(heardOver([&] { tapNamed(page, "BackButton"); }, 1.5f), 0.05f);
}

}  // namespace
