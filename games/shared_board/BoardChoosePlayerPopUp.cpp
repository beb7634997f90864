/*
 * Runs the shared middle of a choose-players popup: a menu of count buttons and one row per
 * player. A press on a count button moves the selected look, reports the new count through
 * onCountChosen and then rebuilds the rows from seats(). A row's name box and its pencil carry the
 * same tag, which is how a pencil finds its box and how a typed name is reported. The constructor
 * makes only empty holders, because seats() is pure virtual and cannot be reached from there;
 * addCountButtons and addRows fill them afterwards.
 */
#include "games/shared_board/BoardChoosePlayerPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "games/shared_board/BoardGameNames.h"

using engine::Color3B;
using engine::Size;
using engine::Vec2;

namespace {
// Row centres from the top, 58 apart. addRows indexes this table, so its four entries are also the
// limit on rows.
constexpr float kRowY[4] = {553.f, 495.f, 437.f, 379.f};
// Distance from the box's centre to the marker on its left and the pencil on its right: for a box
// at 384 they stand at 238 and 530.
constexpr float kSide = 146.f;
}  // namespace

BoardChoosePlayerPopUp::BoardChoosePlayerPopUp(const std::function<void()>& closeCallback, const char* breadcrumbName,
                                               const Names& names, float countCaptionSize)
    : EconomyPopUp(closeCallback, breadcrumbName), m_names(names), m_countCaptionSize(countCaptionSize) {
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    m_rowHolder = engine::Node::create();
    addChild(m_rowHolder, 1);
    m_countMenu = engine::Menu::create();
    // At zero, the items' positions are the popup's own coordinates, as for the rows.
    m_countMenu->setPosition(Vec2::ZERO);
    addChild(m_countMenu, 4);
    m_pencilMenu = engine::Menu::create();
    m_pencilMenu->setPosition(Vec2::ZERO);
    addChild(m_pencilMenu, 4);
}

// The children go while this class's part is still whole: the boxes hold it as their delegate and
// the menu items' callbacks capture it.
BoardChoosePlayerPopUp::~BoardChoosePlayerPopUp() { removeAllChildrenWithCleanup(true); }

void BoardChoosePlayerPopUp::addCountButtons(float y) {
    // A button's tag is its player count minus one; OnPlayerButtonPressed adds the one back.
    AddPlayerButton("2P", 1, Vec2(246.5f, y), true);
    AddPlayerButton("3P", 2, Vec2(384.f, y), false);
    AddPlayerButton("4P", 3, Vec2(521.5f, y), false);
}

void BoardChoosePlayerPopUp::AddPlayerButton(const std::string& text, int tag, const Vec2& position, bool selected) {
    CMenuItemImage* button = makeButton(ButtonStyle::square().withSelectedInlayAt(0.46f),
                                        [this](engine::Ref* s) { OnPlayerButtonPressed(s); });
    button->setTag(tag);
    button->setName(m_names.count + text);
    button->setPosition(at(position.x, position.y));
    const Size size = button->getContentSize();
    auto* label = systemLabel(text, m_countCaptionSize, Size(size.width - 8.f, size.height - 8.f));
    label->setOverflow(engine::Label::Overflow::SHRINK);
    label->setPosition(Vec2(size.width / 2.f, size.height / 2.f + 5.f));
    // The last argument is the tag by which OnPlayerButtonPressed finds the caption again.
    button->addCustomChild(label, 2, 1);
    m_countMenu->addChild(button);
    if (selected) {
        // The chosen button is disabled, so pressing it again does not rebuild the rows.
        button->setEnabled(false);
        button->selected();
    }
}

void BoardChoosePlayerPopUp::addRows(int count) {
    // Boxes and pencils live in different parents, so both are emptied; otherwise old pencils
    // would stay beside the new rows. Text typed in the old boxes goes with them, and what
    // survives is what onNameTyped passed on.
    m_rowHolder->removeAllChildrenWithCleanup(true);
    m_pencilMenu->removeAllChildrenWithCleanup(true);
    const std::vector<Seat> rows = seats(count);
    for (std::size_t i = 0; i < rows.size() && i < 4; ++i)
        AddEditBox(rows[i].name, rows[i].tag, Vec2(384.f, kRowY[i]), rows[i].colour);
}

