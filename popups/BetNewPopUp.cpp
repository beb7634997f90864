/*
 * Lays out the stake rows from one table, each with a strip, an entry button, the win amount and a
 * pile of coins, and turns presses into named answers for the base class. The entry buttons join
 * the menu that already holds the cross, and a button's tag is all that its handler knows of the
 * row. Coin positions come from BetSelectionPopup::pilePoints except for pile 3, which has its own
 * points here. Both press handlers do nothing once an answer has been given.
 */
#include "popups/BetNewPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "popups/BetSelectionPopup.h"

using namespace engine;

namespace {
// One stake row: y is its centre line, tag identifies its button, pile is the kind of heap and
// coins the number pilePoints is asked for.
struct Row {
    float y;
    int tag, fee, win, pile, coins;
};
// The rows lie 136 apart and win is twice the fee in each. A new row needs its own tag, because
// the handler sees nothing else of it.
const Row kRows[] = {{748.5f, 1, 25, 50, 1, 3},     {612.5f, 2, 50, 100, 2, 3},   {476.5f, 3, 250, 500, 3, 5},
                     {340.5f, 4, 500, 1000, 4, 7},  {204.5f, 5, 1000, 2000, 5, 9}};
}  // namespace

BetNewPopUp::BetNewPopUp(const std::function<void()>& closeCallback) : FlowPopUp(closeCallback, "BetNewPopUp") {
    setName("BetNewPopUp");
    me_bIsPopUpCanRemove = true;
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_transition.mp3");
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");
    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f)) {
        body->setColor(Color3B(87, 100, 121));
        m_PopUpContentRect = body->getBoundingBox();
    }
    if (Sprite* top = addSprite("PopupbgTop.png", 384.f, 864.f)) top->setColor(Color3B(51, 67, 97));
    // These two languages get a smaller title font, 35 instead of 40.
    const bool narrow = me_Language == "TAMIL" || me_Language == "MALAYALAM";
    addText(tr("BetSelection"), narrow ? 35.f : 40.f, Size(0.f, 150.f), 384.f, 864.f)->setName("Title");
    // The menu has to exist before the rows are built, since addStakeButton appends its button to
    // it.
    m_pMenu = Menu::create(makeCloseButton(623.f, 864.f, [this](Ref* r) { OnButtonPressed(r); }), nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 2);
    for (const Row& r : kRows) {
        addStrip(Vec2(384.f, r.y), 8.59f, 1.75f);
        addStakeButton(r.y, r.tag, r.fee);
        Label* win = ttfLabel(std::to_string(r.win), 45.f);
        win->setName("WinAmount");
        // Anchored at its left edge, so the amounts line up at x 252 however many digits they
        // have.
        win->setAnchorPoint(Vec2(0.f, 0.5f));
        win->setPosition(at(252.f, r.y));
        addChild(win, 2);
        // Its third pile lays the coins on the four points, then the centre.
        std::vector<Vec2> points;
        // The centre comes last, so that coin is added after the four around it and lies over
        // them. Row 3 has its centre at (180.5, 476.5) and its first coin at x 158.5. The coins
        // column isn't read for this pile.
        if (r.pile == 3) {
            const Vec2 c(180.5f, r.y);
            points = {c + Vec2(-22.f, 0.f), c + Vec2(0.f, -22.f), c + Vec2(22.f, 0.f), c + Vec2(0.f, 22.f), c};
        } else {
            points = BetSelectionPopup::pilePoints(r.pile, Vec2(180.5f, r.y), r.coins);
        }
        for (const Vec2& p : points) {
            if (Sprite* coin = addSprite("Zandri.png", p.x, p.y, 2)) coin->setScale(0.57f);
        }
    }
}

// The children go while this object still exists, as the button handlers hold a pointer to it.
BetNewPopUp::~BetNewPopUp() { removeAllChildrenWithCleanup(true); }

// Needs m_pMenu. Without a button the method returns early, and the row keeps its strip, amount
// and coins.
void BetNewPopUp::addStakeButton(float y, int tag, int fee) {
    CMenuItemImage* button = CMenuItemImage::create("RedButton2_N.png", "RedButton2_P.png",
                                                    [this](Ref* s) { OnBuyButtonPressed(s); }, Vec2(0.f, -10.f));
    if (button == nullptr) return;
    button->setName("StakeButton");
    button->setPosition(at(543.f, y));
    button->setScale(0.8f);
    button->setTag(tag);
    const Size s = button->getContentSize();
    Label* caption = ttfLabel(tr("Entry") + "  +" + std::to_string(fee), 35.f);
    caption->setPosition(Vec2(0.5f * s.width, 0.5f * s.height + 5.f));
    button->addCustomChild(caption, 2);
    m_pMenu->addChild(button);
}

void BetNewPopUp::OnBuyButtonPressed(Ref* sender) {
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    const int tag = item != nullptr ? item->getTag() : 0;
    if (tag == 1) {
        answer("Close", true);
    } else if (tag >= 2 && tag <= 6) {
        // Stored and flushed before the answer, so code that the answer runs finds the value
        // already written.
        UserDefault::getInstance()->setIntegerForKey("WinsDecide", 4);
        UserDefault::getInstance()->flush();
        // The result's number is one below the tag: tag 3, the fee of 250, answers "Bet2".
        answer("Bet" + std::to_string(tag - 1), true);
    } else {
        reportWithoutClosing("None");
    }
}

// The cross arrives here. A sender that is no node counts as tag 0, which takes the last branch
// and gives no answer.
void BetNewPopUp::OnButtonPressed(Ref* sender) {
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    const int tag = item != nullptr ? item->getTag() : 0;
    if (tag == 1) {
        answer("Close", true);
    } else if (tag == 2) {
        answer("FreeZandri", true);
    } else {
        reportWithoutClosing("None");
    }
}

void BetNewPopUp::OnUpdateFrame(float /*dt*/) {
    if (!m_bRewardPending) return;
    m_bRewardPending = false;
    const std::pair<int, float> points[] = {{75, 757.f}, {240, 643.f}, {550, 529.f}, {1200, 415.f}, {2500, 301.f}};
    for (const auto& p : points) {
        if (p.first == m_iRewardAmount) doCoinAddUpAnimation(Vec2(543.f, p.second), p.first);
    }
}

void BetNewPopUp::doCoinAddUpAnimation(const Vec2& point, int amount) { coinAddUp(point, amount, CoinAddUpStyle()); }

// One round of three tints takes 0.375 seconds. The label keeps changing until the action is
// stopped, for which its tag can be used.
void BetNewPopUp::doAlertAnimation(Label* label) {
    Action* tint = RepeatForever::create(Sequence::create(TintTo::create(0.125f, 255, 127, 255),
                                                          TintTo::create(0.125f, 127, 255, 255),
                                                          TintTo::create(0.125f, 255, 255, 127), nullptr));
    tint->setTag(1);
    label->runAction(tint);
}
