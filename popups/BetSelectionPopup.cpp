/*
 * Shows one of two screens, chosen by the type given to the constructor. The stake picker stores
 * the chosen fee and win amount under keys and answers with the stake's name; the matching screen
 * reads the fee back from its key. There the frames move apart, a PlayerMatchLayer looks for an
 * opponent and calls back. A match takes the fee and starts a chain of timed animations that ends
 * in the answer "None"; no match, or too few coins, shows the cross and answers "Close" after
 * three seconds.
 */
#include "common/OpenMatch.h"
#include "popups/BetSelectionPopup.h"

#include <cmath>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/PlayerMatchLayer.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {

// The height of the header's band a title keeps to: the part of its
// picture between its rounded top and the shade along its foot.
constexpr float kHeaderBand = 77.f;

UserDefault* store() { return UserDefault::getInstance(); }

// Gives a blank sprite when the picture can't be loaded, so callers may use the result without a
// null check.
Sprite* spriteOf(const std::string& file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

// Turns fractions of the parent's content size into a point in the parent's own coordinates: (0.5,
// 0.5) in a 200 by 60 parent is (100, 30). The parent's scale isn't applied here, because it acts
// on the children anyway.
Vec2 inParent(Node* parent, float fx, float fy) {
    const Size s = parent->getContentSize();
    return Vec2(fx * s.width, fy * s.height);
}

}  // namespace

// Each row holds its height on the screen, button tag, fee, win amount, pile kind, coin count and
// answer. The win is twice the fee, the rows lie 114 apart, and the tags start at 2 because
// OnButtonPressed takes tag 1 as the cross. The number in the answer is the tag less one.
const BetStake BetSelectionPopup::kStakes[6] = {
    {716.f, 2, 50, 100, 1, 3, "Bet1"},       {602.f, 3, 250, 500, 2, 3, "Bet2"},
    {488.f, 4, 500, 1000, 3, 5, "Bet3"},     {374.f, 5, 1000, 2000, 3, 6, "Bet4"},
    {260.f, 6, 5000, 10000, 4, 7, "Bet5"},   {146.f, 7, 10000, 20000, 5, 9, "Bet6"},
};

// A type other than the two tested loads no screen, which leaves the popup without contents.
BetSelectionPopup::BetSelectionPopup(const std::function<void()>& closeCallback, int type)
    : FlowPopUp(closeCallback, "BetSelectionPopup"), m_iType(type) {
    setName("BetSelectionPopup");
    holdStarBurstPicture();
    me_bIsPopUpCanRemove = true;
    if (type == kStakePicker) loadBetSelectionPopUp();
    if (type == kMatching) loadPlayerMatchingPopUp();
}

// The match layer was made with new, so this class holds a reference besides the parent's: it is
// taken off the popup first and then released once. Its actions are stopped before that, so none
// of them runs on during the teardown.
BetSelectionPopup::~BetSelectionPopup() {
    if (m_pMatchLayer != nullptr) {
        m_pMatchLayer->stopAllActions();
        m_pMatchLayer->removeFromParentAndCleanup(true);
        m_pMatchLayer->release();
        m_pMatchLayer = nullptr;
    }
    removeAllChildrenWithCleanup(true);
}

CMenuItemImage* BetSelectionPopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

// The angle is in degrees, counted from the right and turning upwards: a radius of 22 at 90
// degrees gives the point 22 above the centre.
Vec2 BetSelectionPopup::getRotatedPosition(const Vec2& c, float r, float a) {
    const double rad = static_cast<double>(a) * 3.14159265358979323846 / 180.0;
    return Vec2(c.x + r * static_cast<float>(std::cos(rad)), c.y + r * static_cast<float>(std::sin(rad)));
}

