// A Frontend, a Sound and a Narrator that record every call, in order, as short lines a test can
// compare.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/frontend.h"
#include "engine/narrator.h"
#include "engine/sound.h"

namespace zorvanka::testing {

// One shared journal, so the order between views and sounds is visible too.
using Journal = std::vector<std::string>;

class RecordingFrontend : public Frontend {
public:
    explicit RecordingFrontend(Journal& journal) : journal_(journal) {}

    // Runs while a message window is "open", e.g. to look at the game at that moment.
    std::function<void(const Game&, std::string_view block)> on_message;

    void show_message(const Game& game, std::string_view block, std::string_view score_line) override {
        if (score_line.empty()) journal_.push_back("message " + std::string(block));
        else journal_.push_back("summary " + std::string(block) + " | " + std::string(score_line));
        if (on_message) on_message(game, block);
    }
    void show_game_screen(Game&) override { journal_.push_back("show_game_screen"); }
    void close_game_screen(Game&) override { journal_.push_back("close_game_screen"); }
    void show_room(const Game& game) override { journal_.push_back("show_room " + game.state.room.str()); }
    void show_status(const Game& game) override { journal_.push_back("show_status " + game.state.status.str()); }
    void show_map(const Game&) override { journal_.push_back("show_map"); }
    void show_dialog(const Game& game) override {
        journal_.push_back("show_dialog " + std::to_string(game.screen.dlgidx) + ":" +
                           std::to_string(game.screen.dlgline));
    }
    void close_dialog(const Game&) override { journal_.push_back("close_dialog"); }
    void free_icons() override { journal_.push_back("free_icons"); }
    void load_icons(const Game&) override { journal_.push_back("load_icons"); }
    void close_popup(const Game&) override { journal_.push_back("close_popup"); }
    std::vector<std::uint8_t> screen_thumbnail(const Game&) override { return thumbnail; }

    // What screen_thumbnail hands to a save.
    std::vector<std::uint8_t> thumbnail{0x89, 'P', 'N', 'G', 't', 'e', 's', 't'};

private:
    Journal& journal_;
};

class RecordingSound : public Sound {
public:
    explicit RecordingSound(Journal& journal) : journal_(journal) {}

    bool open_audio() override { journal_.push_back("open_audio"); return true; }
    void add_effect(const std::filesystem::path& file) override {
        if (count_ < 8) ++count_;
        journal_.push_back("add_effect " + file.filename().string());
    }
    bool load_effects() override { journal_.push_back("load_effects"); return true; }
    void play_effect(std::uint8_t n) override { journal_.push_back("effect " + std::to_string(n)); }
    std::uint8_t effect_count() const override { return count_; }
    bool load_music(const std::filesystem::path& file) override {
        journal_.push_back("load_music " + file.filename().string());
        music_files.push_back(file);
        return true;
    }
    void start_music() override { journal_.push_back("start_music"); playing_ = true; }
    void halt_music() override { journal_.push_back("halt_music"); playing_ = false; }
    bool music_playing() const override { return playing_; }
    void free_music() override { journal_.push_back("free_music"); }
    void free_sounds() override { journal_.push_back("free_sounds"); }
    void close_audio() override { journal_.push_back("close_audio"); }

    bool playing_ = false;
    std::vector<std::filesystem::path> music_files;  // every load_music path, in full

private:
    Journal& journal_;
    std::uint8_t count_ = 0;
};

// Notes each request as "now: TEXT" (interrupting), "then: TEXT" (after the one before) or "stop".
class RecordingNarrator final : public Narrator {
public:
    explicit RecordingNarrator(std::vector<std::string>& said) : said_(said) {}
    void say(std::string_view text, Turn turn) override {
        said_.push_back((turn == Turn::interrupt ? "now: " : "then: ") + std::string(text));
    }
    void stop() override { said_.push_back("stop"); }
    bool speaking() const override { return false; }

private:
    std::vector<std::string>& said_;
};

}  // namespace zorvanka::testing
