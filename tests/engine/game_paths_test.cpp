// Names from the data found inside the game folder as written, else ignoring case part by part.
#include "engine/game_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database.h"
#include "support/fixture.h"

namespace zorvanka {
namespace {

using testing::TempFolder;

struct PathCase {
    const char* name;       // as the data writes it
    const char* on_disk;    // "": not found
    bool ignoring_case;
    std::vector<std::string> twins;
};

// A game folder as Windows authors leave it: any case, and a few names twice in different cases.
TEST(GamePaths, EachPartIsFoundAsWrittenElseIgnoringCase) {
    TempFolder folder;
    for (const char* file : {"graph/Hall.BMP", "Sound/Start.wav", "graph/key.bmp", "graph/KEY.bmp", "graph/Lamp.bmp",
                             "graph/LAMP.bmp", "graph/chars/Bob.bmp", "graph/\xC4\x8C" "aj.bmp", "game/npcs.dat"})
        folder.write(file, "x");
    const PathCase cases[] = {
        {"graph/Hall.BMP", "graph/Hall.BMP", false, {}},
        {"graph/hall.bmp", "graph/Hall.BMP", true, {}},
        {"GRAPH/HALL.bmp", "graph/Hall.BMP", true, {}},
        {"graph\\hall.bmp", "graph/Hall.BMP", true, {}},
        {"sound/start.wav", "Sound/Start.wav", true, {}},
        {"game/NPCs.dat", "game/npcs.dat", true, {}},
        {"graph/chars/bob.bmp", "graph/chars/Bob.bmp", true, {}},
        {"graph/./hall.bmp", "graph/Hall.BMP", true, {}},
        // The one written exactly wins over its twins; without it, the first in sorted order.
        {"graph/key.bmp", "graph/key.bmp", false, {"graph/KEY.bmp"}},
        {"graph/Key.bmp", "graph/KEY.bmp", true, {"graph/key.bmp"}},
        {"graph/lamp.bmp", "graph/LAMP.bmp", true, {"graph/Lamp.bmp"}},
        // Only ASCII letters fold: "Č" and "č" are different names.
        {"graph/\xC4\x8D" "aj.bmp", "", false, {}},
        {"graph/none.bmp", "", false, {}},
        {"graphs/hall.bmp", "", false, {}},
        {"graph/hall.bmp/x", "", false, {}},
    };
    for (const PathCase& c : cases) {
        const GamePath p = find_game_path(folder.path(), c.name, CaseTwins::list);
        const bool found = *c.on_disk != '\0';
        EXPECT_EQ(p.found, found) << c.name;
        if (found) {
            EXPECT_EQ(p.on_disk, c.on_disk) << c.name;
            EXPECT_EQ(p.path, folder.path() / c.on_disk) << c.name;
        }
        EXPECT_EQ(p.ignoring_case, c.ignoring_case) << c.name;
        EXPECT_EQ(p.case_twins, c.twins) << c.name;
    }
}

// Play reads the folders only where a part is not there as written, so it lists no twins then.
TEST(GamePaths, TheGamesOwnLookupFindsTheSameFileAndRefusesWaysOut) {
    TempFolder folder;
    folder.write("Graph/Hall.BMP", "x");
    folder.write("graph2/a.bmp", "x");
    Game game;
    game.folder = folder.path();
    EXPECT_EQ(game_path(game, "graph/hall.bmp"), folder.path() / "Graph/Hall.BMP");
    EXPECT_EQ(game_path(game, "graph2/a.bmp"), folder.path() / "graph2/a.bmp");
    EXPECT_EQ(game_path(game, "graph/none.bmp"), folder.path() / "graph/none.bmp");  // errors name it as written
    for (const char* outside : {"/etc/passwd", "../x.bmp", "graph/../../x.bmp", "graph\\..\\..\\x", "", "\\x"})
        EXPECT_TRUE(game_path(game, outside).empty()) << outside;
}

}  // namespace
}  // namespace zorvanka
