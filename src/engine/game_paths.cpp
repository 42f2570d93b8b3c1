// Finding a data name inside the game folder: as written, else ignoring case part by part.
#include "engine/game_paths.h"

#include <algorithm>

namespace zorvanka {

namespace {

namespace fs = std::filesystem;

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return fold(x) == fold(y); });
}

// The entries of `folder` whose names equal `name` ignoring case, sorted.
std::vector<std::string> entries_like(const fs::path& folder, std::string_view name) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (equal_ignoring_case(entry, name)) found.push_back(std::move(entry));
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Every part a plain name: no empty part, no "." or "..", not absolute.
bool plain_relative(std::string_view text) {
    if (text.empty() || text.front() == '/') return false;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        const std::string_view part = text.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

}  // namespace

GamePath find_game_path(const fs::path& folder, std::string_view relative, CaseTwins twins) {
    // Authors may write Windows separators in data files.
    std::string text(relative);
    std::replace(text.begin(), text.end(), '\\', '/');
    // Nearly every name is there as written: then every part is, and one look finds it
    // (walking part by part costs about fifteen times as much, and every load opens ten files).
    if (twins == CaseTwins::skip && plain_relative(text)) {
        GamePath result;
        result.path = folder / text;
        std::error_code ec;
        if (std::filesystem::exists(result.path, ec)) {
            result.found = true;
            result.on_disk = std::move(text);
            return result;
        }
    }
    const fs::path rel{text};
    GamePath result;
    if (text.empty() || rel.has_root_name() || rel.has_root_directory()) return result;
    for (const auto& part : rel)
        if (part == "..") return result;

    result.path = folder / rel;
    result.on_disk = text;
    fs::path at = folder;
    std::string on_disk;
    bool ignoring_case = false;
    std::vector<std::string> case_twins;
    for (const auto& part : rel) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        std::error_code ec;
        const bool exact = fs::exists(at / name, ec);
        std::string chosen = name;
        if (!exact || twins == CaseTwins::list) {
            const std::vector<std::string> like = entries_like(at, name);
            if (!exact) {
                if (like.empty()) return result;  // missing: the name as written
                chosen = like.front();
                ignoring_case = true;
            }
            const std::string prefix = on_disk.empty() ? std::string() : on_disk + "/";
            for (const std::string& other : like)
                if (other != chosen) case_twins.push_back(prefix + other);
        }
        at /= chosen;
        on_disk += (on_disk.empty() ? "" : "/") + chosen;
    }
    result.path = at;
    result.found = true;
    result.on_disk = on_disk;
    result.ignoring_case = ignoring_case;
    result.case_twins = std::move(case_twins);
    return result;
}

}  // namespace zorvanka
