#include "games/ludo/ChoosePlayerPopUp.h"

#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "games/BoardGameNames.h"

using engine::Color3B;
using engine::Size;
using engine::Vec2;

namespace {
constexpr int kBlue = 1, kGreen = 2, kRed = 3, kYellow = 4;
constexpr float kRowY[4] = {553.f, 495.f, 437.f, 379.f};

// A name box's text as the seats show it; the box already refuses line
// breaks and takes at most eleven characters.
std::string seatName(const std::string& text) { return boundedPlayerName(text); }
}  // namespace

ChoosePlayerPopUp::ChoosePlayerPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "NLD_ChoosePlayerPopUp") {
    me_ePlayerNumberType = 2;
    me_bIsPopUpCanRemove = true;
    setName("ChoosePlayerPopUp");

    m_rowHolder = engine::Node::create();
    addChild(m_rowHolder, 1);
    addBody(Vec2(1.f, 1.f), 864.f);
    // Clear of the close button at the header's right.
    auto* title = systemLabel(tr("Chooseplayer"), 35.f, Size(400.f, 150.f));
    title->setPosition(at(384.f, 864.f));
    addChild(title, 1);
    fitLabelToParent(title, 6.f, true);
    m_countMenu = engine::Menu::create();
    m_countMenu->setPosition(Vec2(0.f, 0.f));
    addChild(m_countMenu, 4);
    m_pencilMenu = engine::Menu::create();
    m_pencilMenu->setPosition(Vec2(0.f, 0.f));
    addChild(m_pencilMenu, 4);
    AddPlayerButton("2P", 1, Vec2(246.5f, 706.5f), true);
    AddPlayerButton("3P", 2, Vec2(384.f, 706.5f), false);
    AddPlayerButton("4P", 3, Vec2(521.5f, 706.5f), false);
    me_PlayerBlue = "PLAYER 1";
    me_PlayerGreen = "PLAYER 2";
    me_PlayerRed = "PLAYER 2";
    me_PlayerYellow = "PLAYER 4";
    addRows(2);

    CMenuItemImage* play = makeButton(ButtonStyle::big(), [this](engine::Ref* s) { OnButtonPressed(s); });
    play->setTag(2);
    play->setName("ChoosePlayerPlay");
    play->setPosition(at(384.f, 223.f));
    auto* caption = systemLabel(tr("Play"), 50.f);
    caption->setPosition(Vec2(play->getContentSize().width / 2.f, play->getContentSize().height / 2.f + 5.f));
    play->addCustomChild(caption, 2);
    fitLabelToParent(caption);
    engine::MenuItem* close = makeCloseButton(623.f, 864.f, [this](engine::Ref* s) { OnButtonPressed(s); });
    auto* menu = engine::Menu::create(play, close);
    menu->setPosition(Vec2(0.f, 0.f));
    addChild(menu, 4);
}

ChoosePlayerPopUp::~ChoosePlayerPopUp() { removeAllChildrenWithCleanup(true); }

void ChoosePlayerPopUp::AddPlayerButton(const std::string& text, int tag, const Vec2& position, bool selected) {
    CMenuItemImage* button = makeButton(ButtonStyle::square().withSelectedInlayAt(0.46f),
                                        [this](engine::Ref* s) { OnPlayerButtonPressed(s); });
    button->setTag(tag);
    button->setName("ChoosePlayerCount" + text);
    button->setPosition(at(position.x, position.y));
    auto* label = systemLabel(text, 50.f);
    label->setPosition(Vec2(button->getContentSize().width / 2.f, button->getContentSize().height / 2.f + 5.f));
    button->addCustomChild(label, 2, 1);
    m_countMenu->addChild(button);
    if (selected) {
        button->setEnabled(false);
        button->selected();
    }
}

void ChoosePlayerPopUp::addRows(int count) {
    // Blue first; two players take blue and green, three or four put red
    // second and yellow last.
    struct Row { const std::string* name; int tag; Color3B colour; };
    std::vector<Row> rows;
    rows.push_back({&me_PlayerBlue, kBlue, me_ColorBlue});
    if (count >= 3) rows.push_back({&me_PlayerRed, kRed, me_ColorRed});
    rows.push_back({&me_PlayerGreen, kGreen, me_ColorGreen});
    if (count >= 4) rows.push_back({&me_PlayerYellow, kYellow, me_ColorYellow});
    for (size_t i = 0; i < rows.size(); ++i) {
        AddEditBox(*rows[i].name, rows[i].tag, Vec2(384.f, kRowY[i]), rows[i].colour);
    }
}

