// Placeholder until the real `zorvanka play` lands; delete this file with it.
#include <cstdio>

#include "cli/cli.h"

namespace zorvanka::cli {
int play_command(const Options&) {
    std::fprintf(stderr, "zorvanka: 'play' is not built yet\n");
    return 2;
}
}  // namespace zorvanka::cli
