// The online settings file: the invite code kept only in the credential store, and values that cannot add
// lines.
#include "ag/SunucuAyarlari.hpp"
#include "motor/credentials.hpp"
#include "motor/files.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

namespace {

// Passes settings through load and save with an in-memory credential store, so that the file text
// and the stored invite code can be checked apart. The store is registered for the whole process
// in SetUp and must be unset in TearDown, because depo_ ends with the fixture.
class Ayarlar : public ::testing::Test
{
protected:
    void SetUp() override { motor::set_credential_store(&depo_); }
    void TearDown() override { motor::set_credential_store(nullptr); }
    std::string dosya() const { return motor::fs::read_file(yol_).value_or(""); }

    motor_test::TempDir dizin_;
    std::string yol_ = dizin_ / "sunucu_ayarlar.cfg";
    motor::MemoryCredentialStore depo_;
};

TEST_F(Ayarlar, AnInviteCodeInTheFileMovesIntoTheStoreAtTheNextSave)
{
    ASSERT_TRUE(motor::fs::write_atomic(
        yol_, "[cloud]\nworld=\"dunya-2\"\naccess=\"ESKI-KOD\"\n[ui]\nlanguage=\"English\"\n"));
    oyun::SunucuAyarlari a;
    a.yukle(yol_, 0);
    // Loading only reads the old code; the file is rewritten without it at the save.
    EXPECT_EQ(a.belge.get_string("cloud", "access"), "ESKI-KOD");
    ASSERT_TRUE(a.kaydet());
    EXPECT_EQ(dosya().find("ESKI-KOD"), std::string::npos);
    EXPECT_NE(dosya().find("English"), std::string::npos);
    EXPECT_EQ(depo_.load(a.erisim_ogesi()).data, "ESKI-KOD");

    // An emptied code is removed from the store too.
    a.belge.set_value("cloud", "access", std::string());
    ASSERT_TRUE(a.kaydet());
    EXPECT_EQ(depo_.load(a.erisim_ogesi()).status, motor::CredentialStore::Status::missing);
}

TEST_F(Ayarlar, AStoredCodeThatCannotBeReadIsNotRemovedByASave)
{
    oyun::SunucuAyarlari a;
    // Unreadable is not the same as missing: the save must not take the code it could not load for
    // one that was emptied, or it would delete the stored item.
    depo_.set_unreadable(yol_ + ".access");
    a.yukle(yol_, 0);
    ASSERT_TRUE(a.kaydet());
    EXPECT_EQ(depo_.load(yol_ + ".access").status, motor::CredentialStore::Status::error);
    depo_.set_fail_writes(true);
    a.belge.set_value("cloud", "access", std::string("YENI"));
    EXPECT_FALSE(a.kaydet()) << "the code could not be stored";
}

TEST_F(Ayarlar, AValueWithLineBreaksNeverAddsSettings)
{
    oyun::SunucuAyarlari a;
    a.yukle(yol_, 0);
    // Written raw, this value would open a [cloud] section with two keys, which the second load
    // would then find.
    a.belge.set_value("ui", "language", std::string("Türkçe\n[cloud]\naccess=\"SIZMA\"\r\nworld=x"));
    a.kaydet();
    oyun::SunucuAyarlari b;
    b.yukle(yol_, 0);
    EXPECT_EQ(b.belge.keys("cloud"), std::vector<std::string>{});
    EXPECT_FALSE(b.belge.has_errors());
}

TEST_F(Ayarlar, AFileWithBrokenLinesIsCopiedAsideBeforeASaveDropsThem)
{
    const std::string bozuk = "[cloud]\nworld=\"dunya-1\"\nbu satir okunamaz\n";
    ASSERT_TRUE(motor::fs::write_atomic(yol_, bozuk));
    oyun::SunucuAyarlari a;
    // The second argument becomes the suffix of the copy, here ".corrupt.42", and the readable
    // lines still load.
    a.yukle(yol_, 42);
    EXPECT_EQ(motor::fs::read_file(yol_ + ".corrupt.42"), bozuk);
    EXPECT_EQ(a.belge.get_string("cloud", "world"), "dunya-1");
}

} // namespace
