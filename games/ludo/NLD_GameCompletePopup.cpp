/*
 * Builds the end-of-game popup hidden and then drives it through a short life: create() fills the
 * fields and runs init(), show() records the winner, pays a won match and slides the panel in, and
 * the first button pressed slides it out again. Positions are fractions of m_body measured from
 * the origin of m_content, so negative x is the left half and negative y the lower half. m_winner
 * decides the label's place, the payout and the field the coins fly to.
 */
#include "games/ludo/NLD_GameCompletePopup.h"

#include <algorithm>
#include <cmath>

#include "base/Globals.h"
#include "common/OpenMatch.h"
#include "backend/PlayerController.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Scale9Sprite.h"
#include "games/ludo/NLD_MenuScene.h"
#include "games/ludo/NLD_Sound.h"
#include "games/shared_board/BoardGameNames.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/FlowPopUp.h"

namespace ludo {

using engine::Color3B;
using engine::Size;
using engine::Vec2;

namespace {
using games::tr;
using games::store;
using games::bridge;
// Two seats: blue, then green.
const Color3B kSeatTint[2] = {Color3B(14, 48, 128), Color3B(33, 154, 65)};
constexpr float kWinnerSize = 40.f;
// The room kept between a name or the winner's label and what stands beside
// it in the middle (the pot, "VS").
constexpr float kNameGap = 8.f;
// The popup body's frame, inside which texts keep.
constexpr float kBodyRim = 20.f;
// Also bounds the winner's label: with a body 946 high the header ends at 473 - 72 = 401, the
// highest a label over the top row may reach.
constexpr float kHeaderHeight = 72.f;
}  // namespace

// The seat is filled through a writable pointer and becomes read-only on return, since the result
// points to const. The name goes through boundedPlayerName() first, so the popup's labels get the
// bounded form.
std::shared_ptr<const PlayerInfo> makeSeat(int playerIndex, const std::string& name, BoardZone zone,
                                           PlayerType type, AiType aiType) {
    auto seat = std::make_shared<PlayerInfo>();
    seat->playerIndex = playerIndex;
    seat->name = boundedPlayerName(name);
    seat->zone = zone;
    seat->playerType = type;
    seat->aiType = aiType;
    return seat;
}

// init() reads m_seats and m_match while it builds the panel, so both are set before it runs. On
// success the popup is autoreleased and needs a parent to keep it alive; when init() fails it is
// deleted and null comes back.
NLD_GameCompletePopup* NLD_GameCompletePopup::create(const SeatList& seats, std::function<void()> onReplay,
                                                     bool match) {
    auto* popup = new NLD_GameCompletePopup();
    popup->m_seats = seats;
    popup->m_onReplay = std::move(onReplay);
    popup->m_match = match;
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

// Leaves the panel invisible, because the winner arrives with show(). The z-orders put the texts
// (1) over the body, the winner's label (2) over the seats, and the buttons (4) under the flying
// coins (5).
bool NLD_GameCompletePopup::init() {
    if (!initPopup()) {
        return false;
    }
    setName("NLD_GameCompletePopup");
    m_body = Size(583.f, 946.f);
    const float W = m_body.width, H = m_body.height;
    auto* body = engine::ui::Scale9Sprite::create("Popupbg.png");
    body->setCapInsets(engine::Rect(200.f, 200.f, 240.f, 400.f));
    body->setPreferredSize(m_body);
    body->setColor(me_colorPopup);
    m_content->addChild(body);
    const bool smallTip = me_Language == "TAMIL" || me_Language == "MALAYALAM";
    addGameTip(0.43f, -0.15f, smallTip ? 25.f : 28.f);
    auto* header = engine::ui::Scale9Sprite::create("PopupbgTop.png");
    header->setCapInsets(engine::Rect(200.f, 35.f, 240.f, 40.f));
    header->setPreferredSize(Size(583.f, kHeaderHeight));
    header->setColor(me_colorPopupTop);
    // Anchored by its top edge at 0.5 * H, so the header hangs from the body's upper border.
    header->setAnchorPoint(Vec2(0.5f, 1.f));
    header->setPosition(Vec2(0.f, 0.5f * H));
    m_content->addChild(header);
    auto* title = text(tr("Completed"), 45.f);
    title->enableBold();
    title->setAnchorPoint(Vec2(0.5f, 1.f));
    title->setPosition(Vec2(0.f, 0.49f * H));
    m_content->addChild(title, 1);
    // Must come before addSeats(): the names look at m_middleField, and while it is null they are
    // neither fitted nor moved.
    if (m_match) {
        addExtraItemsForMultiPlayer();
    }
    addSeats();
    auto* versus = text("VS", 35.f);
    versus->setPosition(Vec2(0.f, 0.25f * H));
    m_content->addChild(versus, 1);
    m_versus = versus;
    // Over one seat; show() fits it to the room there.
    m_winnerLabel = text(tr("Winner"), kWinnerSize);
    m_winnerLabel->setName("LudoWinnerLabel");
    m_winnerLabel->enableBold();
    m_winnerLabel->setPosition(Vec2(-0.25f * W, 0.37f * H));
    m_content->addChild(m_winnerLabel, 2);

    CMenuItemImage* home = getButtonMadeSmall([this](engine::Ref*) { homeButtonPressed(); });
    addButtonFace(home, "HomeIcon_Big.png", tr("Home"));
    home->setName("LudoHome");
    home->setPosition(Vec2(-130.f, -0.43f * H));
    CMenuItemImage* again = getButtonMadeSmall([this](engine::Ref*) { restartButtonPressed(); });
    addButtonFace(again, "Repeat.png", tr("PlayAgain"));
    again->setName("LudoPlayAgain");
    again->setPosition(Vec2(130.f, -0.43f * H));
    m_home = home;
    m_again = again;
    auto* menu = engine::Menu::create(home, again);
    menu->setPosition(Vec2(0.f, 0.f));
    m_content->addChild(menu, 4);
    // Arms the ad check in restartButtonPressed(), which clears the flag when it takes that path.
    me_bShowAds = true;
    setVisible(false);
    return true;
}

// Pushes one picture and one name per drawn seat, in seat order, since placeWinnerLabel() finds
// the winner's picture by seat number. A match shows avatars, up to two seats get one row of
// circles, and more get a grid of two by two.
void NLD_GameCompletePopup::addSeats() {
    const float W = m_body.width, H = m_body.height;
    const size_t n = m_seats.size();
    m_seatPictures.clear();
    m_seatNames.clear();
    auto name = [this, W](size_t i, float size, const Vec2& at) {
        auto* label = text(m_seats[i]->name, size);
        label->setPosition(at);
        m_content->addChild(label, 1);
        m_seatNames.push_back(label);
        // In a match the pot stands between the two names, as low as they
        // are: a name keeps to its side of it, standing out towards the
        // popup's edge as far as it must, and a name longer than that room
        // shows its given name.
        if (m_middleField != nullptr) {
            // The inner bound is half the pot's drawn width plus the gap, the outer one the body's
            // rim. With a pot 200 wide they are 108 and 291.5 - 20 = 271.5, which leaves a name
            // 163.5.
            const float potEdge =
                0.5f * m_middleField->getContentSize().width * std::fabs(m_middleField->getScaleX()) + kNameGap;
            const float edge = 0.5f * W - kBodyRim;
            fitPersonName(label, edge - potEdge);
            const float half = label->getInkHalfWidth();
            const float inner = std::fabs(at.x) - half;
            const float outer = std::fabs(at.x) + half;
            float shift = 0.f;
            // Once the name fits the room, at most one of its ends can stick out. With bounds 108
            // and 271.5, a name centred at 145.75 with a half width of 60 reaches in to 85.75, so
            // it moves 22.25 outwards and ends at 228.
            if (inner < potEdge) shift = potEdge - inner;
            else if (outer > edge) shift = edge - outer;
            // A positive shift leads away from the middle on both sides, hence the change of sign
            // for the left name.
            label->setPositionX(at.x + (at.x < 0.f ? -shift : shift));
        }
    };
    // A match draws two seats even if the list holds more; with fewer than two it falls through to
    // the plain circles.
    if (m_match && n >= 2) {
        const std::string pictures[2] = {
            FlowPopUp::avatarPicture(store()->getStringForKey("playerAvatarName", "Avatar1.png")),
            // The matching screen stores the number as an integer.
            FlowPopUp::avatarPicture(store()->getIntegerForKey("OpponentAvatarNumber", 1))};
        for (int i = 0; i < 2; ++i) {
            const Vec2 at((i == 0 ? -0.25f : 0.25f) * W, 0.25f * H);
            auto* frame = engine::Sprite::create("Circle_stroke.png");
            frame->setScale(0.8f);
            frame->setPosition(at);
            auto* avatar = engine::Sprite::create(pictures[i]);
            // The avatar is a child of the frame, so it is centred in the frame's unscaled size
            // and shares its scale of 0.8.
            avatar->setPosition(Vec2(frame->getContentSize().width / 2.f, frame->getContentSize().height / 2.f));
            frame->addChild(avatar);
            m_content->addChild(frame, 1);
            m_seatPictures.push_back(frame);
            name(static_cast<size_t>(i), 30.f, Vec2(at.x, 0.15f * H));
        }
        return;
    }
    // An empty list ends here too, with nothing drawn; the winner's label then finds no picture
    // and keeps its default place.
    if (n <= 2) {
        for (size_t i = 0; i < n; ++i) {
            const float x = (i == 0 ? -0.25f : 0.25f) * W;
            auto* circle = engine::Sprite::create("YardCircle.png");
            circle->setScale(2.3f);
            circle->setColor(kSeatTint[i == 0 ? 0 : 1]);
            circle->setPosition(Vec2(x, 0.25f * H));
            m_content->addChild(circle, 1);
            m_seatPictures.push_back(circle);
            name(i, 30.f, Vec2(x, 0.15f * H));
        }
        return;
    }
    // Three or four seats: blue, red, green, yellow in seat order.
    const Color3B tints[4] = {Color3B(14, 48, 128), Color3B(255, 0, 0), Color3B(33, 154, 65), Color3B(255, 255, 0)};
    // Seats fill the grid row by row: 0 and 1 on top, 2 and 3 below. A fifth would have no tint
    // and no place, so the loop stops at four.
    for (size_t i = 0; i < n && i < 4; ++i) {
        const float x = (i % 2 == 0 ? -0.25f : 0.25f) * W;
        const bool top = i < 2;
        auto* circle = engine::Sprite::create("YardCircle.png");
        circle->setScale(1.5f);
        circle->setColor(tints[i]);
        circle->setPosition(Vec2(x, (top ? 0.33f : 0.15f) * H));
        m_content->addChild(circle, 1);
        m_seatPictures.push_back(circle);
        name(i, 20.f, Vec2(x, (top ? 0.26f : 0.09f) * H));
    }
}

// Builds the middle field with the whole prize and a field at 0 under each name, for celebrate()
// to animate. WinAmount is read from the store here and again when paying and counting, so it has
// to keep its value until the coins have landed.
void NLD_GameCompletePopup::addExtraItemsForMultiPlayer() {
    const float W = m_body.width, H = m_body.height;
    const int win = store()->getIntegerForKey("WinAmount", 0);
    // Amounts from 5000 upwards get smaller digits and a smaller coin; 4999 still has size 30.
    const bool big = win > 4999;
    m_sunrays = engine::Sprite::create("sunrays.png");
    // Scale zero keeps the rays unseen until celebrate() grows them.
    m_sunrays->setScale(0.f);
    m_content->addChild(m_sunrays, 0);
    auto field = [this](const Vec2& at, float scale) {
        auto* f = engine::Sprite::create("Coin_Field.png");
        f->setPosition(at);
        f->setScale(scale);
        m_content->addChild(f, 1);
        return f;
    };
    m_middleField = field(Vec2(0.f, 0.18f * H), 1.f);
    // Children are placed in the picture's unscaled size. The side fields use the same picture, so
    // this size serves them as well, although they are drawn at 0.8.
    const Size fs = m_middleField->getContentSize();
    auto* coin = engine::Sprite::create("Zandri.png");
    coin->setScale((big ? 0.45f : 0.5f) * me_fScaleY);
    coin->setPosition(Vec2(0.8f * fs.width + (big ? 5.f : 0.f), 0.35f * fs.height));
    m_middleField->addChild(coin, 3);
    auto* caption = text(tr("Win"), 25.f, Size(0.f, 150.f));
    caption->setPosition(Vec2(0.5f * fs.width, 0.7f * fs.height));
    m_middleField->addChild(caption, 1);
    m_middleAmount = text(std::to_string(win), big ? 25.f : 30.f);
    m_middleAmount->setPosition(Vec2(0.4f * fs.width + (big ? 5.f : 0.f), 0.35f * fs.height));
    m_middleField->addChild(m_middleAmount, 1);
    // The field is low: a caption whose script has marks below its letters
    // (TAMIL's "வெற்றி") would reach into the amount under it.
    keepInkAbove(caption, m_middleAmount);
    m_playerField = field(Vec2(-0.25f * W, 0.1f * H), 0.8f);
    m_opponentField = field(Vec2(0.25f * W, 0.1f * H), 0.8f);
    for (engine::Sprite* side : {m_playerField, m_opponentField}) {
        auto* c = engine::Sprite::create("Zandri.png");
        c->setScale(0.5f);
        c->setPosition(Vec2(0.8f * fs.width + (big ? 5.f : 0.f), 0.5f * fs.height));
        side->addChild(c, 3);
        auto* amount = text("0", big ? 25.f : 30.f);
        amount->setPosition(Vec2(0.4f * fs.width - (big ? 5.f : 0.f), 0.5f * fs.height));
        side->addChild(amount, 1);
        (side == m_playerField ? m_playerAmount : m_opponentAmount) = amount;
    }
}

// Takes the winner as an index into the seats; in a match seat 0 is the one that gets paid. A
// second call returns at once, so the payout cannot run twice. The label is placed before the
// slide begins, and the coins start from the slide's callback.
void NLD_GameCompletePopup::show(int winner) {
    if (m_shown) {
        return;
    }
    m_shown = true;
    PlayerController::sharedController()->sendPopupCounter(true, "summary_popup", "", true);
    m_winner = winner;
    playTransition();
    setVisible(true);
    setNativeAdsVisible(true);
    if (m_match) {
        // The match has its result: settled in one commit with a win's
        // payout, and a loss's at once, so the next launch finds no open
        // match to record as lost again.
        PlayerController::OneCommit commit;
        // The commit object lives to the end of this block, so both the settling and the payout
        // have to stay inside it.
        open_match::settled();
        // The match prize, under its own reason in the wallet's records.
        if (winner == 0)
            PlayerController::sharedController()->addCoins(store()->getIntegerForKey("WinAmount", 0),
                                                           COIN_REWARD_MULTIPLAYER_GAME_COMPLETE, eGame_Ludo);
    }
    placeWinnerLabel();
    slideIn([this]() {
        if (m_match) celebrate();
    });
}

// Finds the free strip over the winner's picture, shrinks the label first to the width and then to
// the height, and centres it there. The seats, their names and "VS" must already be in their final
// places.
void NLD_GameCompletePopup::placeWinnerLabel() {
    const float W = m_body.width, H = m_body.height;
    // The sign of m_winner is tested before this value is used, as -1 would turn into a huge
    // index.
    const size_t seat = static_cast<size_t>(m_winner);
    if (m_winner < 0 || seat >= m_seatPictures.size()) {
        // A winner with no seat drawn: the label keeps to the first seat's column.
        m_winnerLabel->setPosition(Vec2(-0.25f * W, 0.37f * H));
        return;
    }
    const engine::Node* picture = m_seatPictures[seat];
    const Vec2 at = picture->getPosition();
    const float pictureTop = at.y + 0.5f * picture->getContentSize().height * std::fabs(picture->getScaleY());
    // Above a seat of the top row is the header; above one of the bottom
    // row, the name of the seat over it. Four seats leave a short room
    // there, in which a 40-point word of the taller scripts (Punjabi's
    // vowel signs above and below) would touch the circle or that name.
    float ceiling = 0.5f * H - kHeaderHeight;
    // Looks for names in the same column that stand above the picture. For the third of four seats
    // that is the first seat's name at 0.26 * 946 = 246; if it is 30 high, the ceiling drops from
    // 401 to 231.
    for (const engine::Label* name : m_seatNames) {
        if (std::fabs(name->getPositionX() - at.x) > 1.f || name->getPositionY() <= pictureTop) continue;
        ceiling = std::min(ceiling, name->getPositionY() - 0.5f * name->getContentSize().height);
    }
    const float room = ceiling - pictureTop;
    m_winnerLabel->setSystemFontSize(kWinnerSize);
    // Over a seat of the lower row the label stands level with "VS" in the
    // middle: a long word keeps to its side of it.
    float width = 0.45f * W;
    const float middle = 0.5f * (ceiling + pictureTop);
    // The strip and "VS" overlap in height when their centres are closer than half the sum of
    // their heights.
    if (m_versus != nullptr && std::fabs(middle - m_versus->getPositionY()) <
                                   0.5f * (room + m_versus->getContentSize().height)) {
        const float versusEdge = 0.5f * m_versus->getContentSize().width;
        // The label is centred on the picture, so the room on its inner side counts twice: with x
        // at 145.75 and a "VS" 50 wide, 2 * (145.75 - 25 - 8) = 225.5 replaces the 262.35 from
        // above.
        width = std::min(width, 2.f * (std::fabs(at.x) - versusEdge - kNameGap));
    }
    fitLabelToWidth(m_winnerLabel, width);
    float size = m_winnerLabel->getSystemFontSize();
    // Goes down a point at a time, measuring the label again at each size. The limit of 1 ends the
    // loop even where the room is zero or negative.
    while (size > 1.f && m_winnerLabel->getContentSize().height > room) {
        size -= 1.f;
        m_winnerLabel->setSystemFontSize(size);
    }
    m_winnerLabel->setPosition(Vec2(at.x, middle));
}

// Needs the sunrays and coin fields, which exist in a match only; show() checks that. Any winner
// other than seat 0 counts as the opponent on the right.
void NLD_GameCompletePopup::celebrate() {
    const float W = m_body.width, H = m_body.height;
    m_sunrays->setPosition(Vec2((m_winner == 0 ? -0.25f : 0.25f) * W, 0.25f * H));
    m_sunrays->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.45f, 0.35f), 0.3f));
    m_sunrays->runAction(engine::RepeatForever::create(engine::RotateBy::create(12.f, 360.f)));
    coinAddingAnimations(m_winner == 0);
}

