// Purchases paid once: a coin pack only against a purchase the app started,
// whose start is in the store before the platform is asked and leaves it in
// the commit that pays the goods, or with the failure that ends it; a hint
// or roll pack, which the platform's own store sells, for every success,
// once per order. Nothing the platform tells twice, or tells unasked, pays
// twice; starts and orders survive a kill, so a purchase the platform
// delivers at the next launch is paid once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/base/ServiceRegistry.h"
#include "popups/BuyCoinsPopUp.h"
#include "popups/PurchaseCredit.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/StoreFile.h"

using namespace engine;
using engine::test::committedText;
using engine::test::findByName;

namespace {

class PurchaseCreditTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        // The toasts in the player's language, so that a paid purchase's is
        // told from a failed one's.
        LanguageTranslator::getInstance()->LoadTranslationFile();
        makeOwner(eScreenType_Hub);
        PurchaseCredit::install();
    }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // A tap on a pack of the coin store, which stays open.
    void buyPack(int tag) {
        if (popups()->getPopUp() == nullptr) open<BuyCoinsPopUp>(2);
        press(named("PackButton" + std::to_string(tag)));
    }
    int coins() { return wallet()->getCoinCount(); }
    // Killed and launched again on the same device: what was committed is
    // all there is.
    void newProcess() {
        resetAllServices();
        FileUtils::getInstance()->setWritablePath(writablePath());
        bridge = PopUpTestBridge::install();
        me_Language = "ENGLISH";
        LanguageTranslator::getInstance()->LoadTranslationFile();
        runScene();
        makeOwner(eScreenType_Hub);
        PurchaseCredit::install();
    }
    int hints() { return wallet()->getHintCount(); }
    int successToasts() {
        int n = 0;
        const std::string success = LanguageTranslator::getInstance()->getTranslatorStringWithTag("PurchaseSuccessful");
        for (const std::string& t : toasts()) n += t == success ? 1 : 0;
        return n;
    }
};

