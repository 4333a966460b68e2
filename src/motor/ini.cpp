// IniFile parsing, writing and editing.
#include "motor/ini.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace motor {

namespace {

// Only spaces and tabs count as blanks, so parse() has to strip a carriage return itself. The
// result is a view into the caller's text and must not outlive it; an all-blank input gives an
// empty view.
std::string_view trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Serves whole lines and also the tail after a closing quote or ']', which is why `[video] ; note`
// is a good header. Bare values never pass through here: `x=5 ; note` stores the text "5 ; note".
bool is_comment_or_empty(std::string_view rest)
{
    rest = trim(rest);
    return rest.empty() || rest.front() == ';' || rest.front() == '#';
}

// Reads a quoted string starting at s[0] == '"'; nullopt if unterminated, badly escaped, or followed by
// anything but blanks or a comment.
std::optional<std::string> parse_quoted(std::string_view s)
{
    std::string out;
    // Starts past the opening quote, which the caller has already seen.
    std::size_t i = 1;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"')
            break;
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        // A backslash as the very last character has nothing to escape, so the string counts as
        // unterminated.
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case '\\':
            out.push_back('\\');
            break;
        case '"':
            out.push_back('"');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        default:
            return std::nullopt;
        }
    }
    // The loop ends either on the closing quote or at the end of the text; reaching the end means
    // no quote closed it. `"a" ; x` passes, `"a"b` does not.
    if (i >= s.size() || !is_comment_or_empty(s.substr(i + 1)))
        return std::nullopt;
    return out;
}

// A bare value: bool, integer, float, or else the text itself. nullopt for an integer that overflows,
// which is better reported than silently turned into a float or a string.
std::optional<IniValue> parse_bare(std::string_view s)
{
    // The match is exact and case-sensitive: "True" falls through and ends up as text.
    if (s == "true")
        return IniValue(true);
    if (s == "false")
        return IniValue(false);
    // from_chars takes no '+'; "+-1" and "++1" are not numbers.
    const bool plus = !s.empty() && s.front() == '+';
    const std::string_view num = plus ? s.substr(1) : s;
    // An empty value (`key=`) and a lone "+" become strings here, which also makes num.front()
    // below valid.
    if (num.empty() || (plus && (num.front() == '+' || num.front() == '-')))
        return IniValue(std::string(s));
    const char* first = num.data();
    const char* last = num.data() + num.size();
    const std::string_view digits = num.front() == '-' ? num.substr(1) : num;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    // Digits with at most one sign settle the type as integer before the float parse gets a
    // chance. 9223372036854775808 is one past the int64 range and gives nullopt; a lone "-" has no
    // digits and ends as text.
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), is_digit)) {
        std::int64_t v = 0;
        auto [p, ec] = std::from_chars(first, last, v);
        if (ec != std::errc() || p != last)
            return std::nullopt;
        return IniValue(v);
    }
    double d = 0;
    // The whole text must be consumed, so "1.5x" stays a string. A float out of range, such as
    // "1e999", also stays a string rather than being an error.
    if (auto [p, ec] = std::from_chars(first, last, d); ec == std::errc() && p == last)
        return IniValue(d);
    return IniValue(std::string(s));
}

// The inverse of parse_quoted(): an escape added here needs its case there. Line breaks have to be
// escaped because parse() cuts the text at '\n' before it looks at quotes.
void append_quoted(std::string& out, const std::string& s)
{
    out.push_back('"');
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// Strings are written with quotes whatever they hold, so the text "12" or "true" reads back as a
// string and not as a number or a bool.
void append_value(std::string& out, const IniValue& v)
{
    if (const auto* s = std::get_if<std::string>(&v)) {
        append_quoted(out, *s);
    } else if (const auto* i = std::get_if<std::int64_t>(&v)) {
        out += std::to_string(*i);
    } else if (const auto* d = std::get_if<double>(&v)) {
        // Shortest text that reads back to the same double; a float must never read back as an integer.
        char buf[64];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        std::string t(buf, ec == std::errc() ? p : buf);
        // 3.0 prints as "3" and becomes "3.0". The 'e' covers exponents such as "1e+20", the 'n'
        // covers "inf" and "nan"; a suffix would spoil those.
        if (t.find_first_of(".en") == std::string::npos)
            t += ".0";
        out += t;
    } else {
        out += std::get<bool>(v) ? "true" : "false";
    }
}

constexpr std::string_view BOM = "\xEF\xBB\xBF";

// What the reader would not give back the same in a name: a control character (line breaks and tabs among
// them), blanks at either end (trimmed), and a leading byte-order mark (dropped at the start of a file).
bool readable_name(std::string_view s)
{
    for (char c : s) {
        // Where char is signed, UTF-8 bytes above 0x7F are negative and would be refused as
        // control characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return false;
    }
    return trim(s).size() == s.size() && s.substr(0, BOM.size()) != BOM;
}

// An empty name passes, as it stands for the global section. A ']' would end the header early when
// read back.
bool valid_section_name(std::string_view s)
{
    return readable_name(s) && s.find(']') == std::string_view::npos;
}

// The first '=' ends a key on reading, and a leading '[', ';' or '#' would turn the line into a
// header or a comment.
bool valid_key(std::string_view k)
{
    return !k.empty() && readable_name(k) && k.find('=') == std::string_view::npos && k.front() != '[' &&
           k.front() != ';' && k.front() != '#';
}

} // namespace

