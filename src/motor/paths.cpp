// Resolution of the user data and resource directories.
#include "motor/paths.hpp"

#include "motor/console.hpp"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <set>
#include <system_error>
#include <unistd.h>

namespace motor {

namespace {
// Works out the user data and resource directories afresh on each call, from overrides,
// environment variables and defaults, and joins relative names onto them. This mutex guards the
// three strings below. It is not recursive, so resolve_user_dir() has to release it on return
// before user_data_dir() can lock it again to report a failure.
std::mutex paths_mutex;
std::string user_dir_override;
std::string app_dir_name = "zarvenik";
std::string resource_dir_override;

// Empty variables count as unset, so `VAR= ./zarvenik` does not point the game at the working directory.
std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string home_dir()
{
    std::string home = env("HOME");
    if (!home.empty())
        return home;
    // Services and some containers run without HOME; the password database still knows it.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    // Last resort: the user directory then becomes relative to the working directory.
    return ".";
}

std::string join(const std::string& dir, std::string_view name)
{
    // An absolute name replaces dir altogether: "/a" with "b" gives "/a/b", but with "/b" it gives
    // "/b".
    return (std::filesystem::path(dir) / std::filesystem::path(name)).string();
}

std::string resolve_user_dir()
{
    std::lock_guard lock(paths_mutex);
    if (!user_dir_override.empty())
        return user_dir_override;
    if (std::string v = env("ZARVENIK_VERI_DIZINI"); !v.empty())
        return v;
    if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return join(xdg, app_dir_name);
    return join(home_dir(), ".local/share/" + app_dir_name);
}
} // namespace

std::string user_data_dir()
{
    std::string dir = resolve_user_dir();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            static std::set<std::string> reported;
            // Also guards the static set, whose insert succeeds only the first time a path fails.
            std::lock_guard lock(paths_mutex);
            if (reported.insert(dir).second)
                console_error("Kullanıcı veri dizini oluşturulamadı: \"" + dir + "\" (" + ec.message() + ")");
        }
    }
    return dir;
}

void set_user_data_dir(std::string path)
{
    std::lock_guard lock(paths_mutex);
    user_dir_override = std::move(path);
}

std::string app_data_dir_name()
{
    std::lock_guard lock(paths_mutex);
    return app_dir_name;
}

void set_app_data_dir_name(std::string name)
{
    std::lock_guard lock(paths_mutex);
    app_dir_name = name.empty() ? std::string("zarvenik") : std::move(name);
}

std::string user_path(std::string_view name)
{
    // Creates the data directory as a side effect, but not folders inside name: for
    // "kayitlar/1.json" the caller still needs "kayitlar" to exist.
    return join(user_data_dir(), name);
}

std::string resource_dir()
{
    std::lock_guard lock(paths_mutex);
    if (!resource_dir_override.empty())
        return resource_dir_override;
    if (std::string v = env("ZARVENIK_KAYNAKLAR"); !v.empty())
        return v;
    return ZARVENIK_KAYNAK_DIZINI;
}

void set_resource_dir(std::string path)
{
    std::lock_guard lock(paths_mutex);
    resource_dir_override = std::move(path);
}

std::string resource_path(std::string_view relative)
{
    // Nothing is created or checked here, so the result may name a file that does not exist.
    return join(resource_dir(), relative);
}

} // namespace motor
