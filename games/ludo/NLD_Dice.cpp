#include "games/ludo/NLD_Dice.h"

#include <cmath>
#include <cstdint>
#include <set>

#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/ui/ImageView.h"
#include "games/ludo/NLD_Sound.h"

namespace ludo {

namespace {
constexpr int kRollTag = 0x10D1;
constexpr int kFallbackTag = 0x10D2;
constexpr int kFaceScaleTag = 0x10D3;
constexpr int kBlinkTag = 0x10D4;
constexpr float kFaceScale = 0.59f;
const engine::Vec2 kFaceAt(48.f, 1.f);

std::string facePicture(int value) { return "Dice-Face" + std::to_string(value) + ".png"; }

// Each half of the blink, from one colour to the other.
constexpr float kBlinkLeg = 0.2f;
// The tints a half steps through: one a frame at 60 Hz, the colours a
// smooth tint shows on time. A holder of a new colour each frame (a late
// frame lands between steps) would be tinted and resampled anew each frame;
// these few are made once and drawn again.
constexpr int kBlinkSteps = 12;

// Runs its inner action at the nearest of `steps` even steps of its time.
class SteppedAction : public engine::ActionEase {
public:
    static SteppedAction* create(engine::ActionInterval* action, int steps) {
        auto* stepped = new SteppedAction();
        stepped->m_steps = steps;
        if (stepped->initWithAction(action)) {
            stepped->autorelease();
            return stepped;
        }
        delete stepped;
        return nullptr;
    }
    SteppedAction* clone() const override { return create(m_inner->clone(), m_steps); }
    SteppedAction* reverse() const override {
        engine::ActionInterval* inner = m_inner->reverse();
        return inner != nullptr ? create(inner, m_steps) : nullptr;
    }
    float ease(float t) const override {
        return std::round(t * static_cast<float>(m_steps)) / static_cast<float>(m_steps);
    }

private:
    int m_steps = 1;
};

engine::ActionInterval* blinkLeg(const engine::Color3B& to) {
    return SteppedAction::create(engine::TintTo::create(kBlinkLeg, to), kBlinkSteps);
}
}  // namespace

NLD_Dice* NLD_Dice::create(const engine::Color3B& colour, const engine::Color3B& blinkColour,
                           const std::string& name, bool crossesRight) {
    auto* dice = new NLD_Dice();
    dice->m_colour = colour;
    dice->m_blinkColour = blinkColour;
    dice->m_name = name;
    dice->m_crossesRight = crossesRight;
    if (dice->init()) {
        dice->autorelease();
        return dice;
    }
    delete dice;
    return nullptr;
}

NLD_Dice* NLD_Dice::create() {
    return create(engine::Color3B(255, 255, 255), engine::Color3B(200, 200, 200), "", true);
}

bool NLD_Dice::init() {
    if (!Node::init()) {
        return false;
    }
    setName("LudoDice");
    m_holder = engine::Sprite::create("Dice-holder.png");
    m_holder->setColor(m_colour);
    addChild(m_holder, 0);
    auto* plate = engine::Sprite::create("NameHold.png");
    plate->setColor(m_colour);
    plate->setPosition(engine::Vec2(0.f, -70.f));
    addChild(plate, 0);
    m_nameLabel = engine::Label::createWithSystemFont(m_name, "Fonts/Oswald.ttf", 20.f);
    m_nameLabel->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    m_nameLabel->setPosition(engine::Vec2(0.f, -70.f));
    // White reads on the red and blue seats' plates, not on the green's or
    // the yellow's.
    const engine::Color3B ink = inkOn(m_colour);
    m_nameLabel->setTextColor(engine::Color4B(ink.r, ink.g, ink.b, 255));
    addChild(m_nameLabel, 1);
    // A fresh dice shows any face but holds the value 1 until it rolls.
    m_face = engine::ui::ImageView::create(facePicture(engine::Random::randomInt(1, 6)));
    m_face->setName("LudoDiceFace");
    m_face->setPosition(kFaceAt);
    m_face->setScale(0.f);
    m_face->setTouchEnabled(true);
    m_face->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) {
            diceTouched();
        }
    });
    addChild(m_face, 2);
    for (int i = 1; i <= 7; ++i) {
        auto* frame = engine::Sprite::create("Di_" + std::to_string(i) + ".png");
        frame->setPosition(kFaceAt);
        frame->setScale(0.9f);
        frame->setVisible(false);
        addChild(frame, 2);
        m_frames.push_back(frame);
    }
    for (int i = 0; i < 3; ++i) {
        auto* cross = engine::Sprite::create("cross.png");
        cross->setScale(0.7f);
        cross->setPosition(engine::Vec2(m_crossesRight ? 140.f : -140.f, 20.f - 40.f * static_cast<float>(i)));
        cross->setVisible(false);
        addChild(cross, 3);
        m_crossSprites.push_back(cross);
    }
    return true;
}

void NLD_Dice::setTouchEnable(bool on) {
    m_touchEnabled = on;
    m_face->setTouchEnabled(on);
}

void NLD_Dice::show(std::function<void()> done) {
    m_shown = true;
    m_face->stopAllActionsByTag(kFaceScaleTag);
    auto* grow = engine::Sequence::create(
        engine::ScaleTo::create(0.2f, kFaceScale),
        engine::CallFunc::create([done]() { if (done) done(); }), nullptr);
    grow->setTag(kFaceScaleTag);
    m_face->runAction(grow);
}

