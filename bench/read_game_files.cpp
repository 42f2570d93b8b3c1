// The yardstick for the commands without a window: a plain C++ program that reads the files a
// load reads (msg.txt and every file under game/, plus any files named on the command line) and
// prints how many bytes it read.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::size_t read_whole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: read_game_files GAME_FOLDER [FILE...]\n");
        return 2;
    }
    const fs::path game = argv[1];
    std::size_t total = read_whole(game / "msg.txt");
    for (const fs::directory_entry& entry : fs::directory_iterator(game / "game"))
        if (entry.is_regular_file()) total += read_whole(entry.path());
    for (int i = 2; i < argc; ++i) total += read_whole(argv[i]);
    std::printf("%zu bytes\n", total);
    return 0;
}
