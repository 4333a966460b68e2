// Which directory wins for user data and resources, and that the data directory is made on demand.
#include "motor/paths.hpp"

#include "motor/console.hpp"
#include "motor/test_temp_dir.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets or unsets an environment variable for one scope and puts the old value back.
class EnvVar
{
public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // become invalid once the variable is set again.
    EnvVar(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        // A null value removes the variable, which differs from setting it to an empty string.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    // Empty when the variable did not exist, so that the destructor removes it again.
    std::optional<std::string> old_;
};

// The order is: explicit override, the program's own variable, XDG_DATA_HOME, then HOME. An empty
// variable counts as unset, and a relative XDG path is ignored. The app name is appended to the
// last two only.
TEST(Paths, UserDataDirPrecedenceAndCreation)
{
    motor_test::TempDir tmp;
    const std::string ev = tmp / "env dizini/alt";
    const std::string xdg = tmp / "xdg";
    const std::string home = tmp / "ev klasörü";

    struct Case
    {
        const char* override_dir;
        const char* env_dir;
        const char* xdg_dir;
        std::string expected;
        // A program's own folder name; empty: the game's.
        const char* app_name = "";
    };
    // Kept in a named string because the table stores raw c_str() pointers that are read
    // throughout the loop.
    const std::string over = tmp / "ASKER HAREKETLERİ/seçilen";
    const Case cases[] = {
        {over.c_str(), ev.c_str(), xdg.c_str(), over},
        {nullptr, ev.c_str(), xdg.c_str(), ev},
        {nullptr, "", xdg.c_str(), xdg + "/zarvenik"},
        {nullptr, nullptr, "göreli/yol", home + "/.local/share/zarvenik"},
        {nullptr, nullptr, nullptr, home + "/.local/share/zarvenik"},
        {nullptr, nullptr, xdg.c_str(), xdg + "/AyriProje", "AyriProje"},
        {nullptr, nullptr, nullptr, home + "/.local/share/AyriProje", "AyriProje"},
        {over.c_str(), nullptr, nullptr, over, "AyriProje"},
    };
    EnvVar h("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Lives for one round, so each case starts from the restored environment.
        EnvVar e("ZARVENIK_VERI_DIZINI", c.env_dir);
        EnvVar x("XDG_DATA_HOME", c.xdg_dir);
        motor::set_app_data_dir_name(c.app_name);
        motor::set_user_data_dir(c.override_dir ? c.override_dir : "");
        // Setting the directory must not create it yet; the folder appears when user_data_dir is
        // asked for.
        EXPECT_FALSE(std::filesystem::exists(c.expected));
        EXPECT_EQ(motor::user_data_dir(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
        EXPECT_EQ(motor::user_path("oyuncu_profili.json"), c.expected + "/oyuncu_profili.json");
        // Several cases expect the same folder, for example the first and the last, so it has to
        // be gone before the next check that it does not exist.
        std::filesystem::remove_all(c.expected);
    }
    // The settings are process-wide and would otherwise leak into later tests.
    motor::set_app_data_dir_name("");
    EXPECT_EQ(motor::app_data_dir_name(), "zarvenik");
    motor::set_user_data_dir("");
}

TEST(Paths, UncreatableDataDirIsReportedOnce)
{
    motor_test::TempDir tmp;
    {
        // Creates an ordinary file, under which no directory can be made.
        std::FILE* f = std::fopen((tmp / "dosya").c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
    }
    const std::string bad = tmp / "dosya/altında";
    motor::set_user_data_dir(bad);
    motor::ConsoleCapture capture;
    EXPECT_EQ(motor::user_data_dir(), bad);
    EXPECT_EQ(motor::user_path("a.ini"), bad + "/a.ini");
    // Two lookups fail above, but only one line may reach the console, and the path is returned
    // all the same.
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find(bad), std::string::npos);
    motor::set_user_data_dir("");
}

TEST(Paths, ResourceDirPrecedence)
{
    // Unset for the whole test, so the first checks see the built-in directory whatever the
    // caller's environment holds.
    EnvVar clear("ZARVENIK_KAYNAKLAR", nullptr);
    EXPECT_EQ(motor::resource_dir(), ZARVENIK_KAYNAK_DIZINI);
    EXPECT_EQ(motor::resource_path("diller/metinler.json"),
              std::string(ZARVENIK_KAYNAK_DIZINI) + "/diller/metinler.json");
    {
        // The trailing slash must not be doubled when a path is joined, though resource_dir
        // returns it unchanged.
        EnvVar e("ZARVENIK_KAYNAKLAR", "/tmp/başka kaynaklar/");
        EXPECT_EQ(motor::resource_path("ASKER HAREKETLERİ/okçu.png"),
                  "/tmp/başka kaynaklar/ASKER HAREKETLERİ/okçu.png");
        motor::set_resource_dir("/elle/seçilen");
        EXPECT_EQ(motor::resource_path("SES/MUZIK"), "/elle/seçilen/SES/MUZIK");
        // An empty string drops the explicit choice, and the variable counts again.
        motor::set_resource_dir("");
        EXPECT_EQ(motor::resource_dir(), "/tmp/başka kaynaklar/");
    }
}

} // namespace
