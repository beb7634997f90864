/*
 * Builds the controls help for one of two consoles, with m_bBrickMenu choosing between them: true
 * gives the snake texts and the Up key, false the brick texts and the Rotate key. The constructor
 * lays everything out once, placing key pictures through picture() and captions through
 * CreateDiffLabels(), which looks up a per-language shift in kNudges and shrinks text that would
 * leave its column. Vertical scales are multiplied by me_fScaleY as each item is placed.
 * Afterwards the only action is the OK button, whose tag OnButtonPressed() checks before it
 * latches the popup and runs the close callback.
 */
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

// One rightward shift for a caption, matched by language and caption kind. With snakeOnly set, the
// row counts only while m_bBrickMenu is true.
struct Nudge {
    const char* language;
    int kind;
    bool snakeOnly;
    float dx;
};

// Where a script's captions need room beside their pictures.
constexpr Nudge kNudges[] = {
    {"MALAYALAM", 3, false, 20}, {"MALAYALAM", 4, false, 20}, {"HINDI", 2, false, 20},  {"HINDI", 3, false, 20},
    {"HINDI", 4, false, 20},     {"HINDI", 7, false, 20},     {"HINDI", 5, true, 30},   {"TELUGU", 2, false, 20},
    {"TELUGU", 7, false, 50},    {"TELUGU", 5, true, 50},     {"MARATHI", 7, false, 20}, {"MARATHI", 5, true, 10},
};

// The name plate: its rounded corner in the popup picture it is cut from,
// and the sizes it may take.
constexpr float kPlateCorner = 48.f;
constexpr float kPlateHeight = 110.f;
// These two bound the plate's width whatever the name measures, so a short name still gets a 250
// wide plate and a long one stops at 600.
constexpr float kPlateNarrowest = 250.f;
constexpr float kPlateWidest = 600.f;
// Where a caption of the left column must end (the right column's captions
// start after it), and the panel's right edge less a margin.
constexpr float kLeftColumnEnd = 440.f;
constexpr float kPanelRight = 708.f;

// The first matching row wins, and no match means no shift. Kind 5 in HINDI gives 30 on the snake
// console but 0 on the brick one, because that row is snakeOnly.
float nudgeFor(int kind) {
    for (const Nudge& n : kNudges)
        if (me_Language == n.language && kind == n.kind && (!n.snakeOnly || m_bBrickMenu)) return n.dx;
    return 0.f;
}

}  // namespace

CMenuItemImage* Brick_WelcomePopUp::getButtonMadeSmall(const Color3B& tint,
                                                       const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(tint), callback);
}

