// The reader shared by every data file: lines split into words at spaces, comments skipped.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "text.h"

namespace zorvanka {

inline constexpr int kMaxWords = 20;

class DataFileReader {
public:
    // Opens a file; `display_name` ("game/items.dat") is what errors name.
    // Throws DataFileError (line 0) when the file cannot be read.
    DataFileReader(const std::filesystem::path& path, std::string display_name);

    // Reads the next line into words(); false at the end of the file (words unchanged).
    bool next_line();

    // Number of words of the current line; 0 for an empty or comment line.
    int wordcount() const { return wordcount_; }
    // Word slot n (1..20); slots above wordcount() keep words of earlier lines.
    std::string_view word(int n) const;
    // Words 2..wordcount joined by single spaces.
    std::string rest_of_line() const;
    // Word n converted as a decimal integer with optional sign; throws DataFileError naming it.
    long number(int n) const;

    std::size_t line_number() const { return line_number_; }
    const std::string& display_name() const { return display_name_; }
    // The current line as read (without its line break), for diagnostics.
    std::string_view raw_line() const { return raw_line_; }

    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string content_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;  // Ctrl-Z ends the file
    std::size_t line_number_ = 0;
    std::string display_name_;
    std::string raw_line_;
    int wordcount_ = 0;
    std::array<Text<30>, kMaxWords + 1> words_{};
};

// Splits one line exactly as the reader does; exposed for tests and the message reader.
bool is_comment_line(std::string_view line);

}  // namespace zorvanka
