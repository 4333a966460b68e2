// Console output and the test capture behind it.
#include "motor/console.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace motor {

namespace {
std::mutex console_mutex;
std::vector<ConsoleCapture*> live_captures;
} // namespace

struct ConsoleAccess
{
    static void emit(std::FILE* stream, bool error, std::string_view line)
    {
        std::lock_guard lock(console_mutex);
        // One fwrite per line keeps lines from two threads from interleaving mid-line.
        std::string out;
        out.reserve(line.size() + 1);
        out.append(line);
        out.push_back('\n');
        std::fwrite(out.data(), 1, out.size(), stream);
        std::fflush(stream);
        for (ConsoleCapture* c : live_captures)
            c->entries_.push_back({error, std::string(line)});
    }
};

void console_line(std::string_view line)
{
    ConsoleAccess::emit(stdout, false, line);
}

void console_error(std::string_view line)
{
    ConsoleAccess::emit(stderr, true, line);
}

ConsoleCapture::ConsoleCapture()
{
    std::lock_guard lock(console_mutex);
    live_captures.push_back(this);
}

ConsoleCapture::~ConsoleCapture()
{
    std::lock_guard lock(console_mutex);
    live_captures.erase(std::find(live_captures.begin(), live_captures.end(), this));
}

std::vector<ConsoleCapture::Entry> ConsoleCapture::entries() const
{
    std::lock_guard lock(console_mutex);
    return entries_;
}

std::vector<std::string> ConsoleCapture::lines() const
{
    std::lock_guard lock(console_mutex);
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        out.push_back(e.text);
    return out;
}

std::vector<std::string> ConsoleCapture::errors() const
{
    std::lock_guard lock(console_mutex);
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.error)
            out.push_back(e.text);
    return out;
}

bool ConsoleCapture::contains(std::string_view part) const
{
    std::lock_guard lock(console_mutex);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.text.find(part) != std::string::npos; });
}

void ConsoleCapture::clear()
{
    std::lock_guard lock(console_mutex);
    entries_.clear();
}

} // namespace motor
