// Resource folder lookups: UTF-8 names, path clean-up, sorted listings and the cached index.
#include "motor/resources.hpp"

#include "motor/paths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using motor::ResourceEntry;

namespace {

// Builds a small folder tree on disk for each test, points the global resource root at it, and
// checks lookups and listings there. SetUp saves the old root, and TearDown puts it back before
// deleting the tree, so the root never stays on a deleted folder. Lookups go through a cached
// index, so a file created after the first query shows up only after the index is invalidated.
class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_root_ = motor::resource_dir();
        // The process id keeps parallel runs apart. Tests within one process share this path,
        // hence the removal before the folders are created.
        root_ = fs::temp_directory_path() / ("zarvenik_kaynak_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // Folders must exist before the touch calls: an ofstream creates no parent folder and
        // fails without a word.
        fs::create_directories(root_ / "ASKER HAREKETLERİ" / "Şövalye");
        fs::create_directories(root_ / "MEDYA");
        touch("ASKER HAREKETLERİ/okçu yürüme 1.png");
        touch("ASKER HAREKETLERİ/Şövalye/saldırı.png");
        touch("ASKER HAREKETLERİ/Azap.png");
        touch(".gizli");
        touch("z.txt");
        motor::set_resource_dir(root_.string() + "/");
    }
    void TearDown() override
    {
        motor::set_resource_dir(saved_root_);
        fs::remove_all(root_);
    }
    void touch(const std::string& rel) { std::ofstream(root_ / rel) << "x"; }

    std::string saved_root_;
    fs::path root_;
};

TEST_F(ResourcesTest, ExistenceOfTurkishNamesAndCleanedPaths)
{
    struct Case
    {
        const char* path;
        bool exists;
        bool dir;
    };
    // In the third row the empty and "." parts vanish and ".." cancels "Şövalye", which leaves the
    // first row's path. "../z.txt" must miss although z.txt sits in the root, so a climb above the
    // root may not be clamped to it.
    const Case cases[] = {
        {"ASKER HAREKETLERİ/okçu yürüme 1.png", true, false},
        {"res://ASKER HAREKETLERİ/okçu yürüme 1.png", true, false},
        {"ASKER HAREKETLERİ//./Şövalye/../okçu yürüme 1.png", true, false},
        {"ASKER HAREKETLERİ/Şövalye/saldırı.png", true, false},
        {"ASKER HAREKETLERİ/Şövalye/", true, true},
        {"MEDYA", true, true},
        {"", true, true},
        {".gizli", true, false},
        {"ASKER HAREKETLERI/okçu yürüme 1.png", false, false}, // dotless I: another folder
        {"ASKER HAREKETLERİ/okcu yurume 1.png", false, false},
        {"asker hareketleri/okçu yürüme 1.png", false, false},
        {"../z.txt", false, false},
        {"MEDYA/yok.png", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(motor::resource_exists(c.path), c.exists) << c.path;
        EXPECT_EQ(motor::resource_is_directory(c.path), c.dir) << c.path;
    }
    EXPECT_TRUE(motor::resource_exists(motor::resource_path("z.txt"))); // absolute inside the root
    // No a.png exists in MEDYA, so the clean-up has to work on the text alone.
    EXPECT_EQ(motor::normalize_resource_path("res://MEDYA/./a.png/").relative, "MEDYA/a.png");
}

TEST_F(ResourcesTest, ListingsAreSortedAndMarkFolders)
{
    EXPECT_EQ(motor::list_resource_dir(""),
              (std::vector<ResourceEntry>{
                  {".gizli", false}, {"ASKER HAREKETLERİ", true}, {"MEDYA", true}, {"z.txt", false}}));
    // Order follows the UTF-8 bytes: "Ş" starts with 0xC5 and so lands after "o". Folders are not
    // grouped apart from files.
    EXPECT_EQ(
        motor::list_resource_dir("res://ASKER HAREKETLERİ"),
        (std::vector<ResourceEntry>{{"Azap.png", false}, {"okçu yürüme 1.png", false}, {"Şövalye", true}}));
    EXPECT_TRUE(motor::list_resource_dir("MEDYA").empty());
    EXPECT_TRUE(motor::list_resource_dir("z.txt").empty());
    EXPECT_TRUE(motor::list_resource_dir("yok").empty());
}

TEST_F(ResourcesTest, IndexIsKeptUntilInvalidated)
{
    // This miss has to come before the touch: it fills the index that the next lookup still
    // answers from.
    ASSERT_FALSE(motor::resource_exists("MEDYA/yeni resim.png"));
    touch("MEDYA/yeni resim.png");
    EXPECT_FALSE(motor::resource_exists("MEDYA/yeni resim.png"));
    motor::invalidate_resource_index();
    EXPECT_TRUE(motor::resource_exists("MEDYA/yeni resim.png"));
    EXPECT_EQ(motor::list_resource_dir("MEDYA"), (std::vector<ResourceEntry>{{"yeni resim.png", false}}));

    // A root that does not exist is an empty tree.
    motor::set_resource_dir((root_ / "yok").string());
    // No invalidate call is needed here, because changing the root is enough to drop the old
    // entries.
    EXPECT_FALSE(motor::resource_exists("z.txt"));
    EXPECT_TRUE(motor::list_resource_dir("").empty());
}

} // namespace
