// JSON documents on disk: read as an object, and written atomically without ever replacing a broken file.
#pragma once

#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/variant.hpp"

#include <optional>

namespace motor::fs {

// The file's whole content as a JSON object; nullopt when missing, unreadable or not an object (a console
// line names the file unless it is simply missing).
std::optional<Dictionary> read_json_object(const Path& path);

// True when the file exists and its whole content parses as a JSON object.
bool reads_as_json_object(const Path& path);

// Writes `value` through write_atomic. Refuses (false, with a console line) when a file already stands at
// `path` and does not read as a JSON object: a document we cannot read is never overwritten.
bool write_json_guarded(const Path& path, const Variant& value, json::Indent indent = json::Indent::Compact);

} // namespace motor::fs
