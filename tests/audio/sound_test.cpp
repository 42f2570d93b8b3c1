// The SDL sound layer heard through SDL's disk driver, which writes the mix to a file as raw
// signed 16-bit stereo at 44.1 kHz: a sound that played leaves non-zero samples there.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/open_sound.h"
#include "audio/sdl_sound.h"

namespace fs = std::filesystem;
using zorvanka::Settings;
using zorvanka::SilentSound;
using zorvanka::Sound;
using zorvanka::audio::open_sound;
using zorvanka::audio::SdlSound;

namespace {

constexpr int kOutputRate = 44100;
constexpr std::uintmax_t kOutputBytesPerFrame = 4;  // 16-bit stereo

struct WavFormat {
    const char* name;
    int rate;
    int channels;
    int bits;
};

constexpr WavFormat kByteMono22k{"8-bit mono 22050 Hz", 22050, 1, 8};
constexpr WavFormat kWordStereo44k{"16-bit stereo 44100 Hz", 44100, 2, 16};

void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 441 Hz square wave at half of full scale, so every sample of the tone is far from zero.
void write_tone(const fs::path& file, const WavFormat& format, double seconds) {
    const auto frames = static_cast<std::uint32_t>(format.rate * seconds);
    const auto bytes_per_sample = static_cast<std::uint32_t>(format.bits / 8);
    const auto block = bytes_per_sample * static_cast<std::uint32_t>(format.channels);
    const std::uint32_t data_size = frames * block;
    const std::uint32_t half_period = static_cast<std::uint32_t>(format.rate / 441 / 2);

    std::string wav = "RIFF";
    put_le(wav, 36 + data_size, 4);
    wav += "WAVEfmt ";
    put_le(wav, 16, 4);  // fmt chunk size
    put_le(wav, 1, 2);   // PCM
    put_le(wav, static_cast<std::uint32_t>(format.channels), 2);
    put_le(wav, static_cast<std::uint32_t>(format.rate), 4);
    put_le(wav, static_cast<std::uint32_t>(format.rate) * block, 4);  // bytes per second
    put_le(wav, block, 2);
    put_le(wav, static_cast<std::uint32_t>(format.bits), 2);
    wav += "data";
    put_le(wav, data_size, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const bool high = (frame / half_period) % 2 == 0;
        for (int channel = 0; channel < format.channels; ++channel) {
            if (format.bits == 8)
                put_le(wav, high ? 192 : 64, 1);  // unsigned, 128 is silence
            else
                put_le(wav, static_cast<std::uint16_t>(high ? 16384 : -16384), 2);
        }
    }
    std::ofstream(file, std::ios::binary) << wav;
}

struct LoudSpan {
    std::size_t first_frame;
    std::size_t frames;
};

// From the first to the last non-zero frame at or after from_byte; nothing when all is silent.
std::optional<LoudSpan> loud_span(const std::vector<std::int16_t>& samples, std::uintmax_t from_byte = 0) {
    std::optional<std::size_t> first;
    std::size_t last = 0;
    for (std::size_t i = from_byte / 2; i < samples.size(); ++i) {
        if (samples[i] == 0) continue;
        if (!first) first = i;
        last = i;
    }
    if (!first) return std::nullopt;
    return LoudSpan{*first / 2, last / 2 - *first / 2 + 1};
}

std::size_t frames_of(double seconds) {
    return static_cast<std::size_t>(seconds * kOutputRate);
}

// Resampling holds back or smears a few milliseconds at the ends (about 10% of a quarter-second
// 22,050 Hz track); a repeat or a wrong sample format would be off by half or more.
void expect_length(const LoudSpan& heard, double seconds) {
    const double seconds_heard = static_cast<double>(heard.frames) / kOutputRate;
    EXPECT_NEAR(seconds_heard, seconds, seconds * 0.15);
}

class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("zorvanka_audio_" + std::string(test->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "sound");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override {
        // Nothing may keep SDL's audio open past the objects that opened it.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        fs::remove_all(folder_);
    }

    fs::path sound_file(const std::string& name) const { return folder_ / "sound" / name; }

    fs::path tone(const std::string& name, const WavFormat& format, double seconds) const {
        fs::path file = sound_file(name);
        write_tone(file, format, seconds);
        return file;
    }

    // Each device that opens after this writes its mix to a fresh file.
    void new_output() {
        output_ = folder_ / ("mix" + std::to_string(++outputs_) + ".raw");
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }

    std::uintmax_t output_bytes() const {
        std::error_code error;
        const auto size = fs::file_size(output_, error);
        return error ? 0 : size;
    }

    // Waits until the driver has written this much more of the mix; returns the size before.
    std::uintmax_t let_play(double seconds) const {
        const std::uintmax_t start = output_bytes();
        const std::uintmax_t goal = start + frames_of(seconds) * kOutputBytesPerFrame;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (output_bytes() < goal) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the disk driver stopped writing at " << output_bytes() << " bytes";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return start;
    }

    // The whole mix; read after close_audio, when the driver has flushed its file.
    std::vector<std::int16_t> mix() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                                   (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
        }
        return samples;
    }

