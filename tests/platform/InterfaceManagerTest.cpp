/*
 * Checks the holder that hands out the platform bridge and the default answers of the bridge's
 * base class. The holder supplies an Android bridge unless another implementation is installed,
 * and goes back to one when given null. The base class is tested as a plain local object, whose
 * getters return either fixed values or the contents of its public members.
 */
#include "platform/InterfaceManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/AndroidInterfaceManager.h"
#include "tests/support/EngineTest.h"

namespace {

class InterfaceManagerTest : public engine::test::EngineTest {};

TEST_F(InterfaceManagerTest, HolderIsOneObjectWithOneAndroidBridge) {
    InterfaceManagerInstance* a = InterfaceManagerInstance::getInstance();
    InterfaceManagerInstance* b = InterfaceManagerInstance::getInstance();
    EXPECT_EQ(a, b);
    InterfaceManager* first = a->getInterfaceManager();
    EXPECT_EQ(first, b->getInterfaceManager());
    EXPECT_NE(dynamic_cast<AndroidInterfaceManager*>(first), nullptr);
}

TEST_F(InterfaceManagerTest, InstalledImplementationReplacesTheAndroidOne) {
    auto base = std::make_unique<InterfaceManager>();
    // The raw pointer is taken before the move, which leaves base empty; from then on the holder
    // owns the object.
    InterfaceManager* raw = base.get();
    InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(base));
    EXPECT_EQ(InterfaceManagerInstance::getInstance()->getInterfaceManager(), raw);
    // Null is not stored as such: the installed object is given up and the next request yields an
    // Android bridge, so raw must not be used after this.
    InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
    EXPECT_NE(dynamic_cast<AndroidInterfaceManager*>(
                  InterfaceManagerInstance::getInstance()->getInterfaceManager()),
              nullptr);
}

TEST_F(InterfaceManagerTest, BaseBodiesAnswerTheirDefaults) {
    InterfaceManager b;
    EXPECT_EQ(b.getWordHuntZandris(), "3_6");
    EXPECT_EQ(b.getWordSearchZandris(), "3_6");
    EXPECT_EQ(b.getFourLettersZandris(), "3_6");
    EXPECT_EQ(b.getSnakeZandris(), "25");
    EXPECT_EQ(b.getQuizZandris(), "2_2");
    EXPECT_EQ(b.getLudoZandris(), "25");
    EXPECT_EQ(b.getInviteFriendValues(), "10_1");
    EXPECT_EQ(b.IsPelcroAdAvailable(), "010");
    EXPECT_EQ(b.GetChallengeTimeString(), "");
    EXPECT_EQ(b.getSelectedLanguage(), "");
    EXPECT_FALSE(b.IsTabletDevice());
    EXPECT_TRUE(b.IsShowNRIPopUp());
    EXPECT_EQ(b.getInboxMessageCount(), 0);
    EXPECT_EQ(b.messageSend("com.whatsapp", "hi"), 0);
    EXPECT_EQ(b.GetDurationForAds(), 0);
    EXPECT_FALSE(b.isNetworkAvailable());
    EXPECT_EQ(b.getProfileName(), "");
}

TEST_F(InterfaceManagerTest, DefaultsComeFromTheValueMembers) {
    InterfaceManager b;
    b.m_bNetworkAvailable = true;
    EXPECT_TRUE(b.isNetworkAvailable());
    EXPECT_TRUE(b.isInternetAvailable());  // the same member
    b.m_strCurrencyType = "INR";
    EXPECT_EQ(b.GetPrice(1), "INR");
    EXPECT_EQ(b.GetPrice(42), "INR");  // the same text for every product
    EXPECT_EQ(b.getCurrencyType(), "INR");
    b.m_iDurationForAds = 120;
    EXPECT_EQ(b.GetDurationForAds(), 120);
    // Five billion does not fit in 32 bits, so a narrower type anywhere on the way would change
    // the value.
    b.m_lIncentiveTimeStamp = 5000000000LL;
    EXPECT_EQ(b.getIncentiveTimeStamp(), 5000000000LL);
    b.m_strDailyChallengeRewards = "20_2";
    EXPECT_EQ(b.getDailyChallengeRewards(), "20_2");
}

}  // namespace
