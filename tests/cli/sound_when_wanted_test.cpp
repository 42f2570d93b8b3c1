// The terminal opens the sound layer only when a sound would be heard: with sfx off nothing of it
// is loaded; once sfx is switched on, the first sound opens it with everything registered so far.
#include "cli/sound_when_wanted.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/terminal_session.h"
#include "play_game.h"
#include "support/recording.h"

namespace zorvanka::cli {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

class SoundWhenWantedTest : public ::testing::Test {
protected:
    // Starts a terminal session on the play tests' game, with the five-byte settings file given.
    void start(bool sfx) {
        std::filesystem::create_directories(documents.path() / "Zorvanka");
        const char bytes[5] = {0, 1, static_cast<char>(sfx ? 1 : 0), 0, 1};
        std::ofstream(documents.path() / "Zorvanka" / "oxuclient.cfg", std::ios::binary).write(bytes, 5);
        testing::write_game_files(folder, {});
        options.game_folder = folder.path();
        options.open_sound = [this](const Settings&, std::string* why) {
            ++opened;
            journal.push_back("opened");
            *why = "no sound: test device";
            return std::make_unique<testing::RecordingSound>(journal);
        };
        session = std::make_unique<TerminalSession>(options, out);
        session->start();
    }
    int effects_heard() const {
        int n = 0;
        for (const std::string& entry : journal) n += entry.rfind("effect ", 0) == 0 ? 1 : 0;
        return n;
    }

    TempFolder documents;
    ScopedEnv env{"ZORVANKA_DOCUMENTS", documents.path().string()};
    TempFolder folder;
    Options options;
    std::ostringstream out;
    testing::Journal journal;
    int opened = 0;
    std::unique_ptr<TerminalSession> session;
};

TEST_F(SoundWhenWantedTest, WithSoundOnTheDeviceOpensBeforeTheStartAsInTheWindows) {
    start(true);
    EXPECT_EQ(opened, 1);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "opened");
    // The reason for silence comes first, as the program's first line.
    EXPECT_EQ(out.str().rfind("(no sound: test device)\n", 0), 0u) << out.str();
    ASSERT_EQ(session->run("new").kind, LineOutcome::Kind::Done);
    EXPECT_EQ(opened, 1);
}

TEST_F(SoundWhenWantedTest, WithSoundOffNothingIsOpenedWhateverIsPlayed) {
    start(false);
    for (const char* line : {"new", "examine", "takeall", "map", "go n"}) session->run(line);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(out.str().find("no sound"), std::string::npos);
}

TEST_F(SoundWhenWantedTest, SwitchedOnLaterTheFirstSoundOpensItWithWhatWasRegistered) {
    start(false);
    ASSERT_EQ(session->run("set sfx on").kind, LineOutcome::Kind::Done);
    session->run("new");
    session->run("examine");
    EXPECT_EQ(opened, 1);
    // Everything start-up asked for reaches the device first, then the sound that wanted it.
    const testing::Journal replay(journal.begin(), journal.begin() + std::min<std::size_t>(journal.size(), 10));
    const testing::Journal expected{"opened",
                                    "add_effect bmenu.wav",
                                    "add_effect bmenu.wav",
                                    "add_effect bgame.wav",
                                    "add_effect take.wav",
                                    "add_effect walk.wav",
                                    "add_effect examine.wav",
                                    "add_effect use.wav",
                                    "load_effects",
                                    "load_music start.wav"};
    EXPECT_EQ(replay, expected);
    EXPECT_GE(effects_heard(), 1);
    EXPECT_NE(out.str().find("(no sound: test device)\n"), std::string::npos);
}

}  // namespace
}  // namespace zorvanka::cli
