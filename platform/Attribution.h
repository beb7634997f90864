#pragma once
// The attribution service (AppsFlyer, reached through its engine plugin on
// a phone). It cannot exist on a desktop, so its three operations - set the
// customer user id, report an app launch, track an event with a name and
// one value text - go to this recording layer, which tests and the host
// read. Engine thread only, like every caller.

#include <string>
#include <vector>

// What reached the attribution service, in order.
struct AttributionRecord {
    enum class Kind { CustomerUserId, AppLaunch, Event };
    Kind kind;
    std::string name;   // event name, or the customer user id
    std::string value;  // event value text
};

class AttributionService {
public:
    static void setCustomerUserId(const std::string& id);
    static void trackAppLaunch();
    static void trackEvent(const std::string& name, const std::string& value);

    static const std::vector<AttributionRecord>& records();
    // Only the events (kind Event), in order.
    static std::vector<AttributionRecord> events();
    // The last customer user id set ("" before any).
    static std::string customerUserId();
    // App launches reported so far.
    static int appLaunchCount();
    static void clear();
};
