// How long `zorvanka walk` takes over a 1,000-line walkthrough of the demo game, start-up
// included, with the transcript written to a stream that discards it.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/terminal_session.h"
#include "support/fixture.h"

namespace {

// Accepts every character and reports it written, so the session's transcript is formatted but
// never stored or sent anywhere; overflow returns the character rather than EOF, so the stream
// never turns bad.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Round trips between the demo's rooms with expectations, as a long walkthrough would hold.
std::vector<std::string> long_walk(std::size_t lines) {
    // Fourteen lines that loop back to where they began, so the cycle can repeat any number of
    // times.
    const std::vector<std::string> loop{"go n",   "expect room path", "go e", "expect room cottage",
                                        "go w",   "go w",             "expect room beach",
                                        "go e",   "go n",             "expect room yard",
                                        "go s",   "go s",             "expect room jetty", "examine"};
    // The loop starts after these three lines: for script index 3, (3 - 3) % 14 gives loop[0], "go
    // n". A 1,000-line script holds 997 loop lines, which is 71 whole rounds and 3 more.
    std::vector<std::string> script{"set intro off", "set staticicons off", "new"};
    while (script.size() < lines) script.push_back(loop[(script.size() - 3) % loop.size()]);
    return script;
}

void BM_Walk1000Lines(benchmark::State& state) {
    zorvanka::testing::TempFolder documents;
    // Points ZORVANKA_DOCUMENTS at a fresh temporary folder while the walk runs.
    zorvanka::testing::ScopedEnv env("ZORVANKA_DOCUMENTS", documents.path().string());
    zorvanka::cli::Options options;
    options.command = "walk";
    options.game_folder = std::string(ZORVANKA_SOURCE_DIR) + "/games/demo";
    const std::vector<std::string> script = long_walk(1000);
    NullBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        // The session is built inside the timed loop, so each iteration includes start-up and a
        // new game from the beginning.
        zorvanka::cli::TerminalSession session(options, out);
        session.start();
        for (const std::string& line : script) {
            const auto outcome = session.run(line);
            // Any outcome other than Done, such as a failed expectation, ends the benchmark with
            // the offending line and its text, so a broken walk is reported rather than timed.
            if (outcome.kind != zorvanka::cli::LineOutcome::Kind::Done) {
                state.SkipWithError(("walk stopped at " + line + ": " + outcome.text).c_str());
                return;
            }
        }
        benchmark::DoNotOptimize(session.game().state.score);
    }
}
BENCHMARK(BM_Walk1000Lines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
