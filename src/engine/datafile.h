// The reader shared by every data file: lines split into words at spaces, comments skipped.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>


namespace zorvanka {

inline constexpr int kMaxWords = 20;
inline constexpr std::size_t kWordBytes = 30;

class DataFileReader {
public:
    // Opens a file; `display_name` ("game/items.dat") is what errors name.
    // Throws DataFileError (line 0) when the file cannot be read or is UTF-16 text.
    DataFileReader(const std::filesystem::path& path, std::string display_name);
    DataFileReader(const DataFileReader&) = delete;
    DataFileReader& operator=(const DataFileReader&) = delete;

    // Reads the next line into words(); false at the end of the file (words unchanged).
    bool next_line();

    // Number of words of the current line; 0 for an empty or comment line.
    int wordcount() const { return wordcount_; }
    // Word slot n (1..20), cut to 30 bytes; slots above wordcount() keep words of earlier lines.
    std::string_view word(int n) const {
        if (n < 1 || n > kMaxWords) return {};
        return words_[static_cast<std::size_t>(n)].substr(0, kWordBytes);
    }
    // Word n of the current line as written, before the cut to 30 bytes; empty past wordcount().
    std::string_view whole_word(int n) const {
        if (n < 1 || n > wordcount_) return {};
        return words_[static_cast<std::size_t>(n)];
    }
    // Word n of the current line only: empty when the line has fewer words. Loaders use this,
    // so that no value is ever taken from an earlier line.
    std::string_view arg(int n) const { return n <= wordcount_ ? word(n) : std::string_view{}; }
    // Words 2..wordcount joined by single spaces.
    std::string rest_of_line() const;
    // Word n of the current line converted as a 32-bit decimal integer with optional sign;
    // throws DataFileError naming the word (also one out of range), or saying that it is missing.
    std::int32_t number(int n) const;
    // The current line had more words than there are slots; the extra ones were dropped.
    bool words_dropped() const { return words_dropped_; }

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
    std::string_view raw_line_;  // into content_, which never changes after opening
    int wordcount_ = 0;
    bool words_dropped_ = false;
    // Views into content_ of whole words; word() keeps the first 30 bytes of each.
    std::array<std::string_view, kMaxWords + 1> words_{};
};

// Whether a line (without its line break) is a comment: '#' first, or '#' fourth.
bool is_comment_line(std::string_view line);

}  // namespace zorvanka
