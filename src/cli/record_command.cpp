// `zorvanka record SCRIPT`: `play` that writes every command typed, with expect lines pinning what
// it changed, to SCRIPT, so that `zorvanka walk SCRIPT` passes as written.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include "cli/cli.h"
#include "cli/terminal_session.h"
#include "solve/recorder.h"

namespace zorvanka::cli {

int record_command(const Options& options) {
    if (options.arguments.size() != 1) {
        std::cerr << "zorvanka: record needs one script: zorvanka record SCRIPT [--game DIR]\n";
        return 2;
    }
    std::ofstream script(options.arguments[0], std::ios::binary | std::ios::trunc);
    if (!script) {
        std::cerr << "zorvanka: cannot write " << options.arguments[0] << '\n';
        return 2;
    }
    solve::Recorder recorder(script);
    auto session = std::make_unique<TerminalSession>(options, std::cout);
    session->start();
    session->watch(&recorder);
    script << "# Recorded by zorvanka record.\n";
    std::cout << "(recording to " << options.arguments[0] << "; type help for the commands, quit to stop)\n";
    const bool interactive = isatty(STDIN_FILENO) != 0;
    std::string line;
    while (true) {
        std::cout << "\n> " << std::flush;
        if (!std::getline(std::cin, line)) break;
        const std::string command = trimmed_line(line);
        if (!interactive) std::cout << command << '\n';
        if (carries_no_command(command)) continue;
        if (command == "quit" || command == "exit") break;
        const bool expectation = TerminalSession::is_expectation(command);
        recorder.before(session->game());
        const LineOutcome outcome = session->run(command);
        // help prints and changes nothing; an expectation that held is kept as typed.
        if (outcome.kind == LineOutcome::Kind::Done && command != "help") {
            if (expectation) script << command << '\n';
            else recorder.after(session->game(), command);
        }
        session->finish_line(command, outcome);
    }
    std::cout << '\n';
    return script.flush() ? 0 : 2;
}

}  // namespace zorvanka::cli