// Each case is what the player and the platform did, in order: "start P"
// a purchase of P begun here, "ok TEXT" a success the Java side reports
// (the product, and the order id after a space when the store gives one),
// "fail NAME" a failure or a cancel.
TEST_F(PurchaseCreditTest, EachPurchaseIsPaidOnceAsItsProductIsSold) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        int coins;
        int hints;
        int rolls;
        int payments;  // toasts of a paid purchase
    };
    const std::string pack0 = "com.zandripackage.5000zandris";
    const std::string pack2 = "com.zandripackage.17500zandris";
    const std::string hints25 = "com.zandripackage.hints25";
    const std::string hints60 = "zed.ezazorororiri.vavod60";
    const std::string rolls = "com.zandripackage.miniroll";
    const Case cases[] = {
        // Coin packs, which the coin store starts: paid once per start.
        {"a success nobody asked for", {"ok " + pack0}, 0, 0, 0, 0},
        {"the same success told twice", {"start " + pack0, "ok " + pack0, "ok " + pack0}, 5000, 0, 0, 1},
        {"another pack than the one started", {"start " + pack0, "ok " + pack2}, 0, 0, 0, 0},
        {"two purchases of a pack", {"start " + pack0, "start " + pack0, "ok " + pack0, "ok " + pack0}, 10000, 0, 0, 2},
        {"two packs answered out of order",
         {"start " + pack0, "start " + pack2, "ok " + pack2, "ok " + pack0, "ok " + pack2}, 22500, 0, 0, 2},
        {"a cancelled start, then a stray success", {"start " + pack0, "fail PurchaseFailed", "ok " + pack0}, 0, 0, 0, 0},
        {"a cancel, a new try, its success told twice",
         {"start " + pack0, "fail PurchaseFailed", "start " + pack0, "ok " + pack0, "ok " + pack0}, 5000, 0, 0, 1},
        {"two cancels, a third try, three successes",
         {"start " + pack0, "fail PurchaseFailed", "start " + pack0, "fail PurchaseFailed", "start " + pack0,
          "ok " + pack0, "ok " + pack0, "ok " + pack0},
         5000, 0, 0, 1},
        {"a cancel ends the newest start, not one still being paid since before",
         {"start " + pack0, "start " + pack2, "fail PurchaseFailed", "ok " + pack2, "ok " + pack0}, 5000, 0, 0, 1},
        {"a failure naming its pack ends that pack's start",
         {"start " + pack0, "start " + pack2, "fail " + pack0, "ok " + pack0, "ok " + pack2}, 17500, 0, 0, 1},
        {"the roll pack's failure ends no coin purchase",
         {"start " + pack0, "fail MiniRollPurchaseFailed", "ok " + pack0}, 5000, 0, 0, 1},
        {"a failure with nothing started ends nothing later",
         {"fail PurchaseFailed", "start " + pack0, "ok " + pack0}, 5000, 0, 0, 1},
        {"an order told twice against two starts", {"start " + pack0, "start " + pack0, "ok " + pack0 + " GPA.11",
                                                   "ok " + pack0 + " GPA.11"}, 5000, 0, 0, 1},
        // Hint and roll packs, which the platform's own store sells: paid
        // for every success it reports, once per order it names.
        {"the 25-hint pack", {"ok " + hints25}, 0, 25, 0, 1},
        {"the 60-hint pack", {"ok " + hints60}, 0, 60, 0, 1},
        {"the ten-roll pack", {"ok " + rolls}, 0, 0, 10, 1},
        {"a start asked for a hint pack changes nothing", {"start " + hints60, "ok " + hints60}, 0, 60, 0, 1},
        {"two successes of the hint pack", {"ok " + hints25, "ok " + hints25}, 0, 50, 0, 2},
        {"one order told twice", {"ok " + hints60 + " GPA.21", "ok " + hints60 + " GPA.21"}, 0, 60, 0, 1},
        {"two orders of a pack", {"ok " + rolls + " GPA.31", "ok " + rolls + " GPA.32"}, 0, 0, 20, 2},
        {"one order id for two products pays the first", {"ok " + hints25 + " GPA.41", "ok " + rolls + " GPA.41"},
         0, 25, 0, 1},
        {"a failure before a platform sale", {"fail PurchaseFailed", "fail MiniRollPurchaseFailed", "ok " + rolls},
         0, 0, 10, 1},
        {"a mixed run", {"ok " + hints25 + " GPA.51", "start " + pack2, "ok " + rolls, "ok " + pack2 + " GPA.52",
                         "ok " + hints25 + " GPA.51", "ok " + pack2 + " GPA.53"},
         17500, 25, 10, 3},
        {"a product the store does not sell", {"start com.example.other", "ok com.example.other"}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store()->setStringForKey("PURCHASES_STARTED", "");
        store()->setStringForKey("PURCHASES_CREDITED", "");
        const int coinsBefore = coins();
        const int hintsBefore = hints();
        const int rollsBefore = me_iMiniRollCount;
        const int toastsBefore = successToasts();
        for (const std::string& step : c.steps) {
            const std::size_t space = step.find(' ');
            const std::string verb = step.substr(0, space);
            const std::string text = step.substr(space + 1);
            if (verb == "start") PurchaseCredit::startPurchase(text);
            if (verb == "ok") bridge->purchaseSucceeded(text);
            if (verb == "fail") bridge->purchaseFailed(text);
        }
        EXPECT_EQ(coins() - coinsBefore, c.coins);
        EXPECT_EQ(hints() - hintsBefore, c.hints);
        EXPECT_EQ(me_iMiniRollCount - rollsBefore, c.rolls);
        EXPECT_EQ(successToasts() - toastsBefore, c.payments);
    }
}

TEST_F(PurchaseCreditTest, TheStartIsCommittedBeforeTheAskAndLeavesWithTheGoods) {
    buyPack(1);
    ASSERT_EQ(bridge->count("OnInAppCoins"), 1);
    // A kill now leaves the start on disk for the next launch.
    const std::string started = committedText("PURCHASES_STARTED");
    EXPECT_NE(started.find("\"zor.araredovuvara.11250ruvudur\""), std::string::npos) << started;
    EXPECT_NE(started.find("\"Time\":" + std::to_string(Clock::now())), std::string::npos) << started;

    const int before = coins();
    // The wallet's commit of the coins carries the start away with it.
    bridge->purchaseSucceeded("zor.araredovuvara.11250ruvudur");
    EXPECT_EQ(committedText("Coins"), std::to_string(before + 11250));
    EXPECT_EQ(committedText("PURCHASES_STARTED"), "[]");
    EXPECT_TRUE(PurchaseCredit::startedPurchases().empty());
}

