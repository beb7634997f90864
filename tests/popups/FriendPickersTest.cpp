// The two friend pickers, used by touch: with the platform's facade (no
// social service: loading only) and with a scripted social service that
// signs in, delivers friend lists on later frames and answers invites and
// requests. What the player sees (rows, ticks, counters, toasts), what the
// service was sent and what the wallet and the store keep.
#include <gtest/gtest.h>

#include "engine/base/EventListenerCustom.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "popups/FB_InvitePopUp.h"
#include "popups/FB_RequestPopUp.h"
#include "popups/social/FriendRow.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/ScriptedSocialService.h"
#include "tests/support/StoreFile.h"

using namespace engine;
using engine::test::findAll;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::ScriptedSocialService;
using engine::test::textOf;

namespace {

class FriendPickersTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        bridge->setNetwork(true);
        me_iNumberofInvite = 10;
        me_iNumberofHints = 1;
        m_bshowNRIPopUp = false;
        me_bFromNriPopUp = false;
        LanguageTranslator::getInstance()->LoadTranslationFile();
        makeOwner(eScreenType_Menu);
    }
    ScriptedSocialService* signedIn(int friends) {
        ScriptedSocialService* s = ScriptedSocialService::install();
        s->loggedIn = true;
        s->invitable = s->requestable = ScriptedSocialService::friends(friends);
        return s;
    }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    FriendPickerPopUp* picker() { return shown<FriendPickerPopUp>(); }
    static std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
    // The tiles on screen, in list order.
    std::vector<Sprite*> tiles() {
        std::vector<Sprite*> out;
        for (Node* n : findAllByName(popups()->getPopUp(), "FriendTile")) out.push_back(static_cast<Sprite*>(n));
        return out;
    }
    std::vector<int> tagsOfRow(FriendRow* row) {
        std::vector<int> tags;
        for (Node* n : row->getAvatarStrip()->getChildren()) tags.push_back(n->getTag());
        return tags;
    }
    void tapTile(int i) {
        auto t = tiles();
        ASSERT_LT(static_cast<std::size_t>(i), t.size());
        press(t[i]);
    }
    int ticked() {
        int n = 0;
        for (Sprite* t : tiles()) n += FriendRow::isTicked(t);
        return n;
    }
    std::string window() { return store()->getStringForKey("FbRequestLimit", ""); }
    void setWindow(std::time_t expiry, int count) {
        store()->setStringForKey("FbRequestLimit", std::to_string(static_cast<long long>(expiry)) + "/" +
                                                        std::to_string(count));
    }
    std::string expected(std::time_t expiry, int count) {
        return std::to_string(static_cast<long long>(expiry)) + "/" + std::to_string(count);
    }
};

