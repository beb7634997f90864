#pragma once
// Particle emitters. A system emits particles at its emission rate while it
// is active, each living for its life (± variance) and moving under the
// emitter mode's rules; it is stepped by its update on the frame clock
// (scheduled while the node runs), so everything follows the frames' dt.
// Draws go through engine::Random, so a seeded run repeats exactly.
//
// Per frame of dt, in this order:
//   1. while active with an emission rate above 0: the emit counter gains
//      dt and whole emission intervals (1 / rate) are spent on new
//      particles, never more than the room left under the total;
//   2. the elapsed time gains dt; a finite duration (not DURATION_INFINITY)
//      that the elapsed time has passed stops the system (no more emission);
//   3. every particle loses dt of its life; those left with none die, the
//      others move (new ones included, so they move in their first frame);
//   4. a stopped system with auto-remove on and no particle left removes
//      itself from its parent (with cleanup).
//
// Gravity mode: each particle starts at the source position plus the
// position variance, moving at `speed` along `angle` (degrees,
// counter-clockwise from +x); it accelerates by gravity plus its radial
// acceleration (away from the source) and tangential acceleration (at right
// angles to it). Radius mode: a particle turns around the source at
// `rotatePerSecond` degrees a second while its radius goes from the start
// radius to the end radius.
//
// Colours, sizes and spins go from their start to their end values over
// each particle's life; colours are clamped to 0..1 and sizes to >= 0 when
// drawn. An end size of START_SIZE_EQUAL_TO_END_SIZE keeps the start size.
//
// Position types: FREE particles stay where they were emitted in the world
// when the emitter moves, RELATIVE ones stay in the parent's space, GROUPED
// ones move with the emitter.
//
// create(plist) reads the usual particle-designer keys ("maxParticles",
// "duration", "emissionRate" (else maxParticles / particleLifespan),
// "particleLifespan", "angle", "speed", "gravityx", "gravityy",
// "radialAcceleration", "tangentialAcceleration", "startParticleSize",
// "finishParticleSize", "rotationStart", "rotationEnd", the "start/finish
// Color" channels, "sourcePositionVariancex/y", "emitterType",
// "blendFuncSource/Destination", "textureFileName", the radius-mode keys and
// the variances; "sourcePositionx/y" becomes the node's position). A missing or unreadable file gives nullptr; a texture that
// cannot be loaded leaves the system without one (it still runs). Embedded
// "textureImageData" is not decoded.

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/widgets/BlendFunc.h"
#include "engine/xml/Plist.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };
    enum class PositionType { FREE, RELATIVE, GROUPED };

    static constexpr float DURATION_INFINITY = -1.f;
    // Totals above this are cut to it (no device draws more, and a bad file
    // must not exhaust memory).
    static constexpr int MAX_TOTAL_PARTICLES = 100000;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.f;

    struct Particle {
        Vec2 pos;        // offset from the emitter reference (see PositionType)
        Vec2 startPos;   // the reference when emitted
        Color4F color;
        Color4F deltaColor;
        float size = 0.f;
        float deltaSize = 0.f;
        float rotation = 0.f;
        float deltaRotation = 0.f;
        float timeToLive = 0.f;
        float life = 0.f;  // the life it was given
        // gravity mode
        Vec2 dir;
        float radialAccel = 0.f;
        float tangentialAccel = 0.f;
        // radius mode
        float angle = 0.f;  // radians
        float degreesPerSecond = 0.f;  // radians per second
        float radius = 0.f;
        float deltaRadius = 0.f;
    };

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);
    ~ParticleSystem() override;

    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);
    // dirname: the folder texture names are relative to ("" for none).
    virtual bool initWithDictionary(const ValueMap& dictionary, const std::string& dirname = "");
    virtual bool initWithTotalParticles(int numberOfParticles);

    // --- running -------------------------------------------------------------
    void update(float dt) override;
    // Stops emitting; living particles go on until they die.
    void stopSystem();
    // Starts over: active, elapsed 0, every living particle dies on the next
    // step.
    void resetSystem();
    bool isActive() const { return m_isActive; }
    bool isFull() const { return static_cast<int>(m_particles.size()) >= m_totalParticles; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& getParticles() const { return m_particles; }
    // Where a particle is drawn, in this node's coordinates.
    Vec2 getParticlePosition(const Particle& particle) const;
    float getElapsed() const { return m_elapsed; }
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    void onEnter() override;
    void onExit() override;

    // --- emitter properties ----------------------------------------------------
    int getTotalParticles() const { return m_totalParticles; }
    // Living particles beyond a smaller total die at once.
    void setTotalParticles(int total);
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    float getEmissionRate() const { return m_emissionRate; }
    void setEmissionRate(float rate) { m_emissionRate = rate; }
    Mode getEmitterMode() const { return m_emitterMode; }
    void setEmitterMode(Mode mode) { m_emitterMode = mode; }
    PositionType getPositionType() const { return m_positionType; }
    void setPositionType(PositionType type) { m_positionType = type; }
    const Vec2& getSourcePosition() const { return m_sourcePosition; }
    void setSourcePosition(const Vec2& pos) { m_sourcePosition = pos; }
    const Vec2& getPosVar() const { return m_posVar; }
    void setPosVar(const Vec2& var) { m_posVar = var; }

    float getLife() const { return m_life; }
    void setLife(float life) { m_life = life; }
    float getLifeVar() const { return m_lifeVar; }
    void setLifeVar(float var) { m_lifeVar = var; }
    float getAngle() const { return m_angle; }
    void setAngle(float angle) { m_angle = angle; }
    float getAngleVar() const { return m_angleVar; }
    void setAngleVar(float var) { m_angleVar = var; }

    // Gravity mode.
    const Vec2& getGravity() const { return m_gravity; }
    void setGravity(const Vec2& g) { m_gravity = g; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeedVar() const { return m_speedVar; }
    void setSpeedVar(float var) { m_speedVar = var; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccel(float a) { m_radialAccel = a; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    void setRadialAccelVar(float var) { m_radialAccelVar = var; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccel(float a) { m_tangentialAccel = a; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }
    void setTangentialAccelVar(float var) { m_tangentialAccelVar = var; }
    bool getRotationIsDir() const { return m_rotationIsDir; }
    void setRotationIsDir(bool t) { m_rotationIsDir = t; }

    // Radius mode.
    float getStartRadius() const { return m_startRadius; }
    void setStartRadius(float r) { m_startRadius = r; }
    float getStartRadiusVar() const { return m_startRadiusVar; }
    void setStartRadiusVar(float var) { m_startRadiusVar = var; }
    float getEndRadius() const { return m_endRadius; }
    void setEndRadius(float r) { m_endRadius = r; }
    float getEndRadiusVar() const { return m_endRadiusVar; }
    void setEndRadiusVar(float var) { m_endRadiusVar = var; }
    float getRotatePerSecond() const { return m_rotatePerSecond; }
    void setRotatePerSecond(float degrees) { m_rotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return m_rotatePerSecondVar; }
    void setRotatePerSecondVar(float var) { m_rotatePerSecondVar = var; }

    float getStartSize() const { return m_startSize; }
    void setStartSize(float size) { m_startSize = size; }
    float getStartSizeVar() const { return m_startSizeVar; }
    void setStartSizeVar(float var) { m_startSizeVar = var; }
    float getEndSize() const { return m_endSize; }
    void setEndSize(float size) { m_endSize = size; }
    float getEndSizeVar() const { return m_endSizeVar; }
    void setEndSizeVar(float var) { m_endSizeVar = var; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpin(float spin) { m_startSpin = spin; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setStartSpinVar(float var) { m_startSpinVar = var; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpin(float spin) { m_endSpin = spin; }
    float getEndSpinVar() const { return m_endSpinVar; }
    void setEndSpinVar(float var) { m_endSpinVar = var; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColor(const Color4F& c) { m_startColor = c; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setStartColorVar(const Color4F& c) { m_startColorVar = c; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColor(const Color4F& c) { m_endColor = c; }
    const Color4F& getEndColorVar() const { return m_endColorVar; }
    void setEndColorVar(const Color4F& c) { m_endColorVar = c; }

    // --- look ----------------------------------------------------------------
    Texture2D* getTexture() const { return m_texture; }
    // Retains the texture.
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    // On: the ADDITIVE blend; off: the normal alpha blend.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const;
    // The plist the system was read from ("" when built in code).
    const std::string& getResourceFile() const { return m_plistFile; }

    std::string getDescription() const override;

protected:
    ParticleSystem();
    void addParticles(int count);
    void initParticle(Particle& particle);
    void updateParticle(Particle& particle, float dt);

    std::vector<Particle> m_particles;
    int m_totalParticles = 0;
    float m_duration = DURATION_INFINITY;
    float m_elapsed = 0.f;
    float m_emitCounter = 0.f;
    float m_emissionRate = 0.f;
    bool m_isActive = true;
    bool m_autoRemoveOnFinish = false;
    Mode m_emitterMode = Mode::GRAVITY;
    PositionType m_positionType = PositionType::FREE;
    Vec2 m_sourcePosition;
    Vec2 m_posVar;
    float m_life = 0.f, m_lifeVar = 0.f;
    float m_angle = 0.f, m_angleVar = 0.f;
    Vec2 m_gravity;
    float m_speed = 0.f, m_speedVar = 0.f;
    float m_radialAccel = 0.f, m_radialAccelVar = 0.f;
    float m_tangentialAccel = 0.f, m_tangentialAccelVar = 0.f;
    bool m_rotationIsDir = false;
    float m_startRadius = 0.f, m_startRadiusVar = 0.f;
    float m_endRadius = 0.f, m_endRadiusVar = 0.f;
    float m_rotatePerSecond = 0.f, m_rotatePerSecondVar = 0.f;
    float m_startSize = 0.f, m_startSizeVar = 0.f;
    float m_endSize = 0.f, m_endSizeVar = 0.f;
    float m_startSpin = 0.f, m_startSpinVar = 0.f;
    float m_endSpin = 0.f, m_endSpinVar = 0.f;
    Color4F m_startColor, m_startColorVar, m_endColor, m_endColorVar;
    Texture2D* m_texture = nullptr;  // retained
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string m_plistFile;
};

// The quad-drawing system (the usual concrete class).
class ParticleSystemQuad : public ParticleSystem {
public:
    // An empty system of no particles.
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* create(const ValueMap& dictionary);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    std::string getDescription() const override;

protected:
    ParticleSystemQuad() = default;
};

// The built-in fireworks: an endless fountain shooting upward under gravity.
// Defaults: 1500 particles (or the number given), duration infinite,
// gravity (0, -90), angle 90 ± 20, speed 180 ± 50, life 3.5 ± 1 s, emission
// rate = total / life, start size 8 ± 2 (end size = start size), start
// colour (0.5, 0.5, 0.5, 1) ± (0.5, 0.5, 0.5, 0.1), end colour
// (0.1, 0.1, 0.1, 0.2) ± (0.1, 0.1, 0.1, 0.2), normal blending, no texture.
class ParticleFireworks : public ParticleSystemQuad {
public:
    static constexpr int DEFAULT_TOTAL_PARTICLES = 1500;
    static ParticleFireworks* create();
    static ParticleFireworks* createWithTotalParticles(int numberOfParticles);
    bool init() override;
    bool initWithTotalParticles(int numberOfParticles) override;
    std::string getDescription() const override;

protected:
    ParticleFireworks() = default;
};

}  // namespace engine
