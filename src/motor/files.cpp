// File operations on POSIX calls and std::filesystem with error codes, never exceptions.
#include "motor/files.hpp"

#include "motor/console.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace motor::fs {

namespace {

std::atomic<int> injected_failures{0};
std::atomic<testing::FailAt> injected_where{testing::FailAt::write};

std::string errno_text(int err)
{
    return std::error_code(err, std::generic_category()).message();
}

void report(std::string_view what, const Path& path, const std::string& why)
{
    std::string line = std::string(what) + ": \"" + path.string() + "\"";
    if (!why.empty())
        line += " (" + why + ")";
    console_error(line);
}

// Takes one injected failure if any are pending and it strikes at `where`.
bool inject(testing::FailAt where)
{
    if (injected_where.load() != where)
        return false;
    int n = injected_failures.load();
    while (n > 0) {
        if (injected_failures.compare_exchange_weak(n, n - 1))
            return true;
    }
    return false;
}

// Writes all of `data`, retrying short writes and signals; errno is set on failure.
bool write_all(int fd, std::string_view data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the data to an open descriptor with the test faults applied, then fsyncs; errno on failure.
// An in-place write has no rename step, so a fault meant for the rename strikes at the fsync.
bool write_and_sync(int fd, std::string_view data, bool in_place)
{
    if (inject(testing::FailAt::write)) {
        (void)write_all(fd, data.substr(0, data.size() / 2));
        errno = EIO;
        return false;
    }
    if (!write_all(fd, data))
        return false;
    if (inject(testing::FailAt::sync) || (in_place && inject(testing::FailAt::rename))) {
        errno = EIO;
        return false;
    }
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

int open_retry(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

std::optional<std::string> read_file(const Path& path, std::size_t max_bytes)
{
    int fd = open_retry(path.c_str(), O_RDONLY);
    if (fd < 0) {
        if (errno != ENOENT)
            report("Dosya açılamadı", path, errno_text(errno));
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            report("Dosya okunamadı", path, errno_text(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // Counted while reading, so a file that grows or lies about its size is stopped too.
        if (static_cast<std::size_t>(n) > max_bytes - out.size()) {
            report("Dosya çok büyük, okunmadı", path, "en çok " + std::to_string(max_bytes) + " bayt");
            ::close(fd);
            return std::nullopt;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool exists(const Path& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool is_dir(const Path& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool is_file(const Path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool make_dirs(const Path& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return true;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        report("Dizin oluşturulamadı", path, ec.message());
        return false;
    }
    return true;
}

bool remove(const Path& path)
{
    std::error_code ec;
    bool removed = std::filesystem::remove(path, ec);
    if (ec) {
        report("Silinemedi", path, ec.message());
        return false;
    }
    return removed;
}

bool rename(const Path& from, const Path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) {
        report("Yeniden adlandırılamadı", from, "→ \"" + to.string() + "\": " + errno_text(errno));
        return false;
    }
    return true;
}

bool copy_file(const Path& from, const Path& to)
{
    std::optional<std::string> data = read_file(from);
    if (!data) {
        if (!fs::exists(from))
            report("Kopyalanacak dosya yok", from, {});
        return false;
    }
    return write_atomic(to, *data);
}

std::vector<std::string> list_dir(const Path& dir, ListKind kind)
{
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec), end;
    if (ec) {
        report("Dizin okunamadı", dir, ec.message());
        return names;
    }
    for (; it != end; it.increment(ec)) {
        // Follows symlinks, so a linked folder lists as a folder.
        std::error_code tec;
        bool d = it->is_directory(tec);
        if (kind == ListKind::all || (kind == ListKind::dirs) == d)
            names.push_back(it->path().filename().string());
    }
    if (ec)
        report("Dizin okunamadı", dir, ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

bool write_atomic(const Path& path, std::string_view data)
{
    return write_atomic_staged(path, data) == AtomicWrite::ok;
}

AtomicWrite write_atomic_staged(const Path& path, std::string_view data)
{
    const Path tmp = Path(path.string() + ".tmp");
    // Keep the old file's permissions; a new file gets the usual 0644 less the umask.
    struct stat st;
    const bool had_old = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);

    // A temp file left by a crash may have any mode, or be a link: start from nothing.
    ::unlink(tmp.c_str());
    int fd = open_retry(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        report("Dosya yazılamadı", path, errno_text(errno));
        return AtomicWrite::temp_failed;
    }
    std::string failure;
    if (had_old && ::fchmod(fd, st.st_mode & 07777) != 0)
        failure = errno_text(errno);
    if (failure.empty() && !write_and_sync(fd, data, false))
        failure = errno_text(errno);
    if (::close(fd) != 0 && failure.empty())
        failure = errno_text(errno);
    AtomicWrite result = failure.empty() ? AtomicWrite::ok : AtomicWrite::temp_failed;
    if (failure.empty() && inject(testing::FailAt::rename))
        failure = errno_text(EIO);
    if (failure.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
        failure = errno_text(errno);
    if (!failure.empty()) {
        ::unlink(tmp.c_str());
        report(had_old ? "Dosya yazılamadı, eski hâli korundu" : "Dosya yazılamadı", path, failure);
        return result == AtomicWrite::ok ? AtomicWrite::rename_failed : result;
    }
    (void)sync_dir(path.parent_path());
    return AtomicWrite::ok;
}

bool sync_dir(const Path& dir)
{
    const std::string d = dir.empty() ? std::string(".") : dir.string();
    int fd = open_retry(d.c_str(), O_RDONLY | O_DIRECTORY);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    // Some file systems refuse fsync on directories; the data is already in place there.
    if (!ok && errno != EINVAL && errno != EROFS)
        report("Dizin diske işlenemedi", d, errno_text(errno));
    else
        ok = true;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool write_in_place(const Path& path, std::string_view data)
{
    int fd = open_retry(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        report("Dosya yazılamadı", path, errno_text(errno));
        return false;
    }
    std::string failure;
    if (!write_and_sync(fd, data, true))
        failure = errno_text(errno);
    // The file must end exactly where the data does; anything else means another writer got in.
    struct stat st;
    if (failure.empty() && (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != data.size()))
        failure = "yazılan boyut tutmuyor";
    if (::close(fd) != 0 && failure.empty())
        failure = errno_text(errno);
    if (!failure.empty()) {
        report("Dosya yazılamadı", path, failure);
        return false;
    }
    return true;
}

namespace testing {
void fail_writes(int count, FailAt where)
{
    injected_where.store(where);
    injected_failures.store(count < 0 ? 0 : count);
}
} // namespace testing

} // namespace motor::fs
