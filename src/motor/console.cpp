// Console output by level, the once-per-text rule for warnings and errors, and the test capture behind it.
#include "motor/console.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace motor {

namespace {
std::mutex console_mutex;
// Guarded by console_mutex, as is printed_texts. The pointers are not owned: a capture adds itself
// when built and removes itself when destroyed.
std::vector<ConsoleCapture*> live_captures;
std::atomic<bool> verbose{false};
// Texts already printed; past the bound new texts are printed every time rather than remembered.
std::unordered_set<std::string> printed_texts;
constexpr std::size_t PRINTED_TEXTS_MAX = 4096;
} // namespace

struct ConsoleAccess
{
    static void emit(ConsoleLevel level, std::string_view line)
    {
        // One lock spans the decision, the write and the recording, so captures hold lines in the
        // order they were printed.
        std::lock_guard lock(console_mutex);
        bool print = true;
        // Verbose output bypasses printed_texts, so a text first printed now can still print once
        // more after verbose is turned off.
        if (verbose) {
            print = true;
        } else if (level == ConsoleLevel::Trace) {
            print = false;
        } else if (printed_texts.size() < PRINTED_TEXTS_MAX) {
            // emplace tells whether the text was new. Warnings and errors share the set, so a text
            // already shown as a warning is not printed again as an error.
            print = printed_texts.emplace(line).second;
        } else {
            print = printed_texts.find(std::string(line)) == printed_texts.end();
        }
        if (print) {
            // One fwrite per line keeps lines from two threads from interleaving mid-line.
            std::string out;
            out.reserve(line.size() + 1);
            out.append(line);
            out.push_back('\n');
            std::FILE* stream = level == ConsoleLevel::Error ? stderr : stdout;
            std::fwrite(out.data(), 1, out.size(), stream);
            std::fflush(stream);
        }
        for (ConsoleCapture* c : live_captures)
            c->entries_.push_back({level == ConsoleLevel::Error, std::string(line), level, print});
    }
};

void console_line(std::string_view line)
{
    ConsoleAccess::emit(ConsoleLevel::Warning, line);
}

void console_error(std::string_view line)
{
    ConsoleAccess::emit(ConsoleLevel::Error, line);
}

void console_trace(std::string_view line)
{
    // Nothing is formatted or locked for a line nobody will see, unless a test is listening.
    if (!verbose) {
        // This lock ends with the block, before emit() locks the same non-recursive mutex; holding
        // it longer would deadlock.
        std::lock_guard lock(console_mutex);
        if (live_captures.empty())
            return;
    }
    ConsoleAccess::emit(ConsoleLevel::Trace, line);
}

void set_console_verbose(bool on)
{
    verbose = on;
}

bool console_verbose()
{
    return verbose;
}

ConsoleCapture::ConsoleCapture()
{
    std::lock_guard lock(console_mutex);
    live_captures.push_back(this);
}

ConsoleCapture::~ConsoleCapture()
{
    std::lock_guard lock(console_mutex);
    // find() must succeed, since erase() needs a valid iterator. It does because the constructor
    // registered this object and copying is deleted.
    live_captures.erase(std::find(live_captures.begin(), live_captures.end(), this));
}

std::vector<ConsoleCapture::Entry> ConsoleCapture::entries() const
{
    // The copy is made while the lock is held, so the caller can walk it while other threads go on
    // printing.
    std::lock_guard lock(console_mutex);
    return entries_;
}

// `keep` runs under the lock, so it must not write console lines or call back into a capture.
std::vector<std::string> ConsoleCapture::texts(bool (*keep)(const Entry&)) const
{
    std::lock_guard lock(console_mutex);
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (keep(e))
            out.push_back(e.text);
    return out;
}

std::vector<std::string> ConsoleCapture::lines() const
{
    return texts([](const Entry&) { return true; });
}

std::vector<std::string> ConsoleCapture::errors() const
{
    return texts([](const Entry& e) { return e.error; });
}

std::vector<std::string> ConsoleCapture::printed() const
{
    return texts([](const Entry& e) { return e.printed; });
}

bool ConsoleCapture::contains(std::string_view part) const
{
    // An empty `part` matches any line, but a capture with no entries still gives false.
    std::lock_guard lock(console_mutex);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.text.find(part) != std::string::npos; });
}

// Empties this capture only. printed_texts is untouched, so a text printed before the clear still
// counts as a repeat.
void ConsoleCapture::clear()
{
    std::lock_guard lock(console_mutex);
    entries_.clear();
}

} // namespace motor
