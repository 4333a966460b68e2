// Variant, Dictionary and Array: copying, comparison, hashing, ordering and display text.
#include "motor/variant.hpp"

#include "motor/console.hpp"

#include <bit>
#include <charconv>
#include <cmath>

namespace motor {

using detail::ValueAccess;

namespace {

// Containers on the way from the root to the current value; guards against cycles and deep nesting.
using OpenPath = std::vector<const void*>;

// A linear scan is enough: display() stops adding to the path at kMaxValueDepth entries, so at
// most 512 pointers are compared.
bool on_path(const OpenPath& path, const void* p)
{
    return std::find(path.begin(), path.end(), p) != path.end();
}

// Each step can be reversed, so two different 64-bit inputs never give the same 64-bit result.
std::uint64_t mix(std::uint64_t x)
{
    // splitmix64 finalizer: spreads small integers and pointers over all bits.
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// Exact comparison of an integer with a non-NaN double: -1, 0 or 1. Casting either side would round.
int compare_int_float(std::int64_t a, double b)
{
    // 2^63 is one above the largest int64 and -2^63 is the smallest one itself, hence >= here and
    // a strict < below. Infinities end here too, and whatever passes both tests can be cast to
    // int64 without overflow.
    if (b >= 0x1p63)
        return -1;
    if (b < -0x1p63)
        return 1;
    const double whole = std::trunc(b);
    const auto bi = static_cast<std::int64_t>(whole);
    if (a != bi)
        return a < bi ? -1 : 1;
    // The whole parts are equal here, so the sign of the fraction decides: 2 against 2.5 leaves
    // 0.5 and gives -1, while -2 against -2.5 leaves -0.5 and gives 1.
    const double frac = b - whole;
    return frac > 0 ? -1 : (frac < 0 ? 1 : 0);
}

// Both values must be numbers. A mixed pair is compared exactly: Int 9007199254740993 differs from
// Float 9007199254740992.0, although casting the integer to double would make them equal.
bool numbers_equal(const Variant& a, const Variant& b)
{
    if (a.is_int() && b.is_int())
        return a.as_int() == b.as_int();
    if (a.is_float() && b.is_float())
        return a.as_float() == b.as_float();
    const Variant& i = a.is_int() ? a : b;
    const double f = (a.is_int() ? b : a).as_float();
    // NaN has to be ruled out first, because compare_int_float() casts its double to int64 and
    // that is undefined for NaN.
    return !std::isnan(f) && compare_int_float(i.as_int(), f) == 0;
}

// ---- deep equality ----

// Pairs being compared on the current path: meeting one again means a cycle, which compares equal to itself.
using PairPath = std::vector<std::pair<const void*, const void*>>;

bool deep_equal(const Variant& a, const Variant& b, PairPath& path);

// Runs `body` with the pair on the path, so nested comparisons can see which containers are
// already open. `body` must return normally for the pop to match the push.
template <class Body> bool compare_containers(const void* ia, const void* ib, PairPath& path, Body body)
{
    // Shared storage is equal without looking inside. An array holding NaN therefore equals
    // itself, though it differs from its own duplicate, since NaN is unequal to NaN.
    if (ia == ib)
        return true;
    const std::pair<const void*, const void*> key{ia, ib};
    if (std::find(path.begin(), path.end(), key) != path.end())
        return true;
    // Pairs nested below the limit count as different, so two separate but identical structures
    // deeper than 512 levels compare unequal.
    if (path.size() >= static_cast<std::size_t>(kMaxValueDepth))
        return false;
    path.push_back(key);
    const bool same = body();
    path.pop_back();
    return same;
}

bool dictionaries_equal(const Dictionary& a, const Dictionary& b, PairPath& path)
{
    // With equal sizes and unique keys, finding each key of `a` in `b` is enough: `b` has no room
    // for an extra one. This also makes the order of entries irrelevant.
    if (a.size() != b.size())
        return false;
    return compare_containers(ValueAccess::identity(a), ValueAccess::identity(b), path, [&] {
        for (const auto& [k, v] : a) {
            // The lookup follows key rules, not ==: Int 1 does not find Float 1.0, and a container
            // used as a key is found only by the same storage.
            const Variant* other = b.find(k);
            if (!other || !deep_equal(v, *other, path))
                return false;
        }
        return true;
    });
}

bool arrays_equal(const Array& a, const Array& b, PairPath& path)
{
    if (a.size() != b.size())
        return false;
    return compare_containers(ValueAccess::identity(a), ValueAccess::identity(b), path, [&] {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!deep_equal(a[i], b[i], path))
                return false;
        }
        return true;
    });
}

bool deep_equal(const Variant& a, const Variant& b, PairPath& path)
{
    // Int and Float are the only two types that can be equal across a type difference; every other
    // mixed pair ends here. Below this point both sides have the same type, which the unchecked
    // dereferences in the container cases rely on.
    if (a.type() != b.type())
        return a.is_number() && b.is_number() && numbers_equal(a, b);
    switch (a.type()) {
    case Variant::Type::Null:
        return true;
    case Variant::Type::Bool:
        return a.as_bool() == b.as_bool();
    case Variant::Type::Int:
    case Variant::Type::Float:
        return numbers_equal(a, b);
    case Variant::Type::String:
        return a.as_string_view() == b.as_string_view();
    case Variant::Type::Dictionary:
        return dictionaries_equal(*ValueAccess::dictionary_if(a), *ValueAccess::dictionary_if(b), path);
    case Variant::Type::Array:
        return arrays_equal(*ValueAccess::array_if(a), *ValueAccess::array_if(b), path);
    case Variant::Type::Object:
        // Ids are compared rather than live pointers, so the result does not depend on whether the
        // object still exists.
        return a.as_weak().id() == b.as_weak().id();
    }
    return false;
}

// ---- deep copy ----

struct CopyState
{
    // Source storage -> its copy, for containers on the current path (a cycle points back at the copy).
    std::vector<std::pair<const void*, Variant>> path;
    // Keeps the message to one per duplicate() call, however many branches go too deep.
    bool warned = false;

