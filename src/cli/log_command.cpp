// `zorvanka log`: the diagnostic log of a start-up load, printed instead of appended to log.txt.
#include <cstdio>
#include <exception>
#include <memory>

#include "cli/cli.h"
#include "engine/loading.h"

namespace zorvanka::cli {

namespace {

class StandardOutput : public LogSink {
public:
    void append(const std::string& bytes) override {
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        std::fflush(stdout);
    }
};

}  // namespace

int log_command(const Options& options) {
    // A folder named without --game would otherwise be ignored and another game read instead.
    if (!options.arguments.empty()) {
        std::fprintf(stderr, "zorvanka: log takes no arguments besides --game DIR (did you mean --game %s?)\n",
                     options.arguments.front().c_str());
        return 2;
    }
    auto game = std::make_unique<Game>();
    game->folder = options.game_folder;
    StandardOutput out;
    try {
        load_all_data(*game, out);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvanka: %s\n", e.what());
        return 1;
    }
}

}  // namespace zorvanka::cli
