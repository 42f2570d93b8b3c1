// `zorvanka walk SCRIPT`: a walkthrough of commands and expectations; exit 0 when every
// expectation held, 1 at the first that did not, 2 when the script itself is wrong.
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli/terminal_session.h"

namespace zorvanka::cli {

int walk_command(const Options& options) {
    if (options.arguments.size() != 1) {
        std::cerr << "zorvanka: walk needs one script: zorvanka walk SCRIPT [--game DIR]\n";
        return 2;
    }
    const std::string script = options.arguments[0];
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << "zorvanka: cannot read " << script << '\n';
        return 2;
    }
    // The transcript goes to standard output; where a walk stops goes to standard error.
    std::ostream& out = std::cout;
    auto session = std::make_unique<TerminalSession>(options, out);
    session->start();

    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = trimmed_line(raw);
        if (carries_no_command(line)) continue;
        const bool expectation = TerminalSession::is_expectation(line);
        if (!expectation) out << "\n> " << line << '\n';
        const LineOutcome outcome = session->run(line);
        switch (outcome.kind) {
            case LineOutcome::Kind::Done:
                break;
            case LineOutcome::Kind::Failed:
                out << std::flush;
                std::cerr << script << ':' << number << ": " << line << ": found " << outcome.text << '\n';
                return 1;
            case LineOutcome::Kind::Refused:
                out << std::flush;
                std::cerr << script << ':' << number << ": " << line << ": not offered now: " << outcome.text << '\n';
                return 2;
            case LineOutcome::Kind::ScriptError:
                out << std::flush;
                std::cerr << script << ':' << number << ": " << line << ": " << outcome.text << '\n';
                return 2;
        }
    }
    out << std::flush;
    return 0;
}

}  // namespace zorvanka::cli
