// The desktop opener: xdg-open started without a shell, its exit collected later.
#include "motor/url_opener.hpp"

#include "motor/console.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace motor {

namespace {

class DesktopOpener final : public UrlOpener
{
public:
    bool open(const std::string& url) override
    {
        reap();
        std::string program = "xdg-open";
        std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
            console_error("Tarayıcı açılamadı (xdg-open bulunamadı)");
            return false;
        }
        children_.push_back(pid);
        return true;
    }

private:
    // The opener exits as soon as it handed the address on; collect those that did.
    void reap()
    {
        std::erase_if(children_, [](pid_t p) { return ::waitpid(p, nullptr, WNOHANG) != 0; });
    }
    std::vector<pid_t> children_;
};

UrlOpener* override_opener = nullptr;

UrlOpener& opener()
{
    static DesktopOpener desktop;
    return override_opener ? *override_opener : desktop;
}

} // namespace

bool is_openable_url(std::string_view url)
{
    if (!(url.starts_with("https://") || url.starts_with("http://")))
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool open_url(const std::string& url)
{
    if (!is_openable_url(url))
        return false;
    return opener().open(url);
}

void set_url_opener(UrlOpener* o)
{
    override_opener = o;
}

} // namespace motor
