/*
 * Feeds plist text held in memory to PlistReader and checks the Value tree that comes back, then
 * tests Value by itself: conversions between kinds, copies and moves. Dict roots mostly go through
 * readMap, which passes back both the map and the success flag; array and scalar roots call the
 * reader directly. A refused plist has to do two things, return false and leave the output empty.
 * The cases share just the constant atlas text, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/xml/Plist.h"

using engine::PlistReader;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The line breaks and indentation inside the data element matter: the reading test expects its two
// chunks joined into one string, with the whitespace gone. The self-closing string, array and dict
// cover empty elements.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <dict>
    <key>frames</key>
    <dict>
      <key>coin.png</key>
      <dict>
        <key>frame</key><string>{{2,2},{64,64}}</string>
        <key>rotated</key><false/>
        <key>trimmed</key><true/>
        <key>scale</key><real>0.5</real>
        <key>order</key><integer>-12</integer>
      </dict>
    </dict>
    <key>metadata</key>
    <dict>
      <key>format</key><integer>2</integer>
      <key>textureFileName</key><string>atlas.png</string>
      <key>created</key><date>2024-03-15T10:00:00Z</date>
      <key>thumb</key><data>
        iVBORw0K
        GgoAAAAN
      </data>
      <key>empty</key><string/>
      <key>list</key><array><integer>1</integer><string>two</string><array/><dict/></array>
    </dict>
  </dict>
</plist>
)";

// Returns the map even when reading fails, so a caller that must tell an empty dict from a refused
// plist has to pass ok.
ValueMap readMap(const std::string& text, bool* ok = nullptr) {
    ValueMap map;
    bool r = PlistReader::readValueMap(text.data(), text.size(), map);
    if (ok) *ok = r;
    return map;
}

TEST(Plist, ReadsEveryKindOfValue) {
    bool ok = false;
    ValueMap root = readMap(kAtlas, &ok);
    ASSERT_TRUE(ok);
    // A reference into root, which therefore has to stay alive and unchanged while coin is in use.
    const ValueMap& coin = root["frames"].asValueMap().at("coin.png").asValueMap();
    // The braces are not interpreted: a rectangle stays plain text.
    EXPECT_EQ(coin.at("frame").asString(), "{{2,2},{64,64}}");
    // The type is checked as well as the value because asBool converts loosely; a text such as
    // "nope" would also read as false.
    EXPECT_EQ(coin.at("rotated").type(), Value::Type::Bool);
    EXPECT_FALSE(coin.at("rotated").asBool());
    EXPECT_TRUE(coin.at("trimmed").asBool());
    EXPECT_EQ(coin.at("scale").type(), Value::Type::Float);
    EXPECT_DOUBLE_EQ(coin.at("scale").asDouble(), 0.5);
    EXPECT_EQ(coin.at("order").type(), Value::Type::Integer);
    EXPECT_EQ(coin.at("order").asInt(), -12);

    const ValueMap& meta = root["metadata"].asValueMap();
    EXPECT_EQ(meta.at("format").asInt(), 2);
    EXPECT_EQ(meta.at("textureFileName").asString(), "atlas.png");
    EXPECT_EQ(meta.at("created").asString(), "2024-03-15T10:00:00Z");
    // The base64 text is joined but not decoded: two chunks of 8 characters give these 16.
    EXPECT_EQ(meta.at("thumb").asString(), "iVBORw0KGgoAAAAN");
    // A null or a map also gives "" from asString, so the type check is what proves that an empty
    // string was stored.
    EXPECT_EQ(meta.at("empty").type(), Value::Type::String);
    EXPECT_EQ(meta.at("empty").asString(), "");
    const ValueVector& list = meta.at("list").asValueVector();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(list[2].type(), Value::Type::Vector);
    // Needs the type check before it, since asValueVector on another kind gives an empty vector
    // too.
    EXPECT_TRUE(list[2].asValueVector().empty());
    EXPECT_EQ(list[3].type(), Value::Type::Map);
}

TEST(Plist, AcceptsABareRootAndKeepsTheLastOfRepeatedKeys) {
    bool ok = false;
    ValueMap m = readMap("<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(m["a"].asInt(), 2);
    ValueVector v;
    // Number spellings: exponent form in a real (1e3 reads as 1000), blanks around an integer, and
    // a whole number written with a decimal point inside an integer element.
    std::string arr = "<plist><array><real>1e3</real><integer> 7 </integer><integer>3.0</integer></array></plist>";
    ASSERT_TRUE(PlistReader::readValueVector(arr.data(), arr.size(), v));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].asInt(), 1000);
    EXPECT_EQ(v[1].asInt(), 7);
    EXPECT_EQ(v[2].asInt(), 3);
    Value root;
    std::string scalar = "<plist><string>only</string></plist>";
    // parse fills a single Value, so a root that is neither a dict nor an array can be read too.
    EXPECT_TRUE(PlistReader::parse(scalar.data(), scalar.size(), root));
    EXPECT_EQ(root.asString(), "only");
}

TEST(Plist, MalformedPlistGivesFalseAndAnEmptyMap) {
    // Some entries are broken XML, such as the unclosed string. Others are well-formed XML that
    // breaks the plist structure: a key without a value, a value without a key, two keys in a row,
    // a second root, a nested plist element.
    const std::string cases[] = {
        "",
        "<plist>",
        "<plist></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><integer>1</integer></dict></plist>",
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
        "<plist><array><key>a</key></array></plist>",
        "<plist><dict><key>a</key><unknown/></dict></plist>",
        "<plist><dict><key>a</key><string>x<b/></string></dict></plist>",
        "<plist><dict><key>a</key><true>x</true></dict></plist>",
        "<plist><dict>stray text<key>a</key><true/></dict></plist>",
        "<plist><dict/><dict/></plist>",
        "<plist><plist><dict/></plist></plist>",
        "<plist><dict><key>a</key><string>unclosed</dict></plist>",
        "not xml at all",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        bool ok = true;
        ValueMap m = readMap(text, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(m.empty());
    }
    // Starts with an entry already in the map: a failed read must clear it, or a caller would go
    // on using stale keys.
    ValueMap previous{{"old", Value(1)}};
    std::string bad = "<plist><dict>";
    EXPECT_FALSE(PlistReader::readValueMap(bad.data(), bad.size(), previous));
    EXPECT_TRUE(previous.empty());
}

TEST(Plist, VeryDeepNestingIsRefusedWithoutCrashing) {
    std::string text = "<plist>";
    // 5000 levels must be refused and the 100 below accepted, so any nesting limit in the reader
    // has to lie between the two.
    for (int i = 0; i < 5000; ++i) text += "<array>";
    for (int i = 0; i < 5000; ++i) text += "</array>";
    text += "</plist>";
    Value root;
    EXPECT_FALSE(PlistReader::parse(text.data(), text.size(), root));
    EXPECT_TRUE(root.isNull());

    std::string ok = "<plist>";
    for (int i = 0; i < 100; ++i) ok += "<array>";
    for (int i = 0; i < 100; ++i) ok += "</array>";
    ok += "</plist>";
    EXPECT_TRUE(PlistReader::parse(ok.data(), ok.size(), root));
}

TEST(Value, LooseConversions) {
    // One value with the result expected from each scalar conversion: b from asBool, i from asInt,
    // d from asDouble, s from asString.
    struct Case {
        const char* what;
        Value v;
        bool b;
        int i;
        double d;
        const char* s;
    };
    // Text converts by its leading number, so "12abc" gives 12, while "YES" is true yet 0 as a
    // number. Fractions are cut towards zero: 2.5 gives 2 and -0.75 gives 0. An integer too large
    // for int stops at the maximum: 1 << 40 gives INT32_MAX but keeps all its digits as text. A
    // float prints in short form, "0.1", although its double value is slightly more than 0.1.
    const Case cases[] = {
        {"none", Value(), false, 0, 0.0, ""},
        {"true", Value(true), true, 1, 1.0, "true"},
        {"false", Value(false), false, 0, 0.0, "false"},
        {"int", Value(42), true, 42, 42.0, "42"},
        {"zero", Value(0), false, 0, 0.0, "0"},
        {"float", Value(2.5f), true, 2, 2.5, "2.5"},
        {"float 0.1", Value(0.1f), true, 0, double(0.1f), "0.1"},
        {"double", Value(-0.75), true, 0, -0.75, "-0.75"},
        {"text number", Value("12abc"), true, 12, 12.0, "12abc"},
        {"text real", Value("3.5"), true, 3, 3.5, "3.5"},
        {"text yes", Value("YES"), true, 0, 0.0, "YES"},
        {"text true", Value("true"), true, 0, 0.0, "true"},
        {"text word", Value("nope"), false, 0, 0.0, "nope"},
        {"text 0", Value("0"), false, 0, 0.0, "0"},
        {"big int64", Value(std::int64_t(1) << 40), true, INT32_MAX, 1099511627776.0, "1099511627776"},
        {"map", Value(ValueMap{{"a", Value(1)}}), false, 0, 0.0, ""},
        {"vector", Value(ValueVector{Value(1)}), false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.v.asBool(), c.b);
        EXPECT_EQ(c.v.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.v.asDouble(), c.d);
        EXPECT_EQ(c.v.asString(), c.s);
    }
    // Asking for the wrong container kind gives an empty one, so callers can iterate without
    // checking the type first.
    EXPECT_TRUE(Value("x").asValueMap().empty());
    EXPECT_TRUE(Value(3).asValueVector().empty());
    EXPECT_TRUE(Value::Null.isNull());
}

TEST(Value, CopiesAreDeepAndSelfAssignmentIsSafe) {
    Value a(ValueMap{{"list", Value(ValueVector{Value(1), Value("x")})}});
    Value b = a;
    // Changes the list two levels down in b. Had the copy shared it, a would also grow to 3
    // elements.
    b.asValueMap()["list"].asValueVector().push_back(Value(true));
    EXPECT_EQ(a.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(b.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_NE(a, b);

    // Assigning a value its own element (copy and move).
    Value v(ValueVector{Value(ValueVector{Value(7)}), Value(8)});
    // The source lives inside the target. An assignment that dropped the old contents first would
    // destroy the element before reading it. Here [[7], 8] becomes [7], and the move below turns
    // that into 7.
    v = v.asValueVector()[0];
    ASSERT_EQ(v.type(), Value::Type::Vector);
    EXPECT_EQ(v.asValueVector()[0].asInt(), 7);
    v = std::move(v.asValueVector()[0]);
    EXPECT_EQ(v.asInt(), 7);
    Value& self = v;
    v = self;
    EXPECT_EQ(v.asInt(), 7);

    Value moved(std::move(b));
    // A moved-from Value has a defined state, null, so reading b here is valid.
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(moved.asValueMap().size(), 1u);
}

}  // namespace
