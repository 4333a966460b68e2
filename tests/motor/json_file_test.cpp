// JSON files on disk: a broken document is never replaced, a good one is.
#include "motor/console.hpp"
#include "motor/json_file.hpp"
#include "test_temp_dir.hpp"

#include <gtest/gtest.h>

using namespace motor;

// Puts a document on disk, tries a guarded write over it, then reads the file again to see which
// content won. A write goes through when the path is empty or holds a readable JSON object;
// anything else there stays as it is, and the call returns false.
TEST(JsonFile, BrokenDocumentIsLeftByteForByte)
{
    motor_test::TempDir dir;
    const std::string path = dir / "deneme_dunyasi.json";
    const std::string broken = "{\"botlar\": [1, 2,";
    ASSERT_TRUE(fs::write_atomic(path, broken));
    ConsoleCapture capture;
    EXPECT_FALSE(fs::reads_as_json_object(path));
    EXPECT_FALSE(fs::read_json_object(path).has_value());
    EXPECT_FALSE(fs::write_json_guarded(path, Dictionary{{"botlar", Array{}}}));
    EXPECT_EQ(fs::read_file(path).value_or(""), broken);
    EXPECT_TRUE(capture.contains("üzerine yazılmadı"));
}

TEST(JsonFile, ArrayAtTheTopIsNotAnObjectDocument)
{
    motor_test::TempDir dir;
    const std::string path = dir / "liste.json";
    // Valid JSON, but the guard asks for an object at the top, so the list is kept.
    ASSERT_TRUE(fs::write_atomic(path, "[1, 2]"));
    EXPECT_FALSE(fs::write_json_guarded(path, Dictionary{{"a", 1}}));
    EXPECT_EQ(fs::read_file(path).value_or(""), "[1, 2]");
}

TEST(JsonFile, GoodOrMissingDocumentIsWrittenAndReadBack)
{
    motor_test::TempDir dir;
    const std::string path = dir / "oyuncu_profili.json";
    EXPECT_FALSE(fs::read_json_object(path).has_value());
    ASSERT_TRUE(fs::write_json_guarded(path, Dictionary{{"surum", 5}, {"ad", "Işıl"}}, json::Indent::Tab));
    ASSERT_TRUE(fs::write_json_guarded(path, Dictionary{{"surum", 6}}));
    auto doc = fs::read_json_object(path);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->get_int("surum"), 6);
    // The second write replaces the whole document instead of merging into it.
    EXPECT_FALSE(doc->has("ad"));
}
