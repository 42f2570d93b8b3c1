// `zorvanka play`: the game in the terminal, one command per line, with a prompt and help.
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include "cli/cli.h"
#include "cli/terminal_session.h"

namespace zorvanka::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void on_interrupt(int) { interrupted = 1; }

// Ctrl+C ends the game like the shell expects of an interrupted program (status 130). Without
// SA_RESTART the wait for a line returns at once, so the loop ends and the session is released.
void catch_interrupt() {
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

int play_command(const Options& options) {
    if (!options.arguments.empty()) {
        std::cerr << "zorvanka: play takes no arguments besides --game DIR\n";
        return 2;
    }
    auto session = std::make_unique<TerminalSession>(options, std::cout);
    session->start();
    catch_interrupt();  // after the sound layer started, so nothing it installs takes the signal
    std::cout << "(type help for the commands, quit to stop)\n";
    const bool interactive = isatty(STDIN_FILENO) != 0;
    std::string line;
    bool end_of_input = false;
    while (interrupted == 0) {
        std::cout << "\n> " << std::flush;
        if (!std::getline(std::cin, line)) {
            end_of_input = true;
            break;
        }
        const std::string command = trimmed_line(line);
        if (!interactive) std::cout << command << '\n';
        if (carries_no_command(command)) continue;
        if (command == "quit" || command == "exit") break;
        session->finish_line(command, session->run(command));
    }
    std::cout << '\n';
    // Lines given all at once (a file, a pipe) are heard to the end; quit and Ctrl+C stop at once.
    if (end_of_input) session->finish_narration([] { return interrupted != 0; });
    return interrupted != 0 ? 128 + SIGINT : 0;
}

}  // namespace zorvanka::cli
