/*
 * Shows tutorial cards as children of this node, with m_pCard pointing at the current one. A
 * builder makes the card, fills it with text, pictures and buttons, and usually stores the
 * caller's function in m_Callback. Most buttons note their name in m_strPressedButton, fade the
 * card out, remove it and run that function after a pause, so the caller can look up which button
 * was pressed. The tap card skips the fade and calls back at once, while the new-user cards choose
 * their exit by the button's tag.
 */
#include "games/wordhunt/ZD_TutorialManager.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/audio/AudioEngine.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/widgets/DrawNode.h"
#include "popups/PopUpManager.h"

using namespace engine;

namespace {
std::string tr(const std::string& tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

// Gives an empty sprite when the file cannot be loaded, so callers can use the result without a
// null test.
Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite != nullptr ? sprite : Sprite::create();
}
}  // namespace

ZD_TutorialManager::ZD_TutorialManager() {
    init();
    setName("ZD_TutorialManager");
}

// Cleanup stops the actions on the cards, whose callbacks hold this node.
ZD_TutorialManager::~ZD_TutorialManager() { removeAllChildrenWithCleanup(true); }

// Does nothing without a card, so builders can call it first in any state. The label, background
// and tap icon pointers are not reset here; they mean something only after a builder has set them
// for the card now showing.
void ZD_TutorialManager::removeCard() {
    if (m_pCard == nullptr) return;
    m_pCard->removeAllChildrenWithCleanup(true);
    m_pCard->removeFromParentAndCleanup(true);
    m_pCard = nullptr;
}

// Makes an empty card with a dark sheet behind whatever is added later. It does not take down an
// earlier card, so removeCard has to come first when one is up.
void ZD_TutorialManager::createCardWithDim() {
    m_pCard = Node::create();
    m_pCard->setName("TutorialCard");
    // Lets the fade in PopUpExitAnimations, which runs on the card alone, reach its children.
    m_pCard->setCascadeOpacityEnabled(true);
    m_pCard->setPosition(Vec2::ZERO);
    addChild(m_pCard);
    DrawNode* dim = DrawNode::create();
    dim->setName("CardDim");
    // The sheet stops 2 units short of a 768 by 1024 area on every side.
    const Vec2 corners[] = {Vec2(2.f, 2.f), Vec2(766.f, 2.f), Vec2(766.f, 1022.f), Vec2(2.f, 1022.f)};
    const Color4F black(0.f, 0.f, 0.f, 0.75f);
    dim->drawPolygon(corners, 4, black, 1.f, black);
    dim->setCascadeOpacityEnabled(true);
    m_pCard->addChild(dim);
}

// A card without buttons: the next tap anywhere takes it down through OnTouchBegan and runs the
// callback.
void ZD_TutorialManager::NewTut_TryByurself(const std::function<void()>& callback) {
    removeCard();
    m_bTapDismisses = true;
    m_Callback = callback;
    createCardWithDim();
    Label* message = Label::createWithSystemFont(tr("TryByYourSelf"), "Fonts/Oswald.ttf", 50.f, Size(700.f, 700.f),
                                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
    message->setName("CardMessage");
    message->setPosition(Vec2(384.f, 562.f));
    message->setScaleY(me_fScaleY);
    m_pCard->addChild(message, 4);
    m_pCardLabel = message;
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    m_pCard->addChild(menu, 4);
}

void ZD_TutorialManager::OnTouchBegan(const Vec2& /*point*/) {
    if (!m_bTapDismisses) return;
    // The card and the flag are cleared before the callback runs. If the callback opens another
    // tap card, doing this afterwards would take the new card down or leave it deaf to taps.
    removeCard();
    m_bTapDismisses = false;
    if (m_Callback) m_Callback();
}

// Gives two results: the capital-letter name is returned, and its translation is left in
// m_strGameName. Numbers start at 1, so 2 returns "FOUR LETTERS" and stores the text for "Quilo".
// A number outside 1 to 5 returns an empty string and leaves the stored name as it was.
std::string ZD_TutorialManager::getNameOfthegame(int n) {
    static const struct {
        const char* name;
        const char* tag;
    } kGames[] = {{"WORD SEARCH", "WordSearch"}, {"FOUR LETTERS", "Quilo"}, {"SNAKE AND LADDER", "Snake&Ladder"},
                  {"ZUZE QUIZ", "Quiz"},         {"LUDO", "Ludo"}};
    if (n < 1 || n > 5) return std::string();
    m_strGameName = tr(kGames[n - 1].tag);
    return kGames[n - 1].name;
}

// Builds a green button from two faces, each with its own coloured fill, because a node can have
// only one parent.
CMenuItemImage* ZD_TutorialManager::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    Sprite* normal = picture("RedButton3_N.png");
    normal->setColor(Color3B(0, 144, 65));
    Sprite* selected = picture("RedButton3_P.png");
    selected->setColor(Color3B(0, 154, 65));
    for (Sprite* face : {normal, selected}) {
        Sprite* fill = picture("RedCollor.png");
        fill->setColor(Color3B(0, 154, 65));
        const Size size = face->getContentSize();
        // The fill sits lower on the pressed face, so it appears to go down with the button: on a
        // face 100 high its centre is at 54 normally and 44 when pressed.
        fill->setPosition(Vec2(size.width / 2.f, (face == normal ? 0.54f : 0.44f) * size.height));
        face->addChild(fill);
    }
    return CMenuItemImage::create(normal, selected, callback, Vec2(0.f, -10.f));
}

