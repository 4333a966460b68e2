// The resource folder index: one walk of the tree on first use, then lookups in memory.
#include "motor/resources.hpp"

#include "motor/paths.hpp"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace motor {

namespace stdfs = std::filesystem;

namespace {

// Answers existence and listing queries about the resource folder from memory. A query normalises
// its path, takes the mutex of the shared state, and lets built_index walk the tree if there is no
// index yet or the root has changed. The walk fills a set of file paths and a map of folder
// listings, both keyed by the same root-relative form that normalisation yields. Changes on disk
// go unnoticed until the index is invalidated or the root switches.
struct Index
{
    bool built = false;
    std::string root;
    std::unordered_set<std::string> files;
    std::unordered_map<std::string, std::vector<ResourceEntry>> dirs; // "" is the root
};

struct State
{
    // Guards index. built_index does not lock by itself, so its caller must hold this for as long
    // as it uses the returned reference.
    std::mutex mutex;
    Index index;
};

State& state()
{
    static State s;
    return s;
}

// Deep enough for any real resource tree, and a stop for symlink loops.
constexpr int MAX_DEPTH = 32;

void walk(const stdfs::path& dir, const std::string& rel, int depth, Index& index)
{
    // operator[] creates the key at once, so an empty or unreadable folder still counts as an
    // existing directory.
    std::vector<ResourceEntry>& entries = index.dirs[rel];
    // With error codes instead of exceptions, a failing folder ends its own loop and keeps the
    // entries read so far.
    std::error_code ec;
    stdfs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code kind_ec;
        bool is_dir = it->is_directory(kind_ec);
        if (!is_dir && !it->is_regular_file(kind_ec))
            continue; // sockets, broken links
        entries.push_back({name, is_dir});
    }
    std::sort(entries.begin(), entries.end(),
              [](const ResourceEntry& a, const ResourceEntry& b) { return a.name < b.name; });
    // Element references of an unordered_map survive the insertions the recursion makes.
    for (const ResourceEntry& e : entries) {
        std::string child = rel.empty() ? e.name : rel + "/" + e.name;
        if (e.is_directory) {
            // A folder found at the depth limit is still recorded, with an empty listing, but not
            // entered.
            if (depth < MAX_DEPTH)
                walk(dir / e.name, child, depth + 1, index);
            else
                index.dirs[child];
        } else {
            index.files.insert(std::move(child));
        }
    }
}

std::string current_root()
{
    std::string root = resource_dir();
    // Trailing slashes would break the prefix comparison in normalize_resource_path; a bare "/" is
    // kept.
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

// Rebuilt when the resource folder was switched (tests, --kaynaklar style overrides).
const Index& built_index(State& s)
{
    std::string root = current_root();
    if (!s.index.built || s.index.root != root) {
        s.index = Index{};
        std::error_code ec;
        if (stdfs::is_directory(root, ec))
            walk(root, "", 0, s.index);
        s.index.root = std::move(root);
        // Set even when the root is no directory, so a missing folder gives an empty index instead
        // of a new check of the disk on each query.
        s.index.built = true;
    }
    return s.index;
}

} // namespace

ResourcePath normalize_resource_path(std::string_view path)
{
    constexpr std::string_view scheme = "res://";
    if (path.substr(0, scheme.size()) == scheme) {
        path.remove_prefix(scheme.size());
    } else if (!path.empty() && path.front() == '/') {
        // An absolute path inside the root is taken as that resource.
        std::string root = current_root();
        // The character after the prefix must be a slash: with root "/data/game", "/data/game2/a"
        // is not cut and becomes "data/game2/a".
        if (path.size() >= root.size() && path.substr(0, root.size()) == root &&
            (path.size() == root.size() || path[root.size()] == '/'))
            path.remove_prefix(root.size());
    }

    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (part.empty() || part == ".")
            continue;
        // "a/../b" gives "b", while "a/../../b" finds no part left to drop and is invalid.
        if (part == "..") {
            if (parts.empty())
                return {};
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    ResourcePath r;
    r.valid = true;
    for (std::string_view p : parts) {
        if (!r.relative.empty())
            r.relative.push_back('/');
        r.relative.append(p);
    }
    return r;
}

bool resource_exists(std::string_view relative)
{
    ResourcePath p = normalize_resource_path(relative);
    if (!p.valid)
        return false;
    State& s = state();
    std::lock_guard lock(s.mutex);
    const Index& index = built_index(s);
    return index.files.count(p.relative) > 0 || index.dirs.count(p.relative) > 0;
}

bool resource_is_directory(std::string_view relative)
{
    ResourcePath p = normalize_resource_path(relative);
    if (!p.valid)
        return false;
    State& s = state();
    std::lock_guard lock(s.mutex);
    return built_index(s).dirs.count(p.relative) > 0;
}

std::vector<ResourceEntry> list_resource_dir(std::string_view relative)
{
    ResourcePath p = normalize_resource_path(relative);
    if (!p.valid)
        return {};
    State& s = state();
    std::lock_guard lock(s.mutex);
    const Index& index = built_index(s);
    auto it = index.dirs.find(p.relative);
    // Returned as a copy, since the index may be replaced once the lock is released.
    return it == index.dirs.end() ? std::vector<ResourceEntry>{} : it->second;
}

void invalidate_resource_index()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.index = Index{};
}

} // namespace motor
