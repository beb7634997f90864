/*
 * Holds a loosely typed value tree and builds it from property-list XML. Value keeps scalars in a
 * small union and text in a string, and owns its map or vector through a raw pointer, so copying
 * is deep and moving hands the pointer over. PlistReader runs SAXParser with a PlistBuilder as
 * delegate, whose stack holds the containers still open; a finished value goes into the top one,
 * or becomes the root when the stack is empty. The first breach of plist structure sets a failed
 * flag that turns later callbacks into no-ops. A tree is handed out only when both the XML parse
 * and the builder succeed.
 */
#include "engine/xml/Plist.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "engine/xml/SAXParser.h"

namespace engine {

// ---------------------------------------------------------------------------
// Value

const Value Value::Null;

namespace {

// One shared empty map lets the const reader return a reference for any kind of value. Being local
// to the function, it is built on first use, whatever the order of static initialisation.
const ValueMap& emptyMap() {
    static const ValueMap m;
    return m;
}
const ValueVector& emptyVector() {
    static const ValueVector v;
    return v;
}

// Leading integer of s the way atoi reads it (white space, sign, digits),
// clamped to the int64 range; 0 when there is none.
std::int64_t leadingInt64(const std::string& s) {
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    return static_cast<std::int64_t>(v);  // strtoll already clamps on overflow
}

// Accepts fractions and exponents, so "1e3" gives 1000 here but 1 through leadingInt64, which
// stops at the "e".
double leadingDouble(const std::string& s) {
    double v = std::strtod(s.c_str(), nullptr);
    return v;
}

int clampToInt(std::int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::int64_t doubleToInt64(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return INT64_MAX;
    if (d <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<std::int64_t>(d);
}

}  // namespace

// Prints with one significant digit, then two, and so on until the text reads back as the same
// number: 3.14 tries "3" and "3.1" before "3.14" matches. 9 digits are enough for any float and 17
// for any double, so the last turn matches at the latest.
std::string formatShortestDouble(double d, bool singlePrecision) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    char buf[64];
    const int maxDigits = singlePrecision ? 9 : 17;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        if (singlePrecision) {
            // A float 0.1 widened to double is about 0.10000000149. Comparing as float lets "0.1"
            // match at once; comparing as double would print the widening noise.
            if (std::strtof(buf, nullptr) == static_cast<float>(d)) break;
        } else if (std::strtod(buf, nullptr) == d) {
            break;
        }
    }
    return buf;
}

bool looseTextToBool(const std::string& s) {
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    // Only the prefix is compared, so "Yes" and "trueish" both count. Other text is judged as a
    // number: "0.5" is true, while "no" holds no number and is false.
    if (strncasecmp(p, "true", 4) == 0 || strncasecmp(p, "yes", 3) == 0) return true;
    return std::strtod(p, nullptr) != 0.0;
}

Value::Value() = default;
Value::Value(bool v) : m_type(Type::Bool) { m_num.b = v; }
Value::Value(int v) : m_type(Type::Integer) { m_num.i = v; }
Value::Value(std::int64_t v) : m_type(Type::Integer) { m_num.i = v; }
Value::Value(float v) : m_type(Type::Float), m_single(true) { m_num.d = v; }
Value::Value(double v) : m_type(Type::Float) { m_num.d = v; }
// A null pointer becomes an empty string, not a None value.
Value::Value(const char* v) : m_type(Type::String), m_str(v ? v : "") {}
Value::Value(const std::string& v) : m_type(Type::String), m_str(v) {}
Value::Value(std::string&& v) : m_type(Type::String), m_str(std::move(v)) {}
Value::Value(const ValueMap& v) : m_type(Type::Map), m_map(new ValueMap(v)) {}
Value::Value(ValueMap&& v) : m_type(Type::Map), m_map(new ValueMap(std::move(v))) {}
Value::Value(const ValueVector& v) : m_type(Type::Vector), m_vec(new ValueVector(v)) {}
Value::Value(ValueVector&& v) : m_type(Type::Vector), m_vec(new ValueVector(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : m_type(other.m_type), m_num(other.m_num), m_single(other.m_single), m_str(std::move(other.m_str)),
      m_map(other.m_map), m_vec(other.m_vec) {
    // Without these resets both values would delete the same container. The type must go to None
    // as well, since operator== and getDescription dereference the pointer that the type promises.
    other.m_map = nullptr;
    other.m_vec = nullptr;
    other.m_type = Type::None;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);  // other may live inside this value's container
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The old containers are parked here because the members are overwritten below. In v =
        // std::move(v.asValueVector()[0]) the source lives inside the old vector and must stay
        // alive until its contents have been taken.
        ValueMap* oldMap = m_map;
        ValueVector* oldVec = m_vec;
        m_type = other.m_type;
        m_num = other.m_num;
        m_single = other.m_single;
        m_str = std::move(other.m_str);
        m_map = other.m_map;
        m_vec = other.m_vec;
        other.m_map = nullptr;
        other.m_vec = nullptr;
        other.m_type = Type::None;
        // Freed last: other may have been an element of the old container.
        delete oldMap;
        delete oldVec;
    }
    return *this;
}

Value::~Value() { clear(); }

void Value::clear() {
    delete m_map;
    delete m_vec;
    m_map = nullptr;
    m_vec = nullptr;
    m_str.clear();
    m_num.i = 0;
    m_single = false;
    m_type = Type::None;
}

// Overwrites the container pointers without freeing them, so it may run only on a value that owns
// nothing, as in the copy constructor. Copying a container copies its elements, which come back
// here, so the recursion is as deep as the nesting.
void Value::copyFrom(const Value& other) {
    m_type = other.m_type;
    m_num = other.m_num;
    m_single = other.m_single;
    m_str = other.m_str;
    m_map = other.m_map ? new ValueMap(*other.m_map) : nullptr;
    m_vec = other.m_vec ? new ValueVector(*other.m_vec) : nullptr;
}

// Kinds must match before contents count: Integer 1 differs from Float 1.0 and from Bool true.
// m_single is left out, so Value(2.5f) equals Value(2.5).
bool Value::operator==(const Value& other) const {
    if (m_type != other.m_type) return false;
    switch (m_type) {
        case Type::None: return true;
        case Type::Bool: return m_num.b == other.m_num.b;
        case Type::Integer: return m_num.i == other.m_num.i;
        case Type::Float: return m_num.d == other.m_num.d;
        case Type::String: return m_str == other.m_str;
        case Type::Map: return *m_map == *other.m_map;
        case Type::Vector: return *m_vec == *other.m_vec;
    }
    return false;
}

bool Value::asBool() const {
    switch (m_type) {
        case Type::Bool: return m_num.b;
        case Type::Integer: return m_num.i != 0;
        case Type::Float: return m_num.d != 0.0;
        case Type::String: return looseTextToBool(m_str);
        default: return false;
    }
}

// For strings the leading digits decide: "12abc" gives 12, "2.9" gives 2, and "true" gives 0 even
// though asBool reads it as true.
std::int64_t Value::asInt64() const {
    switch (m_type) {
        case Type::Bool: return m_num.b ? 1 : 0;
        case Type::Integer: return m_num.i;
        case Type::Float: return doubleToInt64(m_num.d);
        case Type::String: return leadingInt64(m_str);
        default: return 0;
    }
}

// Saturates rather than wraps: 3000000000 comes back as INT_MAX.
int Value::asInt() const { return clampToInt(asInt64()); }

double Value::asDouble() const {
    switch (m_type) {
        case Type::Bool: return m_num.b ? 1.0 : 0.0;
        case Type::Integer: return static_cast<double>(m_num.i);
        case Type::Float: return m_num.d;
        case Type::String: return leadingDouble(m_str);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    switch (m_type) {
        case Type::Bool: return m_num.b ? "true" : "false";
        case Type::Integer: return std::to_string(m_num.i);
        case Type::Float: return formatShortestDouble(m_num.d, m_single);
        case Type::String: return m_str;
        default: return std::string();
    }
}

const ValueMap& Value::asValueMap() const { return m_map ? *m_map : emptyMap(); }

// Unlike the const overload, this one can change the value: called on Integer 5 it drops the 5 and
// leaves an empty map. Go through a const reference to look without altering.
ValueMap& Value::asValueMap() {
    if (m_type != Type::Map) {
        // Writing into a non-map value turns it into an empty map.
        *this = Value(ValueMap());
    }
    return *m_map;
}

const ValueVector& Value::asValueVector() const { return m_vec ? *m_vec : emptyVector(); }

ValueVector& Value::asValueVector() {
    if (m_type != Type::Vector) *this = Value(ValueVector());
    return *m_vec;
}

std::string Value::getDescription() const {
    switch (m_type) {
        case Type::None: return "null";
        case Type::String: {
            std::string out = "\"";
            out += m_str;
            out += '"';
            return out;
        }
        case Type::Map: {
            std::string out = "{";
            bool first = true;
            // The map is unordered, so the order of the entries in the dump is unspecified.
            for (const auto& kv : *m_map) {
                if (!first) out += ", ";
                first = false;
                out += '"' + kv.first + "\": " + kv.second.getDescription();
            }
            return out + "}";
        }
        case Type::Vector: {
            std::string out = "[";
            for (std::size_t i = 0; i < m_vec->size(); ++i) {
                if (i) out += ", ";
                out += (*m_vec)[i].getDescription();
            }
            return out + "]";
        }
        default: return asString();
    }
}

// ---------------------------------------------------------------------------
// Plist reader

namespace {

// Deep nesting would make the recursive copy and destruction of Value run
// out of stack; no real plist comes near this.
constexpr std::size_t kMaxDepth = 256;

// A state machine over the SAX callbacks. For <dict><key>a</key><integer>3</integer></dict>, the
// dict pushes a frame, the key's end stores "a" in it, the integer's end files 3 under "a", and
// the dict's end pops the frame and delivers it as the root.
class PlistBuilder : public SAXDelegator {
public:
    enum class Leaf { None, Key, String, Integer, Real, Date, Data };

    // A container still being filled. hasKey is kept apart from pendingKey because an empty <key>
    // is a key too.
    struct Frame {
        bool isDict = false;
        Value value;
        std::string pendingKey;
        bool hasKey = false;
    };

    bool failed = false;
    bool haveRoot = false;
    Value root;

    void startElement(void*, const char* name, const char**) override {
        if (failed) return;
        if (m_leaf != Leaf::None) return fail();  // elements inside <string> etc.
        if (m_closedEmpty) return fail();
        if (std::strcmp(name, "plist") == 0) {
            // The plist wrapper may appear once, outermost and before any value. It is not
            // required: a bare dict is accepted as the root.
            if (m_sawPlist || !m_stack.empty() || haveRoot) return fail();
            m_sawPlist = true;
            return;
        }
        if (std::strcmp(name, "key") == 0) {
            // A key is legal only directly inside a dict whose previous key already has its value.
            if (m_stack.empty() || !m_stack.back().isDict || m_stack.back().hasKey) return fail();
            beginLeaf(Leaf::Key);
            return;
        }
        // This single check covers every value element below: there is room for a root, an array
        // is open, or a dict is waiting with a key.
        if (!canTakeValue()) return fail();
        if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            if (m_stack.size() >= kMaxDepth) return fail();
            Frame f;
            f.isDict = name[0] == 'd';
            f.value = f.isDict ? Value(ValueMap()) : Value(ValueVector());
            m_stack.push_back(std::move(f));
        } else if (std::strcmp(name, "string") == 0) {
            beginLeaf(Leaf::String);
        } else if (std::strcmp(name, "integer") == 0) {
            beginLeaf(Leaf::Integer);
        } else if (std::strcmp(name, "real") == 0) {
            beginLeaf(Leaf::Real);
        } else if (std::strcmp(name, "date") == 0) {
            beginLeaf(Leaf::Date);
        } else if (std::strcmp(name, "data") == 0) {
            beginLeaf(Leaf::Data);
        } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            // The value is delivered at the end tag; until then the flag makes any child element a
            // failure.
            m_closedEmpty = true;
            m_emptyBool = name[0] == 't';
        } else {
            fail();
        }
    }

    void endElement(void*, const char* name) override {
        if (failed) return;
        // The flag and the leaf are tested before the name. Both states reject child elements and
        // the XML parser pairs the tags, so this end tag must belong to the element that set them.
        if (m_closedEmpty) {
            m_closedEmpty = false;
            deliver(Value(m_emptyBool));
            return;
        }
        if (m_leaf != Leaf::None) {
            Leaf leaf = m_leaf;
            m_leaf = Leaf::None;
            std::string text = std::move(m_text);
            m_text.clear();
            switch (leaf) {
                case Leaf::Key:
                    m_stack.back().pendingKey = std::move(text);
                    m_stack.back().hasKey = true;
                    return;
                case Leaf::String:
                case Leaf::Date: deliver(Value(std::move(text))); return;
                // Data stays undecoded text; stripping joins content that was wrapped over several
                // lines.
                case Leaf::Data: deliver(Value(stripSpace(text))); return;
                case Leaf::Integer: {
                    std::string t = stripSpace(text);
                    // Some writers put "3.0" in an integer element.
                    if (t.find_first_of(".eE") != std::string::npos)
                        deliver(Value(static_cast<std::int64_t>(std::strtod(t.c_str(), nullptr))));
                    else
                        deliver(Value(static_cast<std::int64_t>(std::strtoll(t.c_str(), nullptr, 10))));
                    return;
                }
                case Leaf::Real: deliver(Value(std::strtod(stripSpace(text).c_str(), nullptr))); return;
                case Leaf::None: return;
            }
        }
        if (std::strcmp(name, "plist") == 0) return;
        if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            if (m_stack.empty()) return fail();
            // The frame is popped before delivery so that deliver sees the parent container on
            // top, or an empty stack for the root.
            Frame f = std::move(m_stack.back());
            m_stack.pop_back();
            if (f.hasKey) return fail();  // a key without its value
            deliver(std::move(f.value));
        }
    }

