/*
 * Shows the five rungs and pays the current one. The constructor reads the day from the stored day
 * keys and copies the global availability flag, then draws each row as claimed, current or still
 * to come. With an open claim, the claim button is the way out: it updates the store, pays the
 * coins and starts the coin animation, whose end reports "Close". Without one, the same button is
 * shown disabled and a close button is added. The stored keys carry the ladder from one claim to
 * the next.
 */
#include "popups/DailyBonusPopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

UserDefault* store() { return UserDefault::getInstance(); }

const float kRowY[5] = {738.f, 607.f, 476.f, 345.f, 214.f};

// Day 3 is stored under "BONUS_DAY_3"; reader and writer both build the key here, so they cannot
// drift apart.
std::string dayKey(int day) { return "BONUS_DAY_" + std::to_string(day); }

}  // namespace

int DailyBonusPopUp::coinsForDay(int day) {
    static const int kCoins[5] = {25, 75, 150, 250, 500};
    // Days outside 1 to 5 pay 0 rather than read past the table.
    return day >= 1 && day <= 5 ? kCoins[day - 1] : 0;
}

DailyBonusPopUp::DailyBonusPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "DailyBonusPopUp") {
    setName("DailyBonusPopUp");
    bridge()->PostAnalyticsScreen("DailyBonus");
    m_iReward = 0;
    // With an open claim the popup may not be removed, and no close button is made; the branch for
    // a closed claim turns this on.
    me_bIsPopUpCanRemove = false;
    addBody(Vec2(1.f, 1.f), 864.f);
    Label* title = systemLabel(tr("DailyBonus"), 40.f, Size(0.f, 150.f));
    title->setName("Title");
    title->setPosition(at(384.f, 864.f));
    addChild(title, 1);
    for (int day = 1; day <= 5; ++day) addAlphaBgWithDayTag(Vec2(384.f, kRowY[day - 1]), day);
    // Without any day key the ladder is at its start.
    if (UpdateBonusDay() == 0) m_iCurrentDay = 1;
    m_iReward = coinsForDay(m_iCurrentDay);
    // A copy taken at opening. A claim clears the global flag but not this one, so after a claim
    // it is the disabled menu that refuses a second press.
    m_bClaimOpen = me_bDailyBonusAvailable;
    for (int row = 1; row <= 5; ++row) {
        const float y = kRowY[row - 1];
        // On day 3, rows 1 and 2 read as claimed, row 3 gets the button, row 4 a question mark
        // with the "ComeTomorrow" text, and row 5 the mark alone.
        if (row < m_iCurrentDay) {
            addCoinWithCount(Vec2(404.f, y), coinsForDay(row), true);
        } else if (row == m_iCurrentDay) {
            addCoinWithCount(Vec2(404.f, y), coinsForDay(row), false);
            addClaimButton(Vec2(543.f, y));
        } else {
            addQuestionWithText(Vec2(384.f, y), row == m_iCurrentDay + 1);
        }
    }
    if (!m_bClaimOpen) {
        // Nothing to claim today: the claim stays off, and the popup can be
        // closed by its own button or the back key.
        if (m_pClaimMenu != nullptr) {
            // The button stays visible but dead; ending the pulse also sets it back to its resting
            // scale of 0.8.
            m_pClaimMenu->setEnabled(false);
            stopButtonScaleAnimation(m_pClaimMenu->getChildByTag(1), 0.8f);
        }
        me_bIsPopUpCanRemove = true;
        MenuItem* close = makeCloseButton(623.f, 864.f, [this](Ref* s) { OnButtonPressed(s); });
        Menu* menu = Menu::create(close, nullptr);
        menu->setPosition(Vec2::ZERO);
        addChild(menu, 4);
    }
}

// The lowest day whose key is set wins. When none is set it returns 0 and leaves m_iCurrentDay
// alone, which is why the constructor then sets day 1 itself.
int DailyBonusPopUp::UpdateBonusDay() {
    for (int day = 1; day <= 5; ++day) {
        if (store()->getBoolForKey(dayKey(day).c_str(), false)) {
            m_iCurrentDay = day;
            return day;
        }
    }
    return 0;
}

void DailyBonusPopUp::UpdateDailyBonusCycle() {
    if (m_iCurrentDay >= 1 && m_iCurrentDay <= 5) {
        // Wraps round: day 4 gives 5, and day 5 gives 5 % 5 + 1 = 1. The loop writes all five
        // keys, so exactly one of them ends up true.
        const int next = m_iCurrentDay % 5 + 1;
        for (int day = 1; day <= 5; ++day) store()->setBoolForKey(dayKey(day).c_str(), day == next);
    }
    store()->flush();
}

void DailyBonusPopUp::addAlphaBgWithDayTag(const Vec2& p, int day) {
    addStrip(p, 8.59f, 1.8125f);
    Label* label = systemLabel(PopUpText::withNumber(tr("Day"), day), me_Language == "MALAYALAM" ? 30.f : 40.f,
                               Size(0.f, 150.f));
    label->setName("DayLabel");
    label->setPosition(at(p.x - 171.f, p.y));
    addChild(label, 2);
}

