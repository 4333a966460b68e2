// Engine values: Variant, and the shared-by-reference containers Dictionary and Array.
#pragma once

#include "motor/object.hpp"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace motor {

class Variant;
class Dictionary;
class Array;

// Nesting deeper than this is refused by the JSON reader and cut short by deep copy, deep equality, display
// and JSON writing, so a container that holds itself never recurses forever.
inline constexpr int kMaxValueDepth = 512;

// Keys that can be looked up as text without building a Variant (and so without allocating a string).
template <class K>
concept StringKey = std::is_convertible_v<const K&, std::string_view>;

namespace detail {
struct DictionaryData;
struct ArrayData;
struct ValueAccess;

template <class T>
inline constexpr bool is_char_type_v =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t>;
} // namespace detail

// An ordered map of Variant to Variant with reference semantics: copies share one storage, so a record handed
// to another class is the same record. duplicate() makes an independent copy. Insertion order is kept, also
// across erase(). Do not insert or erase while iterating. A dictionary that (directly or not) holds itself is
// never freed: break the cycle (clear() or erase()) when done.
class Dictionary
{
public:
    Dictionary();
    Dictionary(std::initializer_list<std::pair<Variant, Variant>> items);
    // Copying (and moving) shares the storage; a moved-from dictionary still refers to it.
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;

    std::size_t size() const;
    bool empty() const;

    // Pointer to the stored value, or null when the key is missing. Survives later inserts, not erase().
    // Text keys (const char*, std::string, std::string_view) are looked up without building a Variant.
    template <class K> const Variant* find(const K& key) const;
    template <class K> bool has(const K& key) const { return find(key) != nullptr; }

    // Reads with a default: a missing key or a value of the wrong type gives `def` (Variant's as_* rules).
    template <class K> Variant get(const K& key, const Variant& def) const;
    template <class K> Variant get(const K& key) const;
    template <class K> std::int64_t get_int(const K& key, std::int64_t def = 0) const;
    template <class K> double get_float(const K& key, double def = 0.0) const;
    template <class K> bool get_bool(const K& key, bool def = false) const;
    template <class K> std::string get_string(const K& key, std::string_view def = {}) const;
    // The stored container (shared), or a new empty one when missing or of another type.
    template <class K> Dictionary get_dictionary(const K& key) const;
    template <class K> Array get_array(const K& key) const;

    // Inserts at the end, or replaces the value in place (the key keeps its position).
    void set(Variant key, Variant value);
    // Inserts null when missing. The reference stays valid across later inserts, not across erase().
    template <class K> Variant& operator[](const K& key);
    // Removes the key; the others keep their order.
    template <class K> bool erase(const K& key);
    void clear();
    // Grows with every erase() that removed a key and every clear(): a pointer from find() or operator[] is
    // still valid while this has not changed (and the storage lives).
    std::uint64_t removal_count() const;

    Array keys() const;
    Array values() const;

    // Iteration in insertion order over const std::pair<Variant, Variant>& (for (const auto& [k, v] : d)).
    auto begin() const;
    auto end() const;

    // A new independent dictionary. Deep copies nested dictionaries and arrays too (objects stay shared
    // refs); a cycle is reproduced in the copy rather than followed.
    Dictionary duplicate(bool deep = false) const;
    // Copies other's entries in; existing keys keep their value unless `overwrite`.
    void merge(const Dictionary& other, bool overwrite = false);

    bool is_same(const Dictionary& other) const { return d_ == other.d_; }
    // Deep equality, independent of order; keys match by type and value (1 and 1.0 are different keys).
    friend bool operator==(const Dictionary& a, const Dictionary& b);

private:
    friend class Variant;
    friend struct detail::ValueAccess;
    const Variant* find_text(std::string_view key) const;
    const Variant* find_value(const Variant& key) const;

    std::shared_ptr<detail::DictionaryData> d_;
};

// A sequence of Variant with reference semantics, like Dictionary.
class Array
{
public:
    Array();
    // Careful: `Array{other_array}` makes a one-element array holding other_array; copy with `= other_array`.
    Array(std::initializer_list<Variant> items);
    explicit Array(std::vector<Variant> items);
    Array(const Array&) = default;
    Array& operator=(const Array&) = default;

    std::size_t size() const;
    bool empty() const;

    // Out of range (negative too) gives `def`.
    Variant get(std::int64_t i, const Variant& def) const;
    Variant get(std::int64_t i) const;
    // Unchecked in release builds, asserted in debug ones. Invalidated by growth, as with std::vector.
    Variant& operator[](std::size_t i);
    const Variant& operator[](std::size_t i) const;

