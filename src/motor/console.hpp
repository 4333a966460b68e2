// Console lines for diagnostics (stdout and stderr) at three levels, with an in-memory capture for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace motor {

enum class ConsoleLevel {
    Trace,   // step-by-step lines (a battle's turns, reports, start-up details): printed only when verbose
    Warning, // something fell back or was refused: printed in every run
    Error,   // something failed: printed in every run, on stderr
};

// A warning line on stdout (a newline is added, and it is flushed so a crash does not swallow it). Outside a
// verbose run a text already printed is not printed again: a missing picture asked for every turn shows once.
void console_line(std::string_view line);
// An error line on stderr, printed once per text outside a verbose run like a warning.
void console_error(std::string_view line);
// A trace line on stdout, printed only in a verbose run.
void console_trace(std::string_view line);

// Verbose: trace lines are printed too, and repeated lines every time. Off unless asked for.
void set_console_verbose(bool on);
bool console_verbose();

// While alive, records every console line (all levels, printed or not) in addition to printing it.
// Captures nest: every live capture sees every line. Meant for tests; safe across threads.
class ConsoleCapture
{
public:
    struct Entry
    {
        bool error = false;
        std::string text;
        ConsoleLevel level = ConsoleLevel::Warning;
        // Whether it went to the console (a trace line outside a verbose run, or a repeat, did not).
        bool printed = false;
    };

    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Every line in order, all levels.
    std::vector<Entry> entries() const;
    // Texts only: all lines, or only the console_error ones.
    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    // The texts that went to the console, in order.
    std::vector<std::string> printed() const;
    // True if some captured line contains `part`.
    bool contains(std::string_view part) const;
    void clear();

private:
    friend struct ConsoleAccess;
    std::vector<std::string> texts(bool (*keep)(const Entry&)) const;
    std::vector<Entry> entries_;
};

} // namespace motor
