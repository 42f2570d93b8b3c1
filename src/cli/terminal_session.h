// One game played from typed lines: the commands of `zorvanka play` and `zorvanka walk`, and the
// `expect` lines of a walkthrough, each run as the screens would run it.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "cli/terminal_frontend.h"
#include "engine/script.h"
#include "play/narration.h"
#include "play/transcript.h"

namespace zorvanka::cli {

// A typed or scripted line with spaces, tabs and a carriage return at either end dropped.
std::string trimmed_line(std::string_view line);
// Whether a trimmed line is blank or a comment (it starts with '#').
bool carries_no_command(std::string_view line);

struct LineOutcome {
    enum class Kind {
        Done,         // the command ran (an error it raised was printed and noted)
        Refused,      // the screens do not offer that now
        ScriptError,  // the line itself is wrong
        Failed,       // an expectation did not hold
    };
    Kind kind = Kind::Done;
    std::string text;  // why, or what was found
};

class TerminalSession {
public:
    TerminalSession(const Options& options, std::ostream& out);
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Starts like the windowed program: settings, sound, load-all, the main menu.
    void start();
    // Runs one line (already trimmed, not a comment).
    LineOutcome run(std::string_view line);

    static bool is_expectation(std::string_view line);
    // Whether `play` shows the room after this command when the command did not: not after
    // the views that stand on their own (dialog, map, the main menu's text, help, expectations).
    static bool redraws_after(std::string_view line);
    // Prints the list of commands.
    void print_help();

    // The current room again, when the last command did not redraw it.
    void show_room_if_not_shown();
    // What `play` and `record` show after a typed line: why it failed or was refused, or the
    // room again when the command did not redraw it.
    void finish_line(std::string_view line, const LineOutcome& outcome);

    // With --narrate: waits until what is being read aloud is finished, or `cancelled` returns
    // true (checked every 20 ms).
    void finish_narration(const std::function<bool()>& cancelled);

    const Game& game() const { return game_; }
    // Tells `observer` what the script does from now on (after start).
    void watch(ScriptObserver* observer) { if (ctx_) ctx_->observer = observer; }

private:
    struct Words;
    using Handler = LineOutcome (TerminalSession::*)(const Words&);
    struct Command {
        std::string_view word;
        std::string_view usage;
        Handler handler;
    };
    static const Command kCommands[];
    static const Command kExpectations[];

    LineOutcome guarded(const std::function<void()>& action);
    LineOutcome need_game() const;

    LineOutcome new_(const Words&);
    LineOutcome about(const Words&);
    LineOutcome go(const Words&);
    LineOutcome examine(const Words&);
    LineOutcome takeall(const Words&);
    LineOutcome map(const Words&);
    LineOutcome look(const Words&);
    LineOutcome take(const Words&);
    LineOutcome talk(const Words&);
    LineOutcome answer(const Words&);
    LineOutcome use(const Words&);
    LineOutcome inspect(const Words&);
    LineOutcome drop(const Words&);
    LineOutcome throw_(const Words&);
    LineOutcome save(const Words&);
    LineOutcome load(const Words&);
    LineOutcome leave(const Words&);
    LineOutcome set(const Words&);
    LineOutcome help(const Words&);
    LineOutcome expect(const Words&);

    LineOutcome expect_room(const Words&);
    LineOutcome expect_score(const Words&);
    LineOutcome expect_status(const Words&);
    LineOutcome expect_carried(const Words&);
    LineOutcome expect_not(const Words&);
    LineOutcome expect_pos(const Words&);
    LineOutcome expect_exit(const Words&);
    LineOutcome expect_event(const Words&);
    LineOutcome expect_seen(const Words&);
    LineOutcome expect_shown(const Words&);
    LineOutcome expect_dialog(const Words&);
    LineOutcome expect_no(const Words&);
    LineOutcome expect_over(const Words&);
    LineOutcome expect_menu(const Words&);
    LineOutcome expect_playing(const Words&);
    LineOutcome expect_error(const Words&);

    // Opens the strip entry named like `name` in the popup; 0 kind when none.
    LineOutcome open_in_popup(const Words& w, int wanted_kind);
    LineOutcome backpack_action(const Words& w, void (*action)(ScriptContext&), bool closes_itself);

    const Options& options_;
    std::ostream& out_;
    Game game_;
    TerminalFrontend frontend_;
    std::ofstream transcript_file_;
    std::unique_ptr<play::TranscriptFrontend> transcript_;  // in front of frontend_ when wanted
    std::unique_ptr<play::NarratorFrontend> narration_;     // in front of both with --narrate
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<ScriptContext> ctx_;
    std::string last_error_;
    bool error_raised_ = false;
    int rooms_shown_before_ = 0;
};

}  // namespace zorvanka::cli
