// JSON documents on disk.
#include "motor/json_file.hpp"

#include "motor/console.hpp"

namespace motor::fs {

std::optional<Dictionary> read_json_object(const Path& path)
{
    auto text = read_file(path);
    if (!text) return std::nullopt;
    std::string error;
    auto doc = json::parse_object(*text, &error);
    if (!doc) {
        console_error("JSON dosyası okunamadı: " + path.string() + (error.empty() ? "" : " (" + error + ")"));
    }
    return doc;
}

bool reads_as_json_object(const Path& path)
{
    auto text = read_file(path);
    return text && json::parse_object(*text).has_value();
}

bool write_json_guarded(const Path& path, const Variant& value, json::Indent indent)
{
    if (motor::fs::exists(path) && !reads_as_json_object(path)) {
        console_error("Dosya çözümlenemediği için üzerine yazılmadı: " + path.string());
        return false;
    }
    return write_atomic(path, json::write(value, indent));
}

} // namespace motor::fs
