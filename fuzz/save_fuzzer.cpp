// Fuzz target: the input is a saved game (the image and whatever follows it) of the demo,
// opened as the load screen opens it (the list row from its trailer, the changed-game report,
// the load), then every action the screens offer and every event of the loaded tables run once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/saves.h"
#include "engine/script.h"
#include "fuzz_support.h"
#include "play/menus.h"
#include "solve/player_actions.h"

namespace {

using namespace zorvanka;
namespace fs = std::filesystem;

constexpr std::string_view kSaveName = "fuzzed.sav";
// A game that ends again and again is loaded again only so often.
constexpr int kMostLoads = 4;
// Pages and answers of one conversation at most.
constexpr int kMostAnswers = 8;

// The demo as start-up leaves it, loaded once; each run starts from a copy.
struct Base {
    std::unique_ptr<Game> game;
    fs::path save_file;
};

const Base& base() {
    static const Base b = [] {
        Base made;
        const fs::path folder = fuzz::scratch_folder() / "game-folder";
        fuzz::copy_demo_data(folder);
        made.game = std::make_unique<Game>();
        made.game->folder = folder;
        NullFrontend frontend;
        SilentSound sound;
        ScriptContext ctx{*made.game, frontend, sound};
        play::start_up(ctx);
        made.save_file = saves_folder() / std::string(kSaveName);
        return made;
    }();
    return b;
}

class Run {
public:
    Run() : game_(std::make_unique<Game>(*base().game)), ctx_{*game_, frontend_, sound_} {}

    // The load screen: the list, the question about other data, the load. False when refused.
    bool load() {
        if (loads_++ == kMostLoads) return false;
        const std::vector<play::SaveRow> rows = play::open_save_load(ctx_);
        (void)rows;
        try {
            (void)play::changed_game_report(*game_, kSaveName);
            play::load_from_screen(ctx_, kSaveName);
        } catch (const SaveError&) {
            return false;
        } catch (const DataFileError&) {
            return false;
        }
        return game_->screen.game_screen_open;
    }

    // Each action offered after the load, once, in the order offered; when none of those left
    // is offered any more (the game moved on), the save is loaded again for them.
    void every_action() {
        std::vector<solve::PlayerAction> pending = solve::offered_actions(*game_);
        bool just_loaded = true;
        while (!pending.empty()) {
            const std::vector<solve::PlayerAction> now = solve::offered_actions(*game_);
            const auto next = std::find_if(pending.begin(), pending.end(), [&](const solve::PlayerAction& a) {
                return std::find(now.begin(), now.end(), a) != now.end();
            });
            if (next == pending.end()) {
                if (just_loaded || !load()) return;
                just_loaded = true;
                continue;
            }
            just_loaded = false;
            const solve::PlayerAction action = *next;
            pending.erase(next);
            solve::perform(ctx_, action);
            answer_through();
        }
    }

    // Every trigger the event table answers, then every row's actions on their own.
    void every_event() {
        if (!game_->screen.game_screen_open && !load()) return;
        std::vector<std::string> triggers;
        const int rows = std::min<int>(game_->library.eventcount, kMaxEvents);
        for (int row = 1; row <= rows; ++row) {
            const std::string word = game_->library.events[row].switch_.str();
            if (std::find(triggers.begin(), triggers.end(), word) == triggers.end()) triggers.push_back(word);
        }
        for (const std::string& trigger : triggers) {
            raise_event(ctx_, trigger);
            if (!still_on()) return;
        }
        for (int row = 1; row <= std::min<int>(game_->library.eventcount, kMaxEvents); ++row) {
            run_event(ctx_, row);
            if (!still_on()) return;
        }
    }

private:
    // The first answer offered, until the conversation ends.
    void answer_through() {
        for (int n = 0; n < kMostAnswers && game_->screen.dialog_open; ++n) {
            const auto offered = solve::offered_actions(*game_);
            const auto answer = std::find_if(offered.begin(), offered.end(), [](const solve::PlayerAction& a) {
                return a.kind == solve::ActionKind::answer;
            });
            if (answer == offered.end()) return;
            solve::perform(ctx_, *answer);
        }
    }

    // After an event run outside any action: a finished game goes back to the menu, as every
    // action's end does, and the save is loaded again.
    bool still_on() {
        if (game_->over) {
            try {
                play::return_to_menu(ctx_);
            } catch (const DataFileError&) {
                return false;
            }
        }
        return game_->screen.game_screen_open || load();
    }

    std::unique_ptr<Game> game_;
    NullFrontend frontend_;
    SilentSound sound_;
    ScriptContext ctx_;
    int loads_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Base& b = base();
    fuzz::write_file(b.save_file, std::span(data, size));
    Run run;
    if (!run.load()) return 0;
    run.every_action();
    run.every_event();
    return 0;
}
