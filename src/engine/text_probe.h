// Finding a text among many rows of the game database quickly, with the same answer as ==.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/text.h"

namespace zorvanka {

// A text sought among many rows, compared with each as words of eight bytes under a mask
// instead of byte by byte: a Text is its length byte followed by its bytes, so the first word
// alone (the length and seven bytes) tells most rows apart.
class TextProbe {
    static_assert(offsetof(Text<20>, length) == 0 && offsetof(Text<20>, bytes) == 1);
    static constexpr std::size_t kBytes = 48;  // fields up to Text<47> are compared word by word

public:
    explicit TextProbe(std::string_view text) : text_(text) {
        const std::size_t n = text.size() < kBytes - 1 ? text.size() : kBytes - 1;
        want_[0] = static_cast<unsigned char>(text.size());
        for (std::size_t i = 0; i < n; ++i) want_[i + 1] = static_cast<unsigned char>(text[i]);
        for (std::size_t i = 0; i <= n; ++i) mask_[i] = 0xFF;
    }

    template <std::size_t N>
    bool matches(const Text<N>& t) const {
        constexpr std::size_t size = sizeof(Text<N>);
        if constexpr (size < 8 || size > kBytes) {
            return t == text_;
        } else {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&t);
            if (((word(bytes) ^ word(want_.data())) & word(mask_.data())) != 0 || text_.size() > N) return false;
            // Then only the words that hold the rest of the text's bytes; the last may overlap
            // the one before, which compares a few bytes twice.
            const std::size_t used = text_.size() + 1;
            for (std::size_t at = 8; at < used; at += 8) {
                const std::size_t from = at + 8 > size ? size - 8 : at;
                if (((word(bytes + from) ^ word(want_.data() + from)) & word(mask_.data() + from)) != 0) return false;
            }
            return true;
        }
    }

private:
    static std::uint64_t word(const unsigned char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    std::string_view text_;
    std::array<unsigned char, kBytes> want_{}, mask_{};
};

}  // namespace zorvanka
