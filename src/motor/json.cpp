// JSON reading through nlohmann's SAX parser straight into Variant, and our own writer.
#include "motor/json.hpp"

#include "motor/console.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>
#include <vector>

namespace motor::json {

namespace {

using detail::ValueAccess;

// Builds values as the parser reports them. nlohmann's SAX parser keeps its own state in a heap stack, so
// deep input cannot overflow ours; the depth limit here keeps the later recursive walks (copy, compare,
// write) safe.
class Builder
{
public:
    std::optional<Variant> root;
    std::string error;
    bool has_position = false;
    std::size_t position = 0;

    bool null() { return add(Variant()); }
    bool boolean(bool b) { return add(Variant(b)); }
    bool number_integer(std::int64_t i) { return add(Variant(i)); }
    bool number_unsigned(std::uint64_t u) { return add(Variant(u)); } // beyond int64 it becomes Float
    bool number_float(double f, const std::string&) { return add(Variant(f)); }
    bool string(std::string& s) { return add(Variant(std::move(s))); }
    bool binary(nlohmann::json::binary_t&) { return false; } // never produced from text

    bool start_object(std::size_t)
    {
        if (too_deep())
            return false;
        Dictionary d;
        add(Variant(d));
        open_.emplace_back(std::move(d));
        return true;
    }
    bool key(std::string& k)
    {
        key_ = std::move(k);
        return true;
    }
    bool end_object()
    {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        if (too_deep())
            return false;
        Array a;
        add(Variant(a));
        open_.emplace_back(std::move(a));
        return true;
    }
    bool end_array()
    {
        open_.pop_back();
        return true;
    }

    bool parse_error(std::size_t pos, const std::string&, const nlohmann::json::exception& ex)
    {
        const std::string_view what = ex.what();
        if (what.find("UTF-8") != std::string_view::npos) {
            error = "geçersiz UTF-8";
        } else if (what.find("unexpected end of input") != std::string_view::npos ||
                   what.find("missing closing quote") != std::string_view::npos) {
            error = "metin yarıda bitiyor";
        } else if (ex.id == 406) {
            error = "sayı sınırların dışında";
        } else {
            error = "sözdizimi hatası";
        }
        has_position = true;
        position = pos;
        return false;
    }

private:
    bool add(Variant v)
    {
        if (open_.empty()) {
            root = std::move(v);
        } else if (auto* a = std::get_if<Array>(&open_.back())) {
            a->push_back(std::move(v));
        } else {
            std::get<Dictionary>(open_.back()).set(Variant(std::move(key_)), std::move(v));
        }
        return true;
    }
    bool too_deep()
    {
        if (open_.size() < static_cast<std::size_t>(kMaxValueDepth))
            return false;
        error = "iç içe geçme 512 düzeyi aşıyor";
        return true;
    }

    std::vector<std::variant<Dictionary, Array>> open_;
    std::string key_;
};

std::string describe(std::string_view text, const Builder& b)
{
    std::string out = "JSON çözümlenemedi";
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return out + ": metin boş";
    if (b.has_position) {
        // The parser's position counts the offending character itself (and one past the end at end of input).
        const std::size_t at = std::min(b.position > 0 ? b.position - 1 : 0, text.size());
        const std::string_view before = text.substr(0, at);
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t line_start = before.rfind('\n');
        const std::size_t column = at - (line_start == std::string_view::npos ? 0 : line_start + 1) + 1;
        out += ": satır " + std::to_string(line) + ", sütun " + std::to_string(column);
    }
    if (!b.error.empty())
        out += ": " + b.error;
    return out;
}

class Writer
{
public:
    Writer(std::string& out, bool tab) : out_(out), tab_(tab) {}

