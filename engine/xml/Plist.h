#pragma once
// A loosely typed value as read from property lists (sprite atlases,
// particle files): none, bool, integer, float, string, map or vector. The
// as*() readers convert between the scalar kinds the way the plists' authors
// expect ("12" reads as 12, 1 reads as true, 2.5 reads as "2.5").

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { None, Bool, Integer, Float, String, Map, Vector };

    static const Value Null;

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(std::int64_t v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(const std::string& v);
    explicit Value(std::string&& v);
    explicit Value(const ValueMap& v);
    explicit Value(ValueMap&& v);
    explicit Value(const ValueVector& v);
    explicit Value(ValueVector&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Value& operator=(bool v) { return *this = Value(v); }
    Value& operator=(int v) { return *this = Value(v); }
    Value& operator=(float v) { return *this = Value(v); }
    Value& operator=(double v) { return *this = Value(v); }
    Value& operator=(const char* v) { return *this = Value(v); }
    Value& operator=(const std::string& v) { return *this = Value(v); }

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type type() const { return m_type; }
    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::None; }

    // Scalars convert loosely: a string parses its leading number (atoi /
    // atof style, 0 when none); a bool gives 0/1; a map, vector or none
    // gives 0 / false / "".
    bool asBool() const;           // string: "true"/"yes" or a non-zero number
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;  // number as its shortest decimal text

    // The held container, or an empty one for any other kind.
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();

    // A readable dump for logs and test failures.
    std::string getDescription() const;

private:
    void clear();
    void copyFrom(const Value& other);

    Type m_type = Type::None;
    union {
        bool b;
        std::int64_t i;
        double d;
    } m_num{};
    bool m_single = false;  // a Float made from a float: prints with float precision
    std::string m_str;
    ValueMap* m_map = nullptr;
    ValueVector* m_vec = nullptr;
};

// Text conversions shared with the key-value store.
// Shortest decimal text that reads back as the same number ("2.5", "0.1");
// with singlePrecision, the same float.
std::string formatShortestDouble(double d, bool singlePrecision = false);
// "true"/"yes" (any case, leading blanks allowed) or a leading non-zero
// number.
bool looseTextToBool(const std::string& s);

// XML property-list reader: dict, array, string, integer, real, true, false;
// date and data are kept as their text. Malformed input or a root that is
// not of the asked kind gives false and an empty result.
class PlistReader {
public:
    static bool parse(const char* data, std::size_t len, Value& root);
    static bool readValueMap(const char* data, std::size_t len, ValueMap& out);
    static bool readValueVector(const char* data, std::size_t len, ValueVector& out);
};

}  // namespace engine
