// Tests for JSON reading and writing: types, key order, broken input, output shape.
#include "motor/json.hpp"

#include "motor/console.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace motor {
namespace {

// Covers reading and writing in one pass. The input is already in the compact form that write
// produces, so the result can be compared with it character by character.
TEST(Json, RoundTripKeepsKeyOrderAndNumberTypes)
{
    // The two large numbers sit at the edges of the integer range. -9223372036854775808 is the
    // lowest 64-bit integer and must stay whole, while 18446744073709551616.0 is 2 to the power 64
    // and only fits a double.
    const std::string text = R"({"zeta":1,"alfa":{"son":[1,2.0,-3,0.5,1000.0,true,null,"x"],"ilk":{}},)"
                             R"("mu":-9223372036854775808,"buyuk":18446744073709551616.0,"bos":[]})";
    std::optional<Variant> v = json::parse(text);
    ASSERT_TRUE(v);
    Dictionary d = v->as_dictionary();
    EXPECT_EQ(d.keys(), (Array{"zeta", "alfa", "mu", "buyuk", "bos"}));
    EXPECT_EQ(d.get_dictionary("alfa").keys(), (Array{"son", "ilk"}));
    EXPECT_TRUE(d.get("mu").is_int());
    EXPECT_EQ(d.get_int("mu"), INT64_MIN);
    // Text equality checks key order and number types together: had 2.0 or 1000.0 turned into an
    // integer, the ".0" would be missing here.
    EXPECT_EQ(json::write(*v), text);

    // Erasing and adding keeps the order through another round trip.
    d.erase("alfa");
    // A new key goes to the end, so "yeni" follows "bos" and the other keys close up over the
    // erased one.
    d.set("yeni", 2);
    EXPECT_EQ(json::write(*json::parse(json::write(d))),
              R"({"zeta":1,"mu":-9223372036854775808,)"
              R"("buyuk":18446744073709551616.0,"bos":[],"yeni":2})");
}

// The spelling decides the type: a fraction or an exponent makes a float, so 1e2 is a float
// although it is whole, and -0 is an integer. A whole number beyond the 64-bit range, such as
// 18446744073709551615, falls back to float.
TEST(Json, IntegersStayIntAndFloatsStayFloat)
{
    std::optional<Variant> v =
        json::parse("[1, 1.0, -0, 1e2, 0.1, 9223372036854775807, 18446744073709551615]");
    ASSERT_TRUE(v);
    const Array a = v->as_array();
    const Variant::Type expected[] = {Variant::Type::Int,   Variant::Type::Float, Variant::Type::Int,
                                      Variant::Type::Float, Variant::Type::Float, Variant::Type::Int,
                                      Variant::Type::Float};
    // Must stop the test on a mismatch, because the loop below indexes expected with positions
    // taken from a.
    ASSERT_EQ(a.size(), std::size(expected));
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].type(), expected[i]) << i;
    EXPECT_EQ(a[5].as_int(), INT64_MAX);

    // Every float comes back as the same double, and as a float.
    const double doubles[] = {2.0,    -0.0, 0.1,  1.0 / 3.0, 1e300, 5e-324, 123456789.125,
                              0x1p53, 1e21, 1e-7, -1.5,      1e16,  0x1p63};
    // The list holds values where printing tends to lose something: negative zero, the smallest
    // subnormal 5e-324, 2^53, and 2^63, which is one above INT64_MAX.
    for (double f : doubles) {
        const std::string text = json::write(f);
        std::optional<Variant> back = json::parse(text);
        ASSERT_TRUE(back) << text;
        EXPECT_TRUE(back->is_float()) << text;
        // Bits are compared instead of values because -0.0 == 0.0 is true, so a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back->as_float()), std::bit_cast<std::uint64_t>(f)) << text;
    }
    EXPECT_EQ(json::write(2.0), "2.0");
    EXPECT_EQ(json::write(Variant(2)), "2");
}

