/*
 * Tracks the current application through one global pointer, hands the frame interval to the
 * director and records requested URLs.
 */
#include "engine/base/Application.h"

#include "engine/base/Director.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    // An older application destroyed late must not clear a newer one's registration.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setAnimationInterval(float interval) { Director::getInstance()->setAnimationInterval(interval); }

bool Application::openURL(const std::string& url) {
    if (url.empty()) return false;
    m_openedURLs.push_back(url);
    return true;
}

}  // namespace engine
