// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Text.h"

#include <cstdint>
#include <utility>

namespace rekap {

namespace {

// Turns the raw bytes of a line into valid UTF-8, then measures, escapes, cuts and trims such
// text. lineAsUtf8 comes first: it keeps a line that passes isValidUtf8 and otherwise rebuilds it
// byte by byte through appendUtf8. shownText and cutText then walk the text with decodeAt, which
// does no checking of its own and so relies on valid input. Validation and counting both rest on
// one test, that a continuation byte has the bits 10xxxxxx.
bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong two-byte forms, so the range begins at C2 and the
        // check after the loop needs no case for them.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        // The last byte needed sits at i + extra and must lie inside the text: a lone C3 gives 0 +
        // 1 >= 1 and fails.
        if (i + extra >= s.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if (!isContinuation(d))
                return false;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Writes one to three bytes, enough for values up to U+FFFF; 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 from 0x80 to 0x9F; the five holes of the set become U+FFFD.
// clang-format off
constexpr std::uint16_t kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};
// clang-format on

}  // namespace

std::string lineAsUtf8(std::string_view bytes)
{
    // The line is judged as a whole: one invalid byte makes all of it read as Windows-1252.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Outside 80 to 9F the byte is its own code point: 0xE9 stays U+00E9, while 0x93 takes
        // entry 19, U+201C.
        appendUtf8(out, c >= 0x80 && c <= 0x9F ? kWindows1252High[c - 0x80] : c);
    }
    return out;
}

int displayWidth(std::string_view utf8)
{
    // A code point has exactly one byte that is not a continuation, so counting those needs no
    // decoding.
    int n = 0;
    for (char c : utf8)
        n += isContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

namespace {

bool isHidden(std::uint32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F
        || (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFFFE || cp == 0xFFFF;
}

// The code point at `i` of valid UTF-8 and its length in bytes.
std::pair<std::uint32_t, std::size_t> decodeAt(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::uint32_t cp = length == 1 ? c : length == 2 ? (c & 0x1Fu) : length == 3 ? (c & 0x0Fu) : (c & 0x07u);
    // The bound keeps a truncated sequence from being read past the end. The full length is still
    // returned, so a caller's index may pass s.size().
    for (std::size_t k = 1; k < length && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    return {cp, length};
}

}  // namespace

std::string shownText(std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, length] = decodeAt(utf8, i);
        if (!isHidden(cp)) {
            out.append(utf8.substr(i, length));
        } else if (cp < 0x80) {
            out += "\\x";
            out += kHex[cp >> 4];
            out += kHex[cp & 0xF];
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(cp >> shift) & 0xF];
        }
        i += length;
    }
    return out;
}

Cut cutText(std::string_view utf8, int characters)
{
    // Steps by whole code points, so a cut never splits one. Text with exactly `characters` of
    // them reaches the end and comes back unchanged.
    std::size_t i = 0;
    for (int n = 0; i < utf8.size() && n < characters; ++n)
        i += decodeAt(utf8, i).second;
    if (i >= utf8.size())
        return {std::string(utf8), false};
    return {std::string(utf8.substr(0, i)) + "\xE2\x80\xA6", true};
}

std::string_view trimmed(std::string_view text)
{
    // The result is a view into the caller's bytes, which must outlive it; text of blanks alone
    // ends empty.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace rekap
