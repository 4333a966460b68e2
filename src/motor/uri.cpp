// Percent-encoding by the URI's unreserved set.
#include "motor/uri.hpp"

namespace motor {

// Builds the escaped copy byte by byte, so a multi-byte UTF-8 character becomes several %XX
// groups.
std::string uri_escape(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high four bits come first: a slash, 0x2F, gives indices 2 and 15, hence %2F.
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

} // namespace motor
