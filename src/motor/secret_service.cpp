// The Secret Service credential store on libsecret.
#include "motor/credentials.hpp"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace motor {

namespace {

// Keeps named text secrets in the desktop's Secret Service through libsecret's blocking calls.
// Load, store and remove use one schema and find an item by its "yol" attribute, which holds the
// full name. Each call owns the GError it may get back, so each error path frees it before
// returning. available() first looks for a session bus and then tries a real lookup.
const SecretSchema* schema()
{
    static const SecretSchema s = {
        "org.zarvenik.Kimlik",
        SECRET_SCHEMA_NONE,
        {{"yol", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &s;
}

bool session_bus_present()
{
    // An explicit bus address wins; otherwise a "bus" entry in the runtime directory counts as a
    // session bus.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // The overload taking an error code returns false on a failed check instead of throwing.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

} // namespace

bool SecretServiceStore::available()
{
    // Worked out on the first call and kept for the life of the process.
    static const bool answer = [] {
        if (!session_bus_present())
            return false;
        // A lookup that finds nothing still proves the service answers (and is not merely on the bus's list).
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "yol", "", nullptr);
        if (found)
            secret_password_free(found);
        const bool ok = error == nullptr;
        if (error)
            g_error_free(error);
        return ok;
    }();
    return answer;
}

CredentialStore::Item SecretServiceStore::load(const std::string& name)
{
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "yol", name.c_str(), nullptr);
    if (error) {
        g_error_free(error);
        if (found)
            secret_password_free(found);
        return {Status::error, {}};
    }
    // Null without an error means no such item, which is told apart from a failed lookup.
    if (!found)
        return {};
    Item item{Status::ok, std::string(found)};
    secret_password_free(found);
    return item;
}

bool SecretServiceStore::store(const std::string& name, std::string_view data)
{
    // The view need not end in a NUL, so it is copied. The C call reads up to the first NUL, so
    // data containing one is refused rather than cut short.
    const std::string text(data);
    if (text.find('\0') != std::string::npos)
        return false;
    // The label shows just the last path part; "a/b/c" is labelled with "c" but still found by its
    // full name.
    const std::string label = "Zarvenik: " + std::filesystem::path(name).filename().string();
    GError* error = nullptr;
    const gboolean ok =
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr,
                                   &error, "yol", name.c_str(), nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    return ok;
}

bool SecretServiceStore::remove(const std::string& name)
{
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "yol", name.c_str(), nullptr);
    // The call's own result is ignored: false without an error means nothing matched, and removing
    // an absent name counts as success.
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

} // namespace motor
