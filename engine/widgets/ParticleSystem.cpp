/*
 * Simulates particle emitters as scene nodes, from reading their settings to giving the offset at
 * which a particle is drawn. Settings come from a plist dictionary or, for the fireworks, from
 * fixed numbers; both paths run the base initWithTotalParticles first, because it resets the
 * running state and some of the settings. Once the node is entered, update drives the rest: it
 * turns elapsed time into new particles, checks the duration, then steps or removes the living
 * ones. initParticle converts start and end values into rates per second, which updateParticle
 * applies scaled by dt. Positions are stored relative to a reference taken at emission, and
 * getParticlePosition corrects them for the node's movement since then.
 */
#include "engine/widgets/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"

namespace engine {

const BlendFunc BlendFunc::DISABLE = {BlendFunc::ONE, BlendFunc::ZERO};
// The source factor is ONE because premultiplied colours already carry their alpha; SRC_ALPHA here
// would apply it twice and darken soft edges.
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};
// The destination is kept whole, so overlapping particles add up and brighten.
const BlendFunc BlendFunc::ADDITIVE = {BlendFunc::SRC_ALPHA, BlendFunc::ONE};

namespace {

// Uniform in [-1, 1).
float rand11() { return Random::randomReal(-1.f, 1.f); }

// NaN is tested first because the result of std::min and std::max with a NaN depends on the
// argument order. Otherwise 1.3 becomes 1 and -0.2 becomes 0.
float clamp01(float v) { return std::isnan(v) ? 0.f : std::min(1.f, std::max(0.f, v)); }

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// A missing key, a null value and a NaN or infinite number all give the fallback, so no non-finite
// setting enters the simulation from a dictionary.
float readFloat(const ValueMap& dict, const char* key, float fallback = 0.f) {
    auto it = dict.find(key);
    if (it == dict.end() || it->second.isNull()) return fallback;
    return finiteOr(it->second.asFloat(), fallback);
}

int readInt(const ValueMap& dict, const char* key, int fallback = 0) {
    auto it = dict.find(key);
    if (it == dict.end() || it->second.isNull()) return fallback;
    const float f = it->second.asFloat();
    // Converting a float outside the int range is undefined, so the limits sit just inside it.
    // Values within them are cut toward zero: 1.9 reads as 1.
    if (!std::isfinite(f) || f > 2e9f || f < -2e9f) return fallback;
    return static_cast<int>(f);
}

// Builds keys such as "startColorRed" from the prefix. A missing channel reads as 0, alpha
// included.
Color4F readColor(const ValueMap& dict, const std::string& prefix) {
    return Color4F(readFloat(dict, (prefix + "Red").c_str()), readFloat(dict, (prefix + "Green").c_str()),
                   readFloat(dict, (prefix + "Blue").c_str()), readFloat(dict, (prefix + "Alpha").c_str()));
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a path without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// --- creation ------------------------------------------------------------------

ParticleSystem::ParticleSystem() = default;

// Gives back the reference that setTexture took.
ParticleSystem::~ParticleSystem() { safeRelease(m_texture); }

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* ps = new ParticleSystem();
    if (ps->initWithFile(plistFile)) {
        // Only a system that initialised is handed to autorelease; a failed one is deleted below,
        // which would be a double free if it had been autoreleased already. A caller that wants to
        // keep the result must retain it or give it an owner.
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    ParticleSystem* ps = new ParticleSystem();
    if (ps->initWithTotalParticles(numberOfParticles)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

// The call is virtual, so a subclass that overrides initWithTotalParticles also applies its own
// setup here.
bool ParticleSystem::init() { return initWithTotalParticles(150); }

// Resets the running state, blend, position type and mode, so it must run before any of those are
// configured. Other settings, such as life and speed, keep their values.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init()) return false;
    // Requests are clamped rather than refused: -5 becomes 0 and 250000 becomes 100000.
    m_totalParticles = std::min(std::max(0, numberOfParticles), MAX_TOTAL_PARTICLES);
    m_particles.clear();
    // The reservation stops at 2000 so that a large total costs no memory up front. Beyond that
    // the vector grows on demand, which moves the particles, so pointers to them must not be held
    // across an emission.
    m_particles.reserve(static_cast<std::size_t>(std::min(m_totalParticles, 2000)));
    m_isActive = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    m_positionType = PositionType::FREE;
    m_emitterMode = Mode::GRAVITY;
    m_autoRemoveOnFinish = false;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (plistFile.empty()) return false;
    FileUtils* fu = FileUtils::getInstance();
    const std::string fullPath = fu->fullPathForFilename(plistFile);
    if (fullPath.empty() || !fu->isFileExist(fullPath)) {
        std::fprintf(stderr, "engine: particle file not found: %s\n", plistFile.c_str());
        return false;
    }
    ValueMap dict = fu->getValueMapFromFile(fullPath);
    if (dict.empty()) {
        std::fprintf(stderr, "engine: particle file unreadable: %s\n", plistFile.c_str());
        return false;
    }
    // Texture names are relative to the plist's own folder.
    if (!initWithDictionary(dict, directoryOf(plistFile))) return false;
    // Recorded only after everything has loaded, so a failed load leaves the stored name as it
    // was.
    m_plistFile = plistFile;
    return true;
}

bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& dirname) {
    int maxParticles = readInt(d, "maxParticles");
    if (maxParticles < 0) maxParticles = 0;
    // Must come before the reads below, since it would overwrite the blend, mode and position type
    // they set.
    if (!initWithTotalParticles(maxParticles)) return false;

    m_angle = readFloat(d, "angle");
    m_angleVar = readFloat(d, "angleVariance");
    // Without the key the system emits until it is stopped, unlike most other settings, which fall
    // back to 0.
    m_duration = readFloat(d, "duration", DURATION_INFINITY);
    m_blendFunc.src = static_cast<unsigned int>(readInt(d, "blendFuncSource", static_cast<int>(BlendFunc::ONE)));
    m_blendFunc.dst = static_cast<unsigned int>(
        readInt(d, "blendFuncDestination", static_cast<int>(BlendFunc::ONE_MINUS_SRC_ALPHA)));
    m_startColor = readColor(d, "startColor");
    m_startColorVar = readColor(d, "startColorVariance");
    m_endColor = readColor(d, "finishColor");
    m_endColorVar = readColor(d, "finishColorVariance");
    m_startSize = readFloat(d, "startParticleSize");
    m_startSizeVar = readFloat(d, "startParticleSizeVariance");
    m_endSize = readFloat(d, "finishParticleSize");
    m_endSizeVar = readFloat(d, "finishParticleSizeVariance");
    // The designer's emitter position is where the node stands (callers
    // place it anyway); the particles start at the node itself.
    setPosition(Vec2(readFloat(d, "sourcePositionx"), readFloat(d, "sourcePositiony")));
    m_sourcePosition = Vec2::ZERO;
    m_posVar = Vec2(readFloat(d, "sourcePositionVariancex"), readFloat(d, "sourcePositionVariancey"));
    m_startSpin = readFloat(d, "rotationStart");
    m_startSpinVar = readFloat(d, "rotationStartVariance");
    m_endSpin = readFloat(d, "rotationEnd");
    m_endSpinVar = readFloat(d, "rotationEndVariance");
    // Only the value 1 selects RADIUS; anything else, including a missing key, means GRAVITY.
    m_emitterMode = readInt(d, "emitterType") == 1 ? Mode::RADIUS : Mode::GRAVITY;

    m_gravity = Vec2(readFloat(d, "gravityx"), readFloat(d, "gravityy"));
    m_speed = readFloat(d, "speed");
    m_speedVar = readFloat(d, "speedVariance");
    m_radialAccel = readFloat(d, "radialAcceleration");
    m_radialAccelVar = readFloat(d, "radialAccelVariance");
    m_tangentialAccel = readFloat(d, "tangentialAcceleration");
    m_tangentialAccelVar = readFloat(d, "tangentialAccelVariance");
    m_rotationIsDir = readInt(d, "rotationIsDir") != 0;

    // The file's maximum radius is the start and its minimum the end, so with the usual values
    // particles spiral inward.
    m_startRadius = readFloat(d, "maxRadius");
    m_startRadiusVar = readFloat(d, "maxRadiusVariance");
    m_endRadius = readFloat(d, "minRadius");
    m_endRadiusVar = readFloat(d, "minRadiusVariance");
    m_rotatePerSecond = readFloat(d, "rotatePerSecond");
    m_rotatePerSecondVar = readFloat(d, "rotatePerSecondVariance");

    m_life = readFloat(d, "particleLifespan");
    m_lifeVar = readFloat(d, "particleLifespanVariance");
    // The derived rate keeps the system about full: 300 particles living 2 s give 150 a second. An
    // explicit 0 in the file is respected and emits nothing, which is why the key's presence is
    // tested rather than its value.
    if (d.count("emissionRate"))
        m_emissionRate = readFloat(d, "emissionRate");
    else
        m_emissionRate = m_life > 0.f ? static_cast<float>(m_totalParticles) / m_life : 0.f;

    const int positionType = readInt(d, "positionType", 0);
    m_positionType = positionType == 1   ? PositionType::RELATIVE
                     : positionType == 2 ? PositionType::GROUPED
                                         : PositionType::FREE;

    auto it = d.find("textureFileName");
    if (it != d.end()) {
        const std::string name = it->second.asString();
        if (!name.empty()) {
            Texture2D* tex = nullptr;
            FileUtils* fu = FileUtils::getInstance();
            // A bare name is tried next to the plist first, then as given: "spark.png" from
            // "fx/fire.plist" is looked up as "fx/spark.png" and then "spark.png". A name
            // containing a slash skips the first attempt.
            if (!dirname.empty() && name.find('/') == std::string::npos && fu->isFileExist(dirname + name))
                tex = TextureCache::getInstance()->addImage(dirname + name);
            if (!tex && fu->isFileExist(name)) tex = TextureCache::getInstance()->addImage(name);
            if (tex)
                setTexture(tex);
            else
                std::fprintf(stderr, "engine: particle texture not found: %s\n", name.c_str());
        }
    }
    return true;
}

// --- running -------------------------------------------------------------------

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Cutting the vector drops its tail, which is not necessarily the newest particles because removal
// in update reorders them. The emission rate is not recomputed for the new total.
void ParticleSystem::setTotalParticles(int total) {
    m_totalParticles = std::min(std::max(0, total), MAX_TOTAL_PARTICLES);
    if (static_cast<int>(m_particles.size()) > m_totalParticles)
        m_particles.resize(static_cast<std::size_t>(m_totalParticles));
}

void ParticleSystem::stopSystem() {
    m_isActive = false;
    // Makes getElapsed report the full duration even when the system is stopped early.
    m_elapsed = m_duration;
    m_emitCounter = 0.f;
}

void ParticleSystem::resetSystem() {
    m_isActive = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    // The particles stay in the vector until the next update removes them, so they still count
    // toward the total while that update works out its room for new ones.
    for (Particle& p : m_particles) p.timeToLive = 0.f;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    // The new texture is retained before the old one is released, in case the old one held the
    // last reference to it.
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
}

// Turning additive off selects the premultiplied blend; a custom blend set earlier is not
// restored.
void ParticleSystem::setBlendAdditive(bool additive) {
    m_blendFunc = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
}

bool ParticleSystem::isBlendAdditive() const { return m_blendFunc == BlendFunc::ADDITIVE; }

void ParticleSystem::addParticles(int count) {
    // The size is checked on each pass, so the total holds whatever count is asked for; a negative
    // count adds nothing.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_totalParticles; ++i) {
        m_particles.emplace_back();
        initParticle(m_particles.back());
    }
}

// Most values are a base plus a variance times a draw in [-1, 1), so a speed of 180 with variance
// 50 lands between 130 and 230. The results are fixed at emission, so later changes to these
// settings reach only new particles.
void ParticleSystem::initParticle(Particle& p) {
    // The draws happen in a fixed order so that a seeded run repeats.
    p.timeToLive = std::max(0.f, m_life + m_lifeVar * rand11());
    p.life = p.timeToLive;
    p.pos.x = m_sourcePosition.x + m_posVar.x * rand11();
    p.pos.y = m_sourcePosition.y + m_posVar.y * rand11();

    Color4F start(clamp01(m_startColor.r + m_startColorVar.r * rand11()),
                  clamp01(m_startColor.g + m_startColorVar.g * rand11()),
                  clamp01(m_startColor.b + m_startColorVar.b * rand11()),
                  clamp01(m_startColor.a + m_startColorVar.a * rand11()));
    Color4F end(clamp01(m_endColor.r + m_endColorVar.r * rand11()), clamp01(m_endColor.g + m_endColorVar.g * rand11()),
                clamp01(m_endColor.b + m_endColorVar.b * rand11()),
                clamp01(m_endColor.a + m_endColorVar.a * rand11()));
    const float ttl = p.timeToLive;
    // A lifetime of 0 gives rates of 0 instead of a division by zero; the update that emits such a
    // particle also removes it.
    const float inv = ttl > 0.f ? 1.f / ttl : 0.f;
    p.color = start;
    p.deltaColor = Color4F((end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv,
                           (end.a - start.a) * inv);

    const float startSize = std::max(0.f, m_startSize + m_startSizeVar * rand11());
    p.size = startSize;
    // The marker is compared with the setting itself, before any variance is added. This branch
    // makes no random draw, so switching to it shifts the sequence for everything drawn
    // afterwards.
    if (m_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0.f;
    } else {
        const float endSize = std::max(0.f, m_endSize + m_endSizeVar * rand11());
        // Change per second: growing from 4 to 10 over 2 s stores 3, so the size is 7 after one
        // second.
        p.deltaSize = (endSize - startSize) * inv;
    }

    const float startSpin = m_startSpin + m_startSpinVar * rand11();
    const float endSpin = m_endSpin + m_endSpinVar * rand11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * inv;

    // Stores the node's place in the space where the particle should stay put; getParticlePosition
    // must read it with the same position type, or the difference mixes two coordinate spaces.
    switch (m_positionType) {
        case PositionType::FREE:
            p.startPos = convertToWorldSpace(Vec2::ZERO);
            break;
        case PositionType::RELATIVE:
            p.startPos = getPosition();
            break;
        case PositionType::GROUPED:
            p.startPos = Vec2::ZERO;
            break;
    }

    const float a = degreesToRadians(m_angle + m_angleVar * rand11());
    if (m_emitterMode == Mode::GRAVITY) {
        const Vec2 v(std::cos(a), std::sin(a));
        const float s = m_speed + m_speedVar * rand11();
        p.dir = v * s;
        p.radialAccel = m_radialAccel + m_radialAccelVar * rand11();
        p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * rand11();
        // Replaces the start spin with the launch direction, sign reversed: straight up, (0, 1),
        // gives -90. It is set once and does not follow later turns, though the spin rate still
        // applies.
        if (m_rotationIsDir) p.rotation = -radiansToDegrees(std::atan2(p.dir.y, p.dir.x));
    } else {
        const float startRadius = m_startRadius + m_startRadiusVar * rand11();
        const float endRadius = m_endRadius + m_endRadiusVar * rand11();
        p.radius = startRadius;
        // The marker test uses the setting, not the varied endRadius, which would almost never
        // equal it exactly.
        p.deltaRadius = m_endRadius == START_RADIUS_EQUAL_TO_END_RADIUS ? 0.f : (endRadius - startRadius) * inv;
        p.angle = a;
        p.degreesPerSecond = degreesToRadians(m_rotatePerSecond + m_rotatePerSecondVar * rand11());
    }
}

void ParticleSystem::updateParticle(Particle& p, float dt) {
    // The branch follows the current mode, not the one at emission, and initParticle fills only
    // the fields of its own mode. Gravity is likewise read live, so changing it bends the paths of
    // living particles at once.
    if (m_emitterMode == Mode::GRAVITY) {
        Vec2 radial;
        // A particle exactly at the reference point has no outward direction to normalise.
        if (p.pos.x != 0.f || p.pos.y != 0.f) radial = p.pos.getNormalized();
        // A quarter turn counter-clockwise, (1, 0) to (0, 1). It must be taken while radial is
        // still a unit vector; after the scaling below, the tangential push would also be
        // multiplied by the radial acceleration.
        Vec2 tangential(-radial.y, radial.x);
        radial *= p.radialAccel;
        tangential *= p.tangentialAccel;
        const Vec2 accel = radial + tangential + m_gravity;
        // Velocity is updated first and the position uses the new value. With an upward speed of
        // 100, gravity -90 and dt 0.1, the speed becomes 91 and the particle rises 9.1.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Position is recomputed from angle and radius, replacing the offset drawn at emission.
        // The minus signs put angle 0 on the left: a radius of 100 gives (-100, 0).
        p.pos.x = -std::cos(p.angle) * p.radius;
        p.pos.y = -std::sin(p.angle) * p.radius;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // A bad dt becomes a step of no time, since a single NaN would otherwise spread into the
    // counters and all living particles.
    if (!std::isfinite(dt) || dt < 0.f) dt = 0.f;

    if (m_isActive && m_emissionRate > 0.f) {
        // Seconds per particle, not particles per second: an emission rate of 50 gives 0.02.
        const float rate = 1.f / m_emissionRate;
        const int room = m_totalParticles - static_cast<int>(m_particles.size());
        // While the system is full the counter gains no time, so a long full spell does not build
        // up a burst for when places free up.
        if (room > 0) {
            m_emitCounter += dt;
            if (m_emitCounter < 0.f) m_emitCounter = 0.f;
            const float due = m_emitCounter / rate;
            // The limit is applied while still in floating point, so a huge due count never
            // reaches the int conversion.
            const int emitCount = static_cast<int>(std::min(static_cast<float>(room), std::floor(due)));
            addParticles(emitCount);
            // Only the time spent is taken off, so fractions carry over between frames. At 0.02 s
            // per particle, a counter of 0.05 emits 2 and keeps 0.01.
            m_emitCounter -= rate * static_cast<float>(emitCount);
        }
    }
    if (m_isActive) {
        m_elapsed += dt;
        // Checked after emission, so the frame that passes the end still emits. The comparison is
        // strict: an elapsed time equal to the duration does not stop the system.
        if (m_duration != DURATION_INFINITY && m_duration < m_elapsed) stopSystem();
    }

    std::size_t i = 0;
    // After a removal the index stays put, because the last particle has moved into that slot and
    // has not been stepped yet. If A dies in [A, B, C], the list becomes [C, B] and C is next.
    while (i < m_particles.size()) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.f) {
            updateParticle(p, dt);
            ++i;
        } else {
            // Order does not matter for drawing; swap-remove keeps it O(1).
            if (i + 1 != m_particles.size()) m_particles[i] = m_particles.back();
            m_particles.pop_back();
        }
    }

    // Tested after the removals, so the system can leave its parent in the same update in which
    // its last particle dies.
    if (!m_isActive && m_particles.empty() && m_autoRemoveOnFinish && m_parent) {
        // Kept alive until the frame ends: the scheduler is still inside this
        // call.
        retain();
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

Vec2 ParticleSystem::getParticlePosition(const Particle& p) const {
    switch (m_positionType) {
        case PositionType::FREE: {
            // Emitted at startPos in the world: keep it there as the node moves.
            const Vec2 here = convertToWorldSpace(Vec2::ZERO);
            // For example, emitted with the node at world (100, 0) and an offset of (5, 0): once
            // the node is at (130, 0) the result is (-25, 0), which is still 105 in the world.
            return p.pos + (p.startPos - here);
        }
        case PositionType::RELATIVE:
            // Compares positions within the parent, so the node's own movement is cancelled while
            // movement of the parent carries the particles along.
            return p.pos + (p.startPos - getPosition());
        case PositionType::GROUPED:
            break;
    }
    return p.pos;
}

std::string ParticleSystem::getDescription() const { return "ParticleSystem"; }

// --- ParticleSystemQuad -----------------------------------------------------------

ParticleSystemQuad* ParticleSystemQuad::create() {
    ParticleSystemQuad* ps = new ParticleSystemQuad();
    // With a total of 0 nothing is emitted until both a total and an emission rate are set.
    if (ps->initWithTotalParticles(0)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    ParticleSystemQuad* ps = new ParticleSystemQuad();
    if (ps->initWithFile(plistFile)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::create(const ValueMap& dictionary) {
    ParticleSystemQuad* ps = new ParticleSystemQuad();
    // No folder is passed, so a texture name is looked up only as written. An empty dictionary
    // yields nullptr rather than a system of defaults.
    if (!dictionary.empty() && ps->initWithDictionary(dictionary)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    ParticleSystemQuad* ps = new ParticleSystemQuad();
    if (ps->initWithTotalParticles(numberOfParticles)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

std::string ParticleSystemQuad::getDescription() const { return "ParticleSystemQuad"; }

// --- ParticleFireworks --------------------------------------------------------------

ParticleFireworks* ParticleFireworks::create() {
    ParticleFireworks* ps = new ParticleFireworks();
    if (ps->init()) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleFireworks* ParticleFireworks::createWithTotalParticles(int numberOfParticles) {
    ParticleFireworks* ps = new ParticleFireworks();
    if (ps->initWithTotalParticles(numberOfParticles)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

bool ParticleFireworks::init() { return initWithTotalParticles(DEFAULT_TOTAL_PARTICLES); }

bool ParticleFireworks::initWithTotalParticles(int numberOfParticles) {
    // Runs first because it resets the blend and mode, and because the emission rate below needs
    // the clamped total.
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
    m_duration = DURATION_INFINITY;
    m_emitterMode = Mode::GRAVITY;
    // A particle launched straight up at 180 slows by 90 a second, so it peaks after 2 s at a
    // height of about 180 and is falling again before an average life of 3.5 s ends.
    m_gravity = Vec2(0.f, -90.f);
    m_radialAccel = 0.f;
    m_radialAccelVar = 0.f;
    m_speed = 180.f;
    m_speedVar = 50.f;
    m_angle = 90.f;
    m_angleVar = 20.f;
    m_life = 3.5f;
    m_lifeVar = 1.f;
    // Uses the stored total rather than the argument, which may have been out of range, and needs
    // m_life set above. The default 1500 gives about 429 particles a second.
    m_emissionRate = static_cast<float>(m_totalParticles) / m_life;
    m_startColor = Color4F(0.5f, 0.5f, 0.5f, 1.f);
    // A spread of 0.5 around 0.5 lets each colour channel start anywhere from 0 to 1. Alpha varies
    // around 1 and is clamped, so it starts between 0.9 and 1.
    m_startColorVar = Color4F(0.5f, 0.5f, 0.5f, 0.1f);
    m_endColor = Color4F(0.1f, 0.1f, 0.1f, 0.2f);
    m_endColorVar = Color4F(0.1f, 0.1f, 0.1f, 0.2f);
    m_startSize = 8.f;
    m_startSizeVar = 2.f;
    // With this marker initParticle never reads the end size variance.
    m_endSize = START_SIZE_EQUAL_TO_END_SIZE;
    m_endSizeVar = 0.f;
    m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    return true;
}

std::string ParticleFireworks::getDescription() const { return "ParticleFireworks"; }

}  // namespace engine
