// Narration with eSpeak NG. eSpeak NG keeps one synthesiser per process, so it is set up once and
// used under one lock; each narrator's worker thread makes the next sentence while the last plays.
#include "speech/espeak_narrator.h"

#include <SDL.h>
#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <climits>

#include "audio/quiet_stderr.h"

namespace zorvanka::speech {

namespace {

// The device format when speech opens the device itself: the sound layer's own.
constexpr int kRate = 44100;
constexpr Uint16 kFormat = AUDIO_S16LSB;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// The voice every espeak-ng-data has.
constexpr const char* kDefaultVoice = "en";

std::mutex espeak_mutex;  // eSpeak NG's one synthesiser
int espeak_rate = 0;      // its sample rate once set up; -1 when it could not be
std::string espeak_voice; // the voice it has loaded

// Loads a voice unless it is the one loaded. Call with espeak_mutex held.
bool use_voice(const std::string& voice) {
    if (voice == espeak_voice) return true;
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return false;
    espeak_voice = voice;
    return true;
}

// What the synthesis callback fills, and how it learns that the piece was interrupted.
struct Collecting {
    std::vector<std::int16_t> samples;
    const std::atomic<std::uint64_t>* generation;
    std::uint64_t wanted;
};

int collect(short* wav, int count, espeak_EVENT* events) {
    auto* into = static_cast<Collecting*>(events->user_data);
    if (into == nullptr) return 0;
    if (into->generation->load() != into->wanted) return 1;  // stops the synthesis
    if (wav != nullptr && count > 0) into->samples.insert(into->samples.end(), wav, wav + count);
    return 0;
}

// Sets eSpeak NG up on first use; its sample rate, or -1. Call with espeak_mutex held.
int espeak_ready() {
    if (espeak_rate == 0) {
        // Bit 15: report missing data to us instead of ending the process.
        espeak_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0x8000);
        if (espeak_rate > 0) espeak_SetSynthCallback(collect);
        else espeak_rate = -1;
    }
    return espeak_rate;
}

bool is_sentence_end(char c) { return c == '.' || c == '!' || c == '?'; }

}  // namespace

std::vector<std::string> reading_pieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    const auto finish = [&] {
        const auto first = piece.find_first_not_of(' ');
        if (first != std::string::npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
        piece.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            // An empty line ends a paragraph; a single break is where the window wrapped.
            std::size_t next = i + 1;
            if (c == '\r' && next < text.size() && text[next] == '\n') ++next;
            if (next < text.size() && (text[next] == '\n' || text[next] == '\r')) finish();
            else piece += ' ';
            continue;
        }
        piece += c;
        const bool at_break = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n' || text[i + 1] == '\r';
        if (is_sentence_end(c) && at_break) finish();
    }
    finish();
    return pieces;
}

std::unique_ptr<EspeakNarrator> EspeakNarrator::open(const std::string& voice, std::string* why_not) {
    const auto fail = [&](std::string why) {
        if (why_not != nullptr) *why_not = "no narration: " + why;
        return nullptr;
    };
    {
        const std::lock_guard lock(espeak_mutex);
        if (espeak_ready() < 0) return fail("eSpeak NG found no espeak-ng-data");
    }
    std::string chosen = voice.empty() ? kDefaultVoice : voice;
    std::string note;
    {
        const std::lock_guard lock(espeak_mutex);
        if (!use_voice(chosen)) {
            note = "narration: no eSpeak NG voice '" + chosen + "', reading with '" + kDefaultVoice + "'";
            chosen = kDefaultVoice;
            if (!use_voice(chosen)) return fail("eSpeak NG has no voice '" + chosen + "'");
        }
    }

    const audio::QuietStderr quiet;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C and kill are the program's to handle
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return fail(SDL_GetError());
    // The mixer counts opens of the same format; asking for the open device's own format keeps it
    // one device, shared with the game's sounds.
    int rate = kRate;
    Uint16 format = kFormat;
    int channels = kChannels;
    Mix_QuerySpec(&rate, &format, &channels);
    if (Mix_OpenAudio(rate, format, channels, kBufferFrames) == -1) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why.empty() ? "no audio device" : why);
    }
    if (Mix_AllocateChannels(-1) <= kNarrationChannel) Mix_AllocateChannels(kNarrationChannel + 1);
    Mix_ReserveChannels(kNarrationChannel + 1);
    if (why_not != nullptr) *why_not = note;
    return std::unique_ptr<EspeakNarrator>(new EspeakNarrator(chosen));
}

