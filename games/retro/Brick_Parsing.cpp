#include "games/retro/Brick_Parsing.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/FileUtils.h"

using namespace engine;

void Brick_Parsing::LoadGame(int number) {
    char name[64];
    std::snprintf(name, sizeof name, "XML/MenuData%d.xml", number);
    // The packaged copy only: a file of that name in the writable folder
    // never steers the demo.
    std::string root = FileUtils::getInstance()->getDefaultResourceRootPath();
    if (!root.empty() && root.back() != '/') root += '/';
    m_strPath = root + name;
    parseXMLFileName1(m_strPath);
}

bool Brick_Parsing::parseXMLFileName1(const std::string& path) {
    // A demo file is a few kilobytes; a huge one is not read through.
    constexpr std::size_t kMaxDemoBytes = 1u << 20;
    bool tooLarge = false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(path, kMaxDemoBytes, &tooLarge);
    const char* why = tooLarge ? "longer than any demo file" : text.empty() ? "missing or empty" : nullptr;
    if (why == nullptr && parseText(text)) return true;
    // The demo stays dark: the log says which file and why.
    std::fprintf(stderr, "Brick_Parsing: refused %s (%s)\n", path.c_str(), why != nullptr ? why : "not well-formed");
    return false;
}

bool Brick_Parsing::parseText(const std::string& text) {
    SAXParser parser;
    if (!parser.init("UTF-8")) return false;
    parser.setDelegator(this);
    return parser.parse(text.data(), text.size());
}

std::string Brick_Parsing::Brick_valueForKey(const std::string& key, const std::map<std::string, std::string>* map) {
    if (!map) return std::string();
    auto it = map->find(key);
    return it == map->end() ? std::string() : it->second;
}

void Brick_Parsing::startElement(void*, const char* name, const char** atts) {
    if (std::string(name) != "params") return;
    std::map<std::string, std::string> values;
    for (int i = 0; atts && atts[i] && atts[i][0] != '\0'; i += 2)
        values[atts[i]] = atts[i + 1] ? atts[i + 1] : "";
    const int row = std::atoi(Brick_valueForKey("Row", &values).c_str());
    const std::string pattern = Brick_valueForKey("Pattern", &values);
    if (row < 0 || row >= kRows) return;
    for (int k = 0; k < static_cast<int>(pattern.size()) && k < kColumns; ++k)
        m_setLed(Vec2(static_cast<float>(k), static_cast<float>(row)), pattern[k] != '0');
}
