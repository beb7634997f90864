#pragma once
// Streaming XML parser (expat underneath). The delegate sees each element's
// start with its attributes, its text pieces and its end, in document
// order. Malformed input stops the parse and returns false.

#include <cstddef>
#include <string>

namespace engine {

class SAXDelegator {
public:
    virtual ~SAXDelegator() = default;
    // atts: name, value, name, value, ..., nullptr.
    virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    // s is not NUL-terminated; a run of text may come in several pieces.
    virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

class SAXParser {
public:
    SAXParser();
    ~SAXParser();
    SAXParser(const SAXParser&) = delete;
    SAXParser& operator=(const SAXParser&) = delete;

    // Only UTF-8 input is read; returns true for "UTF-8" (any case) or null.
    bool init(const char* encoding);
    void setDelegator(SAXDelegator* delegator);
    // Reads the file through FileUtils (search paths apply).
    bool parse(const std::string& filename);
    bool parse(const char* data, std::size_t dataLength);

    // The last error as "line L, column C: text"; "" after a good parse.
    const std::string& getLastError() const { return m_lastError; }

private:
    SAXDelegator* m_delegator = nullptr;
    std::string m_lastError;
};

}  // namespace engine
