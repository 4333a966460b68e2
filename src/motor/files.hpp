// File operations that report failures as Turkish console lines instead of throwing, and durable writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor::fs {

using Path = std::filesystem::path;

// Whole file as bytes; nullopt if it is missing (quietly) or cannot be read (with a console line). A file of
// more than `max_bytes` is not read at all (with a console line).
std::optional<std::string> read_file(const Path& path, std::size_t max_bytes = SIZE_MAX);

bool exists(const Path& path);
bool is_dir(const Path& path);
bool is_file(const Path& path);
// Creates a directory and its parents; true if it exists afterwards.
bool make_dirs(const Path& path);
// Removes a file or an empty directory; false (with a line) if it was there and could not be removed,
// false (quietly) if there was nothing to remove.
bool remove(const Path& path);
// Replaces `to` if it exists (POSIX rename).
bool rename(const Path& from, const Path& to);
// Copies through write_atomic, so a failed copy never leaves half a destination.
bool copy_file(const Path& from, const Path& to);

enum class ListKind { files, dirs, all };
// Names (not paths) in `dir`, sorted bytewise (UTF-8 order); empty if the directory cannot be read.
std::vector<std::string> list_dir(const Path& dir, ListKind kind = ListKind::all);

// Writes path + ".tmp", fsyncs it, renames it over `path` and fsyncs the directory. On failure the temp
// file is removed, the old file is left byte for byte, a line names the file and false is returned.
// The parent directory must exist.
bool write_atomic(const Path& path, std::string_view data);
// write_atomic, telling apart where it failed: the temp file could not be made or written whole, or the
// finished temp file could not be renamed over `path`.
enum class AtomicWrite { ok, temp_failed, rename_failed };
AtomicWrite write_atomic_staged(const Path& path, std::string_view data);
// Makes renames inside `dir` survive a power loss (fsync of the directory). A file system that refuses to
// sync directories is not a failure; anything else is reported and gives false.
bool sync_dir(const Path& dir);
// Truncates and rewrites `path` in place, fsyncs, and checks that every byte landed. For small settings
// files where a rename is unwanted; a failure midway can leave the file short, so prefer write_atomic.
bool write_in_place(const Path& path, std::string_view data);

namespace testing {
// Where an injected failure strikes.
enum class FailAt {
    write,  // after writing half the data
    sync,   // at the fsync of the written data
    rename, // with the temp file complete, instead of renaming it (write_in_place: treated as sync)
};
// Makes the next `count` write_atomic / write_in_place calls fail at `where`; count 0 turns it off.
// Only for tests: we run as root there, so permissions cannot make a write fail.
void fail_writes(int count, FailAt where = FailAt::write);
} // namespace testing

} // namespace motor::fs
