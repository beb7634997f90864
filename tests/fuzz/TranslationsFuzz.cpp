// The translation table ("LanguageData/LanguageData.json") loaded and
// looked up as the screens do.

#include "common/LanguageTranslator.h"
#include "tests/fuzz/FuzzSupport.h"

// Writes the whole input, unsplit, as the table's file before the load, so the four tags, the
// empty one included, are looked up in whatever that load kept; the strings returned are not
// checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startRun();
    fuzz::writeFile("LanguageData/LanguageData.json", std::string(reinterpret_cast<const char*>(data), size));
    LanguageTranslator* table = LanguageTranslator::getInstance();
    table->LoadTranslationFile();
    for (const char* tag : {"SmartJob", "Wow", "", "GameTips1"}) {
        table->getTranslatorStringWithTag(tag);
        table->getTranslatorStringWithTagAndLanguage(tag, "HINDI");
    }
    fuzz::endRun();
    return 0;
}