// Gives the coin centres of a pile in drawing order, later coins lying over earlier ones of the
// same layer. An unknown kind gives an empty list and so no coins.
std::vector<Vec2> BetSelectionPopup::pilePoints(int kind, const Vec2& c, int n) {
    std::vector<Vec2> out;
    switch (kind) {
        case 1:
            // A row with steps of 15 that starts 15 left of the centre, so three coins are
            // centred: around 180.5 they stand at 165.5, 180.5 and 195.5.
            for (int k = 0; k < n; ++k) out.emplace_back(c.x - 15.f + 15.f * static_cast<float>(k), c.y);
            break;
        case 2: {
            // Three coins end up at offsets (-10, 7.5), (5, -12) and (13, 10.5) from the centre.
            Vec2 p(c.x - 10.f, c.y + 7.5f);
            for (int k = 0; k < n; ++k) {
                out.push_back(p);
                p = k == 0 ? p + Vec2(15.f, -19.5f) : p + Vec2(8.f, 22.5f);
            }
            break;
        }
        case 3:
            out.push_back(c);  // the top coin
            // The centre is listed again here, so this kind returns n + 1 points. The other n - 1
            // coins share the circle evenly: n = 5 gives steps of 90 degrees. With n = 1 the
            // division is never reached, since k = 0 takes the centre.
            for (int k = 0; k < n; ++k) {
                out.push_back(k == 0 ? c
                                     : getRotatedPosition(c, 22.f, 180.f - static_cast<float>(k) * 360.f /
                                                                              static_cast<float>(n - 1)));
            }
            break;
        case 4: {
            // The corners of a hexagon of radius 22: 19.0526 is 22 times the sine of 60 degrees
            // and 11 is half of 22. Coins beyond the sixth go to the centre, so seven coins make a
            // full ring with one on top.
            const float h = 19.0526f;
            const Vec2 ring[] = {{c.x, c.y + 22.f}, {c.x - h, c.y - 11.f}, {c.x + h, c.y - 11.f},
                                 {c.x + h, c.y + 11.f}, {c.x - h, c.y + 11.f}, {c.x, c.y - 22.f}};
            for (int k = 0; k < n; ++k) out.push_back(k < 6 ? ring[k] : c);
            break;
        }
        case 5: {
            // The four straight directions come first, then the diagonals, so the diagonal coins
            // overlap the others. A ninth coin goes to the centre.
            const float angles[] = {180.f, 270.f, 0.f, 90.f, 135.f, 225.f, 315.f, 45.f};
            for (int k = 0; k < n; ++k) out.push_back(k < 8 ? getRotatedPosition(c, 22.f, angles[k]) : c);
            break;
        }
        default: break;
    }
    return out;
}

// ---- the stake picker -------------------------------------------------------------------

void BetSelectionPopup::loadBetSelectionPopUp() {
    m_PopUpCentre = Vec2(384.f, 512.f);
    me_bIsPopUpCanRemove = true;
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_transition.mp3");
    addBody(Vec2(1.f, 1.165f), 928.f);
    const bool narrow = me_Language == "TAMIL" || me_Language == "MALAYALAM";
    Label* title = addText(tr("BetSelection"), narrow ? 35.f : 40.f, Size(0.f, 150.f), 384.f, 928.f);
    title->setName("Title");
    addWinsLabel(Vec2(384.f, 830.f));
    for (const BetStake& s : kStakes) addBetItemBg(Vec2(384.f, s.rowY), s.tag - 1);
    MenuItem* close = makeCloseButton(623.f, 928.f, [this](Ref* r) { OnButtonPressed(r); });
    // A title longer than the header between the close button and its
    // mirror (TAMIL's and MALAYALAM's) wraps there, its font stepping down
    // only as far as the header's band needs: it ran under the button and
    // past the popup's sides.
    const float room = 2.f * (close->getBoundingBox().getMinX() - 0.3f * title->getSystemFontSize() - title->getPositionX());
    // The room is measured from the title's centre to the cross less a gap of 0.3 of the font
    // size, then doubled for both sides: an edge at 600, a font of 40 and a title at 384 give 2 *
    // (600 - 12 - 384) = 408. A title that fits keeps its single line.
    if (room > 0.f && title->getContentSize().width > room) {
        title->setDimensions(room, kHeaderBand);
        title->setOverflow(Label::Overflow::SHRINK);
    }
    // Has to be created before the buttons, because addBuyButton appends each one to this menu.
    m_pStakeMenu = Menu::create(close, nullptr);
    m_pStakeMenu->setPosition(Vec2::ZERO);
    addChild(m_pStakeMenu, 2);
    for (const BetStake& s : kStakes) addBuyButton(Vec2(543.f, s.rowY), s.tag, s.entryFee);
    for (const BetStake& s : kStakes) addWinItemsCount(Vec2(280.f, s.rowY), s.winAmount);
    for (const BetStake& s : kStakes) addCoinsSprites(s.pile, Vec2(180.5f, s.rowY), s.coins);
}

