#pragma once
// Reads a console menu's demo pattern file ("XML/MenuData<n>.xml") into the
// menu's 50 x 20 demo buffer: each "params" element lights, along its
// "Row", the columns whose "Pattern" character is not '0'. Only the
// packaged copy is read, and rows and columns outside the buffer are
// dropped.

#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/xml/SAXParser.h"

class Brick_Parsing : public engine::Ref, public engine::SAXDelegator {
public:
    static constexpr int kColumns = 50;
    static constexpr int kRows = 20;
    using SetLed = std::function<void(const engine::Vec2& cell, bool lit)>;

    explicit Brick_Parsing(SetLed setLed) : m_setLed(std::move(setLed)) {}

    void LoadGame(int number);
    bool parseXMLFileName1(const std::string& path);
    // Parses text as a demo file would be (the tests' fixtures).
    bool parseText(const std::string& text);
    const std::string& currentPath() const { return m_strPath; }

    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void*, const char*) override {}
    void textHandler(void*, const char*, int) override {}

    static std::string Brick_valueForKey(const std::string& key, const std::map<std::string, std::string>* map);

private:
    SetLed m_setLed;
    std::string m_strPath;
};
