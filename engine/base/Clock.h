#pragma once
// The wall clock every time rule reads. Real time by default; tests freeze
// it at a chosen moment and move it explicitly.

#include <ctime>
#include <cstdint>
#include <string>

namespace engine {

class Clock {
public:
    // Seconds since the epoch.
    static std::time_t now();
    static std::int64_t nowMillis();
    static std::int64_t nowMicros();
    // Local broken-down time of now().
    static std::tm localNow();
    // Seconds since local midnight: hour * 3600 + minute * 60 + second.
    static int secondsOfDay();

    // Freezes the clock at the given moment.
    static void setNow(std::time_t seconds, int millis = 0);
    // Moves a frozen clock (freezing it at the real time first if needed).
    static void advance(double seconds);
    // Back to the real clock.
    static void useRealTime();
    static bool isFrozen();

    // The C library's ctime text of t (with its trailing newline), in the C
    // locale and the local time zone.
    static std::string ctimeText(std::time_t t);
    // Parses text with strptime("%c") in the C locale and mktime; false (and
    // out untouched) when the text does not parse.
    static bool parseCtime(const std::string& text, std::time_t& out);
};

}  // namespace engine