    void push_back(Variant v);
    // Removes and returns the last element (null when empty).
    Variant pop_back();
    // i in [0, size()]; false (nothing done) otherwise.
    bool insert(std::int64_t i, Variant v);
    bool remove_at(std::int64_t i);
    // Removes the first element equal to v.
    bool erase(const Variant& v);
    // Index of the first element equal to v (==, so 1 finds 1.0), or -1.
    std::int64_t find(const Variant& v, std::int64_t from = 0) const;
    bool has(const Variant& v) const { return find(v) >= 0; }
    void clear();
    // New elements are null.
    void resize(std::size_t n);
    void reserve(std::size_t n);

    Array duplicate(bool deep = false) const;
    // Shallow copy of [begin, end), both clamped to [0, size()].
    Array slice(std::int64_t begin, std::int64_t end) const;
    // Stable sorts (a comparator that is not a strict weak order cannot break memory).
    void sort();
    template <class Less> void sort(Less less);

    auto begin();
    auto end();
    auto begin() const;
    auto end() const;

    bool is_same(const Array& other) const { return d_ == other.d_; }
    friend bool operator==(const Array& a, const Array& b);

private:
    friend class Variant;
    friend struct detail::ValueAccess;
    std::shared_ptr<detail::ArrayData> d_;
};

// A dynamically typed value. Reads never throw: as_*() give the default for another type.
class Variant
{
public:
    enum class Type : std::uint8_t { Null, Bool, Int, Float, String, Dictionary, Array, Object };

    Variant() = default;
    Variant(std::nullptr_t) {}
    // Templates so that nothing but bool becomes Bool (no pointer-to-bool), and every integer becomes Int.
    template <class T>
    requires std::same_as<T, bool> Variant(T b) : v_(std::in_place_index<1>, b) {}
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && !detail::is_char_type_v<T>) Variant(T i)
    {
        // Unsigned values beyond int64 become Float, as in JSON.
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (i > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
                v_.template emplace<3>(static_cast<double>(i));
                return;
            }
        }
        v_.template emplace<2>(static_cast<std::int64_t>(i));
    }
    // A single char is almost always a mistake for a string.
    template <class T>
    requires detail::is_char_type_v<T> Variant(T)
    = delete;
    template <std::floating_point T> Variant(T f) : v_(std::in_place_index<3>, static_cast<double>(f)) {}
    // A null C string gives Null.
    Variant(const char* s)
    {
        if (s)
            v_.emplace<4>(s);
    }
    Variant(std::string s) : v_(std::in_place_index<4>, std::move(s)) {}
    Variant(std::string_view s) : v_(std::in_place_index<4>, s) {}
    Variant(Dictionary d);
    Variant(Array a);
    // A null pointer gives Null; a live object gives an Object that turns into a dead reference when it dies.
    template <class T>
    requires(std::derived_from<T, Object> && !std::is_const_v<T>) Variant(T* o)
    {
        if (o)
            v_.template emplace<7>(static_cast<Object*>(o));
    }
    template <class T>
    requires std::derived_from<T, Object> Variant(const Weak<T>& w)
        : v_(std::in_place_index<7>, Weak<Object>(w))
    {
    }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool is_null() const { return v_.index() == 0; }
    bool is_bool() const { return v_.index() == 1; }
    bool is_int() const { return v_.index() == 2; }
    bool is_float() const { return v_.index() == 3; }
    bool is_number() const { return is_int() || is_float(); }
    bool is_string() const { return v_.index() == 4; }
    bool is_dictionary() const { return v_.index() == 5; }
    bool is_array() const { return v_.index() == 6; }
    // True for an object reference even after the object died (as_object() then gives null).
    bool is_object() const { return v_.index() == 7; }

    // Int, or a finite Float within int64 range truncated toward zero; anything else gives def.
    std::int64_t as_int(std::int64_t def = 0) const
    {
        if (const auto* i = std::get_if<2>(&v_))
            return *i;
        if (const auto* f = std::get_if<3>(&v_)) {
            if (*f >= -0x1p63 && *f < 0x1p63)
                return static_cast<std::int64_t>(*f);
        }
        return def;
    }
    // Int or Float.
    double as_float(double def = 0.0) const
    {
        if (const auto* f = std::get_if<3>(&v_))
            return *f;
        if (const auto* i = std::get_if<2>(&v_))
            return static_cast<double>(*i);
        return def;
    }
    bool as_bool(bool def = false) const
    {
        const auto* b = std::get_if<1>(&v_);
        return b ? *b : def;
    }
    std::string as_string(std::string_view def = {}) const { return std::string(as_string_view(def)); }
    // A view into this value's string (valid while the value lives unchanged), or def.
    std::string_view as_string_view(std::string_view def = {}) const
    {
        const auto* s = std::get_if<4>(&v_);
        return s ? std::string_view(*s) : def;
    }
    // The stored container (shared), or a new empty one for another type.
    Dictionary as_dictionary() const;
    // True when this holds that very dictionary (its storage, not an equal copy); nothing is copied.
    bool holds(const Dictionary& d) const
    {
        const auto* own = std::get_if<5>(&v_);
        return own && own->is_same(d);
    }
    Array as_array() const;
    // The object, or null if this is not an object or the object died.
    Object* as_object() const
    {
        const auto* w = std::get_if<7>(&v_);
        return w ? w->get() : nullptr;
    }
    template <class T> T* as_object() const { return dynamic_cast<T*>(as_object()); }
    Weak<Object> as_weak() const
    {
        const auto* w = std::get_if<7>(&v_);
        return w ? *w : Weak<Object>();
    }

    // Like a script's str(): 12, 2.0, 1.5, true, <null>, text as is; containers as JSON-like text.
    std::string to_display_string() const;

    // Hash and equality as a dictionary key: type and value, so Int 1 and Float 1.0 are different keys;
    // dictionaries and arrays are keys by identity, objects by id.
    std::size_t hash() const;
    static bool key_equal(const Variant& a, const Variant& b);

    // Script-like total order for sort(): null < bool < numbers < strings < dictionaries < arrays < objects;
    // Int and Float compare by value, NaN after every number, containers of one kind are all equivalent.
    static bool natural_less(const Variant& a, const Variant& b);

    // Deep for containers; Int and Float compare by exact value (1 == 1.0), other types never equal.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    friend class Dictionary;
    friend class Array;
    friend struct VariantKeyEqual;
    friend struct detail::ValueAccess;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Dictionary, Array, Weak<Object>> v_;
};

