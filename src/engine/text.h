// Fixed-capacity text of the game database: at most N bytes, compared byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zorvanka {

template <std::size_t N>
struct Text {
    static_assert(N <= 255, "the length is stored in one byte");
    static constexpr std::size_t capacity = N;

    // Stored exactly as a saved game holds it: a length byte and N character bytes.
    std::uint8_t length = 0;
    std::array<char, N> bytes{};

    Text() = default;
    Text(std::string_view s) { assign(s); }  // NOLINT: texts are built from strings everywhere
    Text(const char* s) { assign(s); }       // NOLINT

    // Keeps the first N bytes; the bytes after the text are zeroed so that saves are deterministic.
    void assign(std::string_view s) {
        length = static_cast<std::uint8_t>(s.size() < N ? s.size() : N);
        // Texts are copied by the thousand in every load; memmove also takes a text's own bytes.
        if (length > 0) std::memmove(bytes.data(), s.data(), length);
        std::memset(bytes.data() + length, 0, N - length);
    }
    Text& operator=(std::string_view s) { assign(s); return *this; }
    Text& operator=(const char* s) { assign(s); return *this; }
    void clear() { assign({}); }

    std::string_view view() const { return {bytes.data(), length}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return length; }
    bool empty() const { return length == 0; }

    friend bool operator==(const Text& a, const Text& b) { return a == b.view(); }
    // Byte by byte: the texts are short, and row lookups compare many of them.
    friend bool operator==(const Text& a, std::string_view b) {
        if (a.length != b.size()) return false;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (a.bytes[i] != b[i]) return false;
        return true;
    }
    friend bool operator==(const Text& a, const char* b) { return a.view() == std::string_view(b); }
};

}  // namespace zorvanka
