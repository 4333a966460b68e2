// The game's resource folder: paths relative to its root, existence checks and folder listings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace motor {

struct ResourceEntry
{
    std::string name; // UTF-8, the entry's own name only
    bool is_directory = false;

    bool operator==(const ResourceEntry&) const = default;
};

// Paths are relative to motor::resource_dir() (paths.hpp); the index follows that folder when it changes.

// A relative resource path cleaned up: "res://" prefix, leading, doubled and trailing slashes and "." parts
// removed, ".." resolved. The root itself is the empty path; a path that climbs above the root is not valid.
// An absolute path inside the resource folder is taken as the resource it names.
struct ResourcePath
{
    std::string relative;
    bool valid = false;
};
ResourcePath normalize_resource_path(std::string_view path);

// Existence checks and listings read an index of the whole tree, made on first use. Call
// invalidate_resource_index() after adding or removing files under the root.
bool resource_exists(std::string_view relative);
bool resource_is_directory(std::string_view relative);
// The entries of a folder sorted by name (byte order), hidden ones included; empty when it is no folder.
std::vector<ResourceEntry> list_resource_dir(std::string_view relative);
void invalidate_resource_index();

} // namespace motor