// Lays out five game tiles, three above two, over a pair of buttons that both leave through
// PopUpExitAnimations and differ in the name they record.
void ZD_TutorialManager::explore_tutorial(const std::function<void()>& callback) {
    removeCard();
    m_Callback = callback;
    createCardWithDim();
    const float sY = me_fScaleY;
    Label* title = Label::createWithSystemFont(tr("GamesMenu"), "Fonts/Oswald.ttf", 50.f, Size(700.f, 700.f),
                                               TextHAlignment::LEFT, TextVAlignment::CENTER);
    title->setPosition(Vec2(384.f, 762.f));
    title->setScaleY(sY);
    m_pCard->addChild(title, 4);
    float thirdHeight = 0.f;
    const Vec2 firstRow[] = {Vec2(153.6f, 512.f), Vec2(384.f, 512.f), Vec2(614.4f, 512.f)};
    for (int n = 1; n <= 5; ++n) {
        // Picture numbers run one ahead of the game number: game 1 uses GameTitle2.png and game 5
        // uses GameTitle6.png.
        Sprite* tile = picture("GameTitle" + std::to_string(n + 1) + ".png");
        tile->setScaleX(0.625f);
        tile->setScaleY(0.625f * sY);
        if (n <= 3) {
            tile->setPosition(firstRow[n - 1]);
            // Kept for the second row, so tile 3 has to be made before tiles 4 and 5.
            if (n == 3) thirdHeight = tile->getContentSize().height;
        } else {
            // The lower row hangs three quarters of the unscaled tile height below the first: with
            // a picture 300 high, y is 512 - 225 = 287.
            tile->setPosition(Vec2(n == 4 ? 230.4f : 460.8f, 512.f - 0.75f * thirdHeight));
        }
        m_pCard->addChild(tile);
        const Size size = tile->getContentSize();
        // Must run before the second label is made, because it also fills the m_strGameName shown
        // there.
        const std::string upper = getNameOfthegame(n);
        Label* name = Label::createWithSystemFont(upper, "Fonts/Oswald.ttf", 25.f, Size(0.f, 350.f),
                                                  TextHAlignment::CENTER, TextVAlignment::CENTER);
        // Children are placed in the tile's own unscaled space, so the picture size is used here
        // and the tile's scale then applies to both names.
        name->setPosition(Vec2(size.width / 2.f, 0.23f * size.height));
        tile->addChild(name, 1, 1);
        Label* local = Label::createWithSystemFont(m_strGameName, "Fonts/Oswald.ttf", 25.f, Size(0.f, 350.f),
                                                   TextHAlignment::CENTER, TextVAlignment::CENTER);
        local->setPosition(Vec2(size.width / 2.f, 0.1f * size.height));
        tile->addChild(local, 1, 2);
    }
    // Makes one labelled button; the tag serves both as the translation key and, with "Button"
    // added, as the item's name.
    const auto button = [this, sY](const std::string& tag, const Vec2& at, float boxWidth,
                                   const std::function<void(Ref*)>& press) {
        CMenuItemImage* item = getButtonMadeSmall(press);
        item->setName(tag + "Button");
        item->setPosition(at);
        item->setScaleY(sY);
        Label* label = Label::createWithSystemFont(tr(tag), "Fonts/Oswald.ttf", 28.f, Size(boxWidth, 300.f),
                                                   TextHAlignment::CENTER, TextVAlignment::CENTER);
        label->setPosition(Vec2(item->getContentSize().width / 2.f, item->getContentSize().height / 2.f + 5.f));
        item->addCustomChild(label, 2);
        return item;
    };
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(button("GoNow", Vec2(204.f, 170.f), 200.f, [this](Ref*) { GoNowButtonPressed(); }));
    menu->addChild(button("Continue", Vec2(564.f, 170.f), 200.f, [this](Ref*) { PlaynowButtonPressed(); }));
    m_pCard->addChild(menu, 4);
}