// True means the file was read, even if some of its lines were bad; the result of parse() is not
// passed on. A failed read leaves the object empty, since the old content is cleared first.
bool IniFile::load(const std::filesystem::path& path)
{
    clear();
    std::optional<std::string> text = fs::read_file(path);
    if (!text)
        return false;
    parse(*text, path.string());
    return true;
}

// Replaces the current content. Bad lines are counted and skipped while the good ones are kept, so
// false can still come with usable values.
bool IniFile::parse(std::string_view text, std::string_view source)
{
    clear();
    if (text.substr(0, BOM.size()) == BOM)
        text.remove_prefix(BOM.size());
    std::optional<std::string> current; // none until a header: keys go to the global section ""
    bool current_valid = true;
    int first_bad_line = 0;
    int line_no = 0;
    // The post-increment lets only the first bad line record its number.
    auto bad = [&] {
        if (error_count_++ == 0)
            first_bad_line = line_no;
    };
    while (!text.empty()) {
        ++line_no;
        std::size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // Without a final line break the rest of the text is the last line, and removing all of it
        // ends the loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        // Must come before trim(), which would leave the '\r' of a CRLF file at the end of the
        // value.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        std::string_view line = trim(raw);
        if (is_comment_or_empty(line))
            continue;

        if (line.front() == '[') {
            std::size_t close = line.find(']');
            const std::string_view name =
                close == std::string_view::npos ? std::string_view() : trim(line.substr(1, close - 1));
            if (close == std::string_view::npos || !is_comment_or_empty(line.substr(close + 1)) ||
                !valid_section_name(name)) {
                bad();
                // Keys below a broken header are counted as bad until the next good header;
                // otherwise they would land in the section before it.
                current_valid = false;
                continue;
            }
            // Registered now so that an empty section survives a round trip; "[]" is the global section,
            // which has no header of its own and exists only while it holds keys.
            current = name.empty() ? std::string() : section_for_write(name).name;
            current_valid = true;
            continue;
        }

        // Only the first '=' splits the line: `url=a=b` has the key "url" and the value "a=b".
        std::size_t eq = line.find('=');
        if (!current_valid || eq == std::string_view::npos || trim(line.substr(0, eq)).empty()) {
            bad();
            continue;
        }
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value_text = trim(line.substr(eq + 1));
        // A key the writer would refuse is not taken either, so everything loaded can be saved again.
        if (!valid_key(key)) {
            bad();
            continue;
        }
        std::optional<IniValue> value;
        // A value that opens with a quote is a quoted string or an error; it never falls back to
        // bare text.
        if (!value_text.empty() && value_text.front() == '"') {
            if (std::optional<std::string> s = parse_quoted(value_text))
                value = IniValue(std::move(*s));
        } else {
            value = parse_bare(value_text);
        }
        if (!value) {
            bad();
            continue;
        }
        // Both names have passed the checks of set_value() by now. A repeated key keeps its first
        // position and takes the last value.
        set_value(current.value_or(""), key, std::move(*value));
    }
    if (error_count_ > 0)
        console_error("Ayar dosyasında " + std::to_string(error_count_) + " bozuk satır atlandı: \"" +
                      std::string(source) + "\" (ilki satır " + std::to_string(first_bad_line) + ")");
    return error_count_ == 0;
}

bool IniFile::save(const std::filesystem::path& path) const
{
    return fs::write_atomic(path, to_text());
}

// Sections after the first output are set apart by a blank line: a global a=1 and w=1.5 in "video"
// give "a=1", an empty line, "[video]", "w=1.5". Comments of a loaded file are not stored, so
// saving drops them.
std::string IniFile::to_text() const
{
    std::string out;
    for (const Section& s : sections_) {
        if (!s.name.empty()) {
            if (!out.empty())
                out.push_back('\n');
            out += "[" + s.name + "]\n";
        }
        for (const Entry& e : s.entries) {
            out += e.key;
            out.push_back('=');
            append_value(out, e.value);
            out.push_back('\n');
        }
    }
    return out;
}