    // Finds only containers that are still being copied. One reached twice through separate
    // branches is copied twice: [x, x] becomes an array with two independent copies of x. The
    // pointer goes into `path`, so the caller has to copy the value before the path changes.
    const Variant* copy_of(const void* source) const
    {
        for (const auto& [src, copy] : path) {
            if (src == source)
                return &copy;
        }
        return nullptr;
    }
    bool too_deep()
    {
        if (path.size() < static_cast<std::size_t>(kMaxValueDepth))
            return false;
        if (!warned) {
            console_error(
                "Değer kopyalanırken iç içe geçme 512 düzeyi aştı; daha derin kısım paylaşılarak bırakıldı");
            warned = true;
        }
        return true;
    }
};

// A null `deep` asks for a shallow copy; otherwise the state is shared by the whole recursion
// through copy_value().
Dictionary copy_dictionary(const Dictionary& src, CopyState* deep);
Array copy_array(const Array& src, CopyState* deep);

Variant copy_value(const Variant& v, CopyState& state)
{
    if (const Dictionary* d = ValueAccess::dictionary_if(v)) {
        // Tested before the depth limit, so a cycle is still closed onto the copy at the deepest
        // level. For an array holding itself, the element resolves to the new array, which then
        // holds itself as well.
        if (const Variant* done = state.copy_of(ValueAccess::identity(*d)))
            return *done;
        if (state.too_deep())
            return v;
        return copy_dictionary(*d, &state);
    }
    if (const Array* a = ValueAccess::array_if(v)) {
        if (const Variant* done = state.copy_of(ValueAccess::identity(*a)))
            return *done;
        if (state.too_deep())
            return v;
        return copy_array(*a, &state);
    }
    // Scalars and strings are copied by value; an object reference keeps pointing at the same
    // object.
    return v;
}

Dictionary copy_dictionary(const Dictionary& src, CopyState* deep)
{
    Dictionary copy;
    // `map` refers to the storage that `copy` shares with the handle put on the path below.
    // Entries added later therefore show up through any handle a cycle has already taken.
    auto& map = ValueAccess::map(copy);
    map.reserve(src.size());
    if (!deep) {
        for (const auto& [k, v] : src)
            map.emplace(k, v);
        return copy;
    }
    deep->path.emplace_back(ValueAccess::identity(src), copy);
    // Keys are kept as they are: a container key is a key by identity.
    for (const auto& [k, v] : src)
        map.emplace(k, copy_value(v, *deep));
    // Leaves only the ancestors on the path, which is what both the cycle lookup and the depth
    // count expect.
    deep->path.pop_back();
    return copy;
}

Array copy_array(const Array& src, CopyState* deep)
{
    // The element vector is copied into the by-value constructor parameter; nested containers in
    // it still share their storage with the source.
    if (!deep)
        return Array(ValueAccess::items(src));
    Array copy;
    auto& items = ValueAccess::items(copy);
    items.reserve(src.size());
    // Registered before the elements are visited, so that an element leading back to `src` finds
    // the unfinished copy instead of recursing.
    deep->path.emplace_back(ValueAccess::identity(src), copy);
    for (const Variant& v : src)
        items.push_back(copy_value(v, *deep));
    deep->path.pop_back();
    return copy;
}

// ---- display text ----

void append_int(std::string& out, std::int64_t i)
{
    // The longest int64 text, -9223372036854775808, has 20 characters, so the conversion cannot
    // run out of room. to_chars() writes no terminator; the end comes from r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    out.append(buf, r.ptr);
}

// `nested` is false only for the outermost value. It switches text to the quoted form and null to
// its bare form: the string hi alone prints as hi, but inside an array as ["hi"].
void display(std::string& out, const Variant& v, OpenPath& path, bool nested)
{
    switch (v.type()) {
    case Variant::Type::Null:
        out += nested ? "null" : "<null>";
        return;
    case Variant::Type::Bool:
        out += v.as_bool() ? "true" : "false";
        return;
    case Variant::Type::Int:
        append_int(out, v.as_int());
        return;
    case Variant::Type::Float:
        detail::append_float(out, v.as_float());
        return;
    case Variant::Type::String:
        if (nested) {
            detail::append_quoted(out, v.as_string_view());
        } else {
            out += v.as_string_view();
        }
        return;
    case Variant::Type::Dictionary: {
        const Dictionary& d = *ValueAccess::dictionary_if(v);
        const void* id = ValueAccess::identity(d);
        // Only containers that are still open are cut short. One that appears twice side by side
        // is printed in full both times, because it left the path after the first.
        if (on_path(path, id) || path.size() >= static_cast<std::size_t>(kMaxValueDepth)) {
            out += "{...}";
            return;
        }
        path.push_back(id);
        out += '{';
        bool first = true;
        for (const auto& [key, value] : d) {
            if (!first)
                out += ", ";
            first = false;
            display(out, key, path, true);
            out += ": ";
            display(out, value, path, true);
        }
        out += '}';
        path.pop_back();
        return;
    }
    case Variant::Type::Array: {
        const Array& a = *ValueAccess::array_if(v);
        const void* id = ValueAccess::identity(a);
        if (on_path(path, id) || path.size() >= static_cast<std::size_t>(kMaxValueDepth)) {
            out += "[...]";
            return;
        }
        path.push_back(id);
        out += '[';
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i)
                out += ", ";
            display(out, a[i], path, true);
        }
        out += ']';
        path.pop_back();
        return;
    }
    case Variant::Type::Object: {
        const Weak<Object> w = v.as_weak();
        // The id is printed for a dead reference as well, so the text still tells which object it
        // meant.
        out += w ? "<Object#" : "<freed Object#";
        append_int(out, static_cast<std::int64_t>(w.id()));
        out += '>';
        return;
    }
    }
}

