/*
 * Keeps one process-wide list of named reset callbacks and runs them one after another on request.
 */
#include "engine/base/ServiceRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {
struct Entry {
    std::string name;
    int order;
    ServiceResetFn fn;
};
std::vector<Entry>& entries() {
    // Built on the first call, so a registration made during another source file's static
    // initialisation finds it ready.
    static std::vector<Entry> list;
    return list;
}
}  // namespace

bool registerServiceReset(const char* name, int order, ServiceResetFn fn) {
    auto& list = entries();
    for (auto& e : list) {
        if (e.name == name) {
            e.order = order;
            e.fn = fn;
            return true;
        }
    }
    list.push_back({name, order, fn});
    // Stable, so entries with equal order stay in the sequence they were added.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return true;
}

void resetAllServices() {
    // Copy: a reset may touch another service that registers late.
    auto list = entries();
    for (auto& e : list) e.fn();
}

}  // namespace engine