void ZD_TutorialManager::GoNowButtonPressed() {
    // Recorded before the exit starts, so the name is in place when the callback reads it.
    m_strPressedButton = "GoNow";
    PopUpExitAnimations();
}

void ZD_TutorialManager::PlaynowButtonPressed() {
    m_strPressedButton = "PlayNow";
    PopUpExitAnimations();
}

// Fades the card for 0.1 s and then removes it. Without a card it returns at once, and the stored
// callback does not run.
void ZD_TutorialManager::PopUpExitAnimations() {
    if (m_pCard == nullptr) return;
    m_pCard->runAction(Sequence::create(FadeTo::create(0.1f, 0), CallFunc::create([this]() { removeNode(); })));
}

// Takes the card down first and calls back 0.5 s later, about 0.6 s after the button press.
void ZD_TutorialManager::removeNode() {
    removeCard();
    if (!m_Callback) return;
    // Copied, so a new card that replaces m_Callback during the wait does not change which
    // function runs.
    const std::function<void()> callback = m_Callback;
    // Runs on this node because the card, with its actions, is already gone.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(callback)));
}

// ---------------------------------------------------------------------------
// Introduction cards and new-user steps (no screen shows them)

void ZD_TutorialManager::createMainNode(const Vec2& point) {
    removeCard();
    m_pCard = Node::create();
    m_pCard->setName("TutorialCard");
    m_pCard->setCascadeOpacityEnabled(true);
    addChild(m_pCard);
    m_pCardBackground = picture("Popupbg.png");
    m_pCardBackground->setColor(Color3B::BLACK);
    m_pCardBackground->setScaleX(0.645f);
    m_pCardBackground->setScaleY(0.845f * me_fScaleY);
    // Only the height of the point is used: a y of 600 puts the centre at 484.8, and x stays at
    // 554.
    m_pCardBackground->setPosition(Vec2(554.f, point.y - 115.2f));
    m_pCard->addChild(m_pCardBackground);
    // Starts invisible; popUpEnterAnimation fades the card and, through the cascade, its children
    // in.
    m_pCard->setOpacity(0);
}

void ZD_TutorialManager::popUpEnterAnimation() {
    if (m_pCard != nullptr) m_pCard->runAction(FadeIn::create(1.f));
}

