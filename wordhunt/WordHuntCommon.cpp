#include "wordhunt/WordHuntCommon.h"

#include <sstream>

#include "common/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "platform/DeviceInfoInterface.h"

namespace wordhunt {

void breadcrumb(const std::string& tag, const std::string& method) {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(tag, method);
}

void playSound(const std::string& file) {
    if (me_bSound) engine::AudioEngine::getInstance()->playEffect(file);
}

std::vector<std::string>& splitInto(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::istringstream stream(text);
    std::string field;
    while (std::getline(stream, field, delimiter)) out.push_back(field);
    return out;
}

unsigned int randomBelow(unsigned int n) {
    return static_cast<unsigned int>(engine::Random::engine()()) % n;
}

}  // namespace wordhunt
