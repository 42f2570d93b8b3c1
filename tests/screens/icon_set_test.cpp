// The interface icon set: transparency on the bottom-left colour, the character sheet's cuts,
// the direction names' order, a missing picture, and releasing.
#include "engine/errors.h"
#include "engine/loading.h"
#include "screens/icon_set.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// A fixture folder with the data loaded, without windows.
struct LoadedGame {
    // Each change replaces the default file of that name or adds a new one. Later entries
    // overwrite earlier ones, so the last value listed for a name wins, and an empty string gives
    // an empty data file.
    explicit LoadedGame(std::initializer_list<std::pair<std::string, std::string>> changes = {}) {
        auto files = screen_game_files();
        for (const auto& [name, content] : changes) files[name] = content;
        for (const auto& [name, content] : files) folder.write(name, content);
        write_screen_game_pictures(folder);
        game.folder = folder.path();
        // Loading happens in the constructor, so every test's IconSet::load works on data that is
        // already parsed, not just on files.
        load_all_data(game);
    }
    // Members are destroyed in reverse order of declaration, so the temporary folder outlives the
    // game whose folder path points into it.
    TempFolder folder;
    Game game;
};

// A pixel counts as transparent only when its alpha is exactly 0. A partly transparent pixel does
// not count.
bool transparent(const QImage& picture, int x, int y) { return qAlpha(picture.pixel(x, y)) == 0; }

}  // namespace

class IconSetTest : public QObject {
    Q_OBJECT
private slots:
    void every_pixel_of_the_bottom_left_colour_is_left_out() {
        struct Case {
            const char* what;
            QColor bottom_left;
            QColor top_left;
            bool top_left_transparent;
        };
        const Case cases[] = {
            {"same colour in both corners", QColor(255, 0, 255), QColor(255, 0, 255), true},
            {"only the bottom-left colour counts", QColor(0, 255, 0), QColor(255, 0, 255), false},
        };
        for (const Case& c : cases) {
            // Format_RGB32 has no alpha channel, so any transparency in the result must come from
            // with_transparent_corner.
            QImage picture(20, 10, QImage::Format_RGB32);
            picture.fill(c.top_left);
            // (0, 9) is the bottom-left pixel of the 20x10 image, which supplies the key colour.
            // (19, 0), in the opposite corner, shows that pixels are matched by colour, not by
            // where they are.
            picture.setPixelColor(0, 9, c.bottom_left);
            picture.setPixelColor(19, 0, c.bottom_left);
            // A third colour in the middle checks that other pixels keep both their opacity and
            // their exact RGB.
            picture.setPixelColor(10, 5, QColor(1, 2, 3));
            const QImage result = screens::with_transparent_corner(picture);
            QVERIFY2(transparent(result, 0, 9), c.what);
            QVERIFY2(transparent(result, 19, 0), c.what);
            // In the first case the fill equals the key, so the whole background drops out. In the
            // second case only the two green pixels do, and the magenta fill stays opaque.
            QCOMPARE(transparent(result, 0, 0), c.top_left_transparent);
            QVERIFY(!transparent(result, 10, 5));
            QCOMPARE(result.pixelColor(10, 5), QColor(1, 2, 3));
        }
    }