// The notice depends on the current game. Games without a case get an empty label, so a child
// named "Notice" exists for each of them too.
void BetSelectionPopup::addWinsLabel(const Vec2& p) {
    std::string text;
    switch (me_iGame) {
        case 0: text = tr("BetNotify"); break;
        case 1: text = tr("WSBetNotify"); break;
        case 2: text = " "; break;
        case 4: text = tr("QZBetNotfy"); break;
        default: break;
    }
    addText(text, 25.f, Size(520.f, 150.f), p.x, p.y, 2)->setName("Notice");
}

void BetSelectionPopup::addBetItemBg(const Vec2& p, int /*row*/) { addStrip(p, 8.59f, 1.625f); }

void BetSelectionPopup::addBuyButton(const Vec2& p, int tag, int fee) {
    CMenuItemImage* button = getButtonMadeSmall([this](Ref* s) { OnBuyButtonPressed(s); });
    button->setName("StakeButton");
    button->setPosition(at(p.x, p.y));
    button->setScale(0.8f);
    // OnBuyButtonPressed finds the stake by this tag alone, so it must match a tag in kStakes.
    button->setTag(tag);
    const Size s = button->getContentSize();
    Label* entry = systemLabel(tr("Entry"), 25.f, Size(0.f, 150.f));
    entry->setPosition(Vec2(0.5f * s.width, 0.5f * s.height + 20.f));
    button->addCustomChild(entry, 2);
    Label* amount = ttfLabel(std::to_string(fee), 30.f);
    amount->setName("Fee");
    amount->setPosition(Vec2(0.6f * s.width, 0.5f * s.height - 15.f));
    button->addCustomChild(amount, 2);
    if (Sprite* coin = Sprite::create("ZandriWhite.png")) {
        coin->setScale(0.7f);
        coin->setName("FeeCoin");
        coin->setPosition(Vec2(s.width / 2.7f, 0.5f * s.height - 15.f));
        button->addCustomChild(coin, 2);
        // Five figures reach back to the coin.
        fitCaptionBesideIcon(amount, coin);
    }
    m_pStakeMenu->addChild(button);
}

void BetSelectionPopup::addWinItemsCount(const Vec2& p, int amount) {
    Label* win = systemLabel(tr("Win"), 25.f, Size(0.f, 150.f));
    win->setAnchorPoint(Vec2(0.f, 0.5f));
    win->setPosition(at(p.x + 20.f, p.y + 20.f));
    addChild(win, 2);
    Label* value = ttfLabel(std::to_string(amount), 35.f);
    value->setName("WinAmount");
    value->setPosition(at(p.x + 70.f, p.y - 20.f));
    addChild(value, 2);
    if (Sprite* coin = Sprite::create("ZandriWhite.png")) {
        coin->setScale(0.7f);
        coin->setName("WinCoin");
        coin->setPosition(at(p.x + 10.f, p.y - 20.f));
        addChild(coin, 2);
        // The popup has no width of its own to fit in: the prize only moves
        // right, where its row has room, when five figures reach the coin.
        const float clear = iconDrawnRight(coin) + kCaptionIconGap * value->getSystemFontSize();
        const float left = value->getPositionX() - 0.5f * value->getContentSize().width;
        // Moves the amount right by just the overlap, so its left edge lands on the limit: a limit
        // of 305 and a left edge at 298 move it by 7. Shorter amounts stay where they are.
        if (left < clear) value->setPositionX(value->getPositionX() + clear - left);
    }
}

void BetSelectionPopup::addCoinsSprites(int kind, const Vec2& c, int n) {
    const std::vector<Vec2> points = pilePoints(kind, c, n);
    for (std::size_t k = 0; k < points.size(); ++k) {
        Sprite* coin = Sprite::create("Zandri.png");
        if (coin == nullptr) continue;
        coin->setName("PileCoin");
        coin->setScale(0.57f);
        coin->setPosition(at(points[k].x, points[k].y));
        // For kind 3 the first point is the top coin and goes one layer higher. Otherwise the
        // coins around it, added later, would cover it.
        addChild(coin, kind == 3 && k == 0 ? 3 : 2);
    }
}