// Int and Float share a rank so that natural_less() goes on to compare them by value.
int type_rank(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Null:
        return 0;
    case Variant::Type::Bool:
        return 1;
    case Variant::Type::Int:
    case Variant::Type::Float:
        return 2;
    case Variant::Type::String:
        return 3;
    case Variant::Type::Dictionary:
        return 4;
    case Variant::Type::Array:
        return 5;
    case Variant::Type::Object:
        return 6;
    }
    return 7;
}

// Length of the valid UTF-8 sequence starting at s[i] (a non-ASCII lead byte), or 0 if it is ill-formed.
std::size_t utf8_sequence(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    // These bounds apply to the second byte only; later bytes may use the full 0x80 to 0xBF range.
    // The lead bytes that narrow them are those where some second bytes would give an overlong
    // form or a forbidden code point.
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
    } else if (c == 0xE0) {
        extra = 2, lo = 0xA0;
    } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
        extra = 2;
    } else if (c == 0xED) {
        extra = 2, hi = 0x9F; // no UTF-16 surrogates
    } else if (c == 0xF0) {
        extra = 3, lo = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
        extra = 3;
    } else if (c == 0xF4) {
        extra = 3, hi = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The lead byte and `extra` more must fit. For E2 82 at the end of the text, two bytes remain
    // and extra is 2, so the sequence is refused before s[i + 2] is read.
    if (s.size() - i <= extra)
        return 0;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < lo || second > hi)
        return 0;
    for (std::size_t k = 2; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < 0x80 || b > 0xBF)
            return 0;
    }
    return extra + 1;
}

} // namespace

