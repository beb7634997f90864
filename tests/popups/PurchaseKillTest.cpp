// SIGKILL at random points of a run of purchases: hint and roll packs the
// platform's store sells, coin packs started here and paid or cancelled,
// every success with its order id and some told twice. After each kill the
// app starts again on the same directory, and what the store holds is
// exactly what its list of paid orders says: never goods without the mark
// that their order is paid (the platform delivers it again and it is paid
// twice) nor the mark without the goods (a purchase lost). The platform
// then delivers again the purchase the run was paying at the kill, which
// is paid if and only if it was not yet.
//
// The run is this program started again as a child running only the
// disabled PurchaseKillChild test (see tests/support/KillDriver.h).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/base/ServiceRegistry.h"
#include "popups/PurchaseCredit.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/KillDriver.h"
#include "tests/support/StoreFile.h"

namespace {

const char* const kLog = "purchases.log";

struct Pack {
    const char* product;
    const char* mark;  // the end of its order ids
    int coins;
    int hints;
    int rolls;
};
const Pack kPacks[] = {
    {"com.zandripackage.hints25", "h25", 0, 25, 0},
    {"zed.ezazorororiri.vavod60", "h60", 0, 60, 0},
    {"com.zandripackage.miniroll", "r10", 0, 0, 10},
    {"com.zandripackage.5000zandris", "c5000", 5000, 0, 0},
};

// The goods the paid orders of the store's list stand for.
struct Goods {
    int coins = 0;
    int hints = 0;
    int rolls = 0;
};
Goods goodsOfPaidOrders() {
    Goods g;
    for (const std::string& order : PurchaseCredit::creditedOrders()) {
        for (const Pack& p : kPacks) {
            const std::string mark = std::string("-") + p.mark;
            if (order.size() > mark.size() && order.compare(order.size() - mark.size(), mark.size(), mark) == 0) {
                g.coins += p.coins;
                g.hints += p.hints;
                g.rolls += p.rolls;
            }
        }
    }
    return g;
}

class PurchaseKillTest : public PopUpTest {
protected:
    // The app as it starts on the directory: the store's balances.
    void launchAgain() {
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
        bridge = PopUpTestBridge::install();
        me_iMiniRollCount = store()->getIntegerForKey("MiniRollCount", 0);
        PurchaseCredit::install();
    }
    Goods held() {
        Goods g;
        g.coins = store()->getIntegerForKey("Coins");
        g.hints = store()->getIntegerForKey("FreeHintCount");
        g.rolls = store()->getIntegerForKey("MiniRollCount");
        return g;
    }
};

// --- the child ------------------------------------------------------------------------

class PurchaseKillChild : public PurchaseKillTest {};

TEST_F(PurchaseKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of PurchaseKillTest";
    engine::test::KillLog log(writablePath() + kLog);
    ASSERT_TRUE(log.isOpen());
    // Every refused delivery says so in the log; the driver reads the store.
    ASSERT_NE(std::freopen("/dev/null", "w", stderr), nullptr);
    PurchaseCredit::install();
    me_iMiniRollCount = store()->getIntegerForKey("MiniRollCount", 0);
    std::mt19937 random(static_cast<unsigned>(engine::test::killChildSeed()));
    std::vector<std::string> told;
    int paid = 0;
    for (int i = 0; i < 100000; ++i) {
        const Pack& pack = kPacks[random() % 4];
        const bool coins = pack.coins > 0;
        if (paid < 60) {
            // A new order, some told twice.
            if (coins) PurchaseCredit::startPurchase(pack.product);
            const std::string text = std::string(pack.product) + " GPA." + std::to_string(engine::test::killChildSeed()) +
                                     "-" + std::to_string(i) + "-" + pack.mark;
            log.line("S " + text);
            bridge->purchaseSucceeded(text);
            if (random() % 4 == 0) bridge->purchaseSucceeded(text);
            log.line("D " + text);
            told.push_back(text);
            ++paid;
        } else if (random() % 2 == 0) {
            // A coin purchase cancelled, then a stray success of it.
            PurchaseCredit::startPurchase(kPacks[3].product);
            bridge->purchaseFailed("PurchaseFailed");
            bridge->purchaseSucceeded(kPacks[3].product);
        } else {
            // An order delivered again.
            bridge->purchaseSucceeded(told[random() % told.size()]);
        }
    }
}

// --- the driver -------------------------------------------------------------------------

TEST_F(PurchaseKillTest, AKillAtAnyPointLeavesEachOrderPaidWithItsMarkOnce) {
    const std::string log = writablePath() + kLog;
    std::mt19937 random(5179);
    int killed = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round on an empty wallet, so that the list of orders paid
        // (which keeps the newest hundred) holds every order of the run.
        for (const char* key : {"Coins", "FreeHintCount", "MiniRollCount"}) store()->setIntegerForKey(key, 0);
        for (const char* key : {"PURCHASES_STARTED", "PURCHASES_CREDITED"}) store()->setStringForKey(key, "");
        store()->flushNow();
        engine::resetAllServices();
        ::unlink(log.c_str());
        const pid_t pid = engine::test::spawnKillChild("PurchaseKillChild.DISABLED_Run", writablePath(), round + 1);
        ASSERT_GT(pid, 0);
        killed += engine::test::killAtRandomPoint(pid, log, random, 0, 400000);

        launchAgain();
        const std::vector<std::string> lines = engine::test::killLogLines(log);
        Goods want = goodsOfPaidOrders();
        Goods have = held();
        EXPECT_EQ(have.coins, want.coins);
        EXPECT_EQ(have.hints, want.hints);
        EXPECT_EQ(have.rolls, want.rolls);

        // The platform delivers the last purchase the run was paying.
        std::string last;
        for (const std::string& line : lines) {
            if (line.rfind("S ", 0) == 0) last = line.substr(2);
        }
        if (!last.empty()) {
            const std::string order = last.substr(last.find(' ') + 1);
            bridge->purchaseSucceeded(last);
            const std::vector<std::string> after = PurchaseCredit::creditedOrders();
            EXPECT_EQ(std::count(after.begin(), after.end(), order), 1) << last;
            want = goodsOfPaidOrders();
            have = held();
            EXPECT_EQ(have.coins, want.coins) << last;
            EXPECT_EQ(have.hints, want.hints) << last;
            EXPECT_EQ(have.rolls, want.rolls) << last;
            // And on disk as well, as the next launch reads it.
            EXPECT_EQ(engine::test::committedText("FreeHintCount"), std::to_string(want.hints)) << last;
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(killed, 0);
}

}  // namespace