    void textHandler(void*, const char* s, int len) override {
        if (failed) return;
        if (m_leaf != Leaf::None) {
            // One run of text can arrive in several calls, so pieces are appended and converted
            // only at the end tag.
            m_text.append(s, static_cast<std::size_t>(len));
            return;
        }
        // Between elements only white space belongs.
        for (int i = 0; i < len; ++i) {
            char c = s[i];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return fail();
        }
    }

    // Well-formed XML can still lack a value, such as an empty plist element; haveRoot catches
    // that.
    bool complete() const { return !failed && haveRoot && m_stack.empty() && m_leaf == Leaf::None; }

private:
    void fail() { failed = true; }

    bool canTakeValue() const {
        if (m_stack.empty()) return !haveRoot;
        const Frame& top = m_stack.back();
        return !top.isDict || top.hasKey;
    }

    void beginLeaf(Leaf leaf) {
        m_leaf = leaf;
        m_text.clear();
    }

    // Files a finished value in the innermost open container, or as the root. Using up the key
    // here is what lets the next <key> be accepted.
    void deliver(Value v) {
        if (m_stack.empty()) {
            if (haveRoot) return fail();
            root = std::move(v);
            haveRoot = true;
            return;
        }
        Frame& top = m_stack.back();
        if (top.isDict) {
            if (!top.hasKey) return fail();
            top.value.asValueMap()[top.pendingKey] = std::move(v);  // a repeated key: last wins
            top.pendingKey.clear();
            top.hasKey = false;
        } else {
            top.value.asValueVector().push_back(std::move(v));
        }
    }