TEST_F(PurchaseCreditTest, APurchaseDeliveredAtTheNextLaunchIsPaidOnce) {
    buyPack(2);
    const int before = coins();
    // Killed while the platform was taking the payment; a new process.
    resetAllServices();
    FileUtils::getInstance()->setWritablePath(writablePath());
    bridge = PopUpTestBridge::install();
    PurchaseCredit::install();
    ASSERT_EQ(PurchaseCredit::startedPurchases().size(), 1u);
    // The platform delivers the purchase it still holds, then again.
    bridge->purchaseSucceeded("com.zandripackage.17500zandris");
    bridge->purchaseSucceeded("com.zandripackage.17500zandris");
    EXPECT_EQ(wallet()->getCoinCount(), before + 17500);
    EXPECT_EQ(committedText("Coins"), std::to_string(before + 17500));
}

// A kill at any moment leaves a purchase paid with the mark that it is
// paid, or neither; and a cancel stays a cancel at the next launch.
TEST_F(PurchaseCreditTest, WhatAKillLeavesIsWhatWasPaidAndWhatWasEnded) {
    // A cancel in the coin store, a kill, and a stray success of the pack
    // at the next launch.
    buyPack(0);
    ASSERT_EQ(bridge->count("OnInAppCoins"), 1);
    bridge->purchaseFailed("PurchaseFailed");
    EXPECT_EQ(committedText("PURCHASES_STARTED"), "[]");
    const int coinsBefore = coins();
    newProcess();
    bridge->purchaseSucceeded("com.zandripackage.5000zandris");
    EXPECT_EQ(wallet()->getCoinCount(), coinsBefore);

    struct Case {
        const char* what;
        std::string success;     // what the platform reports, before and after the kill
        const char* balanceKey;  // where the goods are committed
        int gained;
    };
    const Case cases[] = {
        {"the 60-hint pack with its order", "zed.ezazorororiri.vavod60 GPA.3312-0001", "FreeHintCount", 60},
        {"the roll pack with its order", "com.zandripackage.miniroll GPA.3312-0002", "MiniRollCount", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = store()->getIntegerForKey(c.balanceKey);
        const std::uint64_t commits = store()->commitCount();
        bridge->purchaseSucceeded(c.success);
        // One commit holds the goods and the order: no moment at which one
        // is on disk without the other.
        EXPECT_EQ(store()->commitCount(), commits + 1);
        EXPECT_EQ(committedText(c.balanceKey), std::to_string(before + c.gained));
        const std::string order = c.success.substr(c.success.find(' ') + 1);
        EXPECT_NE(committedText("PURCHASES_CREDITED").find("\"" + order + "\""), std::string::npos);
        newProcess();
        // The platform delivers the same order again at the next launch.
        bridge->purchaseSucceeded(c.success);
        EXPECT_EQ(store()->getIntegerForKey(c.balanceKey), before + c.gained);
        EXPECT_EQ(committedText(c.balanceKey), std::to_string(before + c.gained));
    }
}

// A success of anything the game does not sell pays nothing and says so in
// the log, naming what was refused; it is not taken for a product that its
// text only starts with, or only resembles.
TEST_F(PurchaseCreditTest, ASuccessOfAProductTheGameDoesNotSellIsRefusedWithALogLine) {
    const char* const products[] = {
        "com.example.something.else",
        "com.zandripackage.hints",           // the start of a product id
        "com.zandripackage.hints250",        // a product id and more
        "COM.ZANDRIPACKAGE.HINTS25",         // another case
        " com.zandripackage.hints25",        // the order's space first: no product
        "",
    };
    for (const char* product : products) {
        SCOPED_TRACE(product);
        PurchaseCredit::startPurchase(product);
        const int coinsBefore = coins();
        const int hintsBefore = hints();
        const int rollsBefore = me_iMiniRollCount;
        const int toastsBefore = successToasts();
        testing::internal::CaptureStderr();
        bridge->purchaseSucceeded(product);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("PurchaseCredit"), std::string::npos) << log;
        EXPECT_NE(log.find("does not sell"), std::string::npos) << log;
        EXPECT_EQ(coins(), coinsBefore);
        EXPECT_EQ(hints(), hintsBefore);
        EXPECT_EQ(me_iMiniRollCount, rollsBefore);
        EXPECT_EQ(successToasts(), toastsBefore);
        EXPECT_EQ(PurchaseCredit::lastCredited(), nullptr);
    }
    // The log names the product refused, but not at any length.
    testing::internal::CaptureStderr();
    bridge->purchaseSucceeded("com.example.other " + std::string(5000, 'x'));
    bridge->purchaseSucceeded(std::string(100000, 'y'));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("com.example.other"), std::string::npos) << log.substr(0, 200);
    EXPECT_LT(log.size(), 1000u);
}

