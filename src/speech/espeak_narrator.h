// Narration with eSpeak NG: texts synthesised into memory on a worker thread and played on a
// mixing channel of their own, so that speech mixes with the game's sounds.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/narrator.h"

namespace zorvanka::speech {

// The mixing channel kept for speech: effects never take it, speech takes no other.
inline constexpr int kNarrationChannel = 0;

class EspeakNarrator final : public Narrator {
public:
    // Holds its own reference on the sound device (the mixer counts them), so speech plays
    // whether or not the game's sound layer opened it, and the game closing its sound does not
    // cut the speech. Returns null and one line in *why_not when the device or eSpeak NG fails;
    // an unknown voice falls back to the default one and says so in *why_not.
    static std::unique_ptr<EspeakNarrator> open(const std::string& voice, std::string* why_not);
    ~EspeakNarrator() override;
    EspeakNarrator(const EspeakNarrator&) = delete;
    EspeakNarrator& operator=(const EspeakNarrator&) = delete;

    void say(std::string_view text, Turn turn) override;
    void stop() override;
    bool speaking() const override;

    // The voice used, as eSpeak NG names it.
    const std::string& voice() const { return voice_; }

private:
    // A part of a text, read as one chunk: a sentence, so that reading starts when the first
    // sentence is made, not the whole text.
    struct Piece {
        std::string text;
        std::uint64_t generation;
    };
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    explicit EspeakNarrator(std::string voice);
    void work();
    // The piece's samples in the device's format; empty when it was interrupted.
    std::vector<std::uint8_t> synthesise(const Piece& piece);
    void halt_locked();

    std::string voice_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Piece> waiting_;
    std::atomic<std::uint64_t> generation_{0};  // grows at each interruption
    // The generation of a piece that left the queue and is not playing yet (being made, or waiting).
    std::optional<std::uint64_t> in_hand_;
    bool quit_ = false;
    // The chunk on the channel and the bytes it plays from (the mixer does not copy them).
    std::vector<std::uint8_t> playing_bytes_;
    std::unique_ptr<Mix_Chunk, ChunkFree> playing_;
    std::thread worker_;
};

// Splits a text into the pieces read one after another: after each sentence's end (. ! ? followed
// by a space or a line break) and at empty lines; a single line break is a space. No piece is empty.
std::vector<std::string> reading_pieces(std::string_view text);

}  // namespace zorvanka::speech
