// Placeholder until the real `zorvanka log` lands; delete this file with it.
#include <cstdio>

#include "cli/cli.h"

namespace zorvanka::cli {
int log_command(const Options&) {
    std::fprintf(stderr, "zorvanka: 'log' is not built yet\n");
    return 2;
}
}  // namespace zorvanka::cli
