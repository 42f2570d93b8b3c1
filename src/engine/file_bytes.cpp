// Reading a whole file into memory.
#include "engine/file_bytes.h"

#include <fstream>

namespace zorvanka {

// Returns the whole file as bytes: it measures the size by seeking to the end, seeks back and
// reads that many bytes. An empty file gives an empty vector, and a short read gives nothing.
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

}  // namespace zorvanka
