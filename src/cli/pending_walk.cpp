// Placeholder until the real `zorvanka walk` lands; delete this file with it.
#include <cstdio>

#include "cli/cli.h"

namespace zorvanka::cli {
int walk_command(const Options&) {
    std::fprintf(stderr, "zorvanka: 'walk' is not built yet\n");
    return 2;
}
}  // namespace zorvanka::cli