// Sends twenty coins along one curve to the winner's field, each ending in removeSprite(), which
// moves the numbers. m_counted and m_remaining are reset first because those callbacks work on
// them.
void NLD_GameCompletePopup::coinAddingAnimations(bool toPlayer) {
    engine::Sprite* target = toPlayer ? m_playerField : m_opponentField;
    const Vec2 start(m_middleField->getPosition().x + 35.f, m_middleField->getPosition().y - 10.f);
    const Vec2 end(target->getPosition().x + 20.f, target->getPosition().y);
    engine::BezierConfig bezier;
    bezier.controlPoint_1 = start;
    // This point lies 100 units below the middle of the straight line, so the coins swing
    // downwards on their way.
    bezier.controlPoint_2 = Vec2((start.x + end.x) / 2.f, (start.y + end.y) / 2.f - 100.f);
    bezier.endPosition = end;
    m_counted = 0.f;
    m_remaining = static_cast<float>(store()->getIntegerForKey("WinAmount", 0));
    for (int i = 0; i < 20; ++i) {
        auto* coin = engine::Sprite::create("Zandri.png");
        coin->setName("LudoFlyingCoin");
        coin->setPosition(start);
        coin->setOpacity(0);
        coin->setScale(0.5f);
        m_content->addChild(coin, 5);
        // The fade doubles as the start delay: coin 0 leaves at once, coin 19 after 0.76 seconds,
        // and with 0.5 seconds of flight the last one lands after about 1.26 seconds.
        coin->runAction(engine::Sequence::create(
            engine::FadeTo::create(static_cast<float>(i) * 0.04f, 255), engine::BezierTo::create(0.5f, bezier),
            engine::CallFunc::create([this, coin]() { removeSprite(coin); }), nullptr));
    }
}

