// Fuzz target: a game folder in which one data file (the input's first byte picks which) holds
// the rest of the input; then what its author and its player do with it: `check`, the
// diagnostic log, and a short game played through the same session as `zorvanka walk`.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/terminal_session.h"
#include "engine/check.h"
#include "engine/errors.h"
#include "engine/loading.h"
#include "fuzz_support.h"
#include "solve/player_actions.h"

namespace {

using namespace zorvanka;
namespace fs = std::filesystem;

constexpr std::size_t kFileCount = std::size(fuzz::kDataFiles);
// Enough steps to walk a few rooms, take, use and talk; few enough for hundreds of runs a second.
constexpr int kSteps = 24;

// The demo's data in a scratch folder; one file at a time holds an input, and goes back to the
// demo's bytes when another file's turn comes.
struct Folder {
    fs::path path;
    std::vector<std::string> demo_bytes;  // by kDataFiles
    std::size_t changed = kFileCount;     // none
};

Folder& folder() {
    static Folder f = [] {
        Folder made;
        made.path = fuzz::scratch_folder() / "game-folder";
        fuzz::copy_demo_data(made.path);
        for (std::string_view file : fuzz::kDataFiles) made.demo_bytes.push_back(fuzz::read_file(made.path / file));
        return made;
    }();
    return f;
}

class Discard final : public LogSink {
public:
    void append(const std::string& bytes) override { total_ += bytes.size(); }

private:
    std::size_t total_ = 0;
};

class NullBuffer final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// How far each step moves through the offered actions; the first byte picks one beside the file,
// so that the fuzzer can try other paths through the same data.
constexpr std::size_t kStrides[] = {5, 1, 2, 3, 7};

void play_a_while(const fs::path& game_folder, std::size_t stride) {
    cli::Options options;
    options.command = "walk";
    options.game_folder = game_folder;
    NullBuffer nothing;
    std::ostream out(&nothing);
    cli::TerminalSession session(options, out);
    session.start();
    session.run("about");
    session.run("about");
    session.run("new");
    int new_games = 1;
    for (int step = 0; step < kSteps; ++step) {
        if (!session.game().screen.game_screen_open) {
            if (new_games++ == 3) break;
            session.run("new");
            continue;
        }
        const std::vector<solve::PlayerAction> offered = solve::offered_actions(session.game());
        if (offered.empty()) break;
        const solve::PlayerAction action = offered[static_cast<std::size_t>(step) * stride % offered.size()];
        session.run(solve::command_text(session.game(), action));
    }
    session.run("map");
    session.run("map");
    session.run("leave");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    Folder& f = folder();
    const std::size_t chosen = data[0] % kFileCount;
    if (f.changed != kFileCount && f.changed != chosen)
        fuzz::write_file(f.path / fuzz::kDataFiles[f.changed], f.demo_bytes[f.changed]);
    fuzz::write_file(f.path / fuzz::kDataFiles[chosen], std::span(data + 1, size - 1));
    f.changed = chosen;

    const std::vector<Problem> problems = check_game(f.path);
    (void)problems;

    auto game = std::make_unique<Game>();
    game->folder = f.path;
    Discard log;
    try {
        load_all_data(*game, log);
    } catch (const DataFileError&) {
        // What `zorvanka log` reports and stops at.
    }

    play_a_while(f.path, kStrides[data[0] / kFileCount % std::size(kStrides)]);
    // about.dat may switch the file log on; it must not grow from run to run.
    std::error_code ec;
    fs::remove(f.path / "log.txt", ec);
    return 0;
}
