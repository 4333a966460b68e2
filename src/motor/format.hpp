// A printf-like formatter of our own, safe for patterns that come from translations.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace motor {

// One argument for format(). Holds a view of text arguments: use it only inside the format() call.
class FormatArg
{
public:
    enum class Kind { integer, unsigned_integer, real, text };

    template <std::integral T> FormatArg(T v)
    {
        if constexpr (std::same_as<T, char>) {
            kind_ = Kind::text;
            char_ = v;
            is_char_ = true;
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            kind_ = Kind::unsigned_integer;
            u_ = v;
        } else {
            kind_ = Kind::integer;
            i_ = static_cast<std::int64_t>(v);
        }
    }
    template <std::floating_point T> FormatArg(T v) : kind_(Kind::real), d_(static_cast<double>(v)) {}
    FormatArg(std::string_view s) : kind_(Kind::text), text_(s) {}
    FormatArg(const std::string& s) : kind_(Kind::text), text_(s) {}
    FormatArg(const char* s) : kind_(Kind::text), text_(s ? std::string_view(s) : std::string_view()) {}

    Kind kind() const { return kind_; }
    std::int64_t integer() const { return i_; }
    std::uint64_t unsigned_integer() const { return u_; }
    double real() const { return d_; }
    std::string_view text() const { return is_char_ ? std::string_view(&char_, 1) : text_; }

private:
    Kind kind_ = Kind::integer;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    double d_ = 0.0;
    char char_ = 0;
    bool is_char_ = false;
    std::string_view text_;
};

// Fills %d, %s and %f placeholders in order, with optional flags '-' (left align) and '0' (zero pad),
// a width and a precision: "%02d", "%-8s", "%.1f", "%6.2f"; "%%" is a percent sign.
//  - %d writes integers; a real is cut toward zero; a text is written as it is.
//  - %f writes fixed-point with the precision (default 6); an integer as a real; a text as it is.
//  - %s writes texts; integers in decimal, reals in their shortest exact form ("0.1", "3", "1e+20").
//  - Width counts UTF-8 characters, so Turkish texts line up.
// A placeholder without an argument stays as written; extra arguments are ignored; anything else after a
// '%' (or a width over 256, a precision over 64) is plain text. Rounding is exact and locale-free, the same
// on every build. The pattern is never handed to the C library, so any pattern is safe.
std::string format(std::string_view pattern, std::initializer_list<FormatArg> args);
// How many placeholders format() would fill in `pattern` ("%%" is none), so a caller can refuse a translated
// pattern that does not take its arguments.
int placeholder_count(std::string_view pattern);

} // namespace motor