    Settings sfx_on() const {
        Settings settings;
        settings.sfx = true;
        return settings;
    }

    fs::path folder_;
    fs::path output_;
    int outputs_ = 0;
};

TEST_F(SdlSoundTest, EffectThatPlaysIsHeardForItsLength) {
    const double seconds = 0.1;
    for (const WavFormat& format : {kByteMono22k, kWordStereo44k}) {
        SCOPED_TRACE(format.name);
        const fs::path file = tone("click.wav", format, seconds);
        Settings settings = sfx_on();
        new_output();
        {
            SdlSound sound(settings);
            ASSERT_TRUE(sound.open_audio()) << sound.open_error();
            sound.add_effect(file);
            EXPECT_TRUE(sound.load_effects());
            let_play(0.1);
            sound.play_effect(1);
            let_play(0.5);
            sound.close_audio();
        }
        const auto heard = loud_span(mix());
        ASSERT_TRUE(heard.has_value()) << "nothing was heard";
        expect_length(*heard, seconds);
    }
}

// Headers that crashed the mixer's loaders (0 channels: a division by zero in the music
// loader; 1 Hz: a resampling the effect loader cannot hold) are refused before the mixer
// sees them: they play as silence, like a missing file, and the good effect beside them plays.
TEST_F(SdlSoundTest, ADamagedHeaderIsSilentAndCrashesNothing) {
    struct Damage {
        const char* what;
        std::size_t at;  // offset in the header
        std::uint32_t value;
        int bytes;
    };
    const Damage damages[] = {{"0 channels", 22, 0, 2}, {"1 Hz", 24, 1, 4}, {"0 bits", 34, 0, 2},
                              {"a data chunk past the end", 40, 0x7FFFFFF0, 4}};
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        const fs::path good = tone("walk.wav", kWordStereo44k, 0.1);
        const fs::path bad = tone("bad.wav", kWordStereo44k, 0.5);
        {
            std::fstream file(bad, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(d.at));
            std::string value;
            put_le(value, d.value, d.bytes);
            file.write(value.data(), static_cast<std::streamsize>(value.size()));
        }
        Settings settings = sfx_on();
        new_output();
        std::uintmax_t good_from = 0;
        {
            SdlSound sound(settings);
            ASSERT_TRUE(sound.open_audio()) << sound.open_error();
            sound.add_effect(bad);
            sound.add_effect(good);
            EXPECT_FALSE(sound.load_effects());
            EXPECT_FALSE(sound.load_music(bad));
            sound.start_music();
            EXPECT_FALSE(sound.music_playing());
            sound.play_effect(1);
            let_play(0.3);
            good_from = output_bytes();
            sound.play_effect(2);
            let_play(0.3);
            sound.close_audio();
        }
        const std::vector<std::int16_t> samples = mix();
        const auto heard = loud_span(samples);
        ASSERT_TRUE(heard.has_value()) << "the good effect was not heard";
        EXPECT_GE(heard->first_frame * kOutputBytesPerFrame, good_from) << "the damaged file made a sound";
    }
}

TEST_F(SdlSoundTest, SfxClearPlaysNothingYetLoadsEverythingAndIsReadAtEachPlay) {
    Settings settings;  // sfx clear
    const fs::path click = tone("bgame.wav", kWordStereo44k, 0.1);
    const fs::path walk = tone("walk.wav", kByteMono22k, 0.1);
    const fs::path music = tone("start.wav", kWordStereo44k, 0.2);
    new_output();
    std::uintmax_t silent_until = 0;
    {
        SdlSound sound(settings);
        ASSERT_TRUE(sound.open_audio()) << sound.open_error();
        sound.add_effect(click);
        sound.add_effect(walk);
        EXPECT_EQ(sound.effect_count(), 2);
        EXPECT_TRUE(sound.load_effects());
        EXPECT_TRUE(sound.load_music(music));
        sound.start_music();
        EXPECT_FALSE(sound.music_playing());
        sound.play_effect(1);
        sound.play_effect(2);
        let_play(0.5);
        silent_until = output_bytes();

        // Switched on later, the samples loaded while it was off play at once.
        settings.sfx = true;
        sound.play_effect(2);
        let_play(0.5);
        sound.close_audio();
    }
    const auto samples = mix();
    ASSERT_GT(silent_until, 0u);
    const auto heard = loud_span(samples);
    ASSERT_TRUE(heard.has_value()) << "the effect did not play once sfx was set";
    EXPECT_GE(heard->first_frame * kOutputBytesPerFrame, silent_until) << "something played with sfx clear";
}

