// JSON text to and from Variant: reading never throws, writing keeps key order and int vs float.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace motor::json {

enum class Indent { Compact, Tab };

// Integers stay Int (unsigned ones beyond int64 become Float); numbers with a fraction or exponent are Float.
// Object key order is kept; a repeated key keeps its first position and its last value.
// On failure gives nullopt and, if `error` is given, a Turkish message with the line and column where known
// ("JSON çözümlenemedi: satır 3, sütun 7: sözdizimi hatası"). Nothing is printed: the caller names the file.
// Refused: invalid UTF-8, nesting deeper than kMaxValueDepth, numbers out of double range, trailing text.
std::optional<Variant> parse(std::string_view text, std::string* error = nullptr);
// As parse(), but the top level must be an object.
std::optional<Dictionary> parse_object(std::string_view text, std::string* error = nullptr);

// Floats always read back as the same double and as floats ("2.0"); NaN, infinities and objects become null;
// non-string keys are written as their display text; invalid UTF-8 in strings becomes U+FFFD. Cycles and
// nesting deeper than kMaxValueDepth are written as null (with a console line).
// Indent::Tab puts each member on its own line, indented by tabs, with ": " after keys.
std::string write(const Variant& value, Indent indent = Indent::Compact);

// Whole numbers written to JSON may come back with a fraction part ("3.0"). The value as a whole number: an
// integer, or a finite real without a fraction inside the integer range; nullopt otherwise.
std::optional<std::int64_t> whole_number(const Variant& value);
// A deep copy in which every real that whole_number() takes is an integer.
Variant whole_reals_to_ints(const Variant& value);

} // namespace motor::json