// Signed out the list never comes: rather than wait on "LOADING..." for
// ever, each picker says why and offers the sign-in.
TEST_F(FriendPickersTest, WithoutASocialServiceBothPickersSayWhyAndOfferASignIn) {
    auto* invite = open<FB_InvitePopUp>(55);
    ASSERT_NE(invite, nullptr);
    EXPECT_FALSE(named("LoadingLabel")->isVisible());
    EXPECT_EQ(textOf(named("SignInMessage")), tr("SignInToSeeFriends"));
    EXPECT_EQ(textOf(named("SignInText")), tr("SignIn"));
    press(named("SignInButton"));
    EXPECT_EQ(bridge->argsOf("ShowloginPopUp"), std::vector<std::vector<std::string>>{{"1"}});
    bridge->setNetwork(false);
    press(named("SignInButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{tr("CheckingInternet")});
    bridge->setNetwork(true);
    bridge->clearCalls();
    EXPECT_EQ(named("FriendList"), nullptr);
    EXPECT_EQ(named("SearchBox"), nullptr);
    // A first window is opened and stored; the counters read against the cap.
    EXPECT_EQ(window(), expected(kFixedNow + 86400, 0));
    EXPECT_EQ(textOf(named("RemainingCount")), "10 / 10");
    EXPECT_EQ(textOf(named("InvitedCount")), "0 / 10");
    EXPECT_NE(engine::test::findByText(popups()->getPopUp(), "Invite(0)"), nullptr);
    press(named("InviteButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"Select Friends"});
    // One close however often the cross is tapped.
    invite->retain();
    press(named("CloseButton"));
    press(named("CloseButton"));
    EXPECT_EQ(invite->m_ResultName, "Close");
    EXPECT_TRUE(m_bClosed);
    invite->release();
    stepSeconds(1.f);
    ASSERT_EQ(popups()->getPopUp(), nullptr);

    auto* ask = open<FB_RequestPopUp>(54);
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(m_bClosed);
    EXPECT_FALSE(named("CloseButton")->isVisible());
    stepSeconds(0.5f);
    EXPECT_TRUE(named("CloseButton")->isVisible());
    press(named("AskButton"));
    EXPECT_EQ(toasts().back(), "Select Friends");
    EXPECT_FALSE(named("LoadingLabel")->isVisible());
    EXPECT_EQ(textOf(named("SignInMessage")), tr("SignInToSeeFriends"));
    EXPECT_NE(named("SignInButton"), nullptr);
}

// A sign-in finished from the picker's offer brings the wait, then the list.
TEST_F(FriendPickersTest, ASignInFromThePickersOfferBringsTheFriendList) {
    for (int type : {55, 54}) {
        SCOPED_TRACE(type);
        ScriptedSocialService* service = ScriptedSocialService::install();
        service->invitable = service->requestable = ScriptedSocialService::friends(5);
        service->muteFriends = true;
        if (type == 55) open<FB_InvitePopUp>(type); else open<FB_RequestPopUp>(type);
        ASSERT_NE(picker(), nullptr);
        stepSeconds(1.f);
        press(named("SignInButton"));
        EXPECT_EQ(bridge->argsOf("ShowloginPopUp").size(), 1u);
        service->muteFriends = false;
        service->signIn();
        stepFrames(1);
        EXPECT_EQ(named("SignInButton"), nullptr);
        EXPECT_EQ(named("SignInMessage"), nullptr);
        stepSeconds(1.f);
        ASSERT_NE(named("FriendList"), nullptr);
        EXPECT_EQ(tiles().size(), 5u);
        EXPECT_FALSE(FacebookCustomInterface::getInstance()->m_bLoginCompleted);
        press(named("CloseButton"));
        stepSeconds(1.f);
        ASSERT_EQ(popups()->getPopUp(), nullptr);
        bridge->clearCalls();
    }
}

TEST_F(FriendPickersTest, TheAskPickerClosesItselfOnceWhenTheDeviceGoesOffline) {
    auto* ask = open<FB_RequestPopUp>(54);
    ASSERT_NE(ask, nullptr);
    ask->retain();
    bridge->setNetwork(false);
    stepFrames(3);
    EXPECT_EQ(toasts(), std::vector<std::string>{"No internet connection"});
    EXPECT_EQ(ask->m_ResultName, "Close");
    // The close counts as one: the cross does nothing more.
    EXPECT_TRUE(ask->m_bIsButtonPressed);
    EXPECT_TRUE(m_bClosed);
    ask->OnButtonPressed(item(1));
    stepSeconds(1.f);
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    ask->release();
}

TEST_F(FriendPickersTest, RowsHoldFourFriendsEachAndTagTheTilesAcrossTheRows) {
    struct Case {
        int friends;
        std::vector<std::vector<int>> invite;  // tags per row
        std::vector<std::vector<int>> ask;
    };
    const Case cases[] = {
        {0, {{}}, {{}}},
        {3, {{1, 2, 3}}, {{0, 1, 2}}},
        {6, {{1, 2, 3, 4}, {5, 6}}, {{0, 1, 2, 3}, {4, 5}}},
        {8, {{1, 2, 3, 4}, {5, 6, 7, 8}}, {{0, 1, 2, 3}, {4, 5, 6, 7}, {}}},
    };
    for (const Case& c : cases) {
        for (int type : {55, 54}) {
            SCOPED_TRACE(std::to_string(c.friends) + " friends, type " + std::to_string(type));
            signedIn(c.friends);
            ASSERT_NE(open(type), nullptr);
            stepFrames(2);  // the service answers on a later frame
            std::vector<std::vector<int>> rows;
            for (FriendRow* row : picker()->rows()) rows.push_back(tagsOfRow(row));
            EXPECT_EQ(rows, type == 55 ? c.invite : c.ask);
            EXPECT_NE(named("SearchBox"), nullptr);
            if (type == 54) {
                EXPECT_EQ(store()->getIntegerForKey("NUMBER_OF_PICS"), c.friends);
            }
            stepSeconds(2.f);
            EXPECT_EQ(named("LoadingLabel"), nullptr);
            press(named("CloseButton"));
            stepSeconds(1.f);
            ASSERT_EQ(popups()->getPopUp(), nullptr);
        }
    }
}

TEST_F(FriendPickersTest, MalformedFriendEntriesAreSkippedAndLongNamesCutOnACharacter) {
    ScriptedSocialService* s = signedIn(0);
    s->invitable = R"({"data": [
        7, {"name": "no id"}, {"id": 12, "name": "number id"}, {"id": "../../etc", "name": "a path"},
        {"id": "a1", "name": "Ann"},
        {"id": "b2", "name": 5, "picture": {"data": {"url": 3}}},
        {"id": "c3", "name": "अनुराधा शर्मा", "picture": "none"},
        {"id": "d4", "name": "Thirteen byte"}, {"id": "e5", "name": "Fourteen bytes"}]})";
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    std::vector<std::string> names;
    for (Sprite* t : tiles()) names.push_back(textOf(t->getChildByTag(FriendRow::kNameTag)));
    // Four Devanagari characters are 12 bytes; none is split.
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "", "अनुर..", "Thirteen byte", "Fourteen byt.."}));
    press(named("CloseButton"));
    stepSeconds(1.f);

    s->requestable = s->invitable;
    ASSERT_NE(open(54), nullptr);
    stepFrames(2);
    EXPECT_EQ(textOf(tiles().back()->getChildByTag(FriendRow::kNameTag)), "Fourteen byte..");
    // Its 13 bytes would cut the fifth character: it keeps four here too.
    EXPECT_EQ(textOf(tiles()[2]->getChildByTag(FriendRow::kNameTag)), "अनुर..");
    // A text that is not a list at all: one row without tiles.
    stepSeconds(1.f);  // the ask picker's cross shows after a second
    press(named("CloseButton"));
    stepSeconds(1.f);
    s->requestable = "[1,2";
    ASSERT_NE(open(54), nullptr);
    stepFrames(2);
    EXPECT_EQ(picker()->rows().size(), 1u);
    EXPECT_TRUE(tiles().empty());
}