TEST_F(SdlSoundTest, MissingEffectFileSilencesOnlyItsOwnNumber) {
    // The program's own registration, with take.wav missing.
    const std::vector<std::string> names = {"bmenu.wav", "bmenu.wav",   "bgame.wav", "take.wav",
                                            "walk.wav",  "examine.wav", "use.wav"};
    tone("bmenu.wav", kByteMono22k, 0.05);
    tone("bgame.wav", kWordStereo44k, 0.05);
    tone("walk.wav", kByteMono22k, 0.05);
    tone("examine.wav", kWordStereo44k, 0.05);
    tone("use.wav", kByteMono22k, 0.05);
    Settings settings = sfx_on();

    for (std::uint8_t n = 1; n <= names.size(); ++n) {
        SCOPED_TRACE("effect " + std::to_string(n));
        new_output();
        {
            SdlSound sound(settings);
            ASSERT_TRUE(sound.open_audio()) << sound.open_error();
            for (const auto& name : names) sound.add_effect(sound_file(name));
            EXPECT_EQ(sound.effect_count(), 7);
            EXPECT_FALSE(sound.load_effects());
            sound.play_effect(n);
            let_play(0.4);
        }
        EXPECT_EQ(loud_span(mix()).has_value(), n != 4);
    }
}

TEST_F(SdlSoundTest, NinthRegistrationIsIgnored) {
    Settings settings = sfx_on();
    new_output();
    std::uintmax_t silent_until = 0;
    {
        SdlSound sound(settings);
        ASSERT_TRUE(sound.open_audio()) << sound.open_error();
        for (int n = 1; n <= 8; ++n) {
            sound.add_effect(tone("effect" + std::to_string(n) + ".wav", kWordStereo44k, 0.05));
        }
        // Were it stored anywhere, this missing file would fail the load or empty a slot.
        sound.add_effect(sound_file("ninth.wav"));
        EXPECT_EQ(sound.effect_count(), 8);
        EXPECT_TRUE(sound.load_effects());
        sound.play_effect(9);
        sound.play_effect(0);
        let_play(0.4);
        silent_until = output_bytes();
        sound.play_effect(8);
        let_play(0.4);
    }
    const auto heard = loud_span(mix());
    ASSERT_TRUE(heard.has_value()) << "effect 8 did not play";
    EXPECT_GE(heard->first_frame * kOutputBytesPerFrame, silent_until) << "effect 9 or 0 played";
}