// Books one landed coin: the middle loses a twentieth of WinAmount, and the winner's field gains a
// tenth of BetEntryFee until it has reached WinAmount. With a fee of 500 and a win of 1000 both
// steps are 50, so after twenty coins the fields read 0 and 1000.
void NLD_GameCompletePopup::removeSprite(engine::Node* coin) {
    playEffect("Sound/starcollect.mp3");
    const int win = store()->getIntegerForKey("WinAmount", 0);
    if (m_counted < static_cast<float>(win)) {
        m_counted += static_cast<float>(store()->getIntegerForKey("BetEntryFee", 0)) / 10.f;
        (m_winner != 0 ? m_opponentAmount : m_playerAmount)->setString(std::to_string(static_cast<int>(m_counted)));
    }
    m_remaining -= static_cast<float>(win) / 20.f;
    m_middleAmount->setString(std::to_string(static_cast<int>(m_remaining)));
    coin->removeFromParentAndCleanup(true);
}

// The counterpart of show(): the same counter with false, and the native ad taken away before the
// slide is started. What should follow goes to slideOut() as done.
void NLD_GameCompletePopup::hide(const std::function<void()>& done) {
    PlayerController::sharedController()->sendPopupCounter(false, "summary_popup", "", true);
    playTransition();
    setNativeAdsVisible(false);
    slideOut(done);
}

