// The skeleton's animation table ("<skeleton>.anims.json") and atlas, as
// an animated gift box reads them. Input: table \0 atlas. Whatever they
// hold, the node is made, every animation it knows lasts a finite,
// non-negative time, and playing one on the frame clock ends it.

#include <cmath>

#include "engine/widgets/SkeletonAnimation.h"
#include "engine/base/Ref.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
    fuzz::writeFile("Gift.skel", "skel");
    fuzz::writeFile("Gift.skel.anims.json", in[0]);
    fuzz::writeFile("Gift.atlas", in[1]);
    engine::SkeletonAnimation* gift =
        engine::SkeletonAnimation::createWithBinaryFile(fuzz::directory() + "Gift.skel", fuzz::directory() + "Gift.atlas");
    fuzz::check(gift != nullptr, "a node for a pair of files that exist");
    std::vector<std::string> names = gift->getAnimationNames();
    if (!gift->hasDescription()) names.push_back("animation");
    for (std::size_t i = 0; i < names.size() && i < 8; ++i) {
        const float seconds = gift->getAnimationDuration(names[i]);
        fuzz::check(std::isfinite(seconds) && seconds >= 0.f, "a known animation has a length");
        engine::TrackEntry* entry = gift->setAnimation(0, names[i], false);
        fuzz::check(entry != nullptr, "a known animation plays");
        // Lengths past a minute are stepped in one go: the point is that the
        // end comes, not how the frames fall.
        const float step = seconds > 60.f ? seconds + 1.f : 1.f / 60.f;
        for (int frame = 0; frame < 3700 && !gift->getCurrent(0)->isComplete(); ++frame) gift->update(step);
        fuzz::check(gift->getCurrent(0)->isComplete(), "a one-shot animation ends");
    }
    engine::AutoreleasePool::getInstance()->clear();
    fuzz::endRun();
    return 0;
}