void BoardChoosePlayerPopUp::AddEditBox(const std::string& name, int tag, const Vec2& position, const Color3B& colour) {
    auto* swatch = engine::Sprite::create("particle.png");
    swatch->setColor(colour);
    swatch->setScale(0.75f);
    swatch->setPosition(at(position.x - kSide, position.y));
    m_rowHolder->addChild(swatch);
    auto* outline = engine::Sprite::create("GridOutline.png");
    outline->setPosition(at(position.x - kSide, position.y));
    m_rowHolder->addChild(outline);

    auto* background = engine::ui::Scale9Sprite::create("particle.png");
    background->setColor(Color3B(96, 99, 102));
    auto* box = engine::ui::EditBox::create(Size(224.f, 48.f), background);
    box->setName(m_names.box + std::to_string(tag));
    box->setPosition(at(position.x, position.y));
    box->setFont("Oswald", 30);
    box->setFontColor(Color3B::WHITE);
    // The name is a placeholder and not the box's text, so a row left untouched reports nothing
    // through onNameTyped.
    box->setPlaceHolder(name);
    box->setPlaceholderFontColor(Color3B::WHITE);
    box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setMaxLength(kNameLength);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setTag(tag);
    box->setDelegate(this);
    m_rowHolder->addChild(box, 2);

    auto* pencilBack = engine::Sprite::create("particle.png");
    pencilBack->setColor(Color3B(53, 61, 73));
    pencilBack->setScale(0.75f);
    pencilBack->setPosition(at(position.x + kSide, position.y));
    m_rowHolder->addChild(pencilBack);
    auto* pencilOutline = engine::Sprite::create("GridOutline.png");
    pencilOutline->setPosition(at(position.x + kSide, position.y));
    m_rowHolder->addChild(pencilOutline);
    auto* pencil = engine::Sprite::create("pencil.png");
    pencil->setPosition(at(position.x + kSide, position.y));
    m_rowHolder->addChild(pencil);
    // At opacity 0 this item is only the touch area over the pencil drawn above, scaled like the
    // square behind it.
    auto* item = engine::MenuItemSprite::create(engine::Sprite::create("particle.png"),
                                                engine::Sprite::create("particle.png"),
                                                [this](engine::Ref* s) { EnableKeyBoard(s); });
    item->setName(m_names.pencil + std::to_string(tag));
    item->setScale(0.75f);
    item->setOpacity(0);
    item->setTag(tag);
    item->setPosition(at(position.x + kSide, position.y));
    m_pencilMenu->addChild(item);
}

void BoardChoosePlayerPopUp::OnPlayerButtonPressed(engine::Ref* sender) {
    auto* pressed = dynamic_cast<CMenuItemImage*>(sender);
    if (pressed == nullptr || m_bIsButtonPressed) return;
    clickSound();
    // All three buttons are reset before the pressed one is marked, so the earlier choice need not
    // be remembered.
    for (int tag = 1; tag <= 3; ++tag) {
        auto* button = dynamic_cast<CMenuItemImage*>(m_countMenu->getChildByTag(tag));
        if (button == nullptr) continue;
        button->setEnabled(true);
        button->unselected();
        if (engine::Node* label = button->getChildByTag(1))
            label->setPosition(Vec2(button->getContentSize().width / 2.f, button->getContentSize().height / 2.f + 5.f));
    }
    pressed->setEnabled(false);
    pressed->selected();
    const int count = pressed->getTag() + 1;
    // The subclass hears the count first, so the seats() call inside addRows can already rely on
    // what it stored.
    onCountChosen(count);
    addRows(count);
}

void BoardChoosePlayerPopUp::EnableKeyBoard(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    // The pencils stay off until editBoxReturn, so a second one cannot open another keyboard
    // meanwhile.
    setEnableInputs(false);
    if (auto* box = dynamic_cast<engine::ui::EditBox*>(m_rowHolder->getChildByTag(item->getTag()))) box->openKeyboard();
}

void BoardChoosePlayerPopUp::setEnableInputs(bool enable) { m_pencilMenu->setEnabled(enable); }

// Touching a box directly gets here without EnableKeyBoard, so the pencils are turned off here
// too.
void BoardChoosePlayerPopUp::editBoxEditingDidBegin(engine::ui::EditBox*) { setEnableInputs(false); }
void BoardChoosePlayerPopUp::editBoxEditingDidEnd(engine::ui::EditBox*) {}
void BoardChoosePlayerPopUp::editBoxReturn(engine::ui::EditBox*) { setEnableInputs(true); }

void BoardChoosePlayerPopUp::editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) {
    // A name typed here may be long or hold any bytes: the seats show at
    // most eleven characters, cut between characters.
    onNameTyped(box->getTag(), boundedPlayerName(text, kNameLength));
}
