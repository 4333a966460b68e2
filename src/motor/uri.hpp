// Percent-encoding of text for a URI path segment or query value.
#pragma once

#include <string>
#include <string_view>

namespace motor {

// Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) becomes %XX with upper-case hex digits, so "/",
// "?", "#" and "%" in a value can never change the address it is put into.
std::string uri_escape(std::string_view text);

} // namespace motor
