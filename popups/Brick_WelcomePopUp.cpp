#include "popups/Brick_WelcomePopUp.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Scale9Sprite.h"

using namespace engine;

namespace {

// The name plate: its rounded corner in the popup picture it is cut from,
// and the sizes it may take.
constexpr float kPlateCorner = 48.f;
constexpr float kPlateHeight = 110.f;
constexpr float kPlateNarrowest = 250.f;
constexpr float kPlateWidest = 600.f;
// The panel's edges less a margin, and the room kept free between its two
// columns: each caption stands centred under its picture within its column.
constexpr float kPanelLeft = 60.f;
constexpr float kPanelRight = 708.f;
constexpr float kColumnGap = 20.f;

// The two captions of a row of pictures in one size, the smaller of their
// fitted sizes: a caption that fits at the size asked is not drawn larger
// than its neighbour, which had to step down.
void named(Node* node, const char* name) {
    if (node != nullptr) node->setName(name);
}

void sameSize(Label* a, Label* b) {
    const float size = std::min(a->getSystemFontSize(), b->getSystemFontSize());
    a->setSystemFontSize(size);
    b->setSystemFontSize(size);
}

}  // namespace

CMenuItemImage* Brick_WelcomePopUp::getButtonMadeSmall(const Color3B& tint,
                                                       const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(tint), callback);
}

Sprite* Brick_WelcomePopUp::picture(const std::string& file, float x, float y, float scale) {
    Sprite* s = addSprite(file, x, y, 1);
    if (s) {
        s->setScaleX(scale);
        s->setScaleY(scale * me_fScaleY);
    }
    return s;
}

Brick_WelcomePopUp::Brick_WelcomePopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Brick_WelcomePopUp") {
    setName("Brick_WelcomePopUp");
    me_bIsPopUpCanRemove = true;
    const bool snake = m_bBrickMenu;
    if (Sprite* bg = addSprite("particle.png", 384, 512, 0)) {
        bg->setName("HelpPanel");
        bg->setColor(Color3B::BLACK);
        bg->setScaleX(10.4375f);
        bg->setScaleY(14.437f);
        m_PopUpContentRect = bg->getBoundingBox();
    }
    Label* title = systemLabel(tr("Welcome"), 40.f, Size(0.f, 200.f));
    title->setName("Title");
    title->enableBold();
    title->setPosition(at(384, 914));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);
    // The console's name on a rounded plate of the console's blue, as wide
    // as the name needs (within the panel), with a light rim that parts it
    // from the black panel.
    Label* name = systemLabel(tr(snake ? "RetroSnakes" : "RetroBrick"), 35.f, Size::ZERO);
    name->setName("GameName");
    name->enableBold();
    name->setColor(Color3B::WHITE);
    const float plateWidth = std::min(kPlateWidest, std::max(kPlateNarrowest, name->getContentSize().width + 80.f));
    for (int layer = 0; layer < 2; ++layer) {
        ui::Scale9Sprite* plate = ui::Scale9Sprite::create("Popupbg.png");
        if (plate == nullptr) break;
        const Size original = plate->getOriginalSize();
        plate->setCapInsets(Rect(kPlateCorner, kPlateCorner, original.width - 2.f * kPlateCorner,
                                 original.height - 2.f * kPlateCorner));
        const float rim = layer == 0 ? 6.f : 0.f;
        plate->setPreferredSize(Size(plateWidth + rim, kPlateHeight + rim));
        plate->setName(layer == 0 ? "GameNameRim" : "GameNamePlate");
        plate->setColor(layer == 0 ? Color3B(150, 156, 230) : Color3B(69, 73, 144));
        plate->setPosition(at(384, 800));
        plate->setScaleY(me_fScaleY);
        addChild(plate, 1);
    }
    name->setPosition(at(384, 800));
    name->setScaleY(me_fScaleY);
    addChild(name, 1);
    name->setDimensions(plateWidth - 40.f, kPlateHeight - 10.f);
    name->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    name->setOverflow(Label::Overflow::SHRINK);

    CreateDiffLabels(tr("Controls"), Vec2(384, 685), 0)->setName("Controls");
    named(picture("BrickStart_N.png", 226.5f, 620, 1.f), "StartPicture");
    named(picture("BrickPause_N.png", 546, 620, 1.f), "PausePicture");
    Label* start = CreateDiffLabels(tr("Brick_Start"), Vec2(226.5f, 560), 1);
    sameSize(start, CreateDiffLabels(tr("Brick_Pause"), Vec2(546, 560), 2));
    named(picture("BrickLeft_N.png", 226.5f, 470, 0.8f), "LeftPicture");
    named(picture("BrickRight_N.png", 543, 470, 0.8f), "RightPicture");
    Label* moveLeft = CreateDiffLabels(tr("Brick_moveleft"), Vec2(226.5f, 380), 3);
    sameSize(moveLeft, CreateDiffLabels(tr("Brick_moveRight"), Vec2(543, 380), 4));
    named(picture("BrickDown_N.png", 226.5f, 290, 0.8f), "DownPicture");
    if (Sprite* rotate = picture("BrickRotate_N.png", 543, 290, 0.6f)) {
        rotate->setName("RotatePicture");
        rotate->setVisible(!snake);
    }
    Label* down = CreateDiffLabels(tr(snake ? "Snake_movedown" : "Brick_SpeedDown"), Vec2(226.5f, 200), 5);
    if (snake) {
        Label* upCaption = CreateDiffLabels(tr("Snake_moveUp"), Vec2(543, 200), 7);
        upCaption->setName("UpCaption");
        sameSize(down, upCaption);
        if (Sprite* up = picture("BrickUp_N.png", 543, 290, 0.8f)) up->setName("UpPicture");
    } else {
        Label* rotateCaption = CreateDiffLabels(tr("Brick_Rotate"), Vec2(543, 200), 6);
        rotateCaption->setName("RotateCaption");
        sameSize(down, rotateCaption);
    }

    CMenuItemImage* ok = getButtonMadeSmall(Color3B(21, 154, 65), [this](Ref* s) { OnButtonPressed(s); });
    ok->setName("OkButton");
    ok->setTag(1);
    ok->setPosition(at(384, 120));
    ok->setScaleY(me_fScaleY);
    const Size size = ok->getContentSize();
    Label* okLabel = systemLabel(tr("Okay"), 50.f, Size(size.width, 150.f));
    okLabel->setColor(Color3B::WHITE);
    okLabel->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    ok->addCustomChild(okLabel, 2);
    fitLabelToParent(okLabel);
    Menu* menu = Menu::create(ok, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

Label* Brick_WelcomePopUp::CreateDiffLabels(const std::string& text, const Vec2& point, int kind) {
    Label* label = systemLabel(text, 35.f, Size(420.f, 150.f), kind == 0);
    label->setColor(Color3B::WHITE);
    label->setScaleY(me_fScaleY);
    if (kind != 0) {
        // A caption stands centred under the picture at its x, on one line
        // inside its column: a long one steps its font down until it fits.
        const bool left = point.x < 384.f;
        const float low = left ? kPanelLeft : 384.f + 0.5f * kColumnGap;
        const float high = left ? 384.f - 0.5f * kColumnGap : kPanelRight;
        label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        fitLabelToWidth(label, 2.f * std::min(point.x - low, high - point.x));
    }
    label->setPosition(at(point.x, point.y));
    addChild(label, 2);
    return label;
}

void Brick_WelcomePopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node && node->getTag() == 1) {
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    }
    if (m_CloseCallback) m_CloseCallback();
}
