// `zorvanka solve`: whether the game can be won, where a player gets stuck, what is never reached.
// Exit 0 winnable, 1 not winnable, 3 the budget ran out before that was proven, 2 usage or data.
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "engine/errors.h"
#include "solve/solver.h"

namespace zorvanka::cli {

namespace {

// Printed under every usage error, so it has to list the same flags that the loop in solve_command
// accepts.
constexpr std::string_view kUsage = "zorvanka solve [--game DIR] [--from SAVE] [--budget N] [--out FILE]";

// Returns 2, the usage exit status, so a caller can return its result directly.
int usage_error(const std::string& why) {
    std::cerr << "zorvanka: " << why << "\nusage: " << kUsage << '\n';
    return 2;
}

// A path as walkthrough lines, indented under its heading.
void print_path(std::ostream& out, const solve::SolveResult& result, const solve::Path& path, std::string_view last) {
    // walkthrough_text gives the whole path as one string; each of its lines is written again with
    // four spaces so it sits under the heading printed just before.
    std::istringstream lines(solve::walkthrough_text(result, path, last));
    for (std::string line; std::getline(lines, line);) out << "    " << line << '\n';
}

// Singular only for exactly one: 1 gives "1 action", while 0 and 3 give "0 actions" and "3
// actions".
std::string actions(std::size_t n) { return std::to_string(n) + (n == 1 ? " action" : " actions"); }

// Writes the verdict, then the search size, dead ends, losing ends and never-reached problems, in
// that order.
void print_report(std::ostream& out, const solve::SolveResult& r) {
    const std::string explored = "explored " + std::to_string(r.states) + " states";
    // Four verdicts. A win with shortest_proven set is a proven shortest win. Any other win was
    // found by the score probe. With no win, a complete search means not winnable, and an
    // incomplete one means the budget ran out.
    if (r.winnable && r.shortest_proven)
        out << "winnable in " << actions(r.win.actions()) << '\n';
    else if (r.winnable)
        out << "winnable in " << actions(r.win.actions()) << " (found by following the score through "
            << r.probe_states << " states; the shortest way is not proven: explored " << r.states << " states)\n";
    else if (r.complete)
        out << "not winnable: no state reached wins the game (" << explored << ")\n";
    else
        out << "not proven: " << explored << " and the budget ran out before a win was found\n";
    out << explored << ", " << r.transitions << " actions tried"
        << (r.complete ? ", every reachable state" : ", the budget ran out") << '\n';

    // Dead ends are listed only when the search was complete and found a win. With the budget
    // spent, a state that looked stuck may still lead to a win. A complete search with no win
    // prints no dead-end line at all.
    if (!r.complete)
        out << "dead ends: not proven: " << explored << '\n';
    else if (r.winnable) {
        out << "dead ends: " << r.dead_ends << " states from which the game can no longer be won\n";
        // Each nearest dead end is shown ending in "expect playing", because the game goes on but
        // can no longer be won.
        for (const solve::Path& p : r.nearest_dead_ends) {
            out << "  after " << actions(p.actions()) << ", the last one loses the way to a win:\n";
            print_path(out, r, p, "expect playing");
        }
    }
    // Losing ends are printed in every case, marked as partial when the search did not finish.
    out << "losing ends: " << r.lost_states << " states in which the game is lost"
        << (r.complete ? "" : " (of those explored)") << '\n';
    for (const solve::Path& p : r.losses) {
        out << "  after " << actions(p.actions()) << ":\n";
        print_path(out, r, p, "expect over");
    }
    out << "never reached" << (r.complete ? "" : " (in the states explored)") << ": " << r.never.size() << '\n';
    for (const Problem& p : r.never) out << p.text() << '\n';
}

}  // namespace

int solve_command(const Options& options) {
    solve::SolveOptions wanted;
    wanted.game_folder = options.game_folder;
    std::string out_file;
    const auto& args = options.arguments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag given as the last argument has no value, so it falls through to the error. The
        // added " here" there tells the user that the flag itself is known, for example "solve
        // does not take '--budget' here".
        const bool has_value = i + 1 < args.size();
        if (a == "--from" && has_value) {
            wanted.from = args[++i];
        } else if (a == "--out" && has_value) {
            out_file = args[++i];
        } else if (a == "--budget" && has_value) {
            const std::string& v = args[++i];
            std::size_t n = 0;
            // The whole text must parse and be above 0. "10k" fails because end stops at 'k', "-5"
            // fails because an unsigned parse takes no sign, and "0" is refused.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n == 0)
                return usage_error("--budget needs a number of states above 0, not '" + v + "'");
            wanted.budget = n;
        } else {
            return usage_error("solve does not take '" + a + "'" + (has_value ? "" : " here"));
        }
    }

    solve::SolveResult result;
    // A failure while loading or solving also exits 2, the same as a usage error.
    try {
        result = solve::solve_game(wanted);
    } catch (const std::exception& e) {
        std::cerr << "zorvanka: " << e.what() << '\n';
        return 2;
    }

    // Built once for both branches. It stays empty when there is no win, so only the report is
    // written.
    const std::string walk = result.winnable ? solve::walkthrough_text(result, result.win, "expect over") : "";
    // With --out, the file is opened only for a win, so an unwinnable game neither creates nor
    // truncates it.
    if (!out_file.empty()) {
        print_report(std::cout, result);
        if (result.winnable) {
            std::ofstream file(out_file, std::ios::binary | std::ios::trunc);
            file << (result.shortest_proven ? "# The shortest win, found by zorvanka solve: "
                                            : "# A win found by zorvanka solve (not proven the shortest): ")
                 << actions(result.win.actions()) << ".\n"
                 << walk;
            // This also catches a file that failed to open, because the writes above then leave
            // the stream failed.
            if (!file.flush()) {
                std::cerr << "zorvanka: cannot write " << out_file << '\n';
                return 2;
            }
        }
    } else {
        // Everything on standard output stays a walkthrough: the report as comments above it.
        std::ostringstream report;
        print_report(report, result);
        std::istringstream lines(report.str());
        for (std::string line; std::getline(lines, line);) std::cout << "# " << line << '\n';
        std::cout << walk;
    }
    // A win found by the probe exits 0 even when complete is false.
    if (result.winnable) return 0;
    return result.complete ? 1 : 3;
}

}  // namespace zorvanka::cli
