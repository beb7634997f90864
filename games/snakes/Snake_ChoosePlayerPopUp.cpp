#include "games/snakes/Snake_ChoosePlayerPopUp.h"

#include "common/CMenuItemImage.h"
#include "common/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Scale9Sprite.h"
#include "games/BoardGameNames.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_PopUps.h"

using engine::Color3B;
using engine::Size;
using engine::Vec2;

namespace {

constexpr std::size_t kNameLength = 11;
constexpr float kRowY[] = {553.f, 495.f, 437.f, 379.f};

}  // namespace

Snake_ChoosePlayerPopUp::Snake_ChoosePlayerPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Snake_ChoosePlayerPopUp") {
    setName("Snake_ChoosePlayerPopUp");
    m_bIsButtonPressed = false;
    engine::UserDefault::getInstance()->setIntegerForKey("PLAYERS_NUM", 2);
    for (int p = 1; p <= 4; ++p) Snake_GameLayer::playerName(p) = "PLAYER " + std::to_string(p);
    me_bIsPopUpCanRemove = true;
    addBody(Vec2(1.f, 0.85f), 824.f);
    engine::Label* title = systemLabel(tr("Chooseplayer"), 44.f, Size(520.f, 70.f));
    title->setOverflow(engine::Label::Overflow::SHRINK);
    title->setPosition(at(384.f, 824.f));
    addChild(title, 2);

    std::vector<engine::MenuItem*> counts;
    const char* captions[] = {"2P", "3P", "4P"};
    const float xs[] = {246.5f, 384.f, 521.5f};
    for (int i = 0; i < 3; ++i) {
        CMenuItemImage* button = EconomyPopUp::makeButton(ButtonStyle::square().withOffset(-6.f),
                                                          [this](engine::Ref* s) { OnPlayerButtonPressed(s); });
        button->setTag(i + 1);
        button->setName(std::string("SnakeCount") + captions[i]);
        button->setPosition(at(xs[i], 706.5f));
        const Size size = button->getContentSize();
        engine::Label* label = systemLabel(captions[i], 30.f, Size(size.width - 8.f, size.height - 8.f));
        label->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
        button->addCustomChild(label, 2);
        counts.push_back(button);
    }
    m_pCountMenu = engine::Menu::createWithArray(counts);
    m_pCountMenu->setPosition(Vec2::ZERO);
    addChild(m_pCountMenu, 3);
    counts[0]->setEnabled(false);

    m_pRows = engine::Node::create();
    addChild(m_pRows, 2);
    addRows(2);

    auto press = [this](engine::Ref* sender) { OnButtonPressed(sender); };
    auto* play = snakes::captionButton(tr("Play"), 2, at(384.f, 270.f), press, true);
    play->setName("SnakeChoosePlay");
    engine::MenuItem* close = makeCloseButton(623.f, 864.f, press);
    close->setTag(1);
    auto* menu = engine::Menu::create(play, close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 3);
}

void Snake_ChoosePlayerPopUp::addRows(int count) {
    m_pRows->removeAllChildrenWithCleanup(true);
    for (int p = 1; p <= count; ++p)
        AddEditBox(Snake_GameLayer::playerName(p), p, Vec2(384.f, kRowY[p - 1]), Snake_GameLayer::playerColour(p));
}

void Snake_ChoosePlayerPopUp::AddEditBox(const std::string& name, int tag, const Vec2& position, const Color3B& colour) {
    if (engine::Sprite* marker = engine::Sprite::create("red.png")) {
        marker->setColor(colour);
        marker->setPosition(at(position.x - 150.f, position.y));
        m_pRows->addChild(marker);
    }
    auto* background = engine::ui::Scale9Sprite::create("particle.png");
    background->setColor(Color3B(96, 99, 102));
    auto* box = engine::ui::EditBox::create(Size(224.f, 48.f), background);
    box->setName("SnakePlayerName" + std::to_string(tag));
    box->setPosition(at(position.x, position.y));
    box->setFont("Oswald", 30);
    box->setFontColor(Color3B::WHITE);
    box->setPlaceHolder(name);
    box->setPlaceholderFontColor(Color3B::WHITE);
    box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setMaxLength(static_cast<int>(kNameLength));
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setTag(tag);
    box->setDelegate(this);
    m_pRows->addChild(box, 2);
}

void Snake_ChoosePlayerPopUp::editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) {
    const int player = box->getTag();
    if (player < 1 || player > 4) return;
    // A name typed here may be long or hold any bytes: the plates show at
    // most eleven characters, cut between characters.
    const std::string name = boundedPlayerName(text, kNameLength);
    Snake_GameLayer::playerName(player) = name.empty() ? "PLAYER " + std::to_string(player) : name;
}

void Snake_ChoosePlayerPopUp::OnPlayerButtonPressed(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr || m_bIsButtonPressed) return;
    clickSound();
    const int count = item->getTag() + 1;
    engine::UserDefault::getInstance()->setIntegerForKey("PLAYERS_NUM", count);
    for (engine::Node* child : m_pCountMenu->getChildren())
        if (auto* other = dynamic_cast<engine::MenuItem*>(child)) other->setEnabled(other != item);
    addRows(count);
}

void Snake_ChoosePlayerPopUp::OnButtonPressed(engine::Ref* sender) { answerPress(sender, {{2, "Play"}, {1, "Close"}}); }