TEST_F(FriendPickersTest, AnInviteStaysWithinTheDailyCapAndPaysTheFriendsItReached) {
    ScriptedSocialService* s = signedIn(6);
    setWindow(kFixedNow + 3600, 7);
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    EXPECT_EQ(textOf(named("RemainingCount")), "3 / 10");
    EXPECT_EQ(textOf(named("InvitedCount")), "7 / 10");
    for (int i = 0; i < 4; ++i) tapTile(i);
    EXPECT_EQ(ticked(), 3);
    EXPECT_EQ(toasts(), std::vector<std::string>{"You have reached today's invite limit"});
    EXPECT_NE(engine::test::findByText(popups()->getPopUp(), "Invite (3)"), nullptr);
    // Deselecting is never refused, and the freed place can be used.
    tapTile(0);
    tapTile(3);
    EXPECT_EQ(ticked(), 3);
    EXPECT_EQ(picker()->selectedIds(), (std::vector<std::string>{"f2", "f3", "f4"}));

    const int hintsBefore = wallet()->getHintCount();
    int hintEvents = 0;
    auto* l = director()->getEventDispatcher()->addCustomEventListener("UpdateHints", [&](EventCustom*) { ++hintEvents; });
    s->hold = true;
    press(named("InviteButton"));
    ASSERT_EQ(s->sent.size(), 1u);
    EXPECT_EQ(s->sent[0].kind, SocialService::Send::Invite);
    EXPECT_EQ(s->sent[0].ids, (std::vector<std::string>{"f2", "f3", "f4"}));
    EXPECT_EQ(s->sent[0].title, "Invite friends");
    EXPECT_EQ(s->sent[0].message, "Play Zandri with me!");
    ASSERT_EQ(events("FbInviteSent").size(), 1u);
    EXPECT_EQ(events("FbInviteSent")[0][7], "Users");
    EXPECT_EQ(events("FbInviteSent")[0][8], "3");
    EXPECT_EQ(events("FbInviteSent")[0][10], "3");
    // While it is under way the ticks are gone and taps do nothing.
    EXPECT_EQ(ticked(), 0);
    tapTile(0);
    EXPECT_EQ(ticked(), 0);
    press(named("InviteButton"));
    EXPECT_EQ(s->sent.size(), 1u);

    store()->flushNow();
    const std::string windowBefore = window();
    {
        // At every commit the disk holds the invites counted with their
        // hints, or neither: a kill never pays invites the window lets the
        // player send again.
        engine::test::CommitWatch watch({"FreeHintCount", "FbRequestLimit"});
        s->release();
        stepFrames(2);
        for (const auto& held : watch.commits()) {
            const bool paid = held.at("FreeHintCount") != std::to_string(hintsBefore);
            EXPECT_EQ(held.at("FreeHintCount"), std::to_string(paid ? hintsBefore + 3 : hintsBefore));
            EXPECT_EQ(held.at("FbRequestLimit"), paid ? expected(kFixedNow + 3600, 10) : windowBefore);
        }
    }
    EXPECT_EQ(wallet()->getHintCount(), hintsBefore + 3);
    EXPECT_EQ(hintEvents, 1);
    EXPECT_EQ(window(), expected(kFixedNow + 3600, 10));
    EXPECT_EQ(textOf(named("RemainingCount")), "0 / 10");
    EXPECT_EQ(textOf(named("InvitedCount")), "10 / 10");
    ASSERT_EQ(events("FbInviteConversion").size(), 1u);
    EXPECT_EQ(events("FbInviteConversion")[0][17], "3");
    // The list comes back after two seconds, touchable; the cap holds.
    stepSeconds(2.1f);
    tapTile(5);
    EXPECT_EQ(ticked(), 0);
    EXPECT_EQ(toasts().back(), "You have reached today's invite limit");
    director()->getEventDispatcher()->removeEventListener(l);
}

