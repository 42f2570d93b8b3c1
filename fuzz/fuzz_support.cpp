// The scratch folder and the demo's data files for the fuzz targets.
#include "fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace zorvanka::fuzz {

namespace fs = std::filesystem;

namespace {

// Registered with atexit below; the error_code overload keeps a failed removal from throwing while
// the process exits.
void remove_scratch() {
    std::error_code ec;
    fs::remove_all(scratch_folder(), ec);
}

}  // namespace

const fs::path& scratch_folder() {
    // The lambda runs only on the first call, so every caller in the process shares one folder;
    // mkdtemp fills the six X's in place, hence the writable string.
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "zorvanka-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        const fs::path made(pattern);
        // Overwrites any value already set, so later saves land under the scratch folder.
        setenv("ZORVANKA_DOCUMENTS", (made / "documents").c_str(), 1);
        return made;
    }();
    // Registered after `folder` is built, so it runs before that static is destroyed and
    // remove_scratch can still call scratch_folder() at exit.
    static const bool removed_at_exit = std::atexit(remove_scratch) == 0;
    (void)removed_at_exit;
    return folder;
}

void copy_demo_data(const fs::path& game) {
    const fs::path demo = fs::path(ZORVANKA_SOURCE_DIR) / "games" / "demo";
    for (std::string_view file : kDataFiles) {
        const fs::path from = demo / file;
        const fs::path to = game / file;
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void write_file(const fs::path& path, std::span<const std::uint8_t> bytes) {
    write_file(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zorvanka::fuzz