// Shared builder of the introduction cards. In each button pair the first string is the
// translation tag of the label and the second is what m_strPressedButton receives on a press.
void ZD_TutorialManager::introCard(const std::string& messageTag, const Vec2& point,
                                   const std::function<void()>& callback,
                                   const std::vector<std::pair<std::string, std::string>>& buttons) {
    createMainNode(point);
    m_Callback = callback;
    const Vec2 centre = m_pCardBackground->getPosition();
    m_pCardLabel = Label::createWithSystemFont(tr(messageTag), "Fonts/Oswald.ttf", 29.f, Size(300.f, 300.f),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pCardLabel->setName("CardMessage");
    m_pCardLabel->setPosition(Vec2(centre.x, centre.y + 138.f));
    m_pCard->addChild(m_pCardLabel, 2);
    DrawNode* pointer = DrawNode::create();
    // Left edge of the scaled background, where the triangle's base lies with its tip 30 further
    // left. For a picture 400 wide the edge is 554 - 129 = 425 and the tip is at 395.
    const float left = centre.x - m_pCardBackground->getContentSize().width * m_pCardBackground->getScaleX() / 2.f;
    pointer->drawTriangle(Vec2(left, centre.y + 20.f), Vec2(left, centre.y - 20.f), Vec2(left - 30.f, centre.y),
                          Color4F(0.f, 0.f, 0.f, 1.f));
    m_pCard->addChild(pointer);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    // One button is centred; two stand 90 to either side, at 464 and 644, since the step below is
    // 180.
    float x = centre.x - (buttons.size() > 1 ? 90.f : 0.f);
    for (const auto& button : buttons) {
        // Copied for the press handler, which runs long after the button list passed in has gone.
        const std::string records = button.second;
        CMenuItemImage* item = getButtonMadeSmall([this, records](Ref*) {
            m_strPressedButton = records;
            PopUpExitAnimations();
        });
        item->setName(button.first + "Button");
        item->setPosition(Vec2(x, centre.y - 150.f));
        item->setScale(0.7f);
        Label* label = Label::createWithSystemFont(tr(button.first), "Fonts/Oswald.ttf", 28.f);
        label->setPosition(Vec2(item->getContentSize().width / 2.f, item->getContentSize().height / 2.f + 5.f));
        item->addCustomChild(label, 2);
        menu->addChild(item);
        x += 180.f;
    }
    m_pCard->addChild(menu, 4);
    popUpEnterAnimation();
}

void ZD_TutorialManager::ShowTutorForWordHunt(const std::function<void()>& callback, const Vec2& point) {
    introCard("WordHuntIntro", point, callback, {{"PlayNow", "PlayNow"}, {"KeepExplore", "KeepExplore"}});
}
// The skip button of this card records "KeepExplore", while the snake, four-letter and quiz cards
// record "SkipIntro". A caller that tells the choices apart must allow for both.
void ZD_TutorialManager::ShowTutorForWordSearch(const std::function<void()>& callback, const Vec2& point) {
    introCard("WordSearchIntro", point, callback, {{"GotIt", "GotIt"}, {"SkipIntro", "KeepExplore"}});
}
void ZD_TutorialManager::ShowTutorForSnakAndLadder(const std::function<void()>& callback, const Vec2& point) {
    introCard("SnakeIntro", point, callback, {{"GotIt", "GotIt"}, {"SkipIntro", "SkipIntro"}});
}
void ZD_TutorialManager::ShowTutorForQuilo(const std::function<void()>& callback, const Vec2& point) {
    introCard("FourLetterIntro", point, callback, {{"GotIt", "GotIt"}, {"SkipIntro", "SkipIntro"}});
}
void ZD_TutorialManager::ShowTutorForQuiz(const std::function<void()>& callback, const Vec2& point) {
    introCard("QuizIntro", point, callback, {{"GotIt", "GotIt"}, {"SkipIntro", "SkipIntro"}});
}
// The only introduction with a single button, so it stands in the middle under the text.
void ZD_TutorialManager::ShowTutorForLudo(const std::function<void()>& callback, const Vec2& point) {
    introCard("LudoIntro", point, callback, {{"GotIt", "GotIt"}});
}

// This handler and the two after it leave the card just as its buttons do: record the name, then
// fade out.
void ZD_TutorialManager::ExploreButtonPressed() {
    m_strPressedButton = "KeepExplore";
    PopUpExitAnimations();
}
void ZD_TutorialManager::GotItButtonPressed() {
    m_strPressedButton = "GotIt";
    PopUpExitAnimations();
}
void ZD_TutorialManager::SkipIntroButtonPressed() {
    m_strPressedButton = "SkipIntro";
    PopUpExitAnimations();
}

void ZD_TutorialManager::tap_to_continue_tutorial() {
    // With no card up, the bands and text go straight onto this node, where removeCard will not
    // take them away.
    Node* layer = m_pCard != nullptr ? m_pCard : this;
    for (int side : {-1, 1}) {
        Sprite* bandSprite = picture("particle.png");
        bandSprite->setColor(Color3B::BLACK);
        bandSprite->setScaleX(12.f);
        bandSprite->setScaleY(4.f * me_fScaleY);
        // The lower band starts at y -250 and the upper at 1274; moving 500 towards the middle,
        // they stop at 250 and 774.
        bandSprite->setPosition(Vec2(384.f, 512.f + side * 762.f));
        Sprite* edge = picture("particle.png");
        edge->setColor(Color3B::YELLOW);
        edge->setScaleY(0.05f);
        // The yellow line goes on the side facing the middle: the top of the lower band and the
        // bottom of the upper one. As a child of the band it also takes on the band's scale.
        edge->setPosition(Vec2(bandSprite->getContentSize().width / 2.f, side < 0 ? bandSprite->getContentSize().height : 0.f));
        bandSprite->addChild(edge);
        layer->addChild(bandSprite);
        bandSprite->runAction(Sequence::create(DelayTime::create(1.f),
                                               EaseSineInOut::create(MoveBy::create(0.5f, Vec2(0.f, -side * 500.f)))));
    }
    Label* text = Label::createWithSystemFont(tr("TapContinue"), "Fonts/Oswald.ttf", 40.f);
    text->enableShadow();
    text->setPosition(Vec2(384.f, 512.f));
    layer->addChild(text);
}

// Prepares a dark band centred at y -200, which nodeEntryAnimation lifts to 200.
void ZD_TutorialManager::createNodeForNewUser() {
    removeCard();
    m_pCard = Node::create();
    m_pCard->setName("TutorialCard");
    addChild(m_pCard);
    m_pCardBackground = picture("particle.png");
    m_pCardBackground->setColor(Color3B(20, 20, 20));
    m_pCardBackground->setScaleX(12.f);
    m_pCardBackground->setScaleY(4.f * me_fScaleY);
    m_pCardBackground->setPosition(Vec2(384.f, -200.f));
    m_pCard->addChild(m_pCardBackground);
}

// Calls back when the band has arrived, 1.5 s after the start. The function goes straight into the
// action and m_Callback is not touched, so a button handler will not find it there.
void ZD_TutorialManager::nodeEntryAnimation(const std::function<void()>& callback) {
    if (m_pCardBackground == nullptr) return;
    m_pCardBackground->runAction(Sequence::create(DelayTime::create(1.f),
                                                  EaseSineInOut::create(MoveTo::create(0.5f, Vec2(384.f, 200.f))),
                                                  CallFunc::create(callback ? callback : [] {})));
}

// Needs a card to be up. The icon belongs to the card and not to its background, so it keeps its
// place while the band rises.
void ZD_TutorialManager::addTapIcon(const Vec2& at) {
    m_pTapIcon = picture("Tap_Icon.png");
    m_pTapIcon->setPosition(at);
    // One beat takes 0.8 s and repeats until the icon is cleaned up with its card.
    m_pTapIcon->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.4f, 1.2f), ScaleTo::create(0.4f, 1.f))));
    m_pCard->addChild(m_pTapIcon, 3);
}

