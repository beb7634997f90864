/*
 * Shows one tutorial card at a time over a dimmed background and runs the caller's callback once
 * the card is gone. The two cards close differently: the "try by yourself" message goes on a tap,
 * through OnTouchBegan, while the games card goes by one of its two buttons, which fade it out
 * before it is removed. Both cards share m_pCard and m_Callback, so opening one replaces the
 * other. After the games card, m_strPressedButton tells which button was used, since both lead to
 * the same callback.
 */
#include "wordhunt/ZD_TutorialManager.h"

#include "common/CMenuItemImage.h"
#include "common/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/widgets/DrawNode.h"

using namespace engine;

namespace {
std::string tr(const std::string& tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

// Falls back to an empty sprite when the picture cannot be loaded, so the code below can set
// colours, sizes and children without testing for null.
Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite != nullptr ? sprite : Sprite::create();
}
}  // namespace

ZD_TutorialManager::ZD_TutorialManager() {
    init();
    setName("ZD_TutorialManager");
}

ZD_TutorialManager::~ZD_TutorialManager() { removeAllChildrenWithCleanup(true); }

void ZD_TutorialManager::removeCard() {
    if (m_pCard == nullptr) return;
    m_pCard->removeAllChildrenWithCleanup(true);
    m_pCard->removeFromParentAndCleanup(true);
    // The node tree owns the card and this pointer is only a view of it. Clearing it makes a
    // second call harmless and lets PopUpExitAnimations see that there is nothing to fade.
    m_pCard = nullptr;
}

// Overwrites m_pCard, so removeCard has to run first; otherwise the old card would stay on screen
// with nothing left pointing to it.
void ZD_TutorialManager::createCardWithDim() {
    m_pCard = Node::create();
    m_pCard->setName("TutorialCard");
    // Lets the exit fade, which changes only the card's own opacity, reach the dim and the other
    // children.
    m_pCard->setCascadeOpacityEnabled(true);
    m_pCard->setPosition(Vec2::ZERO);
    addChild(m_pCard);
    DrawNode* dim = DrawNode::create();
    dim->setName("CardDim");
    const Vec2 corners[] = {Vec2(2.f, 2.f), Vec2(766.f, 2.f), Vec2(766.f, 1022.f), Vec2(2.f, 1022.f)};
    const Color4F black(0.f, 0.f, 0.f, 0.75f);
    dim->drawPolygon(corners, 4, black, 1.f, black);
    dim->setCascadeOpacityEnabled(true);
    m_pCard->addChild(dim);
}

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
    // The card and the flag are cleared before the callback runs, so the callback finds the screen
    // free and a further tap does not run it again.
    removeCard();
    m_bTapDismisses = false;
    if (m_Callback) m_Callback();
}

// Gives two results: the fixed English name is returned, and its translation is left in
// m_strGameName for the caller to read next. For n = 2 it returns "FOUR LETTERS" and stores the
// text of the tag "Quilo". Outside 1 to 5 it returns an empty string and leaves m_strGameName as
// it was.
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

CMenuItemImage* ZD_TutorialManager::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    Sprite* normal = picture("RedButton3_N.png");
    normal->setColor(Color3B(0, 144, 65));
    Sprite* selected = picture("RedButton3_P.png");
    selected->setColor(Color3B(0, 154, 65));
    for (Sprite* face : {normal, selected}) {
        Sprite* fill = picture("RedCollor.png");
        fill->setColor(Color3B(0, 154, 65));
        const Size size = face->getContentSize();
        // The fill sits lower on the pressed face, so the button seems to sink: on a face 100 high
        // its centre moves from 54 down to 44.
        fill->setPosition(Vec2(size.width / 2.f, (face == normal ? 0.54f : 0.44f) * size.height));
        face->addChild(fill);
    }
    return CMenuItemImage::create(normal, selected, callback, Vec2(0.f, -10.f));
}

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
        // Picture numbers run one ahead of the game numbers: games 1 to 5 use GameTitle2.png to
        // GameTitle6.png.
        Sprite* tile = picture("GameTitle" + std::to_string(n + 1) + ".png");
        tile->setScaleX(0.625f);
        tile->setScaleY(0.625f * sY);
        if (n <= 3) {
            tile->setPosition(firstRow[n - 1]);
            // The second row is placed by the height of the third tile, so tile 3 has to be
            // handled before tiles 4 and 5. The height is the unscaled one: at 200 the second row
            // lies at 512 - 150 = 362.
            if (n == 3) thirdHeight = tile->getContentSize().height;
        } else {
            tile->setPosition(Vec2(n == 4 ? 230.4f : 460.8f, 512.f - 0.75f * thirdHeight));
        }
        m_pCard->addChild(tile);
        const Size size = tile->getContentSize();
        // This call has to come before the second label is made, because it also fills
        // m_strGameName with the translation shown there.
        const std::string upper = getNameOfthegame(n);
        Label* name = Label::createWithSystemFont(upper, "Fonts/Oswald.ttf", 25.f, Size(0.f, 350.f),
                                                  TextHAlignment::CENTER, TextVAlignment::CENTER);
        // Positions inside a tile are in its own unscaled size; the tile's scale then shrinks the
        // labels along with the picture.
        name->setPosition(Vec2(size.width / 2.f, 0.23f * size.height));
        tile->addChild(name, 1, 1);
        Label* local = Label::createWithSystemFont(m_strGameName, "Fonts/Oswald.ttf", 25.f, Size(0.f, 350.f),
                                                   TextHAlignment::CENTER, TextVAlignment::CENTER);
        local->setPosition(Vec2(size.width / 2.f, 0.1f * size.height));
        tile->addChild(local, 1, 2);
    }
    // Builds one button of the card. The tag serves both as the translation key of the label and,
    // with "Button" added, as the item's name.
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
    m_strPressedButton = "GoNow";
    PopUpExitAnimations();
}

void ZD_TutorialManager::PlaynowButtonPressed() {
    // The stored value is "PlayNow" although the button carries the tag "Continue"; code that
    // reads the pressed button has to compare with this string.
    m_strPressedButton = "PlayNow";
    PopUpExitAnimations();
}

void ZD_TutorialManager::PopUpExitAnimations() {
    if (m_pCard == nullptr) return;
    // Fades for a tenth of a second and only then removes the card, so the buttons never delete it
    // directly from their own press.
    m_pCard->runAction(Sequence::create(FadeTo::create(0.1f, 0), CallFunc::create([this]() { removeNode(); })));
}

void ZD_TutorialManager::removeNode() {
    removeCard();
    if (!m_Callback) return;
    const std::function<void()> callback = m_Callback;
    // The wait runs on this node because the card, and its actions with it, is already gone. The
    // action holds its own copy of the callback, so a card opened within the half second can
    // replace m_Callback without changing what is called here.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(callback)));
}