// Stores the stake but takes no coins; that happens in playerMatchDone. Tag 4, for example, stores
// a win of 1000 and a fee of 500 and answers "Bet3". A tag not in the table changes nothing.
void BetSelectionPopup::OnBuyButtonPressed(Ref* sender) {
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    if (item == nullptr) return;
    for (const BetStake& s : kStakes) {
        if (s.tag != item->getTag()) continue;
        store()->setIntegerForKey("WinsDecide", 4);
        store()->setIntegerForKey("WinAmount", s.winAmount);
        store()->setIntegerForKey("BetEntryFee", s.entryFee);
        // Flushed before the answer, as the matching screen reads its fee from this key.
        store()->flush();
        answer(s.result, true);
        return;
    }
}

// Serves the cross of both screens. Both amounts are set to 0 before the answer, so a stake chosen
// earlier doesn't outlive the cancelled bet.
void BetSelectionPopup::OnButtonPressed(Ref* sender) {
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    if (item == nullptr || item->getTag() != 1) return;
    store()->setIntegerForKey("WinAmount", 0);
    store()->setIntegerForKey("BetEntryFee", 0);
    store()->flush();
    answer("Close", true);
}

// ---- the matching screen -------------------------------------------------------------------

void BetSelectionPopup::loadPlayerMatchingPopUp() {
    m_PopUpCentre = Vec2(384.f, 512.f);
    // Read once and kept for the whole screen, so the check, the charge and the counting labels
    // work with the same fee. A missing key gives 0, which playerMatchDone treats as no match.
    m_iFee = store()->getIntegerForKey("BetEntryFee", 0);
    m_iWin = 2 * m_iFee;
    addBody(Vec2(1.f, 1.f), 864.f);
    addText(tr("Multiplayer"), 40.f, Size(0.f, 150.f), 384.f, 864.f)->setName("Title");
    AddDividerAndAnimation();

    // Fees of four digits or fewer keep the large font. From 5000 on the text shrinks from 35 to
    // 25 and moves by 5.
    const bool large = m_iFee > 4999;
    const float labelSize = large ? 25.f : 35.f;
    const float shift = large ? 5.f : 0.f;
    m_pPot = spriteOf("Coin_Field.png");
    m_pPot->setName("Pot");
    m_pPot->setPosition(at(384.f, 474.f));
    addChild(m_pPot);
    m_pPotCoin = spriteOf("Zandri.png");
    m_pPotCoin->setPosition(inParent(m_pPot, 0.5f, 0.5f) + Vec2(shift, -shift));
    m_pPotCoin->setScale(0.f);
    // The coin grows from nothing while it makes three full turns, 1080 degrees in half a second.
    m_pPotCoin->runAction(Spawn::create(ScaleTo::create(0.5f, 0.7f), RotateBy::create(0.5f, 1080.f), nullptr));
    m_pPot->addChild(m_pPotCoin, 3);
    m_pPotLabel = systemLabel("00", labelSize, Size(0.f, 150.f));
    m_pPotLabel->setName("PotAmount");
    m_pPotLabel->setPosition(inParent(m_pPot, 0.3f, 0.5f) + Vec2(shift, 0.f));
    // Stays transparent until fadeInAnimation; the same holds for the boxes, fees and names below.
    m_pPotLabel->setOpacity(0);
    m_pPot->addChild(m_pPotLabel, 1);

    m_pPlayerFrame = spriteOf("Circle_stroke.png");
    m_pPlayerFrame->setName("PlayerFrame");
    // Both frames start on the divider at size 0, and MoveOutPhotoFrames then sends one up and the
    // other down.
    m_pPlayerFrame->setPosition(at(384.f, 474.f));
    m_pPlayerFrame->setScale(0.f);
    addChild(m_pPlayerFrame);
    m_pOpponentFrame = spriteOf("Circle_stroke.png");
    m_pOpponentFrame->setName("OpponentFrame");
    m_pOpponentFrame->setPosition(at(384.f, 474.f));
    m_pOpponentFrame->setScale(0.f);
    addChild(m_pOpponentFrame);
    const std::string stored = store()->getStringForKey("playerAvatarName", "Avatar1.png");
    const std::string picture = avatarPicture(stored);
    // A different name coming back means that the stored picture wasn't used. The stored name is
    // counted as a debug event, and the screen goes on with the replacement.
    if (picture != stored) {
        StatsController::sharedController()->count("debug", 1, "player_frame_issue", stored,
                                                    "sprite is null in BetSelectionPopup", "", "", false);
    }
    m_pPlayerAvatar = Sprite::create(picture);
    if (m_pPlayerAvatar != nullptr) {
        m_pPlayerAvatar->setName("PlayerAvatar");
        m_pPlayerAvatar->setPosition(inParent(m_pPlayerFrame, 0.5f, 0.5f));
        m_pPlayerFrame->addChild(m_pPlayerAvatar);
    }
    m_pPlaceholderAvatar = spriteOf("Avatar11.png");
    m_pPlaceholderAvatar->setPosition(inParent(m_pOpponentFrame, 0.5f, 0.5f));
    m_pOpponentFrame->addChild(m_pPlaceholderAvatar);

    // Builds a fee box for either player and hands its three sprites and labels back through the
    // references, since later steps fade them in and change their text. Fee and coin are children
    // of the box, so they take on its scale of 0.6.
    auto box = [&](float x, float y, Sprite*& boxOut, Label*& feeOut, Sprite*& coinOut, const char* name) {
        boxOut = spriteOf("Coin_Field.png");
        boxOut->setName(name);
        boxOut->setPosition(at(x, y));
        boxOut->setScale(0.6f);
        boxOut->setOpacity(0);
        addChild(boxOut, 2);
        feeOut = systemLabel(std::to_string(m_iFee), labelSize, Size(0.f, 150.f));
        feeOut->setPosition(inParent(boxOut, 0.3f, 0.5f) + Vec2(shift, 0.f));
        feeOut->setOpacity(0);
        boxOut->addChild(feeOut, 1);
        coinOut = spriteOf("Zandri.png");
        coinOut->setScale(large ? 0.5f : 0.75f);
        coinOut->setPosition(inParent(boxOut, 0.75f, 0.5f) + Vec2(shift, -shift));
        coinOut->setOpacity(0);
        boxOut->addChild(coinOut);
    };
    box(444.f, 660.f, m_pPlayerBox, m_pPlayerFeeLabel, m_pPlayerBoxCoin, "PlayerBox");
    m_pPlayerFeeLabel->setName("PlayerFee");
    m_pPlayerNameLabel = addText(me_ProfileName, 35.f, Size(0.f, 150.f), 444.f, 720.f);
    m_pPlayerNameLabel->setName("PlayerName");
    m_pPlayerNameLabel->setOpacity(0);
    box(313.f, 258.f, m_pOpponentBox, m_pOpponentFeeLabel, m_pOpponentBoxCoin, "OpponentBox");
    m_pOpponentFeeLabel->setName("OpponentFee");
    m_pOpponentNameLabel = addText("", 35.f, Size(0.f, 150.f), 313.f, 318.f);
    m_pOpponentNameLabel->setName("OpponentName");
    m_pOpponentNameLabel->setOpacity(0);

    MenuItem* close = makeCloseButton(623.f, 864.f, [this](Ref* r) { OnButtonPressed(r); });
    // Stays hidden during the search and after a match; closeWithoutMatch makes it visible.
    close->setVisible(false);
    m_pMatchingClose = close;
    Menu* menu = Menu::create(close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);

    MoveOutPhotoFrames(m_pPlayerFrame, Vec2(384.f, 650.f), false);
    MoveOutPhotoFrames(m_pOpponentFrame, Vec2(384.f, 258.f), true);
}

