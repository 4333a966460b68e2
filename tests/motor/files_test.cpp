// Durable writes keep the old file whole on every failure; the small file helpers report instead of throwing.
#include "motor/files.hpp"

#include "motor/console.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace fs = motor::fs;

namespace {

// The explicit length keeps the bytes after the embedded zero, where a plain C string would end.
// The long tail makes the old content far bigger than the texts that replace it, so leftovers
// would show.
const std::string OLD_DATA = std::string("eski içerik\0ikili\n", 18) + std::string(100000, 'x');

TEST(Files, WriteAtomicCreatesReplacesAndLeavesNoTemp)
{
    motor_test::TempDir tmp;
    const std::string path = tmp / "oyuncu profili.json";
    ASSERT_TRUE(fs::write_atomic(path, OLD_DATA));
    EXPECT_EQ(fs::read_file(path), OLD_DATA);
    // The mode is set by hand because the replacement arrives as a new file under the old name,
    // and would lose it unless the write carries it over.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);

    // A temp file left by a crash in an earlier run is simply replaced.
    ASSERT_TRUE(fs::write_in_place(path + ".tmp", "yarım kalmış"));
    ASSERT_TRUE(fs::write_atomic(path, "yeni"));
    EXPECT_EQ(fs::read_file(path), "yeni");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "rewriting must keep the file's permissions";

    // Empty content is a valid write. It reads back as an empty string, which is not the same as
    // the empty optional for a missing file.
    ASSERT_TRUE(fs::write_atomic(path, ""));
    EXPECT_EQ(fs::read_file(path), "");
}

TEST(Files, FailedAtomicWriteKeepsOldFileByteForByte)
{
    using motor::fs::testing::FailAt;
    using motor::fs::AtomicWrite;
    // The staged form tells a temp file that never got whole from one that could not be renamed.
    const std::pair<FailAt, AtomicWrite> cases[] = {{FailAt::write, AtomicWrite::temp_failed},
                                                    {FailAt::sync, AtomicWrite::temp_failed},
                                                    {FailAt::rename, AtomicWrite::rename_failed}};
    for (auto [where, stage] : cases) {
        SCOPED_TRACE(static_cast<int>(where));
        motor_test::TempDir tmp;
        const std::string path = tmp / "ayarlar.ini";
        ASSERT_TRUE(fs::write_atomic(path, OLD_DATA));

        // Two failures are armed: write_atomic() uses up the first and the staged call the second,
        // so the third write goes through.
        fs::testing::fail_writes(2, where);
        motor::ConsoleCapture capture;
        EXPECT_FALSE(fs::write_atomic(path, "yeni içerik " + std::string(5000, 'y')));
        EXPECT_EQ(fs::write_atomic_staged(path, "ikinci deneme"), stage);
        EXPECT_EQ(fs::read_file(path), OLD_DATA);
        // The temp file must also be gone when only the rename failed, although it was complete by
        // then.
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        // A fatal check, because the next line reads the first entry.
        ASSERT_EQ(capture.errors().size(), 2u);
        EXPECT_NE(capture.errors()[0].find(path), std::string::npos) << capture.errors()[0];

        // The two injected failures are used up.
        EXPECT_TRUE(fs::write_atomic(path, "üçüncü"));
        EXPECT_EQ(fs::read_file(path), "üçüncü");
    }
}

TEST(Files, RealWriteFailuresAreReportedWithoutDamage)
{
    motor_test::TempDir tmp;
    motor::ConsoleCapture capture;
    // A missing parent directory is an error; the write must not create it.
    EXPECT_FALSE(fs::write_atomic(tmp / "olmayan dizin/a.json", "x"));
    EXPECT_FALSE(fs::exists(tmp / "olmayan dizin"));

    // A directory sitting where the file should go: the rename fails and the directory stays as it was.
    ASSERT_TRUE(fs::make_dirs(tmp / "kayıt/içi"));
    EXPECT_FALSE(fs::write_atomic(tmp / "kayıt", "x"));
    EXPECT_TRUE(fs::is_dir(tmp / "kayıt/içi"));
    EXPECT_FALSE(fs::exists(tmp / "kayıt.tmp"));
    EXPECT_FALSE(fs::write_in_place(tmp / "kayıt", "x"));
    // One line for each failed write: the missing directory, the rename onto a directory and the
    // in-place write to a directory.
    EXPECT_EQ(capture.errors().size(), 3u);
}

TEST(Files, WriteInPlaceTruncatesAndReportsInjectedFailure)
{
    motor_test::TempDir tmp;
    const std::string path = tmp / "ses.ini";
    ASSERT_TRUE(fs::write_in_place(path, OLD_DATA));
    // The new text is much shorter than the old, so without truncation the old tail would stay
    // behind it.
    ASSERT_TRUE(fs::write_in_place(path, "kısa"));
    EXPECT_EQ(fs::read_file(path), "kısa");

    // An in-place write fails on an injected failure even when it is armed for the rename stage,
    // and uses it up, so the next write succeeds.
    fs::testing::fail_writes(1, fs::testing::FailAt::rename);
    motor::ConsoleCapture capture;
    EXPECT_FALSE(fs::write_in_place(path, "uzun bir metin"));
    EXPECT_TRUE(capture.contains(path));
    EXPECT_TRUE(fs::write_in_place(path, "sonra"));
    EXPECT_EQ(fs::read_file(path), "sonra");
}

TEST(Files, ReadFileMissingIsQuietUnreadableIsReported)
{
    motor_test::TempDir tmp;
    motor::ConsoleCapture capture;
    EXPECT_EQ(fs::read_file(tmp / "yok.json"), std::nullopt);
    EXPECT_TRUE(capture.lines().empty());
    // A directory exists but has no content to read. The result is the same empty optional as for
    // a missing file, and only the console line tells them apart.
    EXPECT_EQ(fs::read_file(tmp.path()), std::nullopt);
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST(Files, ListDirSortsUtf8NamesAndFilters)
{
    motor_test::TempDir tmp;
    for (const char* f : {"şato.png", "asker.png", "Zırh.png", "çit.png"})
        ASSERT_TRUE(fs::write_atomic(tmp / f, f));
    for (const char* d : {"ASKER HAREKETLERİ", "ARKA PLAN - KALE"})
        ASSERT_TRUE(fs::make_dirs(tmp / d));

    using V = std::vector<std::string>;
    // The order is by UTF-8 bytes, not by the Turkish alphabet: Z is 5A, a is 61, ç starts with C3
    // and ş with C5. So the capital comes first and the letters outside ASCII come last.
    EXPECT_EQ(fs::list_dir(tmp.path(), fs::ListKind::files),
              (V{"Zırh.png", "asker.png", "çit.png", "şato.png"}));
    EXPECT_EQ(fs::list_dir(tmp.path(), fs::ListKind::dirs), (V{"ARKA PLAN - KALE", "ASKER HAREKETLERİ"}));
    // Without a kind, files and directories are listed together: 4 + 2.
    EXPECT_EQ(fs::list_dir(tmp.path()).size(), 6u);

    motor::ConsoleCapture capture;
    EXPECT_TRUE(fs::list_dir(tmp / "yok").empty());
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST(Files, RenameRemoveCopy)
{
    motor_test::TempDir tmp;
    const std::string a = tmp / "a.json", b = tmp / "b ğ.json", c = tmp / "c.json";
    ASSERT_TRUE(fs::write_atomic(a, "A"));
    ASSERT_TRUE(fs::write_atomic(b, "B"));
    // The target already exists and is replaced, so b then reads "A".
    EXPECT_TRUE(fs::rename(a, b));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(fs::read_file(b), "A");
    EXPECT_TRUE(fs::copy_file(b, c));
    EXPECT_EQ(fs::read_file(c), "A");
    EXPECT_TRUE(fs::is_file(b));
    EXPECT_TRUE(fs::remove(b));
    EXPECT_FALSE(fs::is_file(b));

    motor::ConsoleCapture capture;
    // Removing a missing file returns false but prints nothing, unlike the three failures below,
    // which report one line each.
    EXPECT_FALSE(fs::remove(b)) << "nothing left to remove";
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(fs::rename(a, c));
    EXPECT_FALSE(fs::copy_file(a, c));
    // c was the target of both failed calls, so its content shows that neither touched the target
    // before finding the source missing.
    EXPECT_EQ(fs::read_file(c), "A");
    ASSERT_TRUE(fs::make_dirs(tmp / "dolu/iç"));
    // Removal does not go into directories: one that still has content is refused and stays whole.
    EXPECT_FALSE(fs::remove(tmp / "dolu"));
    EXPECT_TRUE(fs::is_dir(tmp / "dolu/iç"));
    EXPECT_EQ(capture.errors().size(), 3u);
}

} // namespace
