// Narration heard through SDL's disk driver, which writes the mix to a file as raw signed 16-bit
// stereo at 44.1 kHz: speech that played leaves non-zero samples there, silence none.
#include "speech/espeak_narrator.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/open_sound.h"
#include "play/narration.h"
#include "play_game.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zorvanka::Narrator;
using zorvanka::Settings;
using zorvanka::speech::EspeakNarrator;
using zorvanka::speech::reading_pieces;

namespace {

constexpr const char* kLongText =
    "The lighthouse stands on the last rock of the bay. Its lamp has been dark for seven winters. "
    "The keeper left one night and never came back. Gulls nest in the lantern room now. "
    "Somewhere below, a door knocks in the wind, again and again.";
constexpr const char* kShortText = "Stop.";

class NarratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("zorvanka_speech_" + std::string(test->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override {
        // Nothing may keep SDL's audio open past the objects that opened it.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        fs::remove_all(folder_);
    }

    // Each device that opens after this writes its mix to a fresh file.
    void new_output() {
        output_ = folder_ / ("mix" + std::to_string(++outputs_) + ".raw");
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }

    std::unique_ptr<EspeakNarrator> open_narrator(const std::string& voice = {}) {
        std::string why;
        auto narrator = EspeakNarrator::open(voice, &why);
        EXPECT_TRUE(narrator) << why;
        return narrator;
    }

    // Waits until nothing is being read; false when that takes longer than the test allows.
    static bool wait_until_quiet(const Narrator& narrator) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (narrator.speaking()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // Frames of the mix, read once the device has closed, that are not silent.
    std::size_t loud_frames() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t loud = 0;
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
            if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 0 || bytes[i + 3] != 0) ++loud;
        }
        return loud;
    }

    // How many frames of speech a text alone makes.
    std::size_t heard_alone(const char* text) {
        new_output();
        {
            auto narrator = open_narrator();
            if (!narrator) return 0;
            narrator->say(text, Narrator::Turn::interrupt);
            EXPECT_TRUE(wait_until_quiet(*narrator));
        }
        return loud_frames();
    }

    fs::path folder_;
    fs::path output_;
    int outputs_ = 0;
};

TEST_F(NarratorTest, ATextIsHeardAndTheDeviceIsLeftAsFound) {
    const std::size_t frames = heard_alone("Hello. This is the narrator.");
    // About two seconds of speech; anything under half a second is not the sentence.
    EXPECT_GT(frames, 44100u / 2);
    EXPECT_LT(frames, 44100u * 6);
}

TEST_F(NarratorTest, ANewTextCutsInAndTextsAfterFollowInFull) {
    const std::size_t long_alone = heard_alone(kLongText);
    const std::size_t short_alone = heard_alone(kShortText);
    ASSERT_GT(long_alone, 4 * short_alone);

    // Cut in on once the long text is playing: only its beginning and the short one are heard.
    new_output();
    {
        auto narrator = open_narrator();
        ASSERT_TRUE(narrator);
        narrator->say(kLongText, Narrator::Turn::interrupt);
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (Mix_Playing(zorvanka::speech::kNarrationChannel) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        narrator->say(kShortText, Narrator::Turn::interrupt);
        EXPECT_TRUE(wait_until_quiet(*narrator));
    }
    const std::size_t cut = loud_frames();
    EXPECT_LT(cut, long_alone / 2);
    EXPECT_GE(cut, short_alone * 9 / 10);

    // Queued after, both are heard whole.
    new_output();
    {
        auto narrator = open_narrator();
        ASSERT_TRUE(narrator);
        narrator->say(kShortText, Narrator::Turn::interrupt);
        narrator->say(kLongText, Narrator::Turn::after);
        EXPECT_TRUE(wait_until_quiet(*narrator));
    }
    const std::size_t both = loud_frames();
    EXPECT_GT(both, (long_alone + short_alone) * 9 / 10);
    EXPECT_LT(both, (long_alone + short_alone) * 11 / 10);
}

TEST_F(NarratorTest, StopSilencesAtOnce) {
    new_output();
    {
        auto narrator = open_narrator();
        ASSERT_TRUE(narrator);
        narrator->say(kLongText, Narrator::Turn::interrupt);
        narrator->stop();
        EXPECT_FALSE(narrator->speaking());
        std::this_thread::sleep_for(100ms);  // several seconds of mix at the disk driver's pace
    }
    EXPECT_LT(loud_frames(), 44100u / 2);
}

TEST_F(NarratorTest, AnUnknownVoiceFallsBackToTheDefaultAndSaysSo) {
    new_output();
    std::string why;
    auto narrator = EspeakNarrator::open("no-such-voice", &why);
    ASSERT_TRUE(narrator);
    EXPECT_EQ(narrator->voice(), "en");
    EXPECT_NE(why.find("no-such-voice"), std::string::npos) << why;
    narrator.reset();

    narrator = EspeakNarrator::open("de", &why);
    ASSERT_TRUE(narrator);
    EXPECT_EQ(narrator->voice(), "de");
    EXPECT_EQ(why, "");
}

// The windows' arrangement: the game's sound layer holds the device, with effects off (as a
// game with nosound leaves them, or the player's switch) and narration switched in front of the
// view; speech is heard only while narration is on.
TEST_F(NarratorTest, NarrationIsHeardWhenOnEvenWithEffectsOffAndNotWhenOff) {
    struct Case {
        const char* what;
        bool on;
        bool nosound;
    };
    const Case cases[] = {
        {"on, effects off", true, false},
        {"on, effects off by nosound", true, true},
        {"off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zorvanka::testing::PlayGame g;
        g.game.switches.nosound = c.nosound;
        Settings settings;
        settings.sfx = false;
        new_output();
        {
            std::string why;
            auto sound = zorvanka::audio::open_sound(settings, &why);
            ASSERT_EQ(why, "");
            zorvanka::play::NarratorFrontend narration(g.frontend, [this] { return open_narrator(); });
            if (c.on) {
                ASSERT_TRUE(narration.set_on(true));
            }
            g.play_in("hall");
            zorvanka::ScriptContext ctx{g.game, narration, *sound};
            zorvanka::play::show_room(ctx);
            sound->play_effect(zorvanka::kEffectWalk);
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (narration.speaking() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(2ms);
            std::this_thread::sleep_for(50ms);  // the disk driver writes a second of mix meanwhile
            sound->close_audio();
        }
        if (c.on) {
            EXPECT_GT(loud_frames(), 44100u / 2);
        } else {
            EXPECT_EQ(loud_frames(), 0u);
        }
    }
}

TEST(ReadingPieces, SentencesAndParagraphsArePiecesWrappedLinesAreNot) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"Great Hall.\nA great hall,\nwide and cold. Go on!", {"Great Hall.", "A great hall, wide and cold.", "Go on!"}},
        {"First.\n\nSecond line\nwrapped", {"First.", "Second line wrapped"}},
        {"One\r\n\r\nTwo", {"One", "Two"}},
        {"3.14 is pi... really?", {"3.14 is pi...", "really?"}},
        {"  \n\n ", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(reading_pieces(c.text), c.pieces) << c.text;
}

}  // namespace
