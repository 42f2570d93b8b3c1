// Subcommands not built yet; each helper replaces its entry with the real command.
#include <cstdio>

#include "cli/cli.h"

namespace zorvanka::cli {
namespace {
int pending(const char* name) {
    std::fprintf(stderr, "zorvanka: '%s' is not built yet\n", name);
    return 2;
}
}  // namespace
int check_command(const Options&) { return pending("check"); }
int log_command(const Options&) { return pending("log"); }
int play_command(const Options&) { return pending("play"); }
int walk_command(const Options&) { return pending("walk"); }
}  // namespace zorvanka::cli
