// Paid goods and consumed claims are on disk before the next frame: a kill
// right after the tap or the purchase result neither loses the reward nor
// leaves the claim open to be taken again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "popups/DailyBonusPopUp.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/ZD_FreeHintsPopUp.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/StoreFile.h"
#include "popups/PurchaseCredit.h"

using namespace engine;
using engine::test::committedText;
using engine::test::findByName;

namespace {

class DurableClaimsTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        me_eBonusHints = 1;
        me_efClaimTimeDelay = 12 * 3600.f;
    }
    // A tap on a popup's button, with no frame after it.
    void tapOn(const std::string& name) {
        Node* node = findByName(popups()->getPopUp(), name);
        ASSERT_NE(node, nullptr) << name;
        tap(engine::test::worldCenter(node));
    }
};

TEST_F(DurableClaimsTest, RewardAndConsumedClaimAreCommittedTogetherAtOnce) {
    const std::string now = Clock::ctimeText(Clock::now());
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> take;
        const char* balanceKey;
        int gained;
        const char* claimKey;
        std::string consumed;
    };
    const Case cases[] = {
        {"daily bonus",
         [this] {
             makeOwner(eScreenType_Menu);
             store()->setBoolForKey("BONUS_DAY_1", true);
             store()->setBoolForKey("DailyBonusAvailable", true);
             me_bDailyBonusAvailable = true;
             open<DailyBonusPopUp>(4);
         },
         [this] { tapOn("ClaimButton"); }, "Coins", 25, "DailyBonusAvailable", "0"},
        {"hint store's timed claim",
         [this] {
             makeOwner(eScreenType_Hub);
             open<ZD_FreeHintsPopUp>(45);
         },
         [this] { tapOn("ClaimButton"); }, "FreeHintCount", 1, "CLAIM_START_TIME", now},
        {"hub's hint claim",
         [this] {
             makeOwner(eScreenType_Hub);
             open<FreeHintsClaimPopup>(46);
         },
         [this] { tapOn("ClaimButton"); }, "FreeHintCount", 1, "CLAIM_START_TIME", now},
        {"rolls bought",
         [this] {
             makeOwner(eScreenType_Hub);
             PurchaseCredit::buyRollPack();
         },
         [this] { bridge->purchaseSucceeded("com.zandripackage.miniroll"); }, "MiniRollCount", 10, "MiniRollCount",
         "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The claim is due, as of a day ago.
        store()->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now() - 86400));
        store()->setBoolForKey("ClaimBonusAvailable", true);
        store()->setBoolForKey("ISCLAIMFORFIRSTTIME", true);
        me_iMiniRollCount = 0;
        store()->setIntegerForKey("MiniRollCount", 0);
        wallet()->addHints(1, HINT_REWARD_UNKNOWN);  // stores both balances
        c.open();
        const int before = store()->getIntegerForKey(c.balanceKey);
        const std::uint64_t commits = store()->commitCount();

        c.take();
        EXPECT_EQ(store()->getIntegerForKey(c.balanceKey), before + c.gained);
        EXPECT_EQ(committedText(c.balanceKey), std::to_string(before + c.gained));
        EXPECT_EQ(committedText(c.claimKey), c.consumed);
        // One commit: no moment at which the reward is stored and the claim
        // still open.
        EXPECT_EQ(store()->commitCount(), commits + 1);

        stepSeconds(1.5f);
        owner->removeFromParent();
        stepFrames(1);
    }
}

}  // namespace
