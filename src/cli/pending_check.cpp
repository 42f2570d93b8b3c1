// Placeholder until the real `zorvanka check` lands; delete this file with it.
#include <cstdio>

#include "cli/cli.h"

namespace zorvanka::cli {
int check_command(const Options&) {
    std::fprintf(stderr, "zorvanka: 'check' is not built yet\n");
    return 2;
}
}  // namespace zorvanka::cli