TEST_F(FriendPickersTest, TheConfiguredCapHoldsThroughoutAndAnOldWindowStartsAnew) {
    ScriptedSocialService* s = signedIn(6);
    me_iNumberofInvite = 4;
    // A window that ran out while the picker was open: the invite and the
    // update after it count in a new one.
    setWindow(kFixedNow + 10, 3);
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    EXPECT_EQ(textOf(named("RemainingCount")), "1 / 4");
    tapTile(0);
    Clock::setNow(kFixedNow + 11);
    press(named("InviteButton"));
    EXPECT_EQ(s->sent.size(), 1u);
    stepFrames(2);
    EXPECT_EQ(window(), expected(kFixedNow + 11 + 86400, 1));
    EXPECT_EQ(textOf(named("RemainingCount")), "3 / 4");
    EXPECT_EQ(textOf(named("InvitedCount")), "1 / 4");

    // A stored window no clock could have written, and one that is not a
    // window at all, read as new ones.
    for (const char* stored : {"99999999999/2", "abc/def", "5", "-3/-4", "/"}) {
        SCOPED_TRACE(stored);
        store()->setStringForKey("FbRequestLimit", stored);
        EXPECT_EQ(social::invitesLeft(), 4);
        EXPECT_EQ(window(), expected(kFixedNow + 11 + 86400, 0));
    }
}