void DailyBonusPopUp::addCoinWithCount(const Vec2& p, int coins, bool claimed) {
    Sprite* coin = addSprite("Zandri.png", p.x + 5.f, p.y, 1);
    const float coinWidth = coin != nullptr ? coin->getContentSize().width * 0.75f : 0.f;
    if (coin != nullptr) coin->setScale(0.75f);
    Label* amount = ttfLabel(std::to_string(coins), 50.f);
    amount->setName("Reward");
    // Puts the number's right edge 10 left of the coin. A coin shown 60 wide at x 409 begins at
    // 379; a number 50 wide is centred at 344 and ends at 369.
    amount->setPosition(at(p.x + 5.f - coinWidth / 2.f - amount->getContentSize().width / 2.f - 10.f, p.y));
    addChild(amount, 2);
    if (claimed) {
        Label* done = systemLabel(tr("Claimed"), 40.f, Size(192.f, 150.f));
        done->setName("Claimed");
        done->setPosition(at(p.x + 139.f, p.y));
        addChild(done, 2);
    }
}

void DailyBonusPopUp::addQuestionWithText(const Vec2& p, bool withText) {
    Label* mark = ttfLabel("?", 80.f);
    mark->setName("FutureMark");
    mark->setPosition(at(p.x, p.y));
    addChild(mark, 2);
    if (withText) {
        Label* text = systemLabel(tr("ComeTomorrow"), 25.f, Size(180.f, 150.f));
        text->setName("ComeTomorrow");
        text->setPosition(at(p.x + 159.f, p.y));
        addChild(text, 2);
    }
}

void DailyBonusPopUp::addClaimButton(const Vec2& p) {
    CMenuItemImage* button = getButtonMade([this](Ref*) { OnClaimedButtonPressed(); });
    button->setName("ClaimButton");
    button->setPosition(at(p.x, p.y));
    button->setScale(0.8f);
    // OnClaimedButtonPressed and the constructor find the button in m_pClaimMenu by this tag.
    button->setTag(1);
    const Size s = button->getContentSize();
    Label* label = systemLabel(tr("Claim"), 40.f, Size(180.f, 150.f));
    label->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
    button->addCustomChild(label, 2);
    // The label has to be on the button by now, since its parent is what it is fitted to.
    fitLabelToParent(label);
    doScaleAnimation(button, 0.8f);
    m_pClaimMenu = Menu::create(button, nullptr);
    m_pClaimMenu->setPosition(Vec2::ZERO);
    addChild(m_pClaimMenu, 4);
}

CMenuItemImage* DailyBonusPopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

// A quarter second up, as long down, then as long at rest: one beat takes 0.75 s.
void DailyBonusPopUp::doScaleAnimation(Node* button, float scale) { pulse(button, scale, scale, 0.25f, 0.25f); }

void DailyBonusPopUp::stopButtonScaleAnimation(Node* button, float scale) { stopPulse(button, scale, scale, true); }

void DailyBonusPopUp::doCoinAddUpAnimation(const Vec2& from, int amount) {
    CoinAddUpStyle style;
    // Runs about 0.75 s after the press, once the coin has risen and faded.
    style.afterFade = [this]() { CloseBonusPopUp(); };
    coinAddUp(from, amount, style);
}

void DailyBonusPopUp::OnClaimedButtonPressed() {
    // Only an open claim pays, and only once.
    if (!m_bClaimOpen || m_bIsButtonPressed || m_pClaimMenu == nullptr || !m_pClaimMenu->isEnabled()) return;
    // Disabled before anything is paid, so a second tap stops at the guard above.
    m_pClaimMenu->setEnabled(false);
    me_bDailyBonusAvailable = false;
    Node* button = m_pClaimMenu->getChildByTag(1);
    stopButtonScaleAnimation(button, 0.8f);
    // The claim is marked as taken, its time stored and the ladder moved
    // to the next day before the coins, so that the wallet's commit carries
    // them all: a kill can neither pay the day twice (an old start time
    // opens the bonus again at the next launch) nor leave the ladder on
    // the day just paid.
    store()->setBoolForKey("DailyBonusAvailable", false);
    store()->setStringForKey("BONUS_START_TIME", Clock::ctimeText(Clock::now()));
    UpdateDailyBonusCycle();
    PlayerController::sharedController()->addCoins(m_iReward, COIN_REWARD_UNKNOWN, eGame_None);
    store()->flushNow();
    dispatch("UpdateCoins");
    bridge()->DailyBonusStarted(24);
    // The button's position already went through at(), and coinAddUp applies at() again, so the
    // popup's centre (384, 512) is added back first.
    doCoinAddUpAnimation(button->getPosition() + Vec2(384.f, 512.f), m_iReward);
    AchievementManager::getInstance()->OnAchievementUpdate("Coins", m_iReward);
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
}

// Ends a claim with the same result name as the close button, without going through answerPress.
void DailyBonusPopUp::CloseBonusPopUp() {
    m_ResultName = "Close";
    reportWithoutClosing(m_ResultName);
}

// Serves the close button. The claim button has tag 1 too, but its callback is
// OnClaimedButtonPressed.
void DailyBonusPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }
