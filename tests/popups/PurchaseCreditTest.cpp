// Purchases paid once: a success is paid only against a purchase the app
// started, whose start is in the store before the platform is asked and
// leaves it in the commit that pays the goods. Nothing the platform tells
// twice, or tells unasked, pays twice; a start survives a kill, so a
// purchase the platform delivers at the next launch is paid once.
#include <gtest/gtest.h>

#include <string>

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
    int hints() { return wallet()->getHintCount(); }
    int successToasts() {
        int n = 0;
        const std::string success = LanguageTranslator::getInstance()->getTranslatorStringWithTag("PurchaseSuccessful");
        for (const std::string& t : toasts()) n += t == success ? 1 : 0;
        return n;
    }
};

TEST_F(PurchaseCreditTest, OnlyAStartedPurchaseIsPaidAndOnlyOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> started;    // products started, in order
        std::vector<std::string> succeeded;  // successes the platform tells
        int coins;
        int hints;
        int rolls;
        int payments;  // toasts of a paid purchase
    };
    const std::string pack0 = "com.zandripackage.5000zandris";
    const std::string pack2 = "com.zandripackage.17500zandris";
    const std::string hints25 = "com.zandripackage.hints25";
    const std::string rolls = "com.zandripackage.miniroll";
    const Case cases[] = {
        {"a success nobody asked for", {}, {pack0}, 0, 0, 0, 0},
        {"hints nobody asked for", {}, {hints25}, 0, 0, 0, 0},
        {"rolls nobody asked for", {}, {rolls}, 0, 0, 0, 0},
        {"the same success told twice", {pack0}, {pack0, pack0}, 5000, 0, 0, 1},
        {"another pack than the one started", {pack0}, {pack2}, 0, 0, 0, 0},
        {"two purchases of a pack", {pack0, pack0}, {pack0, pack0}, 10000, 0, 0, 2},
        {"two packs answered out of order", {pack0, pack2}, {pack2, pack0, pack2}, 22500, 0, 0, 2},
        {"a started hint pack", {hints25}, {hints25, hints25}, 0, 25, 0, 1},
        {"a started roll pack", {rolls}, {rolls, rolls}, 0, 0, 10, 1},
        {"a product the store does not sell", {"com.example.other"}, {"com.example.other"}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store()->setStringForKey("PURCHASES_STARTED", "");
        const int coinsBefore = coins();
        const int hintsBefore = hints();
        const int rollsBefore = me_iMiniRollCount;
        const int toastsBefore = successToasts();
        for (const std::string& product : c.started) PurchaseCredit::startPurchase(product);
        for (const std::string& product : c.succeeded) bridge->purchaseSucceeded(product);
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

TEST_F(PurchaseCreditTest, ADamagedListOfStartsPaysNothingAndBreaksNothing) {
    for (const std::string& stored :
         {std::string("not json"), std::string(100000, '['), std::string("{\"Product\":1}"),
          std::string("[{\"Product\":7},{\"Time\":\"x\"},null,{\"Product\":\"com.example.other\"}]")}) {
        SCOPED_TRACE(stored.substr(0, 40));
        store()->setStringForKey("PURCHASES_STARTED", stored);
        const int before = coins();
        bridge->purchaseSucceeded("com.zandripackage.5000zandris");
        EXPECT_EQ(coins(), before);
        PurchaseCredit::startPurchase("com.zandripackage.5000zandris");
        bridge->purchaseSucceeded("com.zandripackage.5000zandris");
        EXPECT_EQ(coins(), before + 5000);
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