namespace detail {

void append_quoted(std::string& out, std::string_view s)
{
    static constexpr char kHex[] = "0123456789abcdef";
    // Room for the text and its two quotes; escapes and replacement characters may still make the
    // string grow.
    out.reserve(out.size() + s.size() + 2);
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        // Copy runs of plain ASCII in one go.
        std::size_t run = i;
        while (run < s.size()) {
            const auto c = static_cast<unsigned char>(s[run]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
                break;
            ++run;
        }
        out.append(s.data() + i, run - i);
        i = run;
        // The run may have reached the end of the text, so this must come before s[i] is read.
        if (i == s.size())
            break;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8_sequence(s, i);
            if (n == 0) {
                // Only the offending byte is skipped and scanning resumes right after it. A
                // truncated E2 82 gives two replacement characters, while E2 followed by the
                // letter a gives one and keeps the letter.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(s.data() + i, n);
                i += n;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            break;
        }
        ++i;
    }
    out += '"';
}

void append_float(std::string& out, double f)
{
    // Non-finite values are handled first because their text has neither a point nor an exponent
    // mark to satisfy the test at the end; "inf" would become "inf.0".
    if (std::isnan(f)) {
        out += "nan";
        return;
    }
    if (std::isinf(f)) {
        out += f < 0 ? "-inf" : "inf";
        return;
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    // 2.0 is converted to "2" and needs the suffix to stay recognisable as a Float; "1.5" and
    // "1e+30" are left alone.
    if (text.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

} // namespace detail

// ---- Variant ----

std::string Variant::to_display_string() const
{
    // Top-level text is returned as it is, the same result display() gives, without setting up a
    // path.
    if (const auto* s = std::get_if<4>(&v_))
        return *s;
    std::string out;
    OpenPath path;
    display(out, *this, path, false);
    return out;
}

std::size_t Variant::hash() const
{
    constexpr std::uint64_t kSalt = 0x9e3779b97f4a7c15ULL;
    // The type index goes into the salt so that equal payloads of different types, such as true
    // and Int 1, start from different values. Adding 1 keeps the salt of Null from being zero.
    const std::uint64_t salt = kSalt * (v_.index() + 1);
    switch (type()) {
    case Type::Null:
        return mix(salt);
    case Type::Bool:
        return mix(salt + (std::get<1>(v_) ? 1 : 0));
    case Type::Int:
        return mix(salt + static_cast<std::uint64_t>(std::get<2>(v_)));
    case Type::Float: {
        double f = std::get<3>(v_);
        if (f == 0.0)
            f = 0.0; // -0.0 and 0.0 are one key
        // NaN has many bit patterns, and key_equal() treats them all as one key, so they must
        // share one hash.
        if (std::isnan(f))
            f = std::numeric_limits<double>::quiet_NaN();
        return mix(salt + std::bit_cast<std::uint64_t>(f));
    }
    case Type::String:
        return detail::hash_text(std::get<4>(v_)); // must match the text lookup in VariantHash
    case Type::Dictionary:
        // Hashing the address instead of the contents lets a container change while it serves as a
        // key without getting lost in the map.
        return mix(salt + reinterpret_cast<std::uintptr_t>(ValueAccess::identity(std::get<5>(v_))));
    case Type::Array:
        return mix(salt + reinterpret_cast<std::uintptr_t>(ValueAccess::identity(std::get<6>(v_))));
    case Type::Object:
        return mix(salt + std::get<7>(v_).id());
    }
    return 0;
}

// Must stay in step with hash(): two values that are equal here have to hash alike, or lookups
// would miss stored keys.
bool Variant::key_equal(const Variant& a, const Variant& b)
{
    if (a.v_.index() != b.v_.index())
        return false;
    switch (a.type()) {
    case Type::Null:
        return true;
    case Type::Bool:
        return std::get<1>(a.v_) == std::get<1>(b.v_);
    case Type::Int:
        return std::get<2>(a.v_) == std::get<2>(b.v_);
    case Type::Float: {
        const double x = std::get<3>(a.v_), y = std::get<3>(b.v_);
        return x == y || (std::isnan(x) && std::isnan(y)); // a NaN key can be found again
    }
    case Type::String:
        return std::get<4>(a.v_) == std::get<4>(b.v_);
    case Type::Dictionary:
        return std::get<5>(a.v_).is_same(std::get<5>(b.v_));
    case Type::Array:
        return std::get<6>(a.v_).is_same(std::get<6>(b.v_));
    case Type::Object:
        return std::get<7>(a.v_).id() == std::get<7>(b.v_).id();
    }
    return false;
}

// Null, dictionaries and arrays fall to the default and are never less than their own kind, so a
// stable sort keeps their relative order.
bool Variant::natural_less(const Variant& a, const Variant& b)
{
    const int ra = type_rank(a), rb = type_rank(b);
    if (ra != rb)
        return ra < rb;
    switch (a.type()) {
    case Type::Bool:
        return !a.as_bool() && b.as_bool();
    case Type::Int:
    case Type::Float: {
        if (a.is_int() && b.is_int())
            return a.as_int() < b.as_int();
        const bool na = a.is_float() && std::isnan(a.as_float());
        const bool nb = b.is_float() && std::isnan(b.as_float());
        // A number sorts before NaN, and two NaNs are equivalent. Plain < is false both ways for
        // NaN, which would make it equivalent to every number and break the ordering the sort
        // needs.
        if (na || nb)
            return !na && nb;
        if (a.is_float() && b.is_float())
            return a.as_float() < b.as_float();
        if (a.is_int())
            return compare_int_float(a.as_int(), b.as_float()) < 0;
        // The arguments are swapped, so the sign is read the other way round: for a = 1.5 and b =
        // 2, comparing 2 with 1.5 gives 1, meaning a is less.
        return compare_int_float(b.as_int(), a.as_float()) > 0;
    }
    case Type::String:
        // Compares bytes as unsigned values, which for valid UTF-8 is code point order, not the
        // alphabetical order of a language.
        return a.as_string_view() < b.as_string_view();
    case Type::Object:
        return a.as_weak().id() < b.as_weak().id();
    default:
        return false;
    }
}

bool operator==(const Variant& a, const Variant& b)
{
    PairPath path;
    return deep_equal(a, b, path);
}

// ---- Dictionary ----

Dictionary::Dictionary(std::initializer_list<std::pair<Variant, Variant>> items) : Dictionary()
{
    d_->map.reserve(items.size());
    // A repeated key keeps its first position and takes the last value: {a: 1, b: 2, a: 3} ends up
    // as a = 3, b = 2.
    for (const auto& [k, v] : items)
        d_->map.insert_or_assign(k, v);
}

void Dictionary::set(Variant key, Variant value)
{
    d_->map.insert_or_assign(std::move(key), std::move(value));
}

void Dictionary::clear()
{
    d_->map.clear();
    // Counts even when the map was already empty, so an unchanged counter does prove that no entry
    // went away, but a changed one does not prove that one did.
    ++d_->removals;
}

// The result is a snapshot with its own storage: later changes to the dictionary do not reach it,
// though containers among the keys stay shared.
Array Dictionary::keys() const
{
    Array out;
    ValueAccess::items(out).reserve(size());
    for (const auto& entry : d_->map)
        out.push_back(entry.first);
    return out;
}

Array Dictionary::values() const
{
    Array out;
    ValueAccess::items(out).reserve(size());
    for (const auto& entry : d_->map)
        out.push_back(entry.second);
    return out;
}

Dictionary Dictionary::duplicate(bool deep) const
{
    if (!deep)
        return copy_dictionary(*this, nullptr);
    // A fresh state for each call: the path starts empty and the depth warning can appear again.
    CopyState state;
    return copy_dictionary(*this, &state);
}

void Dictionary::merge(const Dictionary& other, bool overwrite)
{
    // Merging a dictionary into itself has nothing to add, and the loop would write to the map it
    // is iterating over.
    if (is_same(other))
        return;
    for (const auto& [k, v] : other) {
        if (overwrite) {
            d_->map.insert_or_assign(k, v);
        } else {
            // Leaves an existing entry untouched. New keys are appended in the order of `other`,
            // and container values are shared with it, not copied.
            d_->map.try_emplace(k, v);
        }
    }
}

bool operator==(const Dictionary& a, const Dictionary& b)
{
    PairPath path;
    return dictionaries_equal(a, b, path);
}

// ---- Array ----

Array::Array(std::initializer_list<Variant> items) : d_(std::make_shared<detail::ArrayData>())
{
    d_->items.assign(items.begin(), items.end());
}

Array::Array(std::vector<Variant> items) : d_(std::make_shared<detail::ArrayData>())
{
    d_->items = std::move(items);
}

Variant Array::pop_back()
{
    if (d_->items.empty())
        return {};
    // The value is moved out before its slot is destroyed, which avoids copying a long string.
    Variant last = std::move(d_->items.back());
    d_->items.pop_back();
    return last;
}

bool Array::insert(std::int64_t i, Variant v)
{
    // i equal to size() is allowed and appends; remove_at() refuses it, as there is no element
    // there. The negative test comes first so that the unsigned cast only sees valid values.
    if (i < 0 || static_cast<std::uint64_t>(i) > d_->items.size())
        return false;
    d_->items.insert(d_->items.begin() + i, std::move(v));
    return true;
}

bool Array::remove_at(std::int64_t i)
{
    if (i < 0 || static_cast<std::uint64_t>(i) >= d_->items.size())
        return false;
    d_->items.erase(d_->items.begin() + i);
    return true;
}

bool Array::erase(const Variant& v)
{
    // Matching uses ==, so erase(1) can remove a Float 1.0, and a container is matched by its
    // contents rather than its identity.
    const std::int64_t i = find(v);
    return i >= 0 && remove_at(i);
}

std::int64_t Array::find(const Variant& v, std::int64_t from) const
{
    const auto& items = d_->items;
    // A negative `from` starts at 0, and one past the end finds nothing. NaN is never found,
    // because == is false for it.
    for (std::size_t i = static_cast<std::size_t>(std::max<std::int64_t>(from, 0)); i < items.size(); ++i) {
        if (items[i] == v)
            return static_cast<std::int64_t>(i);
    }
    return -1;
}

void Array::clear()
{
    d_->items.clear();
}
void Array::resize(std::size_t n)
{
    // Shrinking drops elements from the end, and every handle sharing this storage sees the new
    // size.
    d_->items.resize(n);
}
void Array::reserve(std::size_t n)
{
    d_->items.reserve(n);
}

Array Array::duplicate(bool deep) const
{
    if (!deep)
        return copy_array(*this, nullptr);
    CopyState state;
    return copy_array(*this, &state);
}

Array Array::slice(std::int64_t begin, std::int64_t end) const
{
    const auto n = static_cast<std::int64_t>(d_->items.size());
    // Negative positions do not count from the end. With five elements, slice(-2, 3) gives
    // elements 0 to 2, slice(3, 10) gives 3 and 4, and slice(4, 2) is empty.
    begin = std::clamp<std::int64_t>(begin, 0, n);
    end = std::clamp<std::int64_t>(end, 0, n);
    if (begin >= end)
        return Array();
    return Array(std::vector<Variant>(d_->items.begin() + begin, d_->items.begin() + end));
}

void Array::sort()
{
    // Passing the comparator selects the template overload, whose stable sort keeps equivalent
    // elements, such as 1 and 1.0, in their existing order.
    sort(&Variant::natural_less);
}

bool operator==(const Array& a, const Array& b)
{
    PairPath path;
    return arrays_equal(a, b, path);
}

} // namespace motor