void ZD_TutorialManager::newUserCard(const std::string& messageTag) {
    createNodeForNewUser();
    m_pCardLabel = Label::createWithSystemFont(tr(messageTag), "Fonts/Oswald.ttf", 32.f, Size(600.f, 200.f),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pCardLabel->setName("CardMessage");
    // Centres the text in the background's own unscaled space.
    m_pCardLabel->setPosition(Vec2(m_pCardBackground->getContentSize().width / 2.f,
                                   m_pCardBackground->getContentSize().height / 2.f));
    // Cancels the background's horizontal scale of 12, which would otherwise stretch the letters.
    m_pCardLabel->setScaleX(1.f / 12.f);
    m_pCardBackground->addChild(m_pCardLabel);
}

void ZD_TutorialManager::select_any_game_tutorial(const std::function<void()>& callback) {
    newUserCard("NewUserTut1");
    addTapIcon(Vec2(384.f, 400.f));
    nodeEntryAnimation(callback);
}

void ZD_TutorialManager::play_tutorial() {
    newUserCard("");
    // This text is fixed and not translated, so it is written over the label once the card exists.
    m_pCardLabel->setString("PRESS PLAY \n TO BEGIN");
    addTapIcon(Vec2(384.f, 400.f));
    nodeEntryAnimation(nullptr);
}

void ZD_TutorialManager::adding_three_zandri_tutorial() {
    newUserCard("");
    m_pCardLabel->setString("+3");
}

void ZD_TutorialManager::gained_zandri_tutorial(const std::function<void()>& callback) {
    createCardWithDim();
    m_Callback = callback;
    // One text in the language's own order ("আপনি 3 জান্দ্রি পেয়েছেন"): the
    // number and the coin's name cannot stand as separate labels after it.
    Label* earned = Label::createWithSystemFont(LanguageTranslator::withNumber(tr("YouEarnedZandri"), 3),
                                                "Fonts/Oswald.ttf", 40.f);
    earned->setTextColor(Color4B(248, 146, 13, 255));
    earned->setPosition(Vec2(384.f, 600.f));
    m_pCard->addChild(earned, 4);
    Sprite* line = picture("particle.png");
    line->setScaleX(8.f);
    line->setScaleY(0.03f);
    line->setPosition(Vec2(384.f, 560.f));
    m_pCard->addChild(line, 4);
    // Kept in m_pCardLabel so that getting_started_zandri_tutorial can replace this lower text and
    // leave the line above it alone.
    m_pCardLabel = Label::createWithSystemFont(tr("NewUserTut2"), "Fonts/Oswald.ttf", 32.f, Size(600.f, 200.f),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pCardLabel->setPosition(Vec2(384.f, 460.f));
    m_pCard->addChild(m_pCardLabel, 4);
}

// Adds one button to the current card, which must exist. The tag decides how
// OnButtonPressedNewUser takes the card away.
void ZD_TutorialManager::okayButton(int tag) {
    CMenuItemImage* item = getButtonMadeSmall([this](Ref* sender) { OnButtonPressedNewUser(sender); });
    item->setName("OkayButton");
    item->setTag(tag);
    item->setPosition(Vec2(384.f, 300.f));
    Label* label = Label::createWithSystemFont(tr("Okay"), "Fonts/Oswald.ttf", 28.f);
    label->setPosition(Vec2(item->getContentSize().width / 2.f, item->getContentSize().height / 2.f + 5.f));
    item->addCustomChild(label, 2);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(item);
    m_pCard->addChild(menu, 4);
}

void ZD_TutorialManager::getting_started_zandri_tutorial(const std::function<void()>& callback) {
    gained_zandri_tutorial(callback);
    // Reuses the card just built and puts its own message, with the number 50 worked in, in the
    // lower label.
    m_pCardLabel->setString(LanguageTranslator::withNumber(tr("NewUserTut3"), 50));
    // Tag 3 leaves by the usual fade, so the callback stored by the call above runs through
    // removeNode.
    okayButton(3);
}

void ZD_TutorialManager::shake_phone_tutorial(const std::function<void()>& callback) {
    newUserCard("NewUserTut4");
    // Stored here because newUserCard takes no callback; the handler for tag 4 reads it on the
    // press.
    m_Callback = callback;
    okayButton(4);
}

// Plays the click and leaves according to the sender's tag. A null sender counts as tag 0, which
// matches no branch, so only the sound is heard.
void ZD_TutorialManager::OnButtonPressedNewUser(Ref* sender) {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
    const int tag = sender != nullptr ? static_cast<Node*>(sender)->getTag() : 0;
    // The delayed actions below hold this copy, so a later change to m_Callback does not affect
    // them.
    std::function<void()> callback = m_Callback;
    if (tag == 3) {
        PopUpExitAnimations();
    } else if (tag == 4) {
        Node* card = m_pCard;
        // The card waits 0.4 s, draws back a little and shoots up by 850, and the callback runs
        // after 0.9 s in all. The card is moved and not removed: m_pCard still points at it until
        // the next removeCard.
        card->runAction(Sequence::create(DelayTime::create(0.4f),
                                         EaseBackIn::create(MoveBy::create(0.5f, Vec2(0.f, 850.f))),
                                         CallFunc::create([callback]() {
                                             if (callback) callback();
                                         })));
    } else if (tag == 5) {
        Node* card = m_pCard;
        // The move down and the fade run together, so the callback comes after 0.5 + 0.4 = 0.9 s.
        card->runAction(Sequence::create(DelayTime::create(0.5f),
                                         Spawn::create(MoveTo::create(0.4f, Vec2(0.f, -780.f)), FadeOut::create(0.4f)),
                                         CallFunc::create([callback]() {
                                             if (callback) callback();
                                         })));
    }
}

void ZD_TutorialManager::OnButtonPressed(Ref* /*sender*/) { callBackForToParent(); }

// Runs the callback at once and leaves the card standing, unlike the exits through removeNode.
void ZD_TutorialManager::callBackForToParent() {
    if (m_Callback) m_Callback();
}

// When no hub scene can be made, the current scene simply stays.
void ZD_TutorialManager::gobackToMenu() {
    // The hub lies above this game; it installs how its scene is built.
    if (Scene* hub = PopUpManager::newHubScene()) {
        Director::getInstance()->replaceScene(TransitionSlideInL::create(0.5f, hub));
    }
}
