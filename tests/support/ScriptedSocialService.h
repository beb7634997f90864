#pragma once
// A social service for tests, put behind FacebookCustomInterface: it is
// signed in or not as the test says.

#include <memory>

#include "platform/FacebookCustomInterface.h"

namespace engine {
namespace test {

class ScriptedSocialService : public SocialService {
public:
    // Installs a new service behind the facade and returns it (the facade
    // owns it).
    static ScriptedSocialService* install() {
        auto owned = std::make_unique<ScriptedSocialService>();
        ScriptedSocialService* raw = owned.get();
        FacebookCustomInterface::getInstance()->setService(std::move(owned));
        return raw;
    }
    bool isLoggedIn() override { return loggedIn; }

    bool loggedIn = false;
};

}  // namespace test
}  // namespace engine
