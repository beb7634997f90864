#pragma once
// One instance per process of a service class, made on first use.
//
//   class StatsManager : public engine::Singleton<StatsManager, engine::resetOrder::kGame> { ... };
//
// gives StatsManager::getInstance(), existingInstance() and destroyInstance().
// A class whose callers know it under another name keeps that name as a
// one-line accessor (`static PlayerController* sharedController() { return
// getInstance(); }`); a class with a private constructor befriends its base.
//
// A class may hide these to change one step (the base calls them through T):
//   void onInstanceCreated()       set-up that reaches other services, which
//                                  may reach this one back: it runs once the
//                                  instance is stored;
//   static void disposeInstance(T*) how the instance ends (the base releases
//                                  a reference-counted object, deletes any
//                                  other);
//   static void resetInstance()    what the test harness's resetAllServices()
//                                  does (destroyInstance(); a service held for
//                                  the whole process clears itself instead).
//
// The test reset runs for every class whose instance can be made, in the
// order of engine::resetOrder (engine/base/ServiceRegistry.h). A class given
// kProcess lives until the process ends and is never reset.

#include <atomic>
#include <mutex>
#include <type_traits>
#include <typeinfo>

#include "engine/base/ServiceRegistry.h"

namespace engine {

class Ref;

template <class T, int Order>
class Singleton {
public:
    // Safe from any thread: worker threads reach the files and the store.
    // The set-up step runs outside the lock, so it may reach other services
    // (and this one) freely.
    static T* getInstance() {
        (void)s_resetRegistered;
        if (T* instance = s_instance.load(std::memory_order_acquire)) return instance;
        T* made = nullptr;
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            if (T* instance = s_instance.load(std::memory_order_acquire)) return instance;
            made = new T();
            s_instance.store(made, std::memory_order_release);
        }
        made->onInstanceCreated();
        return made;
    }

    // The instance or null; never makes one.
    static T* existingInstance() { return s_instance.load(std::memory_order_acquire); }

    // Ends the instance; the next getInstance() makes a fresh one, as a new
    // process would.
    static void destroyInstance() {
        T* instance = nullptr;
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            instance = s_instance.exchange(nullptr, std::memory_order_acq_rel);
        }
        if (instance) T::disposeInstance(instance);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

    void onInstanceCreated() {}
    static void disposeInstance(T* instance) {
        if constexpr (std::is_base_of_v<Ref, T>) {
            instance->release();
        } else {
            delete instance;
        }
    }
    static void resetInstance() { destroyInstance(); }

private:
    static void resetForNextTest() { T::resetInstance(); }
    static bool registerReset() {
        return Order < 0 || registerServiceReset(typeid(T).name(), Order, &resetForNextTest);
    }

    static inline std::atomic<T*> s_instance{nullptr};
    static inline std::mutex s_mutex;
    static inline const bool s_resetRegistered = registerReset();
};

}  // namespace engine
