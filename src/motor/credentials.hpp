// Protected storage for credentials: one interface, with the desktop's Secret Service, an encrypted file and
// an in-memory store behind it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace motor {

// Items are named by the path of the file they stand for, so two data directories never share an item.
class CredentialStore
{
public:
    enum class Status {
        missing, // no such item
        ok,
        error, // there is something, but it cannot be read (locked, damaged, wrong key)
    };
    struct Item
    {
        Status status = Status::missing;
        std::string data;
    };

    virtual ~CredentialStore() = default;
    virtual Item load(const std::string& name) = 0;
    // True only when the whole item was stored durably.
    virtual bool store(const std::string& name, std::string_view data) = 0;
    // True when the item is gone afterwards (also when there was none).
    virtual bool remove(const std::string& name) = 0;
    // For the console and the README: which kind of storage this is.
    virtual const char* kind() const = 0;
};

// For tests: items live in memory only; writes can be made to fail.
class MemoryCredentialStore final : public CredentialStore
{
public:
    Item load(const std::string& name) override;
    bool store(const std::string& name, std::string_view data) override;
    bool remove(const std::string& name) override;
    const char* kind() const override { return "bellek"; }

    void set_fail_writes(bool fail) { fail_writes_ = fail; }
    // Marks an item as present but unreadable.
    void set_unreadable(const std::string& name) { items_[name] = {Status::error, {}}; }
    const std::map<std::string, Item>& items() const { return items_; }

private:
    std::map<std::string, Item> items_;
    bool fail_writes_ = false;
};

// Each item is the file at its name, sealed with AES-256-GCM under a key kept in a separate owner-only file
// (KEY_FILE_NAME in the same directory, mode 0600). Weaker than a key store: anyone who can read both files
// as this user can read the credentials. Writes go through a temporary file and a rename.
class EncryptedFileStore final : public CredentialStore
{
public:
    static constexpr const char* KEY_FILE_NAME = ".zarvenik_anahtari";
    Item load(const std::string& name) override;
    bool store(const std::string& name, std::string_view data) override;
    bool remove(const std::string& name) override;
    const char* kind() const override { return "şifreli dosya"; }
};

// The desktop's Secret Service through libsecret. Only usable when available() said so.
class SecretServiceStore final : public CredentialStore
{
public:
    // Whether a session bus offers a Secret Service that answers (asks it once).
    static bool available();
    Item load(const std::string& name) override;
    bool store(const std::string& name, std::string_view data) override;
    bool remove(const std::string& name) override;
    const char* kind() const override { return "Secret Service"; }
};

// The process's store: the Secret Service when it answers, otherwise the encrypted file store. Chosen on
// first use; set_credential_store() puts another in its place (tests), nullptr goes back to the default.
CredentialStore& credential_store();
void set_credential_store(CredentialStore* store);

} // namespace motor