TEST_F(SdlSoundTest, MusicPlaysOnceToItsEndAndDoesNotRepeat) {
    const double seconds = 0.25;
    for (const WavFormat& format : {kByteMono22k, kWordStereo44k}) {
        SCOPED_TRACE(format.name);
        const fs::path earlier = tone("earlier.wav", kWordStereo44k, 0.1);
        const fs::path music = tone("start.wav", format, seconds);
        Settings settings = sfx_on();
        new_output();
        {
            SdlSound sound(settings);
            ASSERT_TRUE(sound.open_audio()) << sound.open_error();
            EXPECT_TRUE(sound.load_music(earlier));
            EXPECT_TRUE(sound.load_music(music));  // replaces the earlier track
            sound.start_music();
            EXPECT_TRUE(sound.music_playing());
            // Give it ten times its length of mixed output to end.
            const std::uintmax_t enough = output_bytes() + 10 * frames_of(seconds) * kOutputBytesPerFrame;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (sound.music_playing() && output_bytes() < enough &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_FALSE(sound.music_playing()) << "the music never ended";
            let_play(3 * seconds);  // room for a repeat, were there one
            EXPECT_FALSE(sound.music_playing());
        }
        const auto heard = loud_span(mix());
        ASSERT_TRUE(heard.has_value()) << "the music did not play";
        expect_length(*heard, seconds);  // not the earlier track's, and not twice its own
    }
}

TEST_F(SdlSoundTest, HaltStopsTheMusicAndAFailedLoadLeavesNoTrack) {
    // Long enough that a stalled test thread cannot let it end by itself (the driver runs ~70x).
    const double track_seconds = 60.0;
    const fs::path track = tone("long.wav", kByteMono22k, track_seconds);
    Settings settings = sfx_on();
    new_output();
    std::uintmax_t silent_from = 0;
    {
        SdlSound sound(settings);
        ASSERT_TRUE(sound.open_audio()) << sound.open_error();
        ASSERT_TRUE(sound.load_music(track));
        sound.start_music();
        let_play(0.2);
        sound.halt_music();
        EXPECT_FALSE(sound.music_playing());
        let_play(0.3);
        silent_from = output_bytes();

        EXPECT_FALSE(sound.load_music(sound_file("missing.wav")));
        sound.start_music();  // the long track was released; nothing is left to play
        EXPECT_FALSE(sound.music_playing());
        let_play(0.4);
    }
    const auto samples = mix();
    ASSERT_TRUE(loud_span(samples).has_value()) << "the music never started";
    EXPECT_FALSE(loud_span(samples, silent_from).has_value()) << "music went on after halt or a failed load";
    // Else the silence could be the track's own end.
    EXPECT_LT(samples.size() * 2, frames_of(track_seconds) * kOutputBytesPerFrame)
        << "the run outlasted the track";
}

TEST_F(SdlSoundTest, ReleasesEverythingWhenDestroyedWhilePlaying) {
    Settings settings = sfx_on();
    new_output();
    {
        SdlSound sound(settings);
        ASSERT_TRUE(sound.open_audio()) << sound.open_error();
        sound.add_effect(tone("use.wav", kWordStereo44k, 2.0));
        ASSERT_TRUE(sound.load_effects());
        ASSERT_TRUE(sound.load_music(tone("start.wav", kByteMono22k, 2.0)));
        sound.start_music();
        sound.play_effect(1);
        let_play(0.1);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), static_cast<Uint32>(SDL_INIT_AUDIO));
    }
    // TearDown checks that SDL's audio was shut down with the object.
    EXPECT_TRUE(loud_span(mix()).has_value());
}

TEST_F(SdlSoundTest, OpenSoundGivesTheMixerWhenADeviceOpens) {
    Settings settings = sfx_on();
    new_output();
    std::string why = "untouched";
    // The disk driver, like ALSA without a card, talks on stderr as it opens; the player must not see it.
    ::testing::internal::CaptureStderr();
    auto sound = open_sound(settings, &why);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(sound, nullptr);
    auto* mixer = dynamic_cast<SdlSound*>(sound.get());
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->is_open());
    EXPECT_EQ(why, "untouched");
    sound.reset();
}

TEST_F(SdlSoundTest, DeviceThatDoesNotOpenLeavesASafeSilentLayer) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const fs::path effect = tone("bmenu.wav", kWordStereo44k, 0.05);
    const fs::path music = tone("start.wav", kWordStereo44k, 0.05);
    Settings settings = sfx_on();

    // Every operation, in the program's own order and beyond it.
    auto exercise = [&](Sound& sound) {
        for (int n = 1; n <= 9; ++n) sound.add_effect(effect);
        EXPECT_EQ(sound.effect_count(), 8);
        EXPECT_FALSE(sound.load_effects());
        EXPECT_FALSE(sound.load_music(music));
        sound.start_music();
        EXPECT_FALSE(sound.music_playing());
        for (std::uint8_t n = 0; n <= 9; ++n) sound.play_effect(n);
        sound.halt_music();
        sound.free_music();
        sound.free_sounds();
        sound.close_audio();
        sound.close_audio();
    };

    {
        SdlSound sound(settings);
        EXPECT_FALSE(sound.open_audio());
        EXPECT_FALSE(sound.is_open());
        EXPECT_FALSE(sound.open_error().empty());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        exercise(sound);
    }

    std::string why;
    auto sound = open_sound(settings, &why);
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(dynamic_cast<SilentSound*>(sound.get()), nullptr);
    EXPECT_EQ(why.rfind("no sound: ", 0), 0u) << why;
    EXPECT_GT(why.size(), std::string("no sound: ").size());
    EXPECT_EQ(why.find('\n'), std::string::npos);
    exercise(*sound);

    EXPECT_NE(open_sound(settings, nullptr), nullptr);
}

}  // namespace
