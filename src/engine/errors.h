// The error types the engine throws; callers at the edge show them and go on.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace zorvanka {

// A data file that cannot be read or holds a value that cannot be used.
// what() reads "FILE:LINE: message"; line 0 means the file as a whole (missing, unreadable).
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, std::size_t line, std::string message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
          file_(std::move(file)), line_(line), message_(std::move(message)) {}
    const std::string& file() const { return file_; }
    std::size_t line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    std::size_t line_;
    std::string message_;
};

// A save or load that cannot be done; what() is the reason, ready to show to the player.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zorvanka
