#pragma once
// What the word-hunt quest screen's files share: the services they reach,
// the shape of its analytics events and the store key of its saved game.

#include <string>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

namespace wordhunt {
namespace hud {

// The price label on the skip button.
constexpr int kSkipPriceTag = 1;

inline InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
inline engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
inline std::string tr(const std::string& tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

// Analytics event with three text pairs and five number pairs.
inline void postEvent(const std::string& event, const std::string& k1, const std::string& v1, const std::string& k2,
                      const std::string& v2, const std::string& k3, const std::string& v3, const std::string& n1k,
                      int n1, const std::string& n2k, int n2, const std::string& n3k, int n3, const std::string& n4k,
                      int n4, const std::string& n5k, int n5, int repeat) {
    bridge()->PostFirBaseAnalyticsEvents(event, k1, v1, k2, v2, k3, v3, n1k, n1, n2k, n2, n3k, n3, n4k, n4, n5k, n5,
                                         repeat, true);
}

inline std::string activeGameKey() { return "ACTIVE_GAME_" + me_Language; }

}  // namespace hud
}  // namespace wordhunt
