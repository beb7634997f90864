#pragma once
// The one way the library turns JSON text into a document.
//
// Every file and answer the game reads may be damaged or hostile, so a
// parse never recurses (RapidJSON's iterative mode keeps its stack on the
// heap) and a document nested deeper than a limit is refused like any text
// that does not parse: a file of 200,000 '[' is an error to report, not a
// stack to overflow. No file the game reads comes near the limit.
//
//   rapidjson::Document doc;
//   const engine::json::ParseResult parsed = engine::json::parse(doc, text);
//   if (!parsed) log("refused: %s", parsed.describe().c_str());
//
// After a failed parse the document is null: it never keeps a previous or
// half-built value. Use the result, not doc.HasParseError(), which the
// depth check does not set.

#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {
namespace json {

// Objects and arrays may nest this deep (the top value is depth 1).
constexpr unsigned kMaxDepth = 64;

struct ParseResult {
    bool ok = false;
    // The document nested deeper than the limit (code is then
    // kParseErrorTermination, offset where the refused level opens).
    bool tooDeep = false;
    rapidjson::ParseErrorCode code = rapidjson::kParseErrorNone;
    std::size_t offset = 0;
    unsigned maxDepth = kMaxDepth;

    explicit operator bool() const { return ok; }
    // One line for a log: "ok", "nested deeper than 64 levels at offset 12",
    // "Invalid value. at offset 3".
    std::string describe() const;
};

namespace detail {

// Passes the reader's events on to a document, refusing the object or array
// that would open one level past the limit.
template <typename Document>
class DepthLimitedHandler {
public:
    DepthLimitedHandler(Document& doc, unsigned maxDepth) : doc_(doc), maxDepth_(maxDepth) {}

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned i) { return doc_.Uint(i); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t i) { return doc_.Uint64(i); }
    bool Double(double d) { return doc_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc_.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc_.Key(s, n, copy); }
    bool StartObject() { return open() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType n) {
        --depth_;
        return doc_.EndObject(n);
    }
    bool StartArray() { return open() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType n) {
        --depth_;
        return doc_.EndArray(n);
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool open() {
        if (depth_ >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    Document& doc_;
    unsigned maxDepth_;
    unsigned depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace detail

// Parses UTF-8 text into doc. Flags are RapidJSON parse flags
// added to the iterative one (kParseStopWhenDoneFlag: the first complete
// value counts and whatever follows it is ignored; without it, anything
// but white space after the value is an error). In-situ parsing is not
// offered: the text is never written to.
template <unsigned Flags = rapidjson::kParseDefaultFlags>
ParseResult parse(rapidjson::Document& doc, std::string_view text, unsigned maxDepth = kMaxDepth) {
    static_assert((Flags & rapidjson::kParseInsituFlag) == 0, "the text is never parsed in place");
    ParseResult result;
    result.maxDepth = maxDepth;
    rapidjson::MemoryStream memory(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(memory);
    rapidjson::Reader reader;
    detail::DepthLimitedHandler<rapidjson::Document> handler(doc, maxDepth);
    auto generate = [&](rapidjson::Document&) {
        const rapidjson::ParseResult read = reader.Parse<Flags | rapidjson::kParseIterativeFlag>(in, handler);
        result.code = read.Code();
        result.offset = read.Offset();
        return !read.IsError();
    };
    doc.Populate(generate);
    result.tooDeep = handler.tooDeep();
    result.ok = result.code == rapidjson::kParseErrorNone;
    if (!result.ok) doc.SetNull();
    return result;
}

// The first complete value of text; whatever follows it is ignored (a
// stored file may carry a stray byte after its closing brace).
inline ParseResult parseFirst(rapidjson::Document& doc, std::string_view text, unsigned maxDepth = kMaxDepth) {
    return parse<rapidjson::kParseStopWhenDoneFlag>(doc, text, maxDepth);
}

}  // namespace json
}  // namespace engine
