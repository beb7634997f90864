#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <time.h>

namespace engine {
namespace {

std::atomic<bool> g_frozen{false};
std::atomic<std::int64_t> g_frozenMicros{0};

std::int64_t realMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Floor division so that times before the epoch still split correctly.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The C locale for the calling thread while alive, whatever the process
// locale is, so "%c" means "%a %b %e %H:%M:%S %Y" with English names.
class ScopedCLocale {
public:
    ScopedCLocale() {
        m_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (m_locale) m_previous = uselocale(m_locale);
    }
    ~ScopedCLocale() {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t m_locale = static_cast<locale_t>(0);
    locale_t m_previous = static_cast<locale_t>(0);
};

}  // namespace

std::int64_t Clock::nowMicros() {
    if (g_frozen.load()) return g_frozenMicros.load();
    return realMicros();
}

std::int64_t Clock::nowMillis() { return floorDiv(nowMicros(), 1000); }

std::time_t Clock::now() { return static_cast<std::time_t>(floorDiv(nowMicros(), 1000000)); }

std::tm Clock::localNow() {
    std::time_t t = now();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

int Clock::secondsOfDay() {
    std::tm t = localNow();
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

void Clock::setNow(std::time_t seconds, int millis) {
    g_frozenMicros.store(static_cast<std::int64_t>(seconds) * 1000000 + static_cast<std::int64_t>(millis) * 1000);
    g_frozen.store(true);
}

void Clock::advance(double seconds) {
    if (!g_frozen.load()) {
        g_frozenMicros.store(realMicros());
        g_frozen.store(true);
    }
    if (!std::isfinite(seconds)) return;
    g_frozenMicros.fetch_add(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

void Clock::useRealTime() { g_frozen.store(false); }

bool Clock::isFrozen() { return g_frozen.load(); }

std::string Clock::ctimeText(std::time_t t) {
    // The fixed asctime layout "Www Mmm dd hh:mm:ss yyyy\n" built by hand:
    // it does not depend on the locale and cannot overflow a buffer for odd
    // years the way asctime can.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return std::string();
    char buf[64];
    int wday = (tm.tm_wday >= 0 && tm.tm_wday < 7) ? tm.tm_wday : 0;
    int mon = (tm.tm_mon >= 0 && tm.tm_mon < 12) ? tm.tm_mon : 0;
    std::snprintf(buf, sizeof buf, "%s %s%3d %02d:%02d:%02d %d\n", kDays[wday], kMonths[mon], tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return buf;
}

bool Clock::parseCtime(const std::string& text, std::time_t& out) {
    if (text.empty() || std::strlen(text.c_str()) != text.size()) return false;
    std::tm tm{};
    const char* rest = nullptr;
    {
        ScopedCLocale cLocale;
        rest = strptime(text.c_str(), "%c", &tm);
    }
    if (!rest) return false;
    // Only the trailing newline (or blanks) of a ctime text may follow.
    for (const char* p = rest; *p; ++p) {
        if (*p != '\n' && *p != '\r' && *p != ' ' && *p != '\t') return false;
    }
    tm.tm_isdst = -1;
    std::time_t t = mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) {
        // -1 is also one second before the epoch; tell them apart by the
        // fields mktime normalised.
        if (!(tm.tm_year == 69 && tm.tm_mon == 11 && tm.tm_mday == 31 && tm.tm_hour == 23 && tm.tm_min == 59 &&
              tm.tm_sec == 59))
            return false;
    }
    out = t;
    return true;
}

}  // namespace engine
