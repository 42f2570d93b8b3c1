// Whole files read as bytes, so pictures and sounds are decoded from memory in every layer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zorvanka {

// The whole file; nothing when it cannot be opened or read, or is no regular file.
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path);

}  // namespace zorvanka
