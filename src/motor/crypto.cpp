// OpenSSL's digest, random and cipher calls behind the engine's crypto interface.
#include "motor/crypto.hpp"

#include "motor/console.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>

namespace motor::crypto {

namespace {

// Wraps OpenSSL's digest, random and AES-256-GCM calls so that callers pass string views and get
// strings back. seal() draws a nonce through random_bytes() and returns nonce, ciphertext and tag
// as one string; open() cuts that string at the same offsets and returns the plaintext only once
// the tag has verified. Both must feed in the context before the data, and a change to these sizes
// or to their order makes stored blobs unreadable.
constexpr std::size_t NONCE_BYTES = 12;
constexpr std::size_t TAG_BYTES = 16;

// Lets unique_ptr free the context on every return path, including the early failures in seal()
// and open().
struct CipherFree
{
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* bytes(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// The OpenSSL calls guarded by this take int lengths, so a larger size must be refused before the
// cast could change its value.
bool fits_int(std::size_t n)
{
    return n <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

} // namespace

std::string to_hex(std::string_view data)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    // The unsigned type matters: a negative char would shift to a negative index. Byte 0xAF gives
    // 10 and 15, so "af".
    for (unsigned char c : data) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string sha256_hex(std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        // Cannot happen short of a broken library; an empty digest never matches a real one.
        console_error("SHA-256 hesaplanamadı");
        return {};
    }
    return to_hex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::optional<std::string> random_bytes(std::size_t count)
{
    std::string out(count, '\0');
    if (count == 0)
        return out;
    if (!fits_int(count) ||
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        console_error("Güvenli rastgele sayı kaynağı kullanılamadı");
        return std::nullopt;
    }
    return out;
}

std::string random_hex(std::size_t count)
{
    std::optional<std::string> b = random_bytes(count);
    // A failed source gives an empty string, so callers that asked for a nonzero count can detect
    // failure by emptiness.
    return b ? to_hex(*b) : std::string();
}

std::optional<std::string> seal(std::string_view key, std::string_view plain, std::string_view context)
{
    if (key.size() != AES_KEY_BYTES || !fits_int(plain.size()) || !fits_int(context.size()))
        return std::nullopt;
    std::optional<std::string> nonce = random_bytes(NONCE_BYTES);
    if (!nonce)
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    std::string out = *nonce;
    // Sized up front because OpenSSL writes straight into the string: 5 bytes of plaintext need 12
    // + 5 + 16 = 33.
    out.resize(NONCE_BYTES + plain.size() + TAG_BYTES);
    auto* dst = reinterpret_cast<unsigned char*>(out.data()) + NONCE_BYTES;
    int n = 0, tail = 0;
    // The order is fixed: key and nonce, then the context with a null output so it is
    // authenticated without producing bytes, then the plaintext, and the tag only after the final
    // call. The second update overwrites n, so dst + n is the end of the ciphertext.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(*nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, bytes(context), static_cast<int>(context.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), dst, &n, bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), dst + n, &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, dst + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<std::string> open(std::string_view key, std::string_view blob, std::string_view context)
{
    // 28 bytes is the shortest valid blob, the seal of an empty plaintext; this check also keeps
    // the subtractions below from wrapping around.
    if (key.size() != AES_KEY_BYTES || blob.size() < NONCE_BYTES + TAG_BYTES || !fits_int(blob.size()) ||
        !fits_int(context.size()))
        return std::nullopt;
    const std::string_view nonce = blob.substr(0, NONCE_BYTES);
    // What remains between nonce and tag: a 33-byte blob leaves 33 - 12 - 16 = 5 bytes.
    const std::string_view cipher = blob.substr(NONCE_BYTES, blob.size() - NONCE_BYTES - TAG_BYTES);
    // Copied because the control call takes a non-const pointer.
    std::string tag(blob.substr(blob.size() - TAG_BYTES));
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    std::string out(cipher.size(), '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int n = 0, tail = 0;
    // The expected tag must be set before the final call, which does the comparison. Until that
    // succeeds the bytes in out are unverified, so every failure drops them and returns nullopt.
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &n, bytes(context), static_cast<int>(context.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), dst, &n, bytes(cipher), static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), dst + n, &tail) != 1)
        return std::nullopt;
    return out;
}

} // namespace motor::crypto
