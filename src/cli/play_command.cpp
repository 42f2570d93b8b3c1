// `zorvanka play`: the game in the terminal, one command per line, with a prompt and help.
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include "cli/cli.h"
#include "cli/terminal_session.h"

namespace zorvanka::cli {

int play_command(const Options& options) {
    if (!options.arguments.empty()) {
        std::cerr << "zorvanka: play takes no arguments besides --game DIR\n";
        return 2;
    }
    auto session = std::make_unique<TerminalSession>(options, std::cout);
    session->start();
    std::cout << "(type help for the commands, quit to stop)\n";
    const bool interactive = isatty(STDIN_FILENO) != 0;
    std::string line;
    while (true) {
        std::cout << "\n> " << std::flush;
        if (!std::getline(std::cin, line)) break;
        const std::string command = trimmed_line(line);
        if (!interactive) std::cout << command << '\n';
        if (carries_no_command(command)) continue;
        if (command == "quit" || command == "exit") break;
        const LineOutcome outcome = session->run(command);
        switch (outcome.kind) {
            case LineOutcome::Kind::Done:
                if (TerminalSession::redraws_after(command)) session->show_room_if_not_shown();
                break;
            case LineOutcome::Kind::Failed:
                std::cout << "expectation failed: found " << outcome.text << '\n';
                break;
            case LineOutcome::Kind::Refused:
            case LineOutcome::Kind::ScriptError:
                std::cout << outcome.text << '\n';
                break;
        }
    }
    std::cout << '\n';
    return 0;
}

}  // namespace zorvanka::cli
