// SHA-256, the random source, sealing, URI escaping and the encrypted-file credential store.
#include "motor/credentials.hpp"
#include "motor/crypto.hpp"
#include "motor/files.hpp"
#include "motor/test_temp_dir.hpp"
#include "motor/uri.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using motor::CredentialStore;

TEST(Crypto, Sha256OfKnownTexts)
{
    EXPECT_EQ(motor::crypto::sha256_hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(motor::crypto::sha256_hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, RandomHexHasTheLengthAndDiffers)
{
    // The argument counts bytes, and each byte gives two hex digits, so 16 becomes 32 characters.
    // With 128 random bits an equal pair is not a realistic chance.
    const std::string a = motor::crypto::random_hex(16), b = motor::crypto::random_hex(16);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}

TEST(Crypto, SealedDataOpensOnlyWithItsKeyAndContextAndUnchanged)
{
    const std::string key(32, 'k'), other(32, 'o');
    // The third argument is a context: it is not part of the returned text, but opening needs the
    // same one. The store tests below show an item bound to its file name in this way.
    std::optional<std::string> blob = motor::crypto::seal(key, "gizli kayıt", "kimlik.json");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->find("gizli"), std::string::npos);
    EXPECT_EQ(motor::crypto::open(key, *blob, "kimlik.json"), "gizli kayıt");
    EXPECT_FALSE(motor::crypto::open(other, *blob, "kimlik.json"));
    EXPECT_FALSE(motor::crypto::open(key, *blob, "baska.json"));
    std::string changed = *blob;
    // One flipped bit must make the whole opening fail rather than return altered text; the cut
    // blob must fail the same way instead of being read past its end.
    changed[14] ^= 1;
    EXPECT_FALSE(motor::crypto::open(key, changed, "kimlik.json"));
    EXPECT_FALSE(motor::crypto::open(key, blob->substr(0, 20), "kimlik.json"));
    // A key of four bytes is refused, not padded to length.
    EXPECT_FALSE(motor::crypto::seal("kisa", "x", "c"));
    // Two failed calls would compare equal as empty optionals, so this check also needs sealing to
    // succeed.
    EXPECT_NE(motor::crypto::seal(key, "aynı", "c"), motor::crypto::seal(key, "aynı", "c")) << "fresh nonce";
}

TEST(UriEscape, OnlyUnreservedBytesStay)
{
    EXPECT_EQ(motor::uri_escape("dunya-1"), "dunya-1");
    EXPECT_EQ(motor::uri_escape("a/b?c#d%e f"), "a%2Fb%3Fc%23d%25e%20f");
    // Escaping works on bytes, not characters: ü is C3 BC in UTF-8 and becomes two escapes.
    EXPECT_EQ(motor::uri_escape("ü.~_"), "%C3%BC.~_");
    // Dots are unreserved, so a path segment of two dots comes out unchanged.
    EXPECT_EQ(motor::uri_escape(".."), "..");
}

// Each test gets its own temporary directory and store, so no key or item carries over from one
// test to the next.
class SifreliDosya : public ::testing::Test
{
protected:
    std::string yol(const std::string& ad) const { return dizin_ / ad; }
    // Gives only the permission bits, without the file type. A file that cannot be examined gives
    // 0, which fails a comparison with 0600.
    mode_t kip(const std::string& p) const
    {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
    motor_test::TempDir dizin_;
    motor::EncryptedFileStore depo_;
};

TEST_F(SifreliDosya, StoresSealedUnderAnOwnerOnlyKeyAndReadsBack)
{
    const std::string kayit = "{\"device_secret\":\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"}";
    EXPECT_EQ(depo_.load(yol("kimlik.json")).status, CredentialStore::Status::missing);
    ASSERT_TRUE(depo_.store(yol("kimlik.json"), kayit));
    // The first store() creates the key file beside the item; it holds 32 raw bytes, not hex text.
    const std::string anahtar = yol(motor::EncryptedFileStore::KEY_FILE_NAME);
    EXPECT_EQ(kip(anahtar), 0600u);
    EXPECT_EQ(motor::fs::read_file(anahtar).value_or("").size(), 32u);
    EXPECT_EQ(kip(yol("kimlik.json")), 0600u);
    EXPECT_EQ(motor::fs::read_file(yol("kimlik.json")).value_or("").find("device_secret"), std::string::npos);

    // A second store object has no key in memory, so this read shows that the key file alone is
    // enough to open the item.
    motor::EncryptedFileStore yeni;
    CredentialStore::Item oge = yeni.load(yol("kimlik.json"));
    EXPECT_EQ(oge.status, CredentialStore::Status::ok);
    EXPECT_EQ(oge.data, kayit);
    EXPECT_TRUE(depo_.remove(yol("kimlik.json")));
    EXPECT_EQ(depo_.load(yol("kimlik.json")).status, CredentialStore::Status::missing);
    EXPECT_TRUE(depo_.remove(yol("kimlik.json"))) << "nothing to remove is fine";
}

TEST_F(SifreliDosya, AChangedMovedOrKeylessItemIsUnreadableNeverGarbage)
{
    ASSERT_TRUE(depo_.store(yol("a.json"), "{\"x\":1}"));
    std::string blob = motor::fs::read_file(yol("a.json")).value();

    // The bytes and the key are the same and only the name differs, so the error comes from the
    // name being part of the sealing context.
    ASSERT_TRUE(motor::fs::write_atomic(yol("b.json"), blob));
    EXPECT_EQ(depo_.load(yol("b.json")).status, CredentialStore::Status::error) << "moved to another name";

    std::string changed = blob;
    changed.back() ^= 0x40;
    ASSERT_TRUE(motor::fs::write_atomic(yol("a.json"), changed));
    EXPECT_EQ(depo_.load(yol("a.json")).status, CredentialStore::Status::error);

    ASSERT_TRUE(motor::fs::write_atomic(yol("a.json"), "{\"x\":1}"));
    EXPECT_EQ(depo_.load(yol("a.json")).status, CredentialStore::Status::error) << "clear text is not ours";

    // The good blob goes back first, so the missing key is the only reason left for the error. The
    // status is error and not missing, because the item itself is still there.
    ASSERT_TRUE(motor::fs::write_atomic(yol("a.json"), blob));
    ASSERT_TRUE(motor::fs::remove(yol(motor::EncryptedFileStore::KEY_FILE_NAME)));
    EXPECT_EQ(depo_.load(yol("a.json")).status, CredentialStore::Status::error);
}

TEST_F(SifreliDosya, AKeyOthersCouldReadIsClosedToThem)
{
    ASSERT_TRUE(depo_.store(yol("a.json"), "{}"));
    const std::string anahtar = yol(motor::EncryptedFileStore::KEY_FILE_NAME);
    // A key file with wider permissions is still used, but loading narrows it to its owner again.
    ASSERT_EQ(::chmod(anahtar.c_str(), 0644), 0);
    EXPECT_EQ(depo_.load(yol("a.json")).status, CredentialStore::Status::ok);
    EXPECT_EQ(kip(anahtar), 0600u);
}

TEST(SecretService, StoresAndReadsBackWhenTheDesktopOffersIt)
{
    if (!motor::SecretServiceStore::available())
        GTEST_SKIP() << "no Secret Service on this session bus";
    motor::SecretServiceStore depo;
    // The item goes into the real secret store of the session, so a random name keeps it apart
    // from other runs, and the test removes it again.
    const std::string ad = "/zarvenik-sinama/" + motor::crypto::random_hex(8);
    ASSERT_TRUE(depo.store(ad, "{\"a\":1}"));
    EXPECT_EQ(depo.load(ad).data, "{\"a\":1}");
    EXPECT_TRUE(depo.remove(ad));
    EXPECT_EQ(depo.load(ad).status, CredentialStore::Status::missing);
}

} // namespace