namespace detail {
inline std::size_t hash_text(std::string_view s)
{
    return std::hash<std::string_view>{}(s);
}
} // namespace detail

// Hash and key equality for Variant keys (as Dictionary uses them), with lookup by text.
struct VariantHash
{
    using is_transparent = void;
    std::size_t operator()(const Variant& v) const { return v.hash(); }
    std::size_t operator()(std::string_view s) const { return detail::hash_text(s); }
};

struct VariantKeyEqual
{
    using is_transparent = void;
    bool operator()(const Variant& a, const Variant& b) const { return Variant::key_equal(a, b); }
    bool operator()(const Variant& a, std::string_view b) const
    {
        const auto* s = std::get_if<4>(&a.v_);
        return s && *s == b;
    }
    bool operator()(std::string_view a, const Variant& b) const { return (*this)(b, a); }
};

namespace detail {
using DictionaryMap = tsl::ordered_map<Variant, Variant, VariantHash, VariantKeyEqual>;

struct DictionaryData
{
    DictionaryMap map;
    std::uint64_t removals = 0;
};

struct ArrayData
{
    std::vector<Variant> items;
};

// Storage access for the engine's own value code (copying, comparing, JSON).
struct ValueAccess
{
    static const void* identity(const Dictionary& d) { return d.d_.get(); }
    static const void* identity(const Array& a) { return a.d_.get(); }
    static DictionaryMap& map(const Dictionary& d) { return d.d_->map; }
    static std::vector<Variant>& items(const Array& a) { return a.d_->items; }
    static const Dictionary* dictionary_if(const Variant& v) { return std::get_if<5>(&v.v_); }
    static const Array* array_if(const Variant& v) { return std::get_if<6>(&v.v_); }
};

// Text helpers shared by display strings and the JSON writer.
// Appends s as a quoted JSON string; invalid UTF-8 becomes U+FFFD.
void append_quoted(std::string& out, std::string_view s);
// Shortest text that reads back as the same double, always with a fraction or exponent ("2.0", "1e+30");
// non-finite values give "inf", "-inf", "nan".
void append_float(std::string& out, double f);
} // namespace detail

// ---- Dictionary (inline parts) ----

inline Dictionary::Dictionary() : d_(std::make_shared<detail::DictionaryData>()) {}

inline std::size_t Dictionary::size() const
{
    return d_->map.size();
}
inline bool Dictionary::empty() const
{
    return d_->map.empty();
}
inline std::uint64_t Dictionary::removal_count() const
{
    return d_->removals;
}

inline const Variant* Dictionary::find_text(std::string_view key) const
{
    auto it = d_->map.find(key);
    return it == d_->map.end() ? nullptr : &it->second;
}

