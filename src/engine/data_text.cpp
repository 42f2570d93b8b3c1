// Display decoding of data text: older games are written in Windows-1250, newer ones in UTF-8.
#include "engine/data_text.h"

#include <array>
#include <cstdint>

namespace zorvanka {

namespace {

// Windows-1250 bytes 0x80..0xFF as Unicode code points (0 where the code page has none).
constexpr std::array<std::uint16_t, 128> kCp1250{
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// One UTF-8 lead byte: how many continuation bytes follow, and the range the first of them
// must lie in (which rules out overlong forms, surrogates and values above U+10FFFF).
struct Lead {
    std::size_t extra;
    unsigned char low;
    unsigned char high;
};

// extra == SIZE_MAX: not a lead byte.
constexpr std::size_t kNoLead = static_cast<std::size_t>(-1);

Lead lead_of(unsigned char c) {
    if (c < 0x80) return {0, 0, 0};
    if (c >= 0xC2 && c <= 0xDF) return {1, 0x80, 0xBF};
    if (c == 0xE0) return {2, 0xA0, 0xBF};
    if (c == 0xED) return {2, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {2, 0x80, 0xBF};
    if (c == 0xF0) return {3, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {3, 0x80, 0xBF};
    if (c == 0xF4) return {3, 0x80, 0x8F};
    return {kNoLead, 0, 0};
}

enum class Scan { valid, cut_at_end, invalid };

// Walks the bytes as UTF-8. `cut_at` is where an unfinished character at the very end begins.
Scan scan_utf8(std::string_view s, std::size_t& cut_at) {
    std::size_t i = 0;
    while (i < s.size()) {
        const Lead lead = lead_of(static_cast<unsigned char>(s[i]));
        if (lead.extra == kNoLead) return Scan::invalid;
        for (std::size_t k = 1; k <= lead.extra; ++k) {
            if (i + k == s.size()) {
                cut_at = i;
                return Scan::cut_at_end;
            }
            const auto c = static_cast<unsigned char>(s[i + k]);
            const bool fits = k == 1 ? c >= lead.low && c <= lead.high : (c & 0xC0) == 0x80;
            if (!fits) return Scan::invalid;
        }
        i += lead.extra + 1;
    }
    return Scan::valid;
}

void append_utf8(std::string& out, std::uint32_t cp) {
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

}  // namespace

bool is_utf8(std::string_view bytes) {
    std::size_t cut_at = 0;
    return scan_utf8(bytes, cut_at) == Scan::valid;
}

bool has_non_ascii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

std::string_view without_cut_character(std::string_view bytes) {
    std::size_t cut_at = 0;
    if (scan_utf8(bytes, cut_at) != Scan::cut_at_end) return bytes;
    const std::string_view before = bytes.substr(0, cut_at);
    return has_non_ascii(before) ? before : bytes;
}

std::string display_text(std::string_view bytes) {
    const std::string_view text = without_cut_character(bytes);
    if (is_utf8(text)) return std::string(text);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else
            append_utf8(out, kCp1250[c - 0x80] != 0 ? kCp1250[c - 0x80] : 0xFFFD);
    }
    return out;
}

}  // namespace zorvanka