    static std::string stripSpace(const std::string& s) {
        std::string out;
        out.reserve(s.size());
        for (char c : s)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
        return out;
    }

    std::vector<Frame> m_stack;
    Leaf m_leaf = Leaf::None;
    std::string m_text;
    bool m_sawPlist = false;
    bool m_closedEmpty = false;
    bool m_emptyBool = false;
};

}  // namespace

bool PlistReader::parse(const char* data, std::size_t len, Value& root) {
    // Reset first, so a failure on any path below leaves the caller with None rather than an old
    // tree.
    root = Value();
    if (data == nullptr || len == 0) return false;
    PlistBuilder builder;
    SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&builder);
    if (!parser.parse(data, len) || !builder.complete()) return false;
    root = std::move(builder.root);
    return true;
}

bool PlistReader::readValueMap(const char* data, std::size_t len, ValueMap& out) {
    out.clear();
    Value root;
    // A readable document with the wrong root kind, such as an array here, fails too and leaves
    // out empty.
    if (!parse(data, len, root) || root.type() != Value::Type::Map) return false;
    out = std::move(root.asValueMap());
    return true;
}

bool PlistReader::readValueVector(const char* data, std::size_t len, ValueVector& out) {
    out.clear();
    Value root;
    if (!parse(data, len, root) || root.type() != Value::Type::Vector) return false;
    out = std::move(root.asValueVector());
    return true;
}

}  // namespace engine
