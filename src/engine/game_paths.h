// Names from the data as files inside the game folder, found also when only their case differs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanka {

// Where a name from the data ("graph/hall.bmp") was found inside the game folder.
struct GamePath {
    // What to open: the entry found, else the name as written under the folder (so that an error
    // names it); empty when the name is refused.
    std::filesystem::path path;
    bool found = false;
    // The relative name as it is on disk ("graph/Hall.BMP"); the name as written when not found.
    std::string on_disk;
    // Some part of the name matched only when its case was ignored.
    bool ignoring_case = false;
    // Other entries on the way that differ from the chosen ones only in case, as relative names.
    std::vector<std::string> case_twins;
};

enum class CaseTwins { skip, list };

// Games made on Windows name their files in any case. Each part of `relative` is taken as
// written when it exists, else as the entry of its folder that equals it ignoring ASCII case
// (the first in sorted order when several do). Backslashes count as separators. Absolute names
// and ".." parts, which would leave the game folder, are refused. With CaseTwins::list the
// folders are also read where a part exists as written, to name its twins (for check).
GamePath find_game_path(const std::filesystem::path& folder, std::string_view relative,
                        CaseTwins twins = CaseTwins::skip);

}  // namespace zorvanka
