// The zorvanka executable: a subcommand runs in the terminal, none opens the windows.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/huge_heap.h"
#include "cli/modules.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    zorvanka::cli::Options options;
    try {
        options = zorvanka::cli::parse_options(args, argv[0]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvanka: %s\n", e.what());
        return 2;
    }
#ifdef ZORVANKA_GUI
    options.open_sound = zorvanka::cli::open_sound_module;
    options.open_narrator = zorvanka::cli::open_narrator_module;
#endif
    if (!options.command.empty() || options.info != zorvanka::cli::Info::none) {
        zorvanka::cli::heap_on_huge_page(1);
        return zorvanka::cli::run(options);
    }
#ifdef ZORVANKA_GUI
    // A second page holds the main menu's backing store, where the window system draws in our heap.
    zorvanka::cli::heap_on_huge_page(2);
    return zorvanka::cli::run_windows(argc, argv, options);
#else
    std::fprintf(stderr, "zorvanka: this build has no windows; try `zorvanka play`\n");
    return 2;
#endif
}
