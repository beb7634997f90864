#pragma once
// The application base class. The platform (here the desktop host or a test)
// creates one subclass object and calls its hooks: initGLContextAttrs before
// the view exists, applicationDidFinishLaunching once, and the background and
// foreground hooks as the app leaves and returns.

#include <string>
#include <vector>

#include "engine/base/GLView.h"

namespace engine {

class Application {
public:
    // The custom event the application's background hook dispatches on the
    // director's dispatcher before it commits the store: a node that keeps
    // state in memory between its own saves stores it here, and it is kept
    // even if the app is killed in the background.
    static constexpr const char* EVENT_COME_TO_BACKGROUND = "event_come_to_background";

    enum class Platform { OS_LINUX, OS_ANDROID, OS_WINDOWS, OS_MAC, OS_IPHONE };

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The most recently constructed application still alive, or null.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    // Returns false when launching failed.
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Forwards to the director.
    void setAnimationInterval(float interval);

    // Nothing is opened on the desktop; every URL is recorded and true
    // returned (false for an empty URL).
    bool openURL(const std::string& url);
    const std::vector<std::string>& getOpenedURLs() const { return m_openedURLs; }
    void clearOpenedURLs() { m_openedURLs.clear(); }

    Platform getTargetPlatform() const { return Platform::OS_LINUX; }
    // Two-letter ISO 639-1 code of the system language ("en" here, or what
    // setCurrentLanguageCode set).
    std::string getCurrentLanguageCode() const { return m_languageCode; }
    void setCurrentLanguageCode(const std::string& code) { m_languageCode = code; }
    std::string getVersion() const { return m_version; }
    void setVersion(const std::string& version) { m_version = version; }

private:
    std::vector<std::string> m_openedURLs;
    std::string m_languageCode = "en";
    std::string m_version = "1.0";
};

}  // namespace engine
