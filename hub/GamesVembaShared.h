#pragma once
// What the hub layer's source files share: the bridge, the store and the
// experiment variants as they ask for them, the caption font and a reader
// of the version and placement numbers the remote texts hold.

#include <climits>
#include <cstddef>
#include <string>

#include "backend/ExperimentController.h"
#include "common/LanguageTranslator.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

namespace hubshared {

inline InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
inline engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
inline int variant(const char* experiment) {
    return ExperimentController::sharedController()->getVariantForExperiment(experiment);
}
inline std::string tr(const std::string& tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

constexpr const char* kFont = "Fonts/Oswald.ttf";

// The leading decimal digits of `text` from `from` on, or -1 when there are
// none or they do not fit an int.
inline long long leadingNumber(const std::string& text, std::size_t from) {
    if (from >= text.size()) return -1;
    long long n = 0;
    std::size_t i = from;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > INT_MAX) return -1;
    }
    return i == from ? -1 : n;
}

}  // namespace hubshared
