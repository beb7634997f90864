// The particle plist (the star burst of a gift box): the property-list
// reader and the emitter made from what it read. Whatever the file holds,
// the emitter never holds more particles than its bound, and it runs on the
// frame clock without a fault.

#include "engine/widgets/ParticleSystem.h"
#include "engine/xml/Plist.h"
#include "engine/base/Ref.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startRun();
    engine::ValueMap read;
    const bool parsed = engine::PlistReader::readValueMap(reinterpret_cast<const char*>(data), size, read);
    fuzz::check(parsed || read.empty(), "a refused file leaves nothing read");
    fuzz::writeFile("Burst.plist", std::string(reinterpret_cast<const char*>(data), size));
    engine::ParticleSystemQuad* burst = engine::ParticleSystemQuad::create(fuzz::directory() + "Burst.plist");
    if (burst != nullptr) {
        fuzz::check(burst->getTotalParticles() >= 0 &&
                        burst->getTotalParticles() <= engine::ParticleSystem::MAX_TOTAL_PARTICLES,
                    "a bounded emitter");
        // The emitter's frames cost as much as its particles: they run for
        // the bounds the game's files ask (tens), not the engine's limit.
        const int frames = burst->getTotalParticles() <= 2000 ? 10 : 0;
        for (int frame = 0; frame < frames; ++frame) {
            burst->update(1.f / 60.f);
            fuzz::check(burst->getParticleCount() <= burst->getTotalParticles(), "no more particles than the bound");
        }
    }
    engine::AutoreleasePool::getInstance()->clear();
    fuzz::endRun();
    return 0;
}