// A damaged list of starts is read as what it holds of real starts, and
// each read says once, with the reason, what it refused.
TEST_F(PurchaseCreditTest, ADamagedListOfStartsPaysNothingAndBreaksNothing) {
    const std::string unreadable = "PurchaseCredit: refused the stored PURCHASES_STARTED";
    const std::string entries = "PurchaseCredit: refused entries of the stored PURCHASES_STARTED (";
    const struct {
        std::string stored;
        std::vector<std::string> logged;
    } kLists[] = {
        {"not json", {unreadable}},
        {std::string(100000, '['), {unreadable}},
        {"{\"Product\":1}", {unreadable}},
        {"[{\"Product\":7},{\"Time\":\"x\"},null,{\"Product\":\"com.example.other\"}]",
         {entries, "1 naming a product the game does not sell", "3 naming no product"}},
        {"[{\"Product\":\"com.example.other\",\"Time\":5},{\"Product\":\"com.zandripackage.5000\"}]",
         {entries + "2 naming a product the game does not sell)"}},
    };
    for (const auto& list : kLists) {
        SCOPED_TRACE(list.stored.substr(0, 40));
        store()->setStringForKey("PURCHASES_STARTED", list.stored);
        const int before = coins();
        testing::internal::CaptureStderr();
        bridge->purchaseSucceeded("com.zandripackage.5000zandris");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(coins(), before);
        // One line for the read, however many entries it refused.
        std::size_t lines = 0;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) lines += line.find("PURCHASES_STARTED") != std::string::npos;
        EXPECT_EQ(lines, 1u) << log;
        for (const std::string& reason : list.logged) EXPECT_NE(log.find(reason), std::string::npos) << log;
        PurchaseCredit::startPurchase("com.zandripackage.5000zandris");
        bridge->purchaseSucceeded("com.zandripackage.5000zandris");
        EXPECT_EQ(coins(), before + 5000);
    }
}

// A damaged list of paid orders is read as none: an order is paid, and
// then known as paid, as on a fresh device.
TEST_F(PurchaseCreditTest, ADamagedListOfOrdersStillPaysEachOrderOnce) {
    for (const std::string& stored :
         {std::string("not json"), std::string(100000, '['), std::string("{\"GPA.9\":1}"),
          std::string("[7,null,\"\",{\"Order\":\"GPA.9\"},\"") + std::string(500, 'x') + "\"]"}) {
        SCOPED_TRACE(stored.substr(0, 40));
        store()->setStringForKey("PURCHASES_CREDITED", stored);
        const int before = hints();
        bridge->purchaseSucceeded("com.zandripackage.hints25 GPA.9");
        bridge->purchaseSucceeded("com.zandripackage.hints25 GPA.9");
        EXPECT_EQ(hints(), before + 25);
        EXPECT_EQ(PurchaseCredit::creditedOrders(), std::vector<std::string>{"GPA.9"});
    }
}

// A store that only shows what was paid: no rising coins for a success it
// did not start.
TEST_F(PurchaseCreditTest, TheStoreShowsOnlyWhatWasPaid) {
    open<BuyCoinsPopUp>(2);
    bridge->purchaseSucceeded("com.zandripackage.5000zandris");
    stepFrames(1);
    EXPECT_TRUE(engine::test::findAllByName(popups(), "CoinAddUpLabel").empty());
    buyPack(0);
    bridge->purchaseSucceeded("com.zandripackage.5000zandris");
    stepFrames(1);
    EXPECT_EQ(engine::test::findAllByName(popups(), "CoinAddUpLabel").size(), 1u);
}

}  // namespace
