#include "games/ludo/NLD_Dice.h"

#include "engine/actions/Actions.h"
#include "games/ludo/NLD_Sound.h"
#include "engine/base/Random.h"

namespace ludo {

namespace {
constexpr int kRollTag = 0x10D1;
constexpr int kFallbackTag = 0x10D2;
}  // namespace

NLD_Dice* NLD_Dice::create() {
    auto* dice = new NLD_Dice();
    if (dice->init()) {
        dice->autorelease();
        return dice;
    }
    delete dice;
    return nullptr;
}

void NLD_Dice::show(std::function<void()> done) {
    m_shown = true;
    auto* seq = engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::CallFunc::create([done]() { if (done) done(); }), nullptr);
    runAction(seq);
}

void NLD_Dice::hide() {
    m_shown = false;
    m_touchArmed = false;
}

void NLD_Dice::highLight(bool on) {
    m_touchArmed = on;
    m_blinking = on;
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
    }
}

void NLD_Dice::setDiceFaceNumber() {
    m_faceValue = engine::Random::randomInt(1, 6);
}

void NLD_Dice::roll(std::function<void()> done) {
    m_rollDone = std::move(done);
    playEffect("Sound/dice_up.mp3");
    // Seven frames 0.03 s apart, the face drawn 0.03 s after the last, the
    // value delivered half a second later.
    stopAllActionsByTag(kRollTag);
    auto* anim = engine::Sequence::create(
        engine::DelayTime::create(7 * 0.03f),
        engine::CallFunc::create([this]() { setDiceFaceNumber(); }),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this]() { deliver(); }), nullptr);
    anim->setTag(kRollTag);
    runAction(anim);
    // Should the animation be stopped, the value still comes.
    stopAllActionsByTag(kFallbackTag);
    auto* fallback = engine::Sequence::create(
        engine::DelayTime::create(1.5f),
        engine::CallFunc::create([this]() {
            if (m_rollDone) {
                setDiceFaceNumber();
                deliver();
            }
        }), nullptr);
    fallback->setTag(kFallbackTag);
    runAction(fallback);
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
    stopAllActionsByTag(kFallbackTag);
}

}  // namespace ludo
