// The transcript in front of another view passes every call on, so that the windows behind it
// work as without it (a popup of a room left closes, a save gets its picture).
#include <sstream>

#include <gtest/gtest.h>

#include "play/transcript.h"
#include "support/recording.h"

using namespace zorvanka;
using namespace zorvanka::testing;

TEST(TranscriptFrontend, PassesTheWindowsOwnCallsToTheViewBehindIt) {
    Game game;
    Journal journal;
    RecordingFrontend inner(journal);
    inner.thumbnail = {1, 2, 3};
    std::ostringstream out;
    play::TranscriptFrontend transcript(inner, out);

    const struct {
        const char* journaled;
        void (*call)(Frontend&, Game&);
    } cases[] = {
        {"close_popup", [](Frontend& f, Game& g) { f.close_popup(g); }},
        {"show_map", [](Frontend& f, Game& g) { f.show_map(g); }},
        {"close_dialog", [](Frontend& f, Game& g) { f.close_dialog(g); }},
        {"free_icons", [](Frontend& f, Game&) { f.free_icons(); }},
        {"load_icons", [](Frontend& f, Game& g) { f.load_icons(g); }},
        {"close_game_screen", [](Frontend& f, Game& g) { f.close_game_screen(g); }},
    };
    for (const auto& c : cases) {
        journal.clear();
        c.call(transcript, game);
        EXPECT_EQ(journal, Journal{c.journaled}) << c.journaled;
    }
    EXPECT_EQ(transcript.screen_thumbnail(game), (std::vector<std::uint8_t>{1, 2, 3}));
    // None of these shows text: the transcript stays empty.
    EXPECT_EQ(out.str(), "");
}