// Each input is paired with a fragment its message must contain, so a text rejected for the wrong
// reason fails too.
TEST(Json, BrokenInputGivesNulloptAndAMessage)
{
    // These brackets are never closed, yet the expected reason is the depth limit "512" and not
    // "yarıda". The reader therefore has to give up at the limit, long before it reaches the end
    // of the text.
    const std::string deep_arrays(100000, '[');
    std::string deep_objects;
    for (int i = 0; i < 100000; ++i)
        deep_objects += "{\"a\":";
    struct Case
    {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "metin boş"},
        {" \n\t", "metin boş"},
        {"{", "yarıda"},
        {"[1, 2", "yarıda"},
        {"{\"a\": 1", "yarıda"},
        {"\"kapanmayan", "yarıda"},
        {"{\"a\":1} x", "sözdizimi"},
        {"[1] [2]", "sözdizimi"},
        {"[1,]", "sözdizimi"},
        {"{'a': 1}", "sözdizimi"},
        {"{\"a\" 1}", "sözdizimi"},
        {"nul", "sözdizimi"},
        {"01", "sözdizimi"},
        {"[NaN]", "sözdizimi"},
        {"\"a\x01\"", "sözdizimi"},
        {"\"\xff\"", "UTF-8"},
        {"\"\xc3\"", "UTF-8"},
        {"\"\xed\xa0\x80\"", "UTF-8"},
        {"\"\xc0\xaf\"", "UTF-8"},
        {"\"\\ud800\"", "sözdizimi"},
        {"[1e999]", "sayı"},
        {deep_arrays, "512"},
        {deep_objects, "512"},
        {std::string(kMaxValueDepth + 1, '[') + std::string(kMaxValueDepth + 1, ']'), "512"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(json::parse(c.text, &error)) << c.text.substr(0, 20);
        // rfind with position 0 can only match at the very start, so this is a prefix test.
        EXPECT_EQ(error.rfind("JSON çözümlenemedi", 0), 0u) << error;
        // The text is cut to 20 characters because the deep cases would otherwise put hundreds of
        // thousands of characters into the failure output.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text.substr(0, 20) << " -> " << error;
        EXPECT_FALSE(json::parse(c.text)); // no error pointer is fine too
    }
    // The deepest nesting allowed still reads.
    EXPECT_TRUE(json::parse(std::string(kMaxValueDepth, '[') + std::string(kMaxValueDepth, ']')));
}

// Lines and columns both count from 1.
TEST(Json, ErrorNamesLineAndColumn)
{
    std::string error;
    // On the third line two spaces, "b" with its quotes, the colon and one space fill columns 1 to
    // 7, so the stray bracket is at column 8.
    EXPECT_FALSE(json::parse("{\n  \"a\": 1,\n  \"b\": ]\n}", &error));
    EXPECT_EQ(error, "JSON çözümlenemedi: satır 3, sütun 8: sözdizimi hatası");
    EXPECT_FALSE(json::parse("[1,\n2", &error));
    EXPECT_EQ(error, "JSON çözümlenemedi: satır 2, sütun 2: metin yarıda bitiyor");
}

TEST(Json, ParseObjectWantsAnObjectOnTop)
{
    std::string error;
    // Valid JSON, but with an array on top, so the message has to speak of an object ("nesne") and
    // not of syntax.
    EXPECT_FALSE(json::parse_object("[1]", &error));
    EXPECT_NE(error.find("nesne"), std::string::npos);
    EXPECT_FALSE(json::parse_object("{", &error));
    // The three leading bytes are the UTF-8 byte order mark, which the reader has to skip.
    std::optional<Dictionary> d = json::parse_object("\xEF\xBB\xBF{\"a\": 1, \"b\": 2, \"a\": 3}");
    ASSERT_TRUE(d);
    // A repeated key keeps its first place and its last value.
    EXPECT_EQ(d->keys(), (Array{"a", "b"}));
    EXPECT_EQ(d->get_int("a"), 3);
}

