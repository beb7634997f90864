/*
 * Wraps expat's C callbacks in a delegate interface for parsing XML from memory or from a file.
 * The file overload loads everything and passes it to the memory overload, which creates a fresh
 * expat parser for each call. Between calls only the delegate pointer and the last error text
 * remain, so set the delegate before parsing.
 */
#include "engine/xml/SAXParser.h"

#include <expat.h>

#include <strings.h>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace engine {

// The delegate is reached through a small trampoline that knows both the
// parser (the ctx the delegate gets back) and the delegate.
namespace {
struct SAXTrampoline {
    SAXParser* parser;
    SAXDelegator* delegator;

    static void XMLCALL start(void* user, const XML_Char* name, const XML_Char** atts) {
        auto* t = static_cast<SAXTrampoline*>(user);
        // With no delegate set, the events are dropped and the parse still checks that the
        // document is well-formed.
        if (t->delegator) t->delegator->startElement(t->parser, name, atts);
    }
    static void XMLCALL end(void* user, const XML_Char* name) {
        auto* t = static_cast<SAXTrampoline*>(user);
        if (t->delegator) t->delegator->endElement(t->parser, name);
    }
    static void XMLCALL text(void* user, const XML_Char* s, int len) {
        auto* t = static_cast<SAXTrampoline*>(user);
        if (t->delegator && len > 0) t->delegator->textHandler(t->parser, s, len);
    }
};
}  // namespace

SAXParser::SAXParser() = default;
SAXParser::~SAXParser() = default;

// Only answers whether the encoding is supported; nothing is stored, and parse does not depend on
// it.
bool SAXParser::init(const char* encoding) {
    return encoding == nullptr || strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "UTF8") == 0;
}

void SAXParser::setDelegator(SAXDelegator* delegator) { m_delegator = delegator; }

bool SAXParser::parse(const std::string& filename) {
    std::vector<unsigned char> data = FileUtils::getInstance()->getDataFromFile(filename);
    // An empty file and an unreadable one are reported alike.
    if (data.empty()) {
        m_lastError = "cannot read " + filename;
        return false;
    }
    return parse(reinterpret_cast<const char*>(data.data()), data.size());
}

bool SAXParser::parse(const char* data, std::size_t dataLength) {
    m_lastError.clear();
    if (data == nullptr || dataLength == 0) {
        m_lastError = "empty document";
        return false;
    }
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
        m_lastError = "out of memory";
        return false;
    }
    // expat keeps only a pointer to this local, so it must outlive every XML_Parse call below. The
    // delegate is copied in, so changing it from a callback takes effect at the next parse.
    SAXTrampoline trampoline{this, m_delegator};
    XML_SetUserData(parser, &trampoline);
    XML_SetElementHandler(parser, &SAXTrampoline::start, &SAXTrampoline::end);
    XML_SetCharacterDataHandler(parser, &SAXTrampoline::text);

    // expat takes an int length: feed large documents in pieces.
    bool ok = true;
    std::size_t offset = 0;
    // 2^30 bytes fits an int. A 2.5 GiB document goes in as 1, 1 and 0.5 GiB.
    const std::size_t chunk = 1u << 30;
    while (ok) {
        std::size_t n = dataLength - offset;
        bool last = n <= chunk;
        if (!last) n = chunk;
        // The final flag tells expat that the input ends here, which is how an unclosed element is
        // detected.
        if (XML_Parse(parser, data + offset, static_cast<int>(n), last ? 1 : 0) == XML_STATUS_ERROR) ok = false;
        offset += n;
        if (last) break;
    }
    if (!ok) {
        // Position and error code live in the expat parser, so they are read before it is freed.
        m_lastError = "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
                      std::to_string(XML_GetCurrentColumnNumber(parser)) + ": " +
                      XML_ErrorString(XML_GetErrorCode(parser));
    }
    XML_ParserFree(parser);
    return ok;
}

}  // namespace engine