// Returns null when the sprite could not be made, so callers that go on to use the result must
// test it. Only the vertical scale takes me_fScaleY.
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
        // Taken after both scales are set, since the bounding box includes them;
        // getPopUpContentRect() hands this rectangle out.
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
    // The name is measured here while it has no fixed dimensions, so this is its natural width. A
    // name 300 wide gives a plate of 380, one 100 wide is raised to 250, and one 560 wide is cut
    // from 640 to 600.
    const float plateWidth = std::min(kPlateWidest, std::max(kPlateNarrowest, name->getContentSize().width + 80.f));
    // Layer 0 is the rim and layer 1 the plate. Both share z-order 1, so the order of adding keeps
    // the plate above the rim, and the name, added after the loop, above both.
    for (int layer = 0; layer < 2; ++layer) {
        ui::Scale9Sprite* plate = ui::Scale9Sprite::create("Popupbg.png");
        if (plate == nullptr) break;
        const Size original = plate->getOriginalSize();
        // The corners outside this centre rectangle keep their size while the middle stretches, so
        // the rounding looks the same at any plate width.
        plate->setCapInsets(Rect(kPlateCorner, kPlateCorner, original.width - 2.f * kPlateCorner,
                                 original.height - 2.f * kPlateCorner));
        // Six units more in each direction leave a border of three showing on every side.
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
    // The box is set only after the plate width is known. On the widest plate the text has 560 by
    // 100 to fit in, and SHRINK reduces the font when it needs more.
    name->setDimensions(plateWidth - 40.f, kPlateHeight - 10.f);
    name->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    name->setOverflow(Label::Overflow::SHRINK);

    CreateDiffLabels(tr("Controls"), Vec2(384, 685), 0)->setName("Controls");
    picture("BrickStart_N.png", 226.5f, 620, 1.f);
    picture("BrickPause_N.png", 546, 620, 1.f);
    CreateDiffLabels(tr("Brick_Start"), Vec2(140, 560), 1);
    CreateDiffLabels(tr("Brick_Pause"), Vec2(450, 560), 2);
    picture("BrickLeft_N.png", 226.5f, 470, 0.8f);
    picture("BrickRight_N.png", 543, 470, 0.8f);
    CreateDiffLabels(tr("Brick_moveleft"), Vec2(150, 380), 3);
    CreateDiffLabels(tr("Brick_moveRight"), Vec2(465, 380), 4);
    picture("BrickDown_N.png", 226.5f, 290, 0.8f);
    // The picture is created on both consoles and merely hidden on the snake one, where the Up
    // picture takes the same spot at 543, 290.
    if (Sprite* rotate = picture("BrickRotate_N.png", 543, 290, 0.6f)) {
        rotate->setName("RotatePicture");
        rotate->setVisible(!snake);
    }
    CreateDiffLabels(tr(snake ? "Snake_movedown" : "Brick_SpeedDown"), Vec2(135, 200), 5);
    if (snake) {
        // Kind 7 rather than 6 gives this caption its own rows in kNudges, apart from the Rotate
        // caption.
        CreateDiffLabels(tr("Snake_moveUp"), Vec2(465, 200), 7)->setName("UpCaption");
        if (Sprite* up = picture("BrickUp_N.png", 543, 290, 0.8f)) up->setName("UpPicture");
    } else {
        CreateDiffLabels(tr("Brick_Rotate"), Vec2(495, 200), 6)->setName("RotateCaption");
    }

    CMenuItemImage* ok = getButtonMadeSmall(Color3B(21, 154, 65), [this](Ref* s) { OnButtonPressed(s); });
    ok->setName("OkButton");
    // OnButtonPressed() sets the "Close" result only for this tag.
    ok->setTag(1);
    ok->setPosition(at(384, 120));
    ok->setScaleY(me_fScaleY);
    const Size size = ok->getContentSize();
    Label* okLabel = systemLabel(tr("Okay"), 50.f, Size(size.width, 150.f));
    okLabel->setColor(Color3B::WHITE);
    // The label is a child of the button, so its position is in the button's own coordinates and
    // does not go through at().
    okLabel->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    ok->addCustomChild(okLabel, 2);
    fitLabelToParent(okLabel);
    Menu* menu = Menu::create(ok, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

// Kind serves as the key for the font size and the nudge as well as for the alignment. The label
// is positioned by its centre, so a left-aligned caption has its start turned into a centre before
// it is placed.
Label* Brick_WelcomePopUp::CreateDiffLabels(const std::string& text, const Vec2& point, int kind) {
    const float size = me_Language == "MARATHI" && kind == 4 ? 33.f : 35.f;
    Label* label = systemLabel(text, size, Size(420.f, 150.f), kind == 0);
    label->setColor(Color3B::WHITE);
    label->setScaleY(me_fScaleY);
    Vec2 p = point;
    if (kind != 0) {
        // A caption that starts at its x may not run into the column on its
        // right or past the panel: a long one steps its font down until it
        // ends there.
        const float start = point.x + nudgeFor(kind);
        // The width left from the caption's start to its column's limit. Kind 1 at x 140 with no
        // nudge has 440 - 140 = 300; kind 7 in TELUGU starts at 465 + 50 = 515 and has 708 - 515 =
        // 193.
        const float room = (point.x < 384.f ? kLeftColumnEnd : kPanelRight) - start;
        const Size box = label->getDimensions();
        // Dropping the fixed box makes the label report the width of its text instead of the box;
        // the loop below depends on that, and the box is put back once the font size is settled.
        label->setDimensions(0.f, 0.f);
        float fontSize = size;
        // The lower limit of 1 ends the loop even when the text can never fit the room.
        while (fontSize > 1.f && label->getContentSize().width > room) {
            fontSize -= 1.f;
            label->setSystemFontSize(fontSize);
        }
        label->setDimensions(box);
        p.x += label->getContentSize().width / 2.f + nudgeFor(kind);
    }
    label->setPosition(at(p.x, p.y));
    addChild(label, 2);
    return label;
}

// Once OK is pressed, the latch stops further taps from running the callback again. A sender
// without tag 1 still runs the callback, but sets neither the latch nor the result name.
void Brick_WelcomePopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node && node->getTag() == 1) {
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    }
    if (m_CloseCallback) m_CloseCallback();
}
