/*
 * Bounds a player name by decoding it, cutting and cleaning whole code points, and encoding the
 * result again.
 */
#include "games/shared_board/BoardGameNames.h"

#include "engine/base/Utf8.h"

std::string boundedPlayerName(const std::string& name, std::size_t maxCodePoints) {
    std::vector<char32_t> points = engine::utf8ToCodePoints(name);
    // Without this test, resize would pad a short name with zeros, which the loop would turn into
    // trailing spaces.
    if (points.size() > maxCodePoints) points.resize(maxCodePoints);
    for (char32_t& c : points) {
        if (c < 0x20 || c == 0x7f) c = U' ';
    }
    return engine::codePointsToUtf8(points);
}