EspeakNarrator::EspeakNarrator(std::string voice) : voice_(std::move(voice)) {
    worker_ = std::thread(&EspeakNarrator::work, this);
}

EspeakNarrator::~EspeakNarrator() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
        waiting_.clear();
        halt_locked();
    }
    wake_.notify_all();
    worker_.join();
    playing_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void EspeakNarrator::say(std::string_view text, Turn turn) {
    std::vector<std::string> pieces = reading_pieces(text);
    {
        const std::lock_guard lock(mutex_);
        if (turn == Turn::interrupt) {
            ++generation_;
            waiting_.clear();
            halt_locked();
        }
        for (std::string& piece : pieces) waiting_.push_back({std::move(piece), generation_.load()});
    }
    wake_.notify_all();
}

void EspeakNarrator::stop() {
    {
        const std::lock_guard lock(mutex_);
        ++generation_;
        waiting_.clear();
        halt_locked();
    }
    wake_.notify_all();
}

bool EspeakNarrator::speaking() const {
    const std::lock_guard lock(mutex_);
    // A piece in hand that was cut in on is dropped, not read.
    return in_hand_ == generation_.load() || !waiting_.empty() || (playing_ && Mix_Playing(kNarrationChannel) != 0);
}

void EspeakNarrator::halt_locked() {
    if (playing_) Mix_HaltChannel(kNarrationChannel);
}

void EspeakNarrator::work() {
    using namespace std::chrono_literals;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return quit_ || !waiting_.empty(); });
        if (quit_) return;
        Piece piece = std::move(waiting_.front());
        waiting_.pop_front();
        in_hand_ = piece.generation;
        lock.unlock();
        std::vector<std::uint8_t> bytes = synthesise(piece);
        lock.lock();
        // The sentence before may still be playing: this one follows it, unless cut in on.
        while (!quit_ && generation_ == piece.generation && playing_ && Mix_Playing(kNarrationChannel) != 0)
            wake_.wait_for(lock, 5ms);
        in_hand_.reset();
        if (quit_) return;
        if (generation_ != piece.generation || bytes.empty()) continue;
        halt_locked();
        playing_.reset();
        playing_bytes_ = std::move(bytes);
        playing_.reset(Mix_QuickLoad_RAW(playing_bytes_.data(), static_cast<Uint32>(playing_bytes_.size())));
        if (playing_) Mix_PlayChannel(kNarrationChannel, playing_.get(), 0);
    }
}

std::vector<std::uint8_t> EspeakNarrator::synthesise(const Piece& piece) {
    Collecting collecting{{}, &generation_, piece.generation};
    int source_rate = 0;
    {
        const std::lock_guard lock(espeak_mutex);
        source_rate = espeak_ready();
        if (source_rate <= 0) return {};
        if (!use_voice(voice_)) return {};
        espeak_Synth(piece.text.c_str(), piece.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &collecting);
    }
    if (collecting.samples.empty() || generation_ != piece.generation) return {};

    int rate = kRate;
    Uint16 format = kFormat;
    int channels = kChannels;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return {};
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, source_rate, format,
                                                 static_cast<Uint8>(channels), rate);
    if (stream == nullptr) return {};
    std::vector<std::uint8_t> out;
    const auto in_bytes = collecting.samples.size() * sizeof(std::int16_t);
    if (in_bytes <= INT_MAX && SDL_AudioStreamPut(stream, collecting.samples.data(), static_cast<int>(in_bytes)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

}  // namespace zorvanka::speech
