/*
 * Runs SAXParser over documents in memory and one file, and checks what reaches the delegate and
 * which inputs are refused. Recorder turns the callbacks into lines of text, so a whole parse can
 * be compared with a list of strings. The delegate has to be set before parse to receive anything,
 * whereas init may be left out, as several cases do. Text is held back until the next tag, so
 * parseText flushes once more when parsing ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/xml/SAXParser.h"
#include "tests/engine/storage/StorageFixture.h"

using engine::SAXDelegator;
using engine::SAXParser;

namespace {

// Writes every callback as one line of text.
class Recorder : public SAXDelegator {
public:
    std::vector<std::string> events;
    // Gets one entry per callback, so it can be longer than events when text arrives in pieces.
    std::vector<void*> contexts;
    // A SAX parser may deliver one run of text in several calls; joining them here keeps the
    // expected events independent of where it splits.
    std::string pendingText;

    void startElement(void* ctx, const char* name, const char** atts) override {
        // Must come before the tag is recorded, or the text would be listed after the tag that
        // follows it.
        flushText();
        contexts.push_back(ctx);
        std::string e = std::string("<") + name;
        // atts alternates names and values and ends with a null, hence the step of 2. It may also
        // be null itself.
        for (int i = 0; atts && atts[i]; i += 2) e += std::string(" ") + atts[i] + "=" + atts[i + 1];
        events.push_back(e + ">");
    }
    void endElement(void* ctx, const char* name) override {
        flushText();
        contexts.push_back(ctx);
        events.push_back(std::string("</") + name + ">");
    }
    void textHandler(void* ctx, const char* s, int len) override {
        contexts.push_back(ctx);
        pendingText.append(s, static_cast<std::size_t>(len));
    }
    void flushText() {
        // Skips empty text, so adjacent tags leave no blank event between them.
        if (!pendingText.empty()) events.push_back("text:" + pendingText);
        pendingText.clear();
    }
};

bool parseText(const std::string& xml, Recorder& rec) {
    SAXParser parser;
    EXPECT_TRUE(parser.init("UTF-8"));
    parser.setDelegator(&rec);
    bool ok = parser.parse(xml.data(), xml.size());
    rec.flushText();
    return ok;
}

TEST(SAXParser, InitAcceptsOnlyUtf8) {
    SAXParser parser;
    EXPECT_TRUE(parser.init("UTF-8"));
    EXPECT_TRUE(parser.init("utf-8"));
    EXPECT_FALSE(parser.init("ISO-8859-1"));
}

TEST(SAXParser, ReportsElementsAttributesAndTextInOrder) {
    Recorder rec;
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<root a=\"1\" b='two &amp; three'><item id=\"x\"/>caf\xc3\xa9 &lt;ok&gt;<![CDATA[<raw>]]></root>";
    ASSERT_TRUE(parseText(xml, rec));
    // The accented word, both entities and the CDATA section come out as a single text event, with
    // the markup inside CDATA left as text. The newline after the XML declaration is outside the
    // root and yields no event.
    std::vector<std::string> expected = {
        "<root a=1 b=two & three>", "<item id=x>", "</item>", "text:caf\xc3\xa9 <ok><raw>", "</root>",
    };
    EXPECT_EQ(rec.events, expected);
}

TEST(SAXParser, DelegateContextIsTheParser) {
    Recorder rec;
    SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&rec);
    std::string xml = "<a>t</a>";
    ASSERT_TRUE(parser.parse(xml.data(), xml.size()));
    // Without this, the loop would pass on an empty list and prove nothing.
    ASSERT_FALSE(rec.contexts.empty());
    for (void* ctx : rec.contexts) EXPECT_EQ(ctx, &parser);
}

TEST(SAXParser, WorksWithoutADelegate) {
    SAXParser parser;
    std::string xml = "<a><b/></a>";
    EXPECT_TRUE(parser.parse(xml.data(), xml.size()));
}

TEST(SAXParser, MalformedInputReturnsFalse) {
    // The entry with a zero byte gives its length, 3 + 1 + 4 = 8, because the literal would
    // otherwise end at that byte. Others cover invalid or cut-off UTF-8, a repeated attribute, two
    // roots and a declaration with no root.
    const std::string cases[] = {
        "",
        "   ",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a/><b/>",
        "just text",
        "<a x=1/>",
        "<a x=\"1\" x=\"2\"/>",
        "<a>&undefined;</a>",
        "<a>\xff\xfe</a>",
        "<a>caf\xc3</a>",
        std::string("<a>\0</a>", 8),
        "<a><!-- unterminated </a>",
        "<?xml version=\"1.0\"?>",
    };
    for (const auto& xml : cases) {
        SCOPED_TRACE(xml);
        Recorder rec;
        SAXParser parser;
        parser.setDelegator(&rec);
        EXPECT_FALSE(parser.parse(xml.data(), xml.size()));
        // Empty input must fail too, but no error message is required for it.
        if (!xml.empty()) {
            EXPECT_FALSE(parser.getLastError().empty());
        }
    }
    SAXParser parser;
    EXPECT_FALSE(parser.parse(nullptr, 10));
}

TEST(SAXParser, EntityExpansionBombIsRefused) {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY a0 \"dhaka dhaka dhaka dhaka\">";
    // Each entity repeats the previous one 10 times, so a11 stands for 10^11 copies of the 23
    // characters in a0. The document is well-formed; the refusal has to come from limiting
    // expansion.
    for (int i = 1; i < 12; ++i) {
        std::string prev = "&a" + std::to_string(i - 1) + ";";
        std::string body;
        for (int k = 0; k < 10; ++k) body += prev;
        xml += "<!ENTITY a" + std::to_string(i) + " \"" + body + "\">";
    }
    xml += "]><b>&a11;</b>";
    Recorder rec;
    EXPECT_FALSE(parseText(xml, rec));
}

TEST(SAXParser, DeepNestingDoesNotCrash) {
    std::string xml;
    for (int i = 0; i < 20000; ++i) xml += "<n>";
    for (int i = 0; i < 20000; ++i) xml += "</n>";
    SAXParser parser;
    EXPECT_TRUE(parser.parse(xml.data(), xml.size()));
    // Cuts the last closing tag, 4 characters, which leaves the outermost element open. The parser
    // is used again after a successful parse.
    xml.resize(xml.size() - 4);
    EXPECT_FALSE(parser.parse(xml.data(), xml.size()));
}

// A separate suite name is needed because GoogleTest does not allow TEST and TEST_F in the same
// suite.
class SAXParserFileTest : public storagetest::StorageTest {};

TEST_F(SAXParserFileTest, ParsesAFileThroughTheSearchPath) {
    auto* fu = engine::FileUtils::getInstance();
    // Has to be set before parsing, since the file is then asked for by its bare name.
    fu->setDefaultResourceRootPath(dir());
    ASSERT_TRUE(fu->writeStringToFile("<font size=\"12\"/>", dir() + "font.xml"));
    Recorder rec;
    SAXParser parser;
    parser.setDelegator(&rec);
    // The overload with one string takes a file name, not XML text.
    EXPECT_TRUE(parser.parse(std::string("font.xml")));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"<font size=12>", "</font>"}));
    EXPECT_FALSE(parser.parse(std::string("missing.xml")));
}

}  // namespace
