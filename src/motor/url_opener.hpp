// Opening an address in the system browser, behind an interface that tests replace.
#pragma once

#include <string>
#include <string_view>

namespace motor {

class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // True when the browser was asked to open the address.
    virtual bool open(const std::string& url) = 0;
};

// Only http and https addresses without blanks or control characters are passed on.
bool is_openable_url(std::string_view url);

// Opens `url` through the process's opener (the desktop's default handler unless set_url_opener() put
// another in place); false for an address is_openable_url() refuses.
bool open_url(const std::string& url);
// nullptr goes back to the desktop's opener.
void set_url_opener(UrlOpener* opener);

} // namespace motor