inline const Variant* Dictionary::find_value(const Variant& key) const
{
    auto it = d_->map.find(key);
    return it == d_->map.end() ? nullptr : &it->second;
}

template <class K> const Variant* Dictionary::find(const K& key) const
{
    if constexpr (StringKey<K>) {
        return find_text(std::string_view(key));
    } else {
        return find_value(key);
    }
}

template <class K> Variant Dictionary::get(const K& key, const Variant& def) const
{
    const Variant* v = find(key);
    return v ? *v : def;
}

template <class K> Variant Dictionary::get(const K& key) const
{
    const Variant* v = find(key);
    return v ? *v : Variant();
}

template <class K> std::int64_t Dictionary::get_int(const K& key, std::int64_t def) const
{
    const Variant* v = find(key);
    return v ? v->as_int(def) : def;
}

template <class K> double Dictionary::get_float(const K& key, double def) const
{
    const Variant* v = find(key);
    return v ? v->as_float(def) : def;
}

template <class K> bool Dictionary::get_bool(const K& key, bool def) const
{
    const Variant* v = find(key);
    return v ? v->as_bool(def) : def;
}

template <class K> std::string Dictionary::get_string(const K& key, std::string_view def) const
{
    const Variant* v = find(key);
    return std::string(v ? v->as_string_view(def) : def);
}

template <class K> Dictionary Dictionary::get_dictionary(const K& key) const
{
    const Variant* v = find(key);
    return v ? v->as_dictionary() : Dictionary();
}

template <class K> Array Dictionary::get_array(const K& key) const
{
    const Variant* v = find(key);
    return v ? v->as_array() : Array();
}

template <class K> Variant& Dictionary::operator[](const K& key)
{
    if constexpr (StringKey<K>) {
        const std::string_view text(key);
        auto it = d_->map.find(text);
        if (it != d_->map.end())
            return it.value();
        return d_->map.emplace(Variant(text), Variant()).first.value();
    } else {
        const Variant& k = key;
        auto it = d_->map.find(k);
        if (it != d_->map.end())
            return it.value();
        return d_->map.emplace(k, Variant()).first.value();
    }
}

template <class K> bool Dictionary::erase(const K& key)
{
    bool removed = false;
    if constexpr (StringKey<K>) {
        removed = d_->map.erase(std::string_view(key)) > 0;
    } else {
        const Variant& k = key;
        removed = d_->map.erase(k) > 0;
    }
    d_->removals += removed ? 1 : 0;
    return removed;
}

inline auto Dictionary::begin() const
{
    return d_->map.cbegin();
}
inline auto Dictionary::end() const
{
    return d_->map.cend();
}

// ---- Array (inline parts) ----

inline Array::Array() : d_(std::make_shared<detail::ArrayData>()) {}

inline std::size_t Array::size() const
{
    return d_->items.size();
}
inline bool Array::empty() const
{
    return d_->items.empty();
}

inline Variant Array::get(std::int64_t i, const Variant& def) const
{
    if (i < 0 || static_cast<std::uint64_t>(i) >= d_->items.size())
        return def;
    return d_->items[static_cast<std::size_t>(i)];
}

inline Variant Array::get(std::int64_t i) const
{
    if (i < 0 || static_cast<std::uint64_t>(i) >= d_->items.size())
        return Variant();
    return d_->items[static_cast<std::size_t>(i)];
}

inline Variant& Array::operator[](std::size_t i)
{
    assert(i < d_->items.size());
    return d_->items[i];
}

inline const Variant& Array::operator[](std::size_t i) const
{
    assert(i < d_->items.size());
    return d_->items[i];
}

inline void Array::push_back(Variant v)
{
    d_->items.push_back(std::move(v));
}

template <class Less> void Array::sort(Less less)
{
    std::stable_sort(d_->items.begin(), d_->items.end(), less);
}

inline auto Array::begin()
{
    return d_->items.begin();
}
inline auto Array::end()
{
    return d_->items.end();
}
inline auto Array::begin() const
{
    return d_->items.cbegin();
}
inline auto Array::end() const
{
    return d_->items.cend();
}

// ---- Variant (inline parts) ----

inline Variant::Variant(Dictionary d) : v_(std::in_place_index<5>, std::move(d)) {}
inline Variant::Variant(Array a) : v_(std::in_place_index<6>, std::move(a)) {}

inline Dictionary Variant::as_dictionary() const
{
    const auto* d = std::get_if<5>(&v_);
    return d ? *d : Dictionary();
}

inline Array Variant::as_array() const
{
    const auto* a = std::get_if<6>(&v_);
    return a ? *a : Array();
}

} // namespace motor
