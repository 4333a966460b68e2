// The formatter's own pattern parser and number writing.
#include "motor/format.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace motor {

namespace {

// A larger width or precision makes the text no placeholder at all, so "%300d" is printed as it
// stands. The precision limit also keeps numbers within NumberBuffer.
constexpr int MAX_WIDTH = 256;
constexpr int MAX_PRECISION = 64;

struct Directive
{
    bool left = false;
    bool zero = false;
    int width = 0;
    // -1 means none was given, which 'f' turns into 6 digits; "%.f" gives 0.
    int precision = -1;
    char conversion = 0;
    std::size_t length = 0; // characters of the pattern taken, '%' included
};

// Reads a placeholder at pattern[0] == '%'; false if what follows is not one.
bool parse_directive(std::string_view p, Directive& dir)
{
    std::size_t i = 1;
    // Flags may come in any order and repeat. "%-05d" sets both, and append_padded then lets left
    // win.
    for (; i < p.size() && (p[i] == '-' || p[i] == '0'); ++i)
        (p[i] == '-' ? dir.left : dir.zero) = true;
    // No digits count as 0 and succeed. Checking the limit after each digit stops a long number
    // before it can overflow int.
    const auto read_number = [&](int limit, int& out) {
        int v = 0;
        for (; i < p.size() && p[i] >= '0' && p[i] <= '9'; ++i) {
            v = v * 10 + (p[i] - '0');
            if (v > limit)
                return false;
        }
        out = v;
        return true;
    };
    if (!read_number(MAX_WIDTH, dir.width))
        return false;
    if (i < p.size() && p[i] == '.') {
        ++i;
        if (!read_number(MAX_PRECISION, dir.precision))
            return false;
    }
    if (i >= p.size() || (p[i] != 'd' && p[i] != 's' && p[i] != 'f'))
        return false;
    dir.conversion = p[i];
    dir.length = i + 1;
    return true;
}

// Counts code points by skipping UTF-8 continuation bytes, so "ğ" counts as 1 although it takes
// two bytes.
std::size_t utf8_length(std::string_view s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Pads `body` to the width: zeros go after the sign, and only for numbers.
void append_padded(std::string& out, std::string_view body, const Directive& dir, bool number)
{
    const std::size_t len = utf8_length(body);
    // A body longer than the width gets no padding and is never cut. The comparison comes first
    // because the subtraction is unsigned and would wrap.
    const std::size_t pad = static_cast<std::size_t>(dir.width) > len ? dir.width - len : 0;
    if (dir.left) {
        out.append(body);
        out.append(pad, ' ');
    } else if (dir.zero && number) {
        // For "%05d" and -42 the body is 3 characters and the padding 2: the sign goes out first,
        // then "00", then "42", giving "-0042".
        if (!body.empty() && body.front() == '-') {
            out.push_back('-');
            body.remove_prefix(1);
        }
        out.append(pad, '0');
        out.append(body);
    } else {
        out.append(pad, ' ');
        out.append(body);
    }
}

// Room for any double in fixed notation (309 digits) with the largest precision.
using NumberBuffer = char[512];

// to_chars ignores the locale, so the decimal sign is always a dot. The view points into buf and
// must be used while buf lives.
std::string_view write_fixed(NumberBuffer& buf, double v, int precision)
{
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    return ec == std::errc() ? std::string_view(buf, static_cast<std::size_t>(p - buf)) : std::string_view();
}

// For a double this is the shortest text that reads back as the same value: 0.1 gives "0.1",
// 100000.0 gives "1e+05".
template <class T> std::string_view write_plain(NumberBuffer& buf, T v)
{
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string_view(buf, static_cast<std::size_t>(p - buf)) : std::string_view();
}

void append_arg(std::string& out, const Directive& dir, const FormatArg& arg)
{
    NumberBuffer buf;
    // Text is written whole whatever the conversion letter, ignoring the precision, and is padded
    // with blanks even under the zero flag.
    if (arg.kind() == FormatArg::Kind::text) {
        append_padded(out, arg.text(), dir, false);
        return;
    }
    std::string_view body;
    bool finite = true;
    switch (dir.conversion) {
    case 'f': {
        // Integers go through double here, so those beyond 2^53 may be rounded.
        const double v = arg.kind() == FormatArg::Kind::real ? arg.real()
                         : arg.kind() == FormatArg::Kind::integer
                             ? static_cast<double>(arg.integer())
                             : static_cast<double>(arg.unsigned_integer());
        finite = std::isfinite(v);
        body = write_fixed(buf, v, dir.precision < 0 ? 6 : dir.precision);
        break;
    }
    case 'd':
        if (arg.kind() == FormatArg::Kind::real) {
            finite = std::isfinite(arg.real());
            // Cuts toward zero: 2.9 gives "2". -0.4 becomes negative zero, whose "-0" is replaced
            // below.
            body = write_fixed(buf, std::trunc(arg.real()), 0);
            if (body == "-0")
                body = "0";
            break;
        }
        [[fallthrough]];
    default: // 's'
        // Integers print the same for 'd' and 's'. A real number with 's' ends in the last branch.
        if (arg.kind() == FormatArg::Kind::integer)
            body = write_plain(buf, arg.integer());
        else if (arg.kind() == FormatArg::Kind::unsigned_integer)
            body = write_plain(buf, arg.unsigned_integer());
        else {
            finite = std::isfinite(arg.real());
            body = write_plain(buf, arg.real());
        }
    }
    // "inf" and "nan" are padded with blanks, never zeros.
    append_padded(out, body, dir, finite);
}

} // namespace

// Must step through the pattern exactly as format() does, so that the count equals the arguments
// it would use: "%d%% %s %q" gives 2.
int placeholder_count(std::string_view pattern)
{
    int n = 0;
    for (std::size_t i = pattern.find('%'); i != std::string_view::npos; i = pattern.find('%', i)) {
        const std::string_view rest = pattern.substr(i);
        Directive dir;
        if (rest.size() >= 2 && rest[1] == '%') {
            i += 2;
        } else if (parse_directive(rest, dir)) {
            ++n;
            i += dir.length;
        } else {
            ++i;
        }
    }
    return n;
}

std::string format(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    // Arguments are taken strictly in order, and any left over at the end are ignored. Their text
    // goes straight to out, so a '%' inside an argument is not read as a placeholder.
    const FormatArg* next = args.begin();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t pct = pattern.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, pct - i));
        const std::string_view rest = pattern.substr(pct);
        if (rest.size() >= 2 && rest[1] == '%') {
            out.push_back('%');
            i = pct + 2;
            continue;
        }
        Directive dir;
        // Only the '%' is copied here; what follows is read again as ordinary text, so "%q" comes
        // out unchanged.
        if (!parse_directive(rest, dir)) {
            out.push_back('%');
            i = pct + 1;
            continue;
        }
        // With too few arguments the placeholder itself is printed: "%d/%d" with just 3 gives
        // "3/%d".
        if (next == args.end())
            out.append(rest.substr(0, dir.length));
        else
            append_arg(out, dir, *next++);
        i = pct + dir.length;
    }
    return out;
}

} // namespace motor