void BetSelectionPopup::AddDividerAndAnimation() {
    if (Sprite* divider = addSprite("Screen_Divider.png", 384.f, 474.f)) {
        divider->setScale(0.f);
        divider->runAction(ScaleTo::create(0.5f, 1.f));
    }
}

// Grows the frame and moves it to its place in half a second. Only the opponent's frame goes on to
// start the search, so a single match layer is created, and not before that frame has arrived.
void BetSelectionPopup::MoveOutPhotoFrames(Sprite* frame, const Vec2& target, bool opponent) {
    auto grow = Spawn::create(ScaleTo::create(0.5f, 1.f), MoveTo::create(0.5f, at(target.x, target.y)), nullptr);
    if (!opponent) {
        frame->runAction(grow);
        return;
    }
    frame->runAction(Sequence::create(grow, CallFunc::create([this]() { AddOpponentMatchLayer(); }), nullptr));
}

void BetSelectionPopup::AddOpponentMatchLayer() {
    // Made transparent rather than removed, so the pointer to it stays valid.
    m_pPlaceholderAvatar->setOpacity(0);
    // The reference from new is kept until the destructor releases it. The layer reports back
    // through one of two callbacks, for a match or for no opponent.
    m_pMatchLayer = new PlayerMatchLayer([this]() { playerMatchDone(); }, [this]() { playerNotAvailable(); });
    m_pMatchLayer->setPosition(Vec2(-380.f, -800.f));
    addChild(m_pMatchLayer, 1);
}

