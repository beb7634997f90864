// The retro consoles' demo pictures ("XML/MenuData<n>.xml"): rows of
// "params" elements, each a "Row" and a "Pattern" of LEDs. Input: the file.
// Only LEDs on the board are lit or cleared.

#include "engine/base/Types.h"
#include "games/retro/Brick_Parsing.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::startRun();
    fuzz::writeFile("XML/MenuData1.xml", text);
    Brick_Parsing* parsing = new Brick_Parsing([](const engine::Vec2& cell, bool) {
        fuzz::check(cell.x >= 0.f && cell.x < Brick_Parsing::kColumns, "a lit column is on the board");
        fuzz::check(cell.y >= 0.f && cell.y < Brick_Parsing::kRows, "a lit row is on the board");
    });
    parsing->parseText(text);
    parsing->parseXMLFileName1(fuzz::directory() + "XML/MenuData1.xml");
    parsing->release();
    fuzz::endRun();
    return 0;
}