TEST_F(FriendPickersTest, AFailedInviteGivesTheSelectionBackAndPaysNothing) {
    ScriptedSocialService* s = signedIn(6);
    s->inviteOk = false;
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    tapTile(1);
    tapTile(4);
    const int hintsBefore = wallet()->getHintCount();
    const std::string windowBefore = window();
    s->hold = true;
    press(named("InviteButton"));
    EXPECT_EQ(ticked(), 0);
    s->release();
    stepFrames(2);
    EXPECT_EQ(ticked(), 2);
    EXPECT_TRUE(FriendRow::isTicked(tiles()[1]));
    EXPECT_TRUE(FriendRow::isTicked(tiles()[4]));
    EXPECT_NE(engine::test::findByText(popups()->getPopUp(), "Invite (2)"), nullptr);
    EXPECT_EQ(wallet()->getHintCount(), hintsBefore);
    EXPECT_EQ(window(), windowBefore);
    EXPECT_TRUE(events("FbInviteConversion").empty());
    // The player tries again; now it goes through, to the same friends.
    s->inviteOk = true;
    s->hold = false;
    press(named("InviteButton"));
    ASSERT_EQ(s->sent.size(), 2u);
    EXPECT_EQ(s->sent[1].ids, (std::vector<std::string>{"f2", "f5"}));
    stepFrames(2);
    EXPECT_EQ(wallet()->getHintCount(), hintsBefore + 2);
}

TEST_F(FriendPickersTest, InvitesFromTheAbroadOfferPayDoubleOnceAndReportWhatWasPaid) {
    ScriptedSocialService* s = signedIn(3);
    m_bshowNRIPopUp = true;
    me_bFromNriPopUp = true;
    // A service that claims more friends than the invite went to pays for
    // those it went to.
    s->reached = 7;
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    tapTile(0);
    tapTile(2);
    const int hintsBefore = wallet()->getHintCount();
    press(named("InviteButton"));
    EXPECT_EQ(events("FbNRIInviteSent").at(0)[10], "4");
    stepFrames(2);
    EXPECT_EQ(wallet()->getHintCount(), hintsBefore + 4);
    EXPECT_FALSE(me_bFromNriPopUp);
    EXPECT_EQ(events("FbNRIInviteConversion").at(0)[17], "4");
    // The next one, no longer from the offer, pays single.
    stepSeconds(2.1f);
    tapTile(1);
    press(named("InviteButton"));
    stepFrames(2);
    EXPECT_EQ(wallet()->getHintCount(), hintsBefore + 5);
    EXPECT_EQ(events("FbNRIInviteConversion").at(1)[17], "1");
}

TEST_F(FriendPickersTest, ATapIsATapOnlyWithinASmallSlopAndEachTouchKeepsItsOwnPress) {
    signedIn(4);
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    std::vector<Sprite*> t = tiles();
    const Vec2 a = engine::test::worldCenter(t[0]);
    const Vec2 b = engine::test::worldCenter(t[1]);
    // A small wobble is still a tap; a drag is not.
    touchDown(a);
    touchMove(a + Vec2(8.f, 6.f));
    touchUp(a + Vec2(8.f, 6.f));
    stepFrames(1);
    EXPECT_TRUE(FriendRow::isTicked(t[0]));
    touchDown(b);
    touchMove(b + Vec2(30.f, 0.f));
    touchMove(b);
    touchUp(b);
    stepFrames(1);
    EXPECT_FALSE(FriendRow::isTicked(t[1]));
    // A touch from one tile to the next toggles neither.
    touchDown(a);
    touchUp(b);
    stepFrames(1);
    EXPECT_TRUE(FriendRow::isTicked(t[0]));
    EXPECT_FALSE(FriendRow::isTicked(t[1]));
    // A press on a tile does not make a later touch from outside a tap.
    touchDown(b, 1);
    touchDown(a + Vec2(0.f, 400.f), 2);
    touchMove(b, 2);
    touchUp(b, 2);
    EXPECT_FALSE(FriendRow::isTicked(t[1]));
    touchUp(b, 1);
    stepFrames(1);
    EXPECT_TRUE(FriendRow::isTicked(t[1]));
    // Deselecting leaves the tile's own picture as it was built.
    tapTile(0);
    EXPECT_FALSE(FriendRow::isTicked(t[0]));
    EXPECT_EQ(t[0]->getResourceName(), "FB_ProfileBg.png");
    EXPECT_EQ(t[0]->getChildByTag(FriendRow::kTickTag), nullptr);
    // Clear all unticks every tile.
    press(named("ClearAllButton"));
    EXPECT_EQ(ticked(), 0);
    EXPECT_TRUE(picker()->selectedIds().empty());
    EXPECT_NE(engine::test::findByText(popups()->getPopUp(), "Invite (0)"), nullptr);
}