void BetSelectionPopup::playerMatchDone() {
    if (hasAnswered()) return;
    // The fee is checked and taken in one step, at the match: a player who
    // can no longer pay it gets no match and pays nothing.
    PlayerController* wallet = PlayerController::sharedController();
    // With 900 coins a stake of 1000 ends here without a charge; with 1200 the match goes on and
    // leaves 200. A fee of 0 never counts as a match.
    if (m_iFee <= 0 || wallet->getCoinCount() < m_iFee) {
        closeWithoutMatch();
        return;
    }
    m_bMatched = true;
    // The open match goes into the stake's commit: a kill from here on is
    // settled at the next launch.
    open_match::charged(static_cast<eGame>(me_iGame), m_iFee);
    wallet->addCoins(-m_iFee, COIN_USED_FOR_MULTIPLAYER_ENTRY, static_cast<eGame>(me_iGame));
    me_iMatchStake = m_iFee;
    // Sent after the coins are taken, so listeners that read the balance find the new one.
    dispatch("UpdateCoins");
    moveFramesToActualPosition();
}

// The frames part by 112.5 to each side, and the match layer slides along in the same 0.8 seconds.
// The delay before fadeInAnimation has the same length, so a change to one duration needs the
// others changed too.
void BetSelectionPopup::moveFramesToActualPosition() {
    m_pPotCoin->runAction(EaseIn::create(MoveTo::create(0.05f, inParent(m_pPot, 0.78f, 0.5f)), 0.3f));
    m_pOpponentFrame->runAction(MoveTo::create(0.8f, at(496.5f, 258.f)));
    m_pPlayerFrame->runAction(MoveTo::create(0.8f, at(271.5f, 650.f)));
    MoveLayer();
    runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this]() { fadeInAnimation(); }), nullptr));
}

void BetSelectionPopup::MoveLayer() {
    if (m_pMatchLayer != nullptr) m_pMatchLayer->runAction(MoveTo::create(0.8f, Vec2(-270.f, -800.f)));
}

void BetSelectionPopup::fadeInAnimation() {
    // The label was created empty; the name is read now, after the match has been reported.
    m_pOpponentNameLabel->setString(store()->getStringForKey("OpponentName", ""));
    for (Node* n : std::initializer_list<Node*>{m_pOpponentBoxCoin, m_pPlayerBoxCoin, m_pPlayerFeeLabel,
                                                m_pOpponentFeeLabel, m_pPlayerBox, m_pOpponentBox,
                                                m_pOpponentNameLabel, m_pPlayerNameLabel}) {
        n->runAction(FadeIn::create(1.f));
    }
    // This sequence times the end of the screen. The last coin fades in for 0.76 seconds and flies
    // for 0.5, so the 2 second wait leaves time for all of them to land before the answer.
    m_pPotLabel->runAction(Sequence::create(FadeIn::create(1.f), CallFunc::create([this]() { coinAddingAnimations(); }),
                                            DelayTime::create(2.f),
                                            CallFunc::create([this]() { playerMatchDoneNavigateToGamePlay(); }),
                                            nullptr));
}

