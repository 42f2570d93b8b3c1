// The data-file reader: the whole file read at once, then split line by line into words.
#include "engine/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/errors.h"

namespace zorvanka {

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z: nothing after it is read

// Reads a whole file in one read of its size; false when it cannot be opened or read, or is a
// folder.
bool read_whole_file(const std::filesystem::path& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    if (ok) {
        // The size is a hint: a file that grows or shrinks meanwhile is read to its end all the same.
        out.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
        std::size_t got = 0;
        for (;;) {
            if (got == out.size()) out.resize(out.size() * 2);
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
    }
    ::close(fd);
    return ok;
}

// What Notepad saves as "Unicode": a UTF-16 byte-order mark, or text whose every other byte is
// NUL. Read as bytes it would give words full of NULs; a quarter of NULs already means that,
// since no text in a single-byte encoding holds any.
bool looks_like_utf16(std::string_view content) {
    if (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF")) return true;
    const std::string_view head = content.substr(0, 4096);
    if (std::memchr(head.data(), '\0', head.size()) == nullptr) return false;  // nearly always
    const auto nuls = static_cast<std::size_t>(std::count(head.begin(), head.end(), '\0'));
    return !head.empty() && nuls * 4 >= head.size();
}

}  // namespace

bool is_comment_line(std::string_view line) {
    // A line shorter than four bytes has no fourth character to look at.
    return !line.empty() && (line[0] == '#' || (line.size() >= 4 && line[3] == '#'));
}

DataFileReader::DataFileReader(const std::filesystem::path& path, std::string display_name)
    : display_name_(std::move(display_name)) {
    if (!read_whole_file(path, content_))
        throw DataFileError(display_name_, 0, "cannot open " + path.string());
    if (looks_like_utf16(content_))
        throw DataFileError(display_name_, 0, "UTF-16 text is not supported; save it as UTF-8 or Windows-1250");
    if (content_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
    const void* stop = std::memchr(content_.data(), kEndOfFile, content_.size());
    end_ =
        stop ? static_cast<std::size_t>(static_cast<const char*>(stop) - content_.data()) : content_.size();
}

bool DataFileReader::next_line() {
    if (pos_ >= end_) return false;
    const char* begin = content_.data() + pos_;
    const char* const stop = content_.data() + end_;
    // The line ends at the first LF or CR; memchr finds both fast on long lines.
    const auto length = static_cast<std::size_t>(stop - begin);
    const char* eol = static_cast<const char*>(std::memchr(begin, '\n', length));
    if (!eol) eol = stop;
    if (const void* cr = std::memchr(begin, '\r', static_cast<std::size_t>(eol - begin)))
        eol = static_cast<const char*>(cr);
    raw_line_ = std::string_view(begin, static_cast<std::size_t>(eol - begin));
    if (eol != stop && *eol == '\r' && eol + 1 != stop && eol[1] == '\n') ++eol;
    pos_ = static_cast<std::size_t>(eol - content_.data()) + (eol != stop ? 1 : 0);
    ++line_number_;

    wordcount_ = 0;
    words_dropped_ = false;
    if (is_comment_line(raw_line_)) return true;
    const char* p = raw_line_.data();
    const char* const end = p + raw_line_.size();
    while (p != end) {
        while (p != end && *p == ' ') ++p;
        if (p == end) break;
        const char* w = p;
        while (p != end && *p != ' ') ++p;
        if (wordcount_ == kMaxWords) {
            words_dropped_ = true;
            break;
        }
        words_[static_cast<std::size_t>(++wordcount_)] = std::string_view(w, static_cast<std::size_t>(p - w));
    }
    return true;
}

std::string DataFileReader::rest_of_line() const {
    std::string rest;
    for (int n = 2; n <= wordcount_; ++n) {
        if (n > 2) rest += ' ';
        rest += word(n);
    }
    return rest;
}

std::int32_t DataFileReader::number(int n) const {
    if (n > wordcount_) fail("a number is missing (word " + std::to_string(n) + ")");
    const std::string_view w = word(n);
    const char* first = w.data();
    const char* const last = w.data() + w.size();
    // from_chars takes a minus sign but not a plus sign; the usual conversion takes both.
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
    // 32 bits, as the usual conversion takes them: a longer number is the same error as a word,
    // and no later arithmetic on it can overflow.
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, 10);
    if (ec == std::errc::result_out_of_range && ptr == last)
        fail("'" + std::string(w) + "' is not a number (out of the 32-bit range)");
    if (ec != std::errc{} || ptr != last || first == last) fail("'" + std::string(w) + "' is not a number");
    return value;
}

void DataFileReader::fail(const std::string& message) const {
    throw DataFileError(display_name_, line_number_, message);
}

}  // namespace zorvanka