void NLD_Dice::hide() {
    m_shown = false;
    m_touchArmed = false;
    m_face->stopAllActionsByTag(kFaceScaleTag);
    auto* shrink = engine::ScaleTo::create(0.2f, 0.f);
    shrink->setTag(kFaceScaleTag);
    m_face->runAction(shrink);
}

void NLD_Dice::highLight(bool on) {
    m_touchArmed = on;
    m_blinking = on;
    m_holder->stopAllActionsByTag(kBlinkTag);
    if (on) {
        // Its first cycle finds its tints made, as the ones after it do.
        readyBlinkTints();
        auto* blink = engine::RepeatForever::create(
            engine::Sequence::create(blinkLeg(m_blinkColour), blinkLeg(m_colour), nullptr));
        blink->setTag(kBlinkTag);
        m_holder->runAction(blink);
    } else {
        m_holder->setColor(m_colour);
    }
}

void NLD_Dice::readyBlinkTints() {
    // Without a renderer nothing is drawn, and nothing is readied.
    if (engine::Director::screenPreparer() == nullptr) return;
    // The blink's own legs, run on a stand-in from the holder's colour, give
    // the very tints its frames will show: the first cycle from the colour
    // it starts from, the next ones from the seat's.
    const engine::Color3B shown = m_holder->getColor();
    auto* probe = engine::Node::create();
    probe->setColor(shown);
    std::set<std::uint32_t> tints;
    auto stepThrough = [&](const engine::Color3B& to) {
        engine::ActionInterval* leg = blinkLeg(to);
        leg->startWithTarget(probe);
        for (int k = 1; k <= kBlinkSteps; ++k) {
            leg->update(static_cast<float>(k) / static_cast<float>(kBlinkSteps));
            const engine::Color3B& c = probe->getColor();
            tints.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
        }
    };
    stepThrough(m_blinkColour);
    stepThrough(m_colour);
    if (!(shown == m_colour)) stepThrough(m_blinkColour);
    // Each tint is asked of the picture workers as the holder is drawn
    // where it stands, its tinted copy and that copy resampled at its size.
    for (const std::uint32_t rgb : tints) {
        m_holder->setColor(engine::Color3B((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
        engine::Director::prepareToShow(m_holder);
    }
    m_holder->setColor(shown);
}

void NLD_Dice::diceTouched() {
    if (!m_touchEnabled || !m_touchArmed) {
        return;
    }
    m_touchArmed = false;
    if (m_onTouched) {
        m_onTouched();
    }
}

void NLD_Dice::showCross(int i) {
    if (i >= 0 && i < 3 && i >= m_crosses) {
        m_crosses = i + 1;
        m_crossSprites[static_cast<size_t>(i)]->setVisible(true);
    }
}

void NLD_Dice::setDiceFaceNumber() {
    m_faceValue = engine::Random::randomInt(1, 6);
    m_face->loadTexture(facePicture(m_faceValue));
    m_face->setVisible(true);
}

// Frame 0 hides them all.
void NLD_Dice::showFrame(int frame) {
    for (int i = 0; i < 7; ++i) {
        m_frames[static_cast<size_t>(i)]->setVisible(i + 1 == frame);
    }
}

void NLD_Dice::roll(std::function<void()> done) {
    m_rollDone = std::move(done);
    playEffect("Sound/dice_up.mp3");
    // Frames 7 down to 1, 0.03 s each, the face drawn 0.03 s after the last,
    // the value delivered half a second later.
    stopAllActionsByTag(kRollTag);
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::CallFunc::create([this]() {
        m_face->setVisible(false);
        showFrame(7);
    }));
    for (int f = 6; f >= 1; --f) {
        steps.push_back(engine::DelayTime::create(0.03f));
        steps.push_back(engine::CallFunc::create([this, f]() { showFrame(f); }));
    }
    steps.push_back(engine::DelayTime::create(0.03f));
    steps.push_back(engine::CallFunc::create([this]() {
        showFrame(0);
        setDiceFaceNumber();
    }));
    steps.push_back(engine::DelayTime::create(0.5f));
    steps.push_back(engine::CallFunc::create([this]() { deliver(); }));
    auto* anim = engine::Sequence::create(steps);
    anim->setTag(kRollTag);
    runAction(anim);
    // Should the animation be stopped, the value still comes.
    m_face->stopAllActionsByTag(kFallbackTag);
    auto* fallback = engine::Sequence::create(
        engine::DelayTime::create(1.5f),
        engine::CallFunc::create([this]() {
            if (m_rollDone) {
                showFrame(0);
                setDiceFaceNumber();
                deliver();
            }
        }), nullptr);
    fallback->setTag(kFallbackTag);
    m_face->runAction(fallback);
}

void NLD_Dice::deliver() {
    auto done = std::move(m_rollDone);
    m_rollDone = nullptr;
    if (done) {
        done();
    }
}

void NLD_Dice::cancelRoll() {
    m_rollDone = nullptr;
    stopAllActionsByTag(kRollTag);
    m_face->stopAllActionsByTag(kFallbackTag);
    showFrame(0);
    m_face->setVisible(true);
}

}  // namespace ludo
