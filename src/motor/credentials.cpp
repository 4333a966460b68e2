// The in-memory and encrypted-file credential stores, and the choice of the process's store.
#include "motor/credentials.hpp"

#include "motor/console.hpp"
#include "motor/crypto.hpp"
#include "motor/files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motor {

namespace {

// Marks our sealed files, so a file of another kind at the same name reads as damaged, never as a record.
constexpr std::string_view MAGIC = "ZRVK\x01";

// The key lives beside the item, so items in one directory share one key: "data/a" uses "data/"
// plus KEY_FILE_NAME.
std::string key_path_for(const std::string& name)
{
    fs::Path dir = fs::Path(name).parent_path();
    return (dir / EncryptedFileStore::KEY_FILE_NAME).string();
}

// Only the file name is bound into the seal, not the directory. A directory moved together with
// its key still opens, while an item renamed to another file name does not.
std::string context_for(const std::string& name)
{
    return fs::Path(name).filename().string();
}

// The key, or nullopt when it is missing (missing = true) or unusable.
std::optional<std::string> read_key(const std::string& path, bool& missing)
{
    missing = false;
    struct stat st;
    // lstat does not follow symbolic links, so a link at this path fails the regular-file test
    // below instead of leading to its target.
    if (::lstat(path.c_str(), &st) != 0) {
        // Only a key that does not exist counts as missing. Other failures leave the flag false,
        // which keeps store() from trying to create a new key.
        missing = errno == ENOENT;
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    // 077 selects the group and other permission bits: mode 0644 leaves 044 and is tightened,
    // while 0600 leaves 0 and passes.
    if ((st.st_mode & 077) != 0) {
        console_error("Anahtar dosyası başkalarınca okunabiliyordu, yalnız sahibine açıldı: \"" + path +
                      "\"");
        ::chmod(path.c_str(), 0600);
    }
    std::optional<std::string> key = fs::read_file(path);
    // A key of the wrong length is unusable but not missing, so it is reported as a failure and
    // left in place.
    if (!key || key->size() != crypto::AES_KEY_BYTES)
        return std::nullopt;
    return key;
}

// Makes a new key file that only its owner can read; false if one appeared meanwhile or writing failed.
std::optional<std::string> create_key(const std::string& path)
{
    // Drawn before the file is opened, so a failing random source leaves no empty key file behind.
    std::optional<std::string> key = crypto::random_bytes(crypto::AES_KEY_BYTES);
    if (!key)
        return std::nullopt;
    // O_EXCL makes the open fail if the file already exists. Overwriting an existing key would
    // make every item sealed under it unreadable.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    // The umask may have removed bits from the mode given to open, so fchmod sets it exactly. A
    // short write counts as failure, and fsync must succeed before the key is used to seal
    // anything.
    bool ok = ::fchmod(fd, 0600) == 0 &&
              ::write(fd, key->data(), key->size()) == static_cast<ssize_t>(key->size()) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is closed even when an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    // Syncing the file covers its contents; syncing the directory makes the new entry itself
    // durable.
    if (int dfd = ::open(fs::Path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return key;
}

} // namespace

CredentialStore::Item MemoryCredentialStore::load(const std::string& name)
{
    auto it = items_.find(name);
    return it == items_.end() ? Item{} : it->second;
}

bool MemoryCredentialStore::store(const std::string& name, std::string_view data)
{
    if (fail_writes_)
        return false;
    items_[name] = {Status::ok, std::string(data)};
    return true;
}

bool MemoryCredentialStore::remove(const std::string& name)
{
    if (fail_writes_)
        return false;
    // Erasing an absent name does nothing and still reports success, since the item is gone either
    // way.
    items_.erase(name);
    return true;
}

CredentialStore::Item EncryptedFileStore::load(const std::string& name)
{
    // A default Item has the status missing, which keeps "never stored" apart from the error
    // results below.
    if (!fs::exists(name))
        return {};
    std::optional<std::string> blob = fs::read_file(name);
    if (!blob)
        return {Status::error, {}};
    bool key_missing = false;
    std::optional<std::string> key = read_key(key_path_for(name), key_missing);
    std::optional<std::string> plain;
    // The marker is checked and cut off before decryption, since store() puts it in front of the
    // sealed blob and it is not part of the authenticated data.
    if (key && blob->size() > MAGIC.size() && std::string_view(*blob).substr(0, MAGIC.size()) == MAGIC)
        plain = crypto::open(*key, std::string_view(*blob).substr(MAGIC.size()), context_for(name));
    if (!plain) {
        console_error(std::string("Şifreli kayıt açılamadı") + (key_missing ? " (anahtar dosyası yok)" : "") +
                      ": \"" + name + "\"");
        return {Status::error, {}};
    }
    return {Status::ok, std::move(*plain)};
}

bool EncryptedFileStore::store(const std::string& name, std::string_view data)
{
    const std::string key_path = key_path_for(name);
    bool key_missing = false;
    std::optional<std::string> key = read_key(key_path, key_missing);
    // A new key is made only when none exists; a damaged or unreadable one ends in the error
    // below, because replacing it would lose the items sealed under it.
    if (!key && key_missing)
        key = create_key(key_path);
    if (!key) {
        console_error("Anahtar dosyası kullanılamıyor: \"" + key_path + "\"");
        return false;
    }
    std::optional<std::string> sealed = crypto::seal(*key, data, context_for(name));
    if (!sealed)
        return false;
    if (!fs::write_atomic(name, std::string(MAGIC) + *sealed))
        return false;
    ::chmod(name.c_str(), 0600);
    return true;
}

bool EncryptedFileStore::remove(const std::string& name)
{
    fs::remove(name);
    // Success is judged by whether the file is gone, so removing an absent item also returns true.
    return !fs::exists(name);
}

namespace {
// Not owned: whoever sets it must keep the store alive until another one or nullptr takes its
// place.
CredentialStore* override_store = nullptr;

CredentialStore& default_store()
{
    // A function-local static is initialised once, even with concurrent first calls, so the choice
    // holds for the rest of the process.
    static std::unique_ptr<CredentialStore> store = [] {
        if (SecretServiceStore::available())
            return std::unique_ptr<CredentialStore>(std::make_unique<SecretServiceStore>());
        console_line("Kimlik bilgileri şifreli dosyada saklanıyor (Secret Service bulunamadı)");
        return std::unique_ptr<CredentialStore>(std::make_unique<EncryptedFileStore>());
    }();
    return *store;
}
} // namespace

CredentialStore& credential_store()
{
    // default_store() is not called while an override is set, so the Secret Service is not probed
    // then.
    return override_store ? *override_store : default_store();
}

void set_credential_store(CredentialStore* store)
{
    override_store = store;
}

} // namespace motor