// Sends 20 coins from each box to the pot. Both counters are reset first, because removeSprite
// changes them with each coin that lands.
void BetSelectionPopup::coinAddingAnimations() {
    const Vec2 E = m_pPot->getPosition() + Vec2(20.f, 0.f);
    const Vec2 O = m_pOpponentBox->getPosition() + Vec2(20.f, 0.f);
    const Vec2 P = m_pPlayerBox->getPosition() + Vec2(20.f, 0.f);
    m_fRemainingFee = static_cast<float>(m_iFee);
    m_fPotTotal = 0.f;
    for (const auto& side : {std::make_pair(O, -150.f), std::make_pair(P, 150.f)}) {
        const Vec2 from = side.first;
        for (int i = 0; i < 20; ++i) {
            Sprite* coin = spriteOf("Zandri.png");
            coin->setName("FlyingCoin");
            coin->setOpacity(0);
            coin->setScale(0.5f);
            coin->setPosition(from);
            addChild(coin);
            BezierConfig curve;
            curve.endPosition = E;
            curve.controlPoint_1 = from;
            // The middle of the path is pushed sideways by 150, left for the opponent's coins and
            // right for the player's, so the two streams curve apart.
            curve.controlPoint_2 = Vec2((from.x + E.x) / 2.f + side.second, (from.y + E.y) / 2.f);
            // The growing fade time also spaces the coins out: coin 0 leaves at once, coin 10
            // after 0.4 seconds.
            coin->runAction(Sequence::create(FadeIn::create(static_cast<float>(i) * 0.04f),
                                             BezierTo::create(0.5f, curve),
                                             CallFunc::create([this, coin]() { removeSprite(coin); }), nullptr));
        }
    }
}

void BetSelectionPopup::removeSprite(Node* coin) {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/starcollect.mp3");
    // The pot counts the stake of this match, not what the keys hold now.
    const float fee = static_cast<float>(m_iFee);
    const float win = static_cast<float>(m_iWin);
    // Each landing takes a twentieth off both fee labels, which show the same number. All 40 coins
    // come through here, so the fee is used up after 20 landings and the test keeps it from going
    // below 0.
    if (m_fRemainingFee > 0.f) {
        m_fRemainingFee -= fee / 20.f;
        const std::string left = std::to_string(static_cast<int>(m_fRemainingFee));
        m_pPlayerFeeLabel->setString(left);
        m_pOpponentFeeLabel->setString(left);
    }
    // The pot gains a fortieth of the win per coin: for a fee of 500 that is 25 each, or 1000
    // after 40 coins. The sum is kept as a float and cut to a whole number just for display, so a
    // step of 2.5 loses nothing.
    m_fPotTotal += win / 40.f;
    m_pPotLabel->setString(std::to_string(static_cast<int>(m_fPotTotal)));
    doParticleEffect(m_pPotCoin->getPosition() + Vec2(5.f, 0.f));
    // Has to stay the last step, since the coin may be destroyed by it.
    coin->removeFromParentAndCleanup(true);
}

// The burst becomes a child of the pot, so the point must be in the pot's coordinates, as the pot
// coin's position is.
void BetSelectionPopup::doParticleEffect(const Vec2& point) { starBurst(m_pPot, point, StarBurst::small(), 1); }

void BetSelectionPopup::playerNotAvailable() {
    if (hasAnswered()) return;
    closeWithoutMatch();
}

// Ends the search with no charge and clears the stored fee. The player can leave at once with the
// cross or wait three seconds for the same "Close" answer.
void BetSelectionPopup::closeWithoutMatch() {
    m_bMatched = false;
    store()->setIntegerForKey("BetEntryFee", 0);
    store()->flush();
    m_pMatchingClose->setVisible(true);
    m_pMatchingClose->runAction(Sequence::create(
        DelayTime::create(3.f), CallFunc::create([this]() { playerMatchnotDoneNavigateMenu(); }), nullptr));
}

void BetSelectionPopup::playerMatchDoneNavigateToGamePlay() { answer("None"); }

void BetSelectionPopup::playerMatchnotDoneNavigateMenu() { answer("Close"); }