TEST(Json, TabIndentedShape)
{
    // Mixes filled and empty containers at several depths. Empty ones stay on one line as [] and
    // {}, also when indented.
    const Dictionary d{
        {"ad", "Okçu"}, {"liste", Array{1, Array{}, Dictionary{{"x", 2.5}}}}, {"bos", Dictionary{}}};
    EXPECT_EQ(json::write(d, json::Indent::Tab), "{\n"
                                                 "\t\"ad\": \"Okçu\",\n"
                                                 "\t\"liste\": [\n"
                                                 "\t\t1,\n"
                                                 "\t\t[],\n"
                                                 "\t\t{\n"
                                                 "\t\t\t\"x\": 2.5\n"
                                                 "\t\t}\n"
                                                 "\t],\n"
                                                 "\t\"bos\": {}\n"
                                                 "}");
    EXPECT_EQ(json::write(d), "{\"ad\":\"Okçu\",\"liste\":[1,[],{\"x\":2.5}],\"bos\":{}}");
    // Indentation must not change the content: reading the indented text gives back an equal
    // value.
    EXPECT_EQ(*json::parse(json::write(d, json::Indent::Tab)), Variant(d));
}

// Keys that are not strings are written as text, values without a JSON form become null, and
// broken UTF-8 bytes are each replaced by U+FFFD.
TEST(Json, WritesWhatJsonCannotHoldSafely)
{
    Object o;
    // The "bozuk" literal is split after \xff because a hex escape swallows following hex digits,
    // and b is one. "kacis" passes its length of 9 bytes, ğ counting as two, since construction
    // from a plain literal would stop at the NUL.
    Dictionary d{{1, "int anahtar"},
                 {2.0, "float anahtar"},
                 {"nan", std::nan("")},
                 {"sonsuz", -std::numeric_limits<double>::infinity()},
                 {"nesne", &o},
                 {"bozuk", std::string("a\xff"
                                       "b\xc3")},
                 {"kacis", std::string("\"\\\n\t\x01/ğ\0", 9)}}; // with an embedded NUL
    const std::string text = json::write(d);
    EXPECT_EQ(text, "{\"1\":\"int anahtar\",\"2.0\":\"float anahtar\",\"nan\":null,\"sonsuz\":null,"
                    "\"nesne\":null,\"bozuk\":\"a\xEF\xBF\xBD"
                    "b\xEF\xBF\xBD\",\"kacis\":\"\\\"\\\\\\n\\t\\u0001/ğ\\u0000\"}");
    std::optional<Dictionary> back = json::parse_object(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_string("kacis"), d.get_string("kacis"));
}

TEST(Json, CyclesAreWrittenAsNullWithAConsoleLine)
{
    // Has to exist before the write so that it catches the line reported there.
    ConsoleCapture capture;
    Dictionary d{{"a", 1}};
    // Makes the dictionary a member of itself; a writer that simply followed values would never
    // finish.
    d.set("kendi", d);
    EXPECT_EQ(json::write(d), "{\"a\":1,\"kendi\":null}");
    EXPECT_EQ(capture.errors().size(), 1u);
    d.clear(); // break the cycle so the dictionary is freed
}

} // namespace

TEST(JsonWholeNumbers, WholeRealsBecomeIntegersDeeplyOthersStay)
{
    // 1e300 is whole but far outside the 64-bit integer range, so it stays a float, and the string
    // "5.0" is left alone although it looks like a number.
    std::optional<motor::Variant> v =
        motor::json::parse("[1.0, 2.5, -3.0, {\"a\": [4.0, \"5.0\"]}, 1e300, true]");
    ASSERT_TRUE(v);
    EXPECT_EQ(motor::json::write(motor::json::whole_reals_to_ints(*v)),
              "[1,2.5,-3,{\"a\":[4,\"5.0\"]},1e+300,true]");
    EXPECT_EQ(motor::json::whole_number(motor::Variant(12.0)), 12);
    EXPECT_EQ(motor::json::whole_number(motor::Variant(12.5)), std::nullopt);
    // Text is not converted: the result is empty even though "12" reads as a whole number.
    EXPECT_EQ(motor::json::whole_number(motor::Variant("12")), std::nullopt);
}

} // namespace motor
