#pragma once
// A token that lives exactly as long as the object holding it. A callback
// that may arrive after its object is gone (a screen capture answers
// frames later, on a scene that may have been left) takes a watch when it
// is made and does nothing once the watch has expired.
//
//   Device::captureScreen([this, alive = m_lifetime.watch()](bool ok, const std::string& path) {
//       if (!alive.expired()) afterCaptureScreenShot(ok, path);
//   }, "screenshot.png");

#include <memory>

namespace engine {

class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return m_token; }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>(0);
};

}  // namespace engine
