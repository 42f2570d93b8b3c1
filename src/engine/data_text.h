// How data text is shown: UTF-8 when it is UTF-8, else Windows-1250, one rule for every view.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvanka {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool is_utf8(std::string_view bytes);

// Whether the bytes hold at least one character beyond ASCII.
bool has_non_ascii(std::string_view bytes);

// Fields keep their first N bytes, so UTF-8 text may end inside a character. The bytes without
// such an unfinished character at the end, when what comes before it is UTF-8 with at least one
// character beyond ASCII; else the bytes as they are (a Windows-1250 "Meč" ends in a byte that
// could start a UTF-8 character, and must keep it).
std::string_view without_cut_character(std::string_view bytes);

// Data bytes as UTF-8 for display: UTF-8 text as it is (a character cut at the end dropped),
// anything else read as Windows-1250. The stored bytes are never changed.
std::string display_text(std::string_view bytes);

}  // namespace zorvanka
