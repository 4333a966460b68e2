// SHA-256, the cryptographic random source and authenticated encryption (AES-256-GCM), on OpenSSL.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace motor::crypto {

// Lowercase hexadecimal text of `bytes`.
std::string to_hex(std::string_view bytes);

// The SHA-256 digest of `data`, as 64 lowercase hexadecimal characters.
std::string sha256_hex(std::string_view data);

// `count` bytes from the operating system's cryptographic source; nullopt (with a console line) when it
// cannot give them. Never falls back to a weaker source.
std::optional<std::string> random_bytes(std::size_t count);
// `count` random bytes as 2 * count lowercase hexadecimal characters; empty when the source failed.
std::string random_hex(std::size_t count);

inline constexpr std::size_t AES_KEY_BYTES = 32;

// Encrypts `plain` under a 32-byte key with a fresh random 12-byte nonce: nonce + ciphertext + 16-byte tag.
// `context` is authenticated but not stored (the name a blob belongs to, so blobs cannot be swapped).
// nullopt when the key has the wrong size or the random source failed.
std::optional<std::string> seal(std::string_view key, std::string_view plain, std::string_view context);
// Undoes seal(); nullopt when the blob was changed, belongs to another context or key, or is too short.
std::optional<std::string> open(std::string_view key, std::string_view blob, std::string_view context);

} // namespace motor::crypto
