// Tests for Variant, Dictionary and Array: construction, reads with defaults, sharing, order, keys, cycles.
#include "motor/variant.hpp"

#include "motor/console.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

// Counts heap allocations so the text-key lookups can be shown not to build a temporary string.
namespace {
// Being thread-local, the count is not disturbed by allocations on other threads. It only goes up,
// so a test compares two readings instead of resetting it.
thread_local long g_allocations = 0;
// Not inlined, so the compiler does not pair our malloc/free with new/delete and warn.
[[gnu::noinline]] void* take(std::size_t n)
{
    // malloc may return null for zero bytes, which the throwing operator new would take for a
    // failure, so a request for 0 becomes a request for 1.
    return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void give_back(void* p)
{
    std::free(p);
}
} // namespace
// Replaces the allocator for the whole test program. Both single-object forms of new count the
// attempt before it is made, and the array forms reach the counter through them.
void* operator new(std::size_t n)
{
    ++g_allocations;
    if (void* p = take(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    // Forwarding keeps the count right: an array allocation adds one, not two.
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    ++g_allocations;
    // Failure is reported as null here, since this form is noexcept and may not throw.
    return take(n);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept
{
    return operator new(n, t);
}
// The delete forms are replaced together with the new forms, because memory that came from malloc
// has to go back through free. A null pointer needs no check, as free ignores it.
void operator delete(void* p) noexcept
{
    give_back(p);
}
void operator delete[](void* p) noexcept
{
    give_back(p);
}
// The sized forms ignore the size, since free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept
{
    give_back(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    give_back(p);
}
// The nothrow delete forms run when a constructor throws inside a nothrow new expression, so they
// must release through the same path.
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    give_back(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    give_back(p);
}

namespace motor {
namespace {

using T = Variant::Type;

// Each row fills its Variant by copy-initialisation, so the table also shows that these
// conversions are implicit.
TEST(Variant, ConstructorsPickTheNaturalType)
{
    // The static type here is const char*, not nullptr_t, so overload resolution sees a text
    // pointer. The expected type is still Null, not an empty String.
    const char* no_text = nullptr;
    struct Case
    {
        Variant v;
        T type;
    } cases[] = {
        {Variant(), T::Null},
        {nullptr, T::Null},
        {no_text, T::Null},
        {true, T::Bool},
        {0, T::Int},
        {std::int64_t{1} << 40, T::Int},
        {7u, T::Int},
        {std::numeric_limits<std::uint64_t>::max(), T::Float},
        {2.0, T::Float},
        {1.5f, T::Float},
        {"metin", T::String},
        {std::string("metin"), T::String},
        {std::string_view("metin"), T::String},
        {Dictionary(), T::Dictionary},
        {Array(), T::Array},
        {static_cast<Object*>(nullptr), T::Null},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.type(), c.type) << c.v.to_display_string();
    }
    EXPECT_EQ(Variant("x").as_string(), "x");
    // 2^64 - 1 does not fit a signed 64-bit integer, so it is held as Float, and the double
    // nearest to it is 2^64.
    EXPECT_EQ(Variant(std::numeric_limits<std::uint64_t>::max()).as_float(), 0x1p64);
    // A pointer that is not an object, or a char, must not quietly become a bool or an int.
    static_assert(!std::is_convertible_v<int*, Variant>);
    static_assert(!std::is_convertible_v<char, Variant>);
}

TEST(Variant, ObjectReferenceTurnsNullWhenTheObjectDies)
{
    // The Variant is declared outside the block so that it outlives the object it refers to.
    Variant v;
    {
        Object o;
        v = &o;
        EXPECT_TRUE(v.is_object());
        EXPECT_EQ(v.as_object(), &o);
    }
    // The type stays Object after the object is gone and only the pointer reads as null. Code that
    // needs a live object must therefore test as_object(), not is_object().
    EXPECT_TRUE(v.is_object());
    EXPECT_EQ(v.as_object(), nullptr);
    EXPECT_EQ(v.as_int(5), 5);
}

TEST(Variant, ReadsGiveTheDefaultForTheWrongType)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Floats are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN, infinities and values
    // outside the 64-bit range give the default. The limits are uneven: 2^63 is one past the
    // largest integer and is refused, while -2^63 is exactly INT64_MIN and is accepted. Text and
    // bools are not converted.
    struct IntCase
    {
        Variant v;
        std::int64_t expected;
    } ints[] = {
        {12, 12},       {2.9, 2},     {-2.9, -2},           {nan, -1},  {inf, -1},  {1e30, -1},
        {-1e30, -1},    {0x1p63, -1}, {-0x1p63, INT64_MIN}, {"12", -1}, {true, -1}, {Variant(), -1},
        {Array{1}, -1},
    };
    for (const IntCase& c : ints) {
        EXPECT_EQ(c.v.as_int(-1), c.expected) << c.v.to_display_string();
    }
    EXPECT_EQ(Variant(3).as_float(-1), 3.0);
    EXPECT_EQ(Variant("1.5").as_float(-1), -1.0);
    EXPECT_EQ(Variant(1).as_bool(true), true);
    EXPECT_EQ(Variant(false).as_bool(true), false);
    EXPECT_EQ(Variant(4).as_string("yok"), "yok");
    EXPECT_EQ(Variant(4).as_object(), nullptr);

    // A container read from a value of another type is a new one: filling it changes nothing shared.
    Variant not_a_dictionary = Array{1};
    Dictionary fresh = not_a_dictionary.as_dictionary();
    fresh.set("a", 1);
    // A second read has to be empty although the first result was filled, which shows that each
    // mismatched read makes its own container. The array inside the Variant keeps its one element.
    EXPECT_TRUE(not_a_dictionary.as_dictionary().empty());
    EXPECT_EQ(not_a_dictionary.as_array().size(), 1u);
}

TEST(Dictionary, ReadsWithDefaults)
{
    // The entries cover a plain match, a number of the other numeric type, digits held as text,
    // floats with no integer value, and nested containers, so one record serves every getter
    // below.
    const Dictionary kayit{{"can", 40},
                           {"hiz", 1.5},
                           {"ad", "Okcu"},
                           {"sayi_metni", "12"},
                           {"nan", std::nan("")},
                           {"dev", 1e30},
                           {"ozel", Dictionary{{"x", 1}}},
                           {"liste", Array{1, 2}}};
    EXPECT_EQ(kayit.get_int("can", -1), 40);
    EXPECT_EQ(kayit.get_int("hiz", -1), 1);
    EXPECT_EQ(kayit.get_int("sayi_metni", -1), -1);
    EXPECT_EQ(kayit.get_int("nan", -1), -1);
    EXPECT_EQ(kayit.get_int("dev", -1), -1);
    EXPECT_EQ(kayit.get_int("yok", -1), -1);
    EXPECT_EQ(kayit.get_float("can"), 40.0);
    EXPECT_EQ(kayit.get_float("ad", 0.5), 0.5);
    EXPECT_EQ(kayit.get_bool("can", true), true);
    EXPECT_EQ(kayit.get_string("ad"), "Okcu");
    EXPECT_EQ(kayit.get_string("can", "yok"), "yok");
    EXPECT_EQ(kayit.get("yok", "varsayilan"), Variant("varsayilan"));
    EXPECT_TRUE(kayit.get("yok").is_null());
    EXPECT_EQ(kayit.get_dictionary("ozel").get_int("x"), 1);
    // A value of the wrong type, here an array, reads as an empty dictionary, so chained reads
    // need no null check.
    EXPECT_TRUE(kayit.get_dictionary("liste").empty());
    EXPECT_EQ(kayit.get_array("liste").size(), 2u);
    EXPECT_TRUE(kayit.get_array("yok").empty());
    // Keys in every text form find the same entry.
    const std::string key = "ad";
    EXPECT_TRUE(kayit.has(key) && kayit.has(std::string_view(key)) && kayit.has(Variant(key)));
    // An integer argument is a key, not a position: the record has eight entries, yet 0 is not
    // found.
    EXPECT_FALSE(kayit.has(0));
}

TEST(Dictionary, TextLookupDoesNotAllocate)
{
    Dictionary d;
    // At 44 characters the key is too long for the in-place buffer of the common std::string
    // implementations, so a temporary built from it would have to allocate and be counted.
    const std::string long_key = "uzun_bir_anahtar_adi_kisa_dize_sinirini_asar";
    d.set(long_key, 7);
    // The lookups between the two readings only store their results. The assertions come after the
    // second reading, because they may allocate themselves and spoil the comparison.
    const long before = g_allocations;
    const std::int64_t by_c_string = d.get_int(long_key.c_str());
    const std::int64_t by_view = d.get_int(std::string_view(long_key));
    const bool by_string = d.has(long_key);
    const std::int64_t by_index = d[long_key.c_str()].as_int();
    const long after = g_allocations;
    EXPECT_EQ(after, before);
    EXPECT_EQ(by_c_string, 7);
    EXPECT_EQ(by_view, 7);
    EXPECT_TRUE(by_string);
    EXPECT_EQ(by_index, 7);
    // The counter does see a lookup that builds its key.
    EXPECT_EQ(d.get_int(Variant(long_key)), 7);
    EXPECT_GT(g_allocations, after);
}

TEST(Dictionary, CopiesShareAndDuplicatesDoNotAtEveryDepth)
{
    Object unit;
    Dictionary inner{{"liste", Array{1, 2}}};
    Dictionary outer{{"ic", inner}, {"birim", &unit}};

    // Copying a Dictionary makes another handle to the same storage, so the key set through the
    // copy appears in the original.
    Dictionary shared = outer;
    shared.set("yeni", 1);
    EXPECT_TRUE(outer.has("yeni"));
    EXPECT_TRUE(shared.is_same(outer));

    // A shallow duplicate gets its own table but keeps the same nested containers, while a deep
    // one copies them at each level, here down to the list inside the inner dictionary.
    Dictionary shallow = outer.duplicate(false);
    Dictionary deep = outer.duplicate(true);
    EXPECT_FALSE(shallow.is_same(outer));
    EXPECT_TRUE(shallow.get_dictionary("ic").is_same(inner));
    EXPECT_FALSE(deep.get_dictionary("ic").is_same(inner));
    EXPECT_FALSE(deep.get_dictionary("ic").get_array("liste").is_same(inner.get_array("liste")));
    EXPECT_EQ(deep, outer);
    EXPECT_EQ(deep.get("birim").as_object(), &unit); // objects stay shared references

    // get_array returns a temporary handle, yet the push lasts because the handle shares the
    // stored list. The shallow duplicate then sees 3 elements and the deep one still has 2, which
    // is also why deep and outer stop being equal.
    inner.get_array("liste").push_back(3);
    shallow.set("yalniz_sig", true);
    EXPECT_EQ(shallow.get_dictionary("ic").get_array("liste").size(), 3u);
    EXPECT_EQ(deep.get_dictionary("ic").get_array("liste").size(), 2u);
    EXPECT_FALSE(outer.has("yalniz_sig"));
    EXPECT_NE(deep, outer);

    // Passing through a Variant shares as well.
    Variant boxed = outer;
    boxed.as_dictionary().set("kutudan", 1);
    EXPECT_TRUE(outer.has("kutudan"));
}

TEST(Dictionary, InsertionOrderSurvivesEraseReplaceAndMerge)
{
    // After the erase the order is zeta, mu, beta. Indexing with the unknown key omega appends it,
    // and the merge without overwriting leaves mu at 3 and appends yeni.
    Dictionary d{{"zeta", 1}, {"alfa", 2}, {"mu", 3}, {"beta", 4}};
    EXPECT_TRUE(d.erase("alfa"));
    EXPECT_FALSE(d.erase("alfa"));
    d.set("zeta", 10); // replacing keeps the position
    d["omega"] = 5;
    d.merge(Dictionary{{"mu", 30}, {"yeni", 6}}, false);
    EXPECT_EQ(d.keys(), (Array{"zeta", "mu", "beta", "omega", "yeni"}));
    EXPECT_EQ(d.values(), (Array{10, 3, 4, 5, 6}));
    // With overwriting on, mu becomes 30 but stays second, as the loop below shows.
    d.merge(Dictionary{{"mu", 30}}, true);
    EXPECT_EQ(d.get_int("mu"), 30);

    std::string seen;
    for (const auto& [k, v] : d)
        seen += k.as_string() + "=" + v.to_display_string() + " ";
    EXPECT_EQ(seen, "zeta=10 mu=30 beta=4 omega=5 yeni=6 ");
    d.clear();
    EXPECT_TRUE(d.empty());
}

TEST(Dictionary, PointersStayValidUntilARemovalWhichTheCountShows)
{
    Dictionary d{{"a", 1}};
    Dictionary kopya = d;
    // This address is kept across everything that follows until the first removal, and must go on
    // pointing at the live entry.
    const Variant* a = d.find("a");
    // The starting count is stored so that later checks compare differences and do not depend on
    // where counting begins.
    const std::uint64_t bas = d.removal_count();
    // Inserts (many, so the table grows), replacing in place and a failed erase remove nothing.
    for (int i = 0; i < 200; ++i)
        d[std::to_string(i)] = i;
    d.set("a", 2);
    EXPECT_FALSE(d.erase("yok"));
    EXPECT_EQ(d.removal_count(), bas);
    EXPECT_EQ(a, d.find("a"));
    EXPECT_EQ(*a, Variant(2));
    // Copies share the count; a duplicate has its own.
    Dictionary ikiz = d.duplicate();
    // The erase goes through the other handle, and the count seen through d moves with it.
    EXPECT_TRUE(kopya.erase("5"));
    EXPECT_EQ(d.removal_count(), bas + 1);
    EXPECT_EQ(ikiz.removal_count(), 0u);
    // Clearing counts as one removal however many entries go: 200 are left here ("a" and 200
    // numbers, less the erased "5"), and the count rises by one.
    d.clear();
    EXPECT_EQ(d.removal_count(), bas + 2);

    // holds() tells the very dictionary from an equal copy.
    const Variant v(d);
    EXPECT_TRUE(v.holds(kopya));
    // Both dictionaries are empty and so equal in content, which means only identity can make this
    // false.
    EXPECT_FALSE(v.holds(d.duplicate()));
    EXPECT_FALSE(Variant(1).holds(d));
}

// Keys and values follow different equality rules. As keys, the type counts and NaN matches
// itself; as values, 1 equals 1.0 and NaN equals nothing.
TEST(Dictionary, IntAndFloatAreDistinctKeysButEqualValues)
{
    Dictionary d;
    d.set(1, "int");
    d.set(1.0, "float");
    d.set(-0.0, "sifir");
    d.set(0.0, "sifir2");
    d.set(std::nan(""), "nan");
    d.set("1", "metin");
    // Six writes leave five entries, because -0.0 and 0.0 are one key and the later text replaces
    // the earlier one.
    EXPECT_EQ(d.size(), 5u);
    EXPECT_EQ(d.get_string(1), "int");
    EXPECT_EQ(d.get_string(1.0), "float");
    EXPECT_EQ(d.get_string(-0.0), "sifir2");
    EXPECT_EQ(d.get_string(std::nan("")), "nan");
    EXPECT_EQ(d.get_string("1"), "metin");
    // The hash agrees with key comparison and not with operator==, which treats these two as
    // equal.
    EXPECT_NE(Variant(1).hash(), Variant(1.0).hash());

    EXPECT_EQ(Variant(1), Variant(1.0));
    EXPECT_NE(Variant(1), Variant(1.5));
    EXPECT_NE(Variant(true), Variant(1));
    EXPECT_NE(Variant("1"), Variant(1));
    // Exact comparison: 2^53 + 1 has no double, so it is not equal to the double nearest to it.
    EXPECT_NE(Variant((std::int64_t{1} << 53) + 1), Variant(0x1p53));
    EXPECT_EQ(Variant(std::int64_t{1} << 53), Variant(0x1p53));
    // Converting INT64_MAX to double would round it up to 2^63 and make the two look equal, so a
    // mixed comparison must not simply go through double.
    EXPECT_NE(Variant(INT64_MAX), Variant(0x1p63));
    EXPECT_NE(Variant(std::nan("")), Variant(std::nan("")));

    // Containers as keys are keys by identity.
    Array a{1};
    // The handle finds its entry because it refers to the same storage. A new array with equal
    // content does not.
    d.set(a, "dizi");
    EXPECT_TRUE(d.has(a));
    EXPECT_FALSE(d.has(Array{1}));
}

TEST(Dictionary, DeepEqualityIgnoresOrderButNotKeyTypes)
{
    // The 1 and 1.0 inside the arrays are values and compare equal. Used as keys two lines further
    // down, they make the dictionaries differ.
    EXPECT_EQ((Dictionary{{"a", 1}, {"b", Array{1, "x"}}}), (Dictionary{{"b", Array{1.0, "x"}}, {"a", 1}}));
    EXPECT_NE((Dictionary{{"a", 1}}), (Dictionary{{"a", 1}, {"b", 2}}));
    EXPECT_NE((Dictionary{{1, "x"}}), (Dictionary{{1.0, "x"}}));
    EXPECT_NE((Dictionary{{"a", Dictionary{{"b", 1}}}}), (Dictionary{{"a", Dictionary{{"b", 2}}}}));
    EXPECT_NE(Variant(Dictionary{}), Variant(Array{}));
}

TEST(Variant, DisplayStrings)
{
    // Whole floats keep a ".0" so they can be told from integers. Text is printed bare at the top
    // level but quoted and escaped inside a container, and a null value is "<null>" alone but
    // "null" when nested. Keys that are not text, such as 3, stay unquoted.
    struct Case
    {
        Variant v;
        const char* text;
    } cases[] = {
        {12, "12"},
        {-7, "-7"},
        {2.0, "2.0"},
        {1.5, "1.5"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {1e30, "1e+30"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {true, "true"},
        {Variant(), "<null>"},
        {"düz metin", "düz metin"},
        {Array{}, "[]"},
        {Array{1, 2.0, "x", Variant()}, "[1, 2.0, \"x\", null]"},
        {Dictionary{{"a", Dictionary{{"b", "c\"d"}}}, {3, false}}, "{\"a\": {\"b\": \"c\\\"d\"}, 3: false}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.to_display_string(), c.text);
    }
    Object o;
    EXPECT_EQ(Variant(&o).to_display_string(), "<Object#" + std::to_string(o.object_id()) + ">");
}

TEST(Dictionary, SelfReferenceIsCutShortEverywhere)
{
    ConsoleCapture capture;
    Dictionary d{{"ad", "dongu"}};
    // From here d holds itself, and below it also holds an array that holds itself, so any walk
    // without cycle detection would never end.
    d.set("kendi", d);
    Array a{1};
    a.push_back(a);
    d.set("dizi", a);

    // A container that is already being printed is cut to a marker, while one met for the first
    // time is opened, so the array shows its 1 before its own marker.
    EXPECT_EQ(Variant(d).to_display_string(), "{\"ad\": \"dongu\", \"kendi\": {...}, \"dizi\": [1, [...]]}");
    EXPECT_EQ(d, d);

    // A deep copy reproduces the cycle inside the copy instead of following it.
    Dictionary copy = d.duplicate(true);
    EXPECT_FALSE(copy.is_same(d));
    EXPECT_TRUE(copy.get_dictionary("kendi").is_same(copy));
    Array copied_array = copy.get_array("dizi");
    EXPECT_FALSE(copied_array.is_same(a));
    EXPECT_TRUE(copied_array.get(1).as_array().is_same(copied_array));
    // The two sides are separate cyclic structures, so this comparison has to end without a shared
    // identity to stop at.
    EXPECT_EQ(copy, d);
    EXPECT_TRUE(capture.errors().empty());

    // A self-holding container is never freed on its own: break the cycles.
    d.clear();
    a.clear();
    copy.clear();
    copied_array.clear();
}

TEST(Variant, DeepNestingStopsAtTheDepthLimit)
{
    // Builds arrays nested to the given depth, counting the outermost one, so a depth of 3 gives
    // [[[]]]. Assigning to the walking handle moves it to the next array and leaves the contents
    // of the previous one alone.
    auto chain = [](int depth) {
        Array root;
        Array at = root;
        for (int i = 1; i < depth; ++i) {
            Array next;
            at.push_back(next);
            at = next;
        }
        return root;
    };
    ConsoleCapture capture;
    // The ten extra levels ensure that something lies below the limit for the copy to share.
    const Array root = chain(kMaxValueDepth + 10);
    Array copy = root.duplicate(true);
    EXPECT_TRUE(capture.contains("512"));
    // Down to the limit everything was copied; past it the rest is shared.
    Array a = root, b = copy;
    for (int i = 0; i < kMaxValueDepth; ++i) {
        // An assertion that ends the test is used because later steps mean nothing once the two
        // chains have met too early.
        ASSERT_FALSE(a.is_same(b)) << i;
        a = a.get(0).as_array();
        b = b.get(0).as_array();
    }
    EXPECT_TRUE(a.is_same(b));
    // Equality gives up past the limit instead of recursing; within it, it sees through.
    EXPECT_NE(root, chain(kMaxValueDepth + 10));
    // Exactly at the limit, two separately built chains still compare equal, which fixes the
    // boundary from the inside.
    EXPECT_EQ(chain(kMaxValueDepth), chain(kMaxValueDepth));
    EXPECT_NE(Variant(root).to_display_string().find("[...]"), std::string::npos);
    EXPECT_EQ(Variant(chain(kMaxValueDepth)).to_display_string().find("[...]"), std::string::npos);
}

TEST(Array, IndexedOperationsNeverThrow)
{
    // Insertion accepts positions from 0 to the size, so 3 appends and 5 is refused. The two
    // inserts give [0, 10, 20, 30, 40], and removing position 1 drops the 10.
    Array a{10, 20, 30};
    EXPECT_EQ(a.get(1), Variant(20));
    EXPECT_EQ(a.get(3, -1), Variant(-1));
    EXPECT_EQ(a.get(-1, -1), Variant(-1));
    EXPECT_FALSE(a.insert(5, 0));
    EXPECT_FALSE(a.insert(-1, 0));
    EXPECT_TRUE(a.insert(3, 40));
    EXPECT_TRUE(a.insert(0, 0));
    EXPECT_FALSE(a.remove_at(5));
    EXPECT_TRUE(a.remove_at(1));
    EXPECT_EQ(a, (Array{0, 20, 30, 40}));
    a.push_back(20.0);
    EXPECT_EQ(a.find(20), 1);
    // The search starts at position 2, passes the integer 20 at 1 and finds the float 20.0 at 4,
    // since the match is by value.
    EXPECT_EQ(a.find(20, 2), 4);
    EXPECT_EQ(a.find("20"), -1);
    // Only the first match goes, so the 20.0 at the end stays.
    EXPECT_TRUE(a.erase(20));
    EXPECT_FALSE(a.erase(99));
    EXPECT_EQ(a, (Array{0, 30, 40, 20.0}));
    EXPECT_TRUE(a.has(30));
    EXPECT_EQ(a.slice(1, 3), (Array{30, 40}));
    // Slice bounds are clamped to the array and the end is exclusive. A start beyond the end gives
    // an empty array.
    EXPECT_EQ(a.slice(-5, 100), a);
    EXPECT_TRUE(a.slice(3, 1).empty());
    EXPECT_EQ(a.pop_back(), Variant(20.0));
    // Three elements are left after the pop, so growing to 4 fills the last place with null.
    a.resize(4);
    EXPECT_TRUE(a.get(3).is_null());
    a.clear();
    EXPECT_TRUE(a.pop_back().is_null());
}

TEST(Array, SharingAndDuplicate)
{
    Array inner{1};
    // The inner array is reachable by two paths, directly and through the dictionary, so the deep
    // copy is checked along both.
    Array outer{inner, Dictionary{{"k", inner}}};
    Array alias = outer;
    alias.push_back(2);
    EXPECT_EQ(outer.size(), 3u);
    Array deep = outer.duplicate(true);
    Array shallow = outer.duplicate();
    inner.push_back(5);
    EXPECT_EQ(shallow.get(0).as_array().size(), 2u);
    EXPECT_EQ(deep.get(0).as_array().size(), 1u);
    EXPECT_EQ(deep.get(1).as_dictionary().get_array("k").size(), 1u);
    // Iteration writes through to the shared storage.
    for (Variant& v : alias) {
        // The array also holds containers, so the type test limits the change to the one integer,
        // which goes from 2 to 20.
        if (v.is_int())
            v = v.as_int() * 10;
    }
    EXPECT_EQ(outer.get(2), Variant(20));
}

TEST(Array, SortNaturalAndWithComparator)
{
    Array a{"b", 3, 1.5, std::nan(""), Variant(), true, "a", -2, 2};
    // The natural order ranks by kind: null, bool, numbers with integers and floats mixed, then
    // NaN, then text. NaN needs a fixed place because a plain less-than comparison gives no
    // consistent order with it.
    a.sort();
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(Variant(a.slice(0, 6)).to_display_string(), "[null, true, -2, 1.5, 2, 3]");
    // NaN is unequal to itself, so it is checked alone and kept out of the slices compared around
    // it.
    EXPECT_TRUE(std::isnan(a.get(6).as_float()));
    EXPECT_EQ(a.slice(7, 9), (Array{"a", "b"}));

    // A stable sort keeps the original order of equal keys (replays depend on it).
    Array units{Dictionary{{"ad", "a"}, {"sira", 2}}, Dictionary{{"ad", "b"}, {"sira", 1}},
                Dictionary{{"ad", "c"}, {"sira", 2}}, Dictionary{{"ad", "d"}, {"sira", 1}}};
    // Only the sira field is compared, so b and d tie at 1 and a and c tie at 2. Keeping the
    // original order within each tie gives bdac.
    units.sort([](const Variant& x, const Variant& y) {
        return x.as_dictionary().get_int("sira") < y.as_dictionary().get_int("sira");
    });
    std::string order;
    for (const Variant& u : units)
        order += u.as_dictionary().get_string("ad");
    EXPECT_EQ(order, "bdac");
}

} // namespace
} // namespace motor
