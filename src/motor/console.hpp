// Console lines for diagnostics (stdout and stderr), with an in-memory capture for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace motor {

// Writes one line (a newline is added) to stdout and flushes, so a crash does not swallow it.
void console_line(std::string_view line);
// Same on stderr, for failures the player or developer should see.
void console_error(std::string_view line);

// While alive, records every console line (both streams) in addition to printing it.
// Captures nest: every live capture sees every line. Meant for tests; safe across threads.
class ConsoleCapture
{
public:
    struct Entry
    {
        bool error = false;
        std::string text;
    };

    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Every line in order, both streams.
    std::vector<Entry> entries() const;
    // Texts only: all lines, or only the console_error ones.
    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    // True if some captured line contains `part`.
    bool contains(std::string_view part) const;
    void clear();

private:
    friend struct ConsoleAccess;
    std::vector<Entry> entries_;
};

} // namespace motor