void IniFile::clear()
{
    sections_.clear();
    error_count_ = 0;
}

// Returns the value whatever its type; the typed getters below give the fallback on a type
// mismatch as well as on a missing key.
IniValue IniFile::get_value(std::string_view section, std::string_view key, IniValue fallback) const
{
    const Entry* e = find_entry(section, key);
    return e ? e->value : fallback;
}

std::string IniFile::get_string(std::string_view section, std::string_view key, std::string fallback) const
{
    const Entry* e = find_entry(section, key);
    const auto* v = e ? std::get_if<std::string>(&e->value) : nullptr;
    return v ? *v : fallback;
}

// A float is not converted: a stored 3.0 gives the fallback.
std::int64_t IniFile::get_int(std::string_view section, std::string_view key, std::int64_t fallback) const
{
    const Entry* e = find_entry(section, key);
    const auto* v = e ? std::get_if<std::int64_t>(&e->value) : nullptr;
    return v ? *v : fallback;
}

// Integers are accepted too, so `speed=5` reads as 5.0. Beyond 2^53 the conversion may round.
double IniFile::get_float(std::string_view section, std::string_view key, double fallback) const
{
    const Entry* e = find_entry(section, key);
    if (!e)
        return fallback;
    if (const auto* d = std::get_if<double>(&e->value))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&e->value))
        return static_cast<double>(*i);
    return fallback;
}

bool IniFile::get_bool(std::string_view section, std::string_view key, bool fallback) const
{
    const Entry* e = find_entry(section, key);
    const auto* v = e ? std::get_if<bool>(&e->value) : nullptr;
    return v ? *v : fallback;
}

bool IniFile::set_value(std::string_view section, std::string_view key, IniValue value)
{
    // Checked before section_for_write(), so a refused key does not leave a new empty section
    // behind.
    if (!valid_section_name(section) || !valid_key(key)) {
        console_error("Ayar adı yazılamaz: [" + std::string(section) + "] \"" + std::string(key) + "\"");
        return false;
    }
    Section& s = section_for_write(section);
    for (Entry& e : s.entries) {
        if (e.key == key) {
            e.value = std::move(value);
            return true;
        }
    }
    s.entries.push_back({std::string(key), std::move(value)});
    return true;
}

bool IniFile::erase_key(std::string_view section, std::string_view key)
{
    for (Section& s : sections_) {
        if (s.name != section)
            continue;
        auto it =
            std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.key == key; });
        if (it == s.entries.end())
            return false;
        s.entries.erase(it);
        // The global section cannot be written without keys, so it does not stay behind empty.
        if (s.name.empty() && s.entries.empty())
            erase_section("");
        // Erasing the section above invalidates `s` and the loop's iterators, so the loop must not
        // go on from here.
        return true;
    }
    return false;
}

bool IniFile::erase_section(std::string_view section)
{
    auto it =
        std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
    if (it == sections_.end())
        return false;
    sections_.erase(it);
    return true;
}

bool IniFile::has_section(std::string_view section) const
{
    return find_section(section) != nullptr;
}

bool IniFile::has_key(std::string_view section, std::string_view key) const
{
    return find_entry(section, key) != nullptr;
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> out;
    for (const Section& s : sections_)
        out.push_back(s.name);
    return out;
}

// An unknown section and an empty one both give an empty list; has_section() tells them apart.
std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> out;
    if (const Section* s = find_section(section))
        for (const Entry& e : s->entries)
            out.push_back(e.key);
    return out;
}

const IniFile::Section* IniFile::find_section(std::string_view name) const
{
    for (const Section& s : sections_)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Sections are added only here, after a search, which keeps names unique. The reference lasts
// until a section is added or removed, so parse() keeps a copy of the name instead.
IniFile::Section& IniFile::section_for_write(std::string_view name)
{
    for (Section& s : sections_)
        if (s.name == name)
            return s;
    // The global section has no header, so it must come first to be read back as global.
    if (name.empty())
        return *sections_.insert(sections_.begin(), Section{std::string(), {}});
    sections_.push_back({std::string(name), {}});
    return sections_.back();
}

// The pointer goes into the entry vector and is invalidated by edits to it; the getters copy the
// value out before returning.
const IniFile::Entry* IniFile::find_entry(std::string_view section, std::string_view key) const
{
    if (const Section* s = find_section(section))
        for (const Entry& e : s->entries)
            if (e.key == key)
                return &e;
    return nullptr;
}

} // namespace motor