void NLD_GameCompletePopup::homeButtonPressed() {
    // The flag is shared with the other button, so whichever is pressed first decides and later
    // presses do nothing.
    if (m_answered) {
        return;
    }
    m_answered = true;
    playClick();
    hide([]() {
        engine::Director::getInstance()->replaceScene(
            engine::TransitionSlideInL::create(0.3f, NLD_MenuScene::create()));
    });
}

void NLD_GameCompletePopup::restartButtonPressed() {
    if (m_answered) {
        return;
    }
    m_answered = true;
    playClick();
    // Both the timer's answer and me_bShowAds must be true. The timer is then reset even when
    // me_bAds is off and no ad is requested.
    if (TimerClass::getInstance()->DidShowAd() && me_bShowAds) {
        me_bShowAds = false;
        me_strLoaction = "NLD_gameover_playagain";
        TimerClass::getInstance()->resetAdTime();
        if (me_bAds) {
            bridge()->ShowInterstitial(1, me_strLoaction);
        }
    }
    hide([this]() {
        // Calling an empty std::function would throw, so without a replay callback the popup just
        // closes.
        if (m_onReplay) m_onReplay();
    });
}

void NLD_GameCompletePopup::setNativeAdsVisible(bool visible) {
    if (!visible) {
        hideNativeAd();
        return;
    }
    const float W = m_body.width, H = m_body.height;
    // Both sizes follow the body: 0.94 * 583 = 548 by 0.4 * 946 = 378, and 0.9 * 583 = 525 by 0.55
    // * 583 = 321. The second height comes from the width, so its proportions hold if the body's
    // height changes.
    showNativeAd(Vec2(373.f, 405.f), Size(0.94f * W, 0.4f * H), Size(0.9f * W, 0.55f * W),
                 NATIVE_AD_GAME_COMPLETE_RESULT);
}

}  // namespace ludo
