// Trimming typed and received texts in the online screens.
#pragma once

#include <string>
#include <string_view>

namespace oyun::cevrimici {

// The text without blanks (spaces, tabs, line breaks) at either end.
inline std::string kirp(std::string_view s)
{
    const auto bas = s.find_first_not_of(" \t\r\n");
    if (bas == std::string_view::npos)
        return {};
    const auto son = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(bas, son - bas + 1));
}

} // namespace oyun::cevrimici