    void value(const Variant& v)
    {
        switch (v.type()) {
        case Variant::Type::Null:
        case Variant::Type::Object:
            out_ += "null";
            return;
        case Variant::Type::Bool:
            out_ += v.as_bool() ? "true" : "false";
            return;
        case Variant::Type::Int: {
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, v.as_int());
            out_.append(buf, r.ptr);
            return;
        }
        case Variant::Type::Float:
            if (std::isfinite(v.as_float())) {
                detail::append_float(out_, v.as_float());
            } else {
                out_ += "null";
            }
            return;
        case Variant::Type::String:
            detail::append_quoted(out_, v.as_string_view());
            return;
        case Variant::Type::Dictionary:
            dictionary(*ValueAccess::dictionary_if(v));
            return;
        case Variant::Type::Array:
            array(*ValueAccess::array_if(v));
            return;
        }
    }

private:
    bool enter(const void* id)
    {
        if (path_.size() >= static_cast<std::size_t>(kMaxValueDepth) ||
            std::find(path_.begin(), path_.end(), id) != path_.end()) {
            if (!warned_) {
                console_error(
                    "JSON yazılırken döngü ya da 512 düzeyden derin iç içe geçme bulundu; yerine null "
                    "yazıldı");
                warned_ = true;
            }
            out_ += "null";
            return false;
        }
        path_.push_back(id);
        return true;
    }
    void next_line()
    {
        if (!tab_)
            return;
        out_ += '\n';
        out_.append(path_.size(), '\t');
    }

    void dictionary(const Dictionary& d)
    {
        if (d.empty()) {
            out_ += "{}";
            return;
        }
        if (!enter(ValueAccess::identity(d)))
            return;
        out_ += '{';
        bool first = true;
        for (const auto& [k, v] : d) {
            if (!first)
                out_ += ',';
            first = false;
            next_line();
            if (k.is_string()) {
                detail::append_quoted(out_, k.as_string_view());
            } else {
                detail::append_quoted(out_, k.to_display_string());
            }
            out_ += tab_ ? ": " : ":";
            value(v);
        }
        path_.pop_back();
        next_line();
        out_ += '}';
    }

    void array(const Array& a)
    {
        if (a.empty()) {
            out_ += "[]";
            return;
        }
        if (!enter(ValueAccess::identity(a)))
            return;
        out_ += '[';
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i)
                out_ += ',';
            next_line();
            value(a[i]);
        }
        path_.pop_back();
        next_line();
        out_ += ']';
    }

    std::string& out_;
    bool tab_;
    bool warned_ = false;
    std::vector<const void*> path_;
};

} // namespace

std::optional<Variant> parse(std::string_view text, std::string* error)
{
    Builder b;
    bool ok = false;
    try {
        const char* begin = text.data();
        ok = nlohmann::json::sax_parse(begin, begin + text.size(), &b);
    } catch (const std::exception&) {
        // Our handler throws nothing; only running out of memory can get here.
        b.error = "bellek yetmedi";
        ok = false;
    }
    if (ok && b.root)
        return std::move(b.root);
    if (error)
        *error = describe(text, b);
    return std::nullopt;
}

std::optional<Dictionary> parse_object(std::string_view text, std::string* error)
{
    std::optional<Variant> v = parse(text, error);
    if (!v)
        return std::nullopt;
    if (!v->is_dictionary()) {
        if (error)
            *error = "JSON çözümlenemedi: en üst düzeyde nesne ({...}) bekleniyordu";
        return std::nullopt;
    }
    return v->as_dictionary();
}

std::string write(const Variant& value, Indent indent)
{
    std::string out;
    Writer(out, indent == Indent::Tab).value(value);
    return out;
}

std::optional<std::int64_t> whole_number(const Variant& value)
{
    if (value.is_int())
        return value.as_int();
    if (value.is_float()) {
        const double f = value.as_float();
        if (std::isfinite(f) && f == std::trunc(f) && f >= -0x1p63 && f < 0x1p63)
            return static_cast<std::int64_t>(f);
    }
    return std::nullopt;
}

namespace {
Variant whole_reals(const Variant& value, int depth)
{
    // Deeper than any parsed value can be; a value that holds itself stops here.
    if (depth > kMaxValueDepth)
        return value;
    if (value.is_float()) {
        std::optional<std::int64_t> n = whole_number(value);
        return n ? Variant(*n) : value;
    }
    if (value.is_array()) {
        const Array source = value.as_array();
        Array copy;
        copy.reserve(source.size());
        for (const Variant& v : source)
            copy.push_back(whole_reals(v, depth + 1));
        return copy;
    }
    if (value.is_dictionary()) {
        Dictionary copy;
        for (const auto& [k, v] : value.as_dictionary())
            copy.set(k, whole_reals(v, depth + 1));
        return copy;
    }
    return value;
}
} // namespace

Variant whole_reals_to_ints(const Variant& value)
{
    return whole_reals(value, 0);
}

} // namespace motor::json
