#pragma once
// A call a lower layer makes into a layer above it, which that layer
// installs: the lower layer names what it needs and calls it; the layer
// that can answer installs the handler when its code loads. Until one is
// installed a call does nothing and answers the result type's default.

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
public:
    // Replaces the handler; an installer returns true so it can initialise
    // a static.
    bool install(std::function<R(Args...)> handler) {
        m_handler = std::move(handler);
        return true;
    }
    bool installed() const { return static_cast<bool>(m_handler); }

    R operator()(Args... args) const {
        if (m_handler) return m_handler(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    std::function<R(Args...)> m_handler;
};

}  // namespace engine
