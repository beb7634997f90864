#include "games/wordconnect/WC_Common.h"

#include "common/Globals.h"
#include "common/LanguageTranslator.h"
#include "common/TimerClass.h"
#include "engine/audio/AudioEngine.h"
#include "platform/DeviceInfoInterface.h"

namespace wordconnect {

void breadcrumb(const std::string& tag, const std::string& method) {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(tag, method);
}

void playSound(const std::string& file) {
    if (me_bSound) engine::AudioEngine::getInstance()->playEffect(file);
}

float getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

std::string text(const std::string& tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

bool DidShowAd() {
    if (!TimerClass::getInstance()->DidShowAd()) return false;
    resetAdTime();
    return true;
}

void resetAdTime() { TimerClass::getInstance()->resetAdTime(); }

}  // namespace wordconnect
