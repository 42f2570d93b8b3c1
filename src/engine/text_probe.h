// Finding a text among many rows of the game database quickly, with the same answer as ==.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/text.h"

namespace zorvanka {

// A text sought among many rows. Its length byte and first seven bytes, taken as one word, tell
// most rows apart with a single comparison; only a row whose word matches is compared in full.
class TextProbe {
    static_assert(offsetof(Text<20>, length) == 0 && offsetof(Text<20>, bytes) == 1);


public:
    explicit TextProbe(std::string_view text) : text_(text) {
        const std::size_t n = text.size() < 7 ? text.size() : 7;
        std::array<unsigned char, 8> head{}, mask{};
        head[0] = static_cast<unsigned char>(text.size());
        for (std::size_t i = 0; i < n; ++i) head[i + 1] = static_cast<unsigned char>(text[i]);
        for (std::size_t i = 0; i <= n; ++i) mask[i] = 0xFF;
        std::memcpy(&head_, head.data(), 8);
        std::memcpy(&mask_, mask.data(), 8);
    }

    template <std::size_t N>
    bool matches(const Text<N>& t) const {
        // A Text is its length byte followed by its bytes, so its first eight bytes hold both.
        if constexpr (sizeof(Text<N>) >= 8) {
            std::uint64_t word;
            std::memcpy(&word, &t, 8);
            if ((word & mask_) != head_) return false;
        }
        return t == text_;
    }

private:
    std::string_view text_;
    std::uint64_t head_ = 0, mask_ = 0;
};

}  // namespace zorvanka
