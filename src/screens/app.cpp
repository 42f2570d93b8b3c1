// The windowed program; replaced by the real windows.
#include "screens/app.h"

#include <cstdio>

namespace zorvanka::screens {

int run_app(int, char**, const std::filesystem::path&) {
    std::fprintf(stderr, "zorvanka: the windows are not built yet\n");
    return 2;
}

}  // namespace zorvanka::screens