    void button_pictures_key_on_pixel_one_one() {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 0));
        picture.setPixelColor(1, 1, QColor(9, 9, 9));
        picture.setPixelColor(6, 6, QColor(9, 9, 9));
        // The key comes from (1, 1), not from a corner. (6, 6) shares that colour and drops out,
        // while the black corner (0, 7) stays opaque.
        const QImage result = screens::with_transparent_key(picture, QPoint(1, 1));
        QVERIFY(transparent(result, 6, 6));
        QVERIFY(!transparent(result, 0, 7));
    }

    void loads_directions_items_and_cuts_the_character_sheet() {
        LoadedGame g;
        screens::IconSet icons;
        icons.load(g.game);
        QVERIFY(icons.loaded());
        // Directions are numbered 1 to 6. On each 64x64 icon, (0, 63) is the bottom-left pixel, so
        // it must be keyed out.
        for (int d = 1; d <= 6; ++d) {
            const QImage& icon = icons.diricon(d);
            QCOMPARE(icon.size(), QSize(64, 64));
            QVERIFY(transparent(icon, 0, 63));
            QVERIFY(near(icon.pixelColor(32, 32), colours::direction(d)));
        }
        QVERIFY(near(icons.itempic(find_item(g.game, "lamp")).pixelColor(32, 32), colours::lamp));
        // Index 0 and index 4 hold no picture, and both yield a null image instead of failing.
        QVERIFY(icons.itempic(0).isNull());
        QVERIFY(icons.itempic(4).isNull());

        // The guard's sheet is cut into a 128x128 portrait and a 64x64 icon. Each is checked by
        // colour at its centre and for transparency near one corner.
        const int guard = find_npc(g.game, "guard");
        const QImage& portrait = icons.npcportrait(guard);
        const QImage& icon = icons.npcicon(guard);
        QCOMPARE(portrait.size(), QSize(128, 128));
        QCOMPARE(icon.size(), QSize(64, 64));
        QVERIFY(near(portrait.pixelColor(64, 64), colours::guard_portrait));
        QVERIFY(transparent(portrait, 2, 2));
        QVERIFY(near(icon.pixelColor(32, 32), colours::guard_icon));
        QVERIFY(transparent(icon, 2, 62));
    }

    // West is message 65 and east 64, the other way round from the catalogue's order.
    void direction_names_come_from_their_messages() {
        LoadedGame g;
        screens::IconSet icons;
        icons.load(g.game);
        // Index 0 is unused because directions start at 1.
        const QString expected[] = {"", "M62", "M63", "M65", "M64", "M66", "M67"};
        for (int d = 1; d <= 6; ++d) QCOMPARE(icons.dirname(d), expected[d]);
    }

    void a_game_without_items_or_characters_still_has_directions() {
        // Empty items and NPC files leave nothing to draw for items or characters, yet the
        // directions and their names still load.
        LoadedGame g({{"game/items.dat", ""}, {"game/NPCs.dat", ""}});
        screens::IconSet icons;
        icons.load(g.game);
        QVERIFY(!icons.diricon(6).isNull());
        QVERIFY(icons.itempic(1).isNull());
        QCOMPARE(icons.dirname(1), QStringLiteral("M62"));
    }

    void a_missing_picture_stops_there_naming_the_file() {
        // The lamp's picture exists but the ghost's does not, so loading fails on the second item.
        LoadedGame g({{"game/items.dat", "item lamp\ngraph lamp\nitem ghost\ngraph ghost\n"}});
        screens::IconSet icons;
        try {
            icons.load(g.game);
            QFAIL("no error");
        } catch (const DataFileError& e) {
            // The error names the path relative to the game folder: "graph/", then the graph name,
            // then ".bmp".
            QCOMPARE(QString::fromStdString(e.file()), QStringLiteral("graph/ghost.bmp"));
        }
        // What was loaded before the failure is kept: every direction and item 1, the lamp.
        QVERIFY(!icons.diricon(1).isNull());
        QVERIFY(!icons.itempic(1).isNull());
    }

    void a_picture_name_leaving_the_game_folder_is_refused() {
        // The graph name climbs out of the folder through "..". Load refuses it with a
        // DataFileError instead of reading it.
        LoadedGame g({{"game/items.dat", "item lamp\ngraph ../../etc/lamp\n"}});
        screens::IconSet icons;
        QVERIFY_THROWS_EXCEPTION(DataFileError, icons.load(g.game));
    }

    void freeing_drops_directions_and_items_and_keeps_characters() {
        LoadedGame g;
        screens::IconSet icons;
        icons.load(g.game);
        // free drops the direction and item pictures, but character icons and direction names
        // survive it.
        icons.free();
        QVERIFY(icons.diricon(1).isNull());
        QVERIFY(icons.itempic(1).isNull());
        QVERIFY(!icons.npcicon(1).isNull());
        QCOMPARE(icons.dirname(3), QStringLiteral("M65"));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(IconSetTest)
#include "icon_set_test.moc"
