// Our own INI files: ordered sections of typed key=value lines, read leniently and written atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace motor {

using IniValue = std::variant<std::string, std::int64_t, double, bool>;

// Text form, one item per line:
//   ; comment or # comment      (whole lines; also allowed after a quoted string or a section header)
//   [section]                   keys before the first header belong to section ""
//   key="text with \" \\ \n \r \t escapes"   key=42   key=-1.5   key=1e-9   key=inf   key=true
// Strings are always written quoted, so they come back exactly, whatever they hold. A bare value that is
// not a number or true/false is read as the trimmed text. Malformed lines are skipped and counted, and so
// are the keys under a malformed header (they would land in the wrong section otherwise) and names that
// set_value would refuse.
class IniFile
{
public:
    // Replaces the content with the file's. A missing file gives an empty content and false, quietly
    // (first run); an unreadable one also writes a line. Malformed lines do not fail the load: see
    // has_errors().
    bool load(const std::filesystem::path& path);
    // Replaces the content with the parsed text; false if some lines were malformed. `source` names the
    // text in the console line that reports them.
    bool parse(std::string_view text, std::string_view source = "metin");
    // Through write_atomic: on failure the old file stays whole.
    bool save(const std::filesystem::path& path) const;
    std::string to_text() const;
    void clear();

    bool has_errors() const { return error_count_ > 0; }
    int error_count() const { return error_count_; }

    // The stored value, or `fallback` if there is none.
    IniValue get_value(std::string_view section, std::string_view key, IniValue fallback = {}) const;
    // Typed reads give `fallback` when the key is missing or holds another type (an integer is a fine float).
    std::string get_string(std::string_view section, std::string_view key, std::string fallback = {}) const;
    std::int64_t get_int(std::string_view section, std::string_view key, std::int64_t fallback = 0) const;
    double get_float(std::string_view section, std::string_view key, double fallback = 0.0) const;
    bool get_bool(std::string_view section, std::string_view key, bool fallback = false) const;

    // Adds the section and key at the end if new; an existing key keeps its place. Names that could not
    // be read back the same are refused, returning false with a console line: an empty key, '=' in a key
    // or ']' in a section name, a control character (line breaks and tabs too), blanks at either end, a
    // leading byte-order mark, a key starting with '[', ';' or '#'. Every value is accepted: strings are
    // written quoted and escaped. So for everything accepted, save-then-load gives back the same content.
    bool set_value(std::string_view section, std::string_view key, IniValue value);
    bool erase_key(std::string_view section, std::string_view key);
    bool erase_section(std::string_view section);

    bool has_section(std::string_view section) const;
    bool has_key(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Entry
    {
        std::string key;
        IniValue value;
    };
    struct Section
    {
        std::string name;
        std::vector<Entry> entries;
    };

    const Section* find_section(std::string_view name) const;
    Section& section_for_write(std::string_view name);
    const Entry* find_entry(std::string_view section, std::string_view key) const;

    std::vector<Section> sections_;
    int error_count_ = 0;
};

} // namespace motor