void ChoosePlayerPopUp::AddEditBox(const std::string& name, int tag, const Vec2& position, const Color3B& colour) {
    auto* swatch = engine::Sprite::create("particle.png");
    swatch->setColor(colour);
    swatch->setScale(0.75f);
    swatch->setPosition(at(position.x - 146.f, position.y));
    m_rowHolder->addChild(swatch);
    auto* outline = engine::Sprite::create("GridOutline.png");
    outline->setPosition(at(position.x - 146.f, position.y));
    m_rowHolder->addChild(outline);

    auto* background = engine::ui::Scale9Sprite::create("particle.png");
    background->setColor(Color3B(96, 99, 102));
    auto* box = engine::ui::EditBox::create(Size(224.f, 48.f), background);
    box->setName("ChoosePlayerName" + std::to_string(tag));
    box->setPosition(at(position.x, position.y));
    box->setFont("Oswald", 30);
    box->setFontColor(Color3B(255, 255, 255));
    box->setPlaceHolder(name);
    box->setPlaceholderFontColor(Color3B(255, 255, 255));
    box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setMaxLength(11);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setTag(tag);
    box->setDelegate(this);
    m_rowHolder->addChild(box, 2);

    auto* pencilBack = engine::Sprite::create("particle.png");
    pencilBack->setColor(Color3B(53, 61, 73));
    pencilBack->setScale(0.75f);
    pencilBack->setPosition(at(position.x + 146.f, position.y));
    m_rowHolder->addChild(pencilBack);
    auto* pencilOutline = engine::Sprite::create("GridOutline.png");
    pencilOutline->setPosition(at(position.x + 146.f, position.y));
    m_rowHolder->addChild(pencilOutline);
    auto* pencil = engine::Sprite::create("pencil.png");
    pencil->setPosition(at(position.x + 146.f, position.y));
    m_rowHolder->addChild(pencil);
    auto* normal = engine::Sprite::create("particle.png");
    auto* pressed = engine::Sprite::create("particle.png");
    auto* item = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* s) { EnableKeyBoard(s); });
    item->setName("ChoosePlayerPencil" + std::to_string(tag));
    item->setScale(0.75f);
    item->setOpacity(0);
    item->setTag(tag);
    item->setPosition(at(position.x + 146.f, position.y));
    m_pencilMenu->addChild(item);
}

void ChoosePlayerPopUp::OnPlayerButtonPressed(engine::Ref* sender) {
    clickSound();
    for (int tag = 1; tag <= 3; ++tag) {
        auto* button = dynamic_cast<CMenuItemImage*>(m_countMenu->getChildByTag(tag));
        if (!button) continue;
        button->setEnabled(true);
        button->unselected();
        if (engine::Node* label = button->getChildByTag(1)) {
            label->setPosition(Vec2(button->getContentSize().width / 2.f, button->getContentSize().height / 2.f + 5.f));
        }
    }
    m_rowHolder->removeAllChildrenWithCleanup(true);
    m_pencilMenu->removeAllChildrenWithCleanup(true);
    auto* pressed = dynamic_cast<CMenuItemImage*>(sender);
    if (!pressed) return;
    pressed->setEnabled(false);
    pressed->selected();
    const int tag = pressed->getTag();
    me_ePlayerNumberType = tag + 1;
    me_PlayerGreen = tag == 1 ? "PLAYER 2" : "PLAYER 3";
    addRows(me_ePlayerNumberType);
}

void ChoosePlayerPopUp::OnButtonPressed(engine::Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    const int tag = item ? item->getTag() : 0;
    if (tag == 1) {
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    } else if (tag == 2) {
        clickSound();
        m_bIsButtonPressed = true;
        m_ResultName = "Play";
    } else {
        return;
    }
    if (m_CloseCallback) m_CloseCallback();
}

void ChoosePlayerPopUp::EnableKeyBoard(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    setEnableInputs(false);
    if (auto* box = dynamic_cast<engine::ui::EditBox*>(m_rowHolder->getChildByTag(item->getTag()))) {
        box->openKeyboard();
    }
}

void ChoosePlayerPopUp::setEnableInputs(bool enable) { m_pencilMenu->setEnabled(enable); }

void ChoosePlayerPopUp::editBoxEditingDidBegin(engine::ui::EditBox*) { setEnableInputs(false); }
void ChoosePlayerPopUp::editBoxEditingDidEnd(engine::ui::EditBox*) {}
void ChoosePlayerPopUp::editBoxReturn(engine::ui::EditBox*) { setEnableInputs(true); }

void ChoosePlayerPopUp::editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) {
    switch (box->getTag()) {
    case kBlue: if (!text.empty()) me_PlayerBlue = seatName(text); break;
    case kRed: if (!text.empty()) me_PlayerRed = seatName(text); break;
    case kYellow: if (!text.empty()) me_PlayerYellow = seatName(text); break;
    case kGreen:
        if (!text.empty()) me_PlayerGreen = seatName(text);
        else me_PlayerGreen = me_ePlayerNumberType == 2 ? "PLAYER 2" : "PLAYER 3";
        break;
    default: break;
    }
}