TEST_F(FriendPickersTest, TheSearchNarrowsTheListAndKeepsTheSelection) {
    ScriptedSocialService* s = signedIn(12);
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    tapTile(1);  // Friend 2
    auto* box = static_cast<ui::EditBox*>(named("SearchBox"));
    ASSERT_NE(box, nullptr);
    // Text the program sets starts no search.
    box->setText("zzz");
    stepFrames(2);
    EXPECT_EQ(tiles().size(), 12u);
    box->setText("");
    press(box);
    ASSERT_EQ(ui::EditBox::getEditingBox(), box);
    EXPECT_EQ(box->typeText("friend 1"), 8);
    stepFrames(2);
    std::vector<std::string> names;
    for (Sprite* t : tiles()) names.push_back(textOf(t->getChildByTag(FriendRow::kNameTag)));
    EXPECT_EQ(names, (std::vector<std::string>{"Friend 1", "Friend 10", "Friend 11", "Friend 12"}));
    box->pressReturn();
    // Back to the whole list: Friend 2 is still ticked.
    box->setText("");
    press(box);
    box->typeText("2");
    while (box->deleteBackward()) {
    }
    stepFrames(2);
    ASSERT_EQ(tiles().size(), 12u);
    EXPECT_TRUE(FriendRow::isTicked(tiles()[1]));
    EXPECT_EQ(ticked(), 1);
    // The box takes twelve characters here.
    box->setText("");
    EXPECT_EQ(box->typeText("abcdefghijklmnop"), 12);
    (void)s;
}

TEST_F(FriendPickersTest, TheAskPickerSelectsAllOrSomeAndAsksForAHint) {
    ScriptedSocialService* s = signedIn(8);
    ASSERT_NE(open(54), nullptr);
    stepFrames(2);
    auto* ask = shown<FB_RequestPopUp>();
    auto* selectAll = static_cast<MenuItemSprite*>(named("SelectAllButton"));
    auto picture = [&]() { return static_cast<Sprite*>(selectAll->getNormalImage())->getResourceName(); };
    press(selectAll);
    EXPECT_EQ(ticked(), 8);
    EXPECT_EQ(ask->selectedIds().size(), 8u);
    EXPECT_EQ(picture(), "Selected.png");
    // Unticking one leaves the state; the next press selects all again.
    tapTile(3);
    EXPECT_EQ(ask->selectedIds().size(), 7u);
    EXPECT_FALSE(ask->isAllSelected());
    EXPECT_EQ(picture(), "UnSelected.png");
    press(selectAll);
    EXPECT_EQ(ticked(), 8);
    EXPECT_EQ(ask->selectedIds().size(), 8u);
    // With the state on, it clears.
    press(selectAll);
    EXPECT_EQ(ticked(), 0);
    EXPECT_TRUE(ask->selectedIds().empty());

    tapTile(0);
    tapTile(6);
    s->askOk = false;
    s->hold = true;
    press(named("AskButton"));
    ASSERT_EQ(s->sent.size(), 1u);
    EXPECT_EQ(s->sent[0].kind, SocialService::Send::AskForHint);
    EXPECT_EQ(s->sent[0].ids, (std::vector<std::string>{"f1", "f7"}));
    EXPECT_EQ(s->sent[0].title, "ASK HINTS");
    EXPECT_EQ(s->sent[0].message, "Could you please send me a hint!");
    EXPECT_EQ(ticked(), 0);
    s->release();
    stepFrames(2);
    EXPECT_EQ(ticked(), 2);
    s->hold = false;
    s->askOk = true;
    const int hintsBefore = wallet()->getHintCount();
    press(named("AskButton"));
    stepFrames(2);
    ASSERT_EQ(events("FbAskAFriendSent").size(), 1u);
    EXPECT_EQ(events("FbAskAFriendSent")[0][8], "2");
    EXPECT_EQ(wallet()->getHintCount(), hintsBefore);
    stepSeconds(2.1f);
    EXPECT_EQ(tiles().size(), 8u);
    // The box takes seventeen characters here.
    auto* box = static_cast<ui::EditBox*>(named("SearchBox"));
    EXPECT_EQ(box->typeText("abcdefghijklmnopqrstu"), 17);
}

