/*
 * Keeps attribution calls in one in-memory list, in order of arrival, and answers queries by
 * scanning it. The list grows with every call until clear empties it.
 */
#include "platform/Attribution.h"

namespace {

// Built on first use, so a call made during another source's static initialisation already finds
// the list.
std::vector<AttributionRecord>& recorded() {
    static std::vector<AttributionRecord> records;
    return records;
}

}  // namespace

void AttributionService::setCustomerUserId(const std::string& id) {
    recorded().push_back({AttributionRecord::Kind::CustomerUserId, id, std::string()});
}

void AttributionService::trackAppLaunch() {
    recorded().push_back({AttributionRecord::Kind::AppLaunch, std::string(), std::string()});
}

void AttributionService::trackEvent(const std::string& name, const std::string& value) {
    recorded().push_back({AttributionRecord::Kind::Event, name, value});
}

// Hands out the live list: later calls change it and may invalidate iterators, whereas events
// returns a copy.
const std::vector<AttributionRecord>& AttributionService::records() { return recorded(); }

std::vector<AttributionRecord> AttributionService::events() {
    std::vector<AttributionRecord> out;
    for (const auto& r : recorded()) {
        if (r.kind == AttributionRecord::Kind::Event) out.push_back(r);
    }
    return out;
}

std::string AttributionService::customerUserId() {
    std::string id;
    for (const auto& r : recorded()) {
        // Scans to the end, so ids "a" then "b" give "b".
        if (r.kind == AttributionRecord::Kind::CustomerUserId) id = r.name;
    }
    return id;
}

int AttributionService::appLaunchCount() {
    int n = 0;
    for (const auto& r : recorded()) {
        if (r.kind == AttributionRecord::Kind::AppLaunch) ++n;
    }
    return n;
}

void AttributionService::clear() { recorded().clear(); }