// Five hundred friends: the picker shows a screenful of rows in the frame
// the list comes and builds the rest over the next frames, each row in its
// place; a select-all pressed before the last rows are built ticks them too.
TEST_F(FriendPickersTest, ALongListIsBuiltAScreenfulAFrame) {
    signedIn(500);
    popups()->LoadPopUp(54, 0);
    auto* ask = shown<FB_RequestPopUp>();
    ASSERT_NE(ask, nullptr);
    for (int frames = 0; ask->rows().empty() && frames < 10; ++frames) stepFrames(1);
    ASSERT_FALSE(ask->rows().empty());
    EXPECT_LE(ask->rows().size(), FriendPickerPopUp::kRowsAtOnce);
    press(static_cast<MenuItemSprite*>(named("SelectAllButton")));
    std::size_t lastCount = ask->rows().size();
    // 125 rows of four and the ask picker's empty last row.
    for (int i = 0; i < 200 && ask->rows().size() < 126u; ++i) {
        stepFrames(1);
        EXPECT_LE(ask->rows().size() - lastCount, FriendPickerPopUp::kRowsAtOnce);
        lastCount = ask->rows().size();
    }
    ASSERT_EQ(ask->rows().size(), 126u);
    EXPECT_EQ(tagsOfRow(ask->rows()[124]), (std::vector<int>{496, 497, 498, 499}));
    EXPECT_TRUE(tagsOfRow(ask->rows().back()).empty());
    EXPECT_EQ(tiles().size(), 500u);
    EXPECT_EQ(ticked(), 500);
    EXPECT_EQ(ask->selectedIds().size(), 500u);
}

TEST_F(FriendPickersTest, AListThatArrivesAfterTheCloseBuildsNothing) {
    ScriptedSocialService* s = signedIn(6);
    s->hold = true;
    auto* invite = open<FB_InvitePopUp>(55);
    ASSERT_NE(invite, nullptr);
    invite->retain();
    press(named("CloseButton"));
    EXPECT_EQ(FacebookCustomInterface::getInstance()->pendingCallbacks(), 0u);
    s->release();
    stepFrames(2);
    EXPECT_TRUE(invite->rows().empty());
    EXPECT_EQ(invite->getNameOfTheProfile(0), "Null");
    stepSeconds(1.f);
    invite->release();
    // The back key (the owner screen hands it to its manager) closes a
    // picker the same way.
    s->hold = false;
    ASSERT_NE(open(54), nullptr);
    stepFrames(2);
    popups()->OnKeyButtonPressed();
    EXPECT_TRUE(m_bClosed);
    stepSeconds(1.f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
}

TEST_F(FriendPickersTest, AnAnswerForAPickerWhoseScreenWasReplacedCallsNothing) {
    ScriptedSocialService* s = signedIn(5);
    ASSERT_NE(open(55), nullptr);
    stepFrames(2);
    tapTile(0);
    s->hold = true;
    press(named("InviteButton"));
    // The screen goes (the app returns to the hub after a long pause, say)
    // with the invite and a new list still unanswered.
    runScene();
    stepFrames(2);
    const int hints = wallet()->getHintCount();
    s->release();
    stepFrames(2);
    EXPECT_EQ(wallet()->getHintCount(), hints);
}

}  // namespace
