// Saved games and the client settings file, kept under the user's documents folder.
#include "engine/saves.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <span>
#include <system_error>
#include <utility>

#include "engine/errors.h"
#include "engine/loading.h"
#include "engine/records.h"

namespace zorvanka {

namespace {

namespace fs = std::filesystem;

// Offsets of the blocks of a saved game, one after the other with nothing between them.
constexpr std::size_t kStateAt = 0;
constexpr std::size_t kItemCountAt = kStateAt + kStateBytes;
constexpr std::size_t kItemsAt = kItemCountAt + 1;
constexpr std::size_t kRoomCountAt = kItemsAt + kMaxItems * kItemBytes;
constexpr std::size_t kRoomsAt = kRoomCountAt + 1;
constexpr std::size_t kEventCountAt = kRoomsAt + kMaxRooms * kRoomBytes;
constexpr std::size_t kEventsAt = kEventCountAt + 1;
constexpr std::size_t kSeenAt = kEventsAt + kMaxEvents * kEventBytes;
static_assert(kSeenAt + kMaxRooms == kSaveBytes);

constexpr std::size_t kSettingsBytes = 5;
const Settings kDefaultSettings{.fullscreen = false, .intro = true, .sfx = true, .setscreen = false,
                                .staticicons = false};

fs::path& platform_documents() {
    static fs::path folder;
    return folder;
}

template <std::size_t N>
std::span<std::uint8_t, N> bytes_at(std::vector<std::uint8_t>& image, std::size_t offset) {
    return std::span<std::uint8_t, N>(image.data() + offset, N);
}
template <std::size_t N>
std::span<const std::uint8_t, N> bytes_at(const std::vector<std::uint8_t>& image, std::size_t offset) {
    return std::span<const std::uint8_t, N>(image.data() + offset, N);
}

// The trailer after the image, every number little-endian; offsets from its first byte:
//
//   0  4  magic "ZVKT"
//   4  2  format version, 1
//   6  4  length of the whole trailer, magic to checksum included
//  10  1  flags: bit 0 set when the rolling autosave wrote the file
//  11  8  time of saving, UTC seconds since 1970-01-01, signed
//  19  4  play time in seconds
//  23  2  score, signed
//  25  8  data hash (FNV-1a, 64 bits) of items, rooms, events, NPCs, dialogs and maps files
//  33  2  title length t, then t bytes (about.dat's name as stored)
//   .  2  room name length r, then r bytes (the current room's display name)
//   .  4  thumbnail length p, then p bytes of PNG (0: no thumbnail)
//   .  4  CRC-32 (the zlib/PNG polynomial) of every trailer byte before it
//
// A later version may add fields before the checksum; a reader of version 1 reads its own and
// skips the rest. Anything that does not add up makes the whole trailer count as absent.
constexpr std::array<std::uint8_t, 4> kTrailerMagic{'Z', 'V', 'K', 'T'};
constexpr std::uint16_t kTrailerVersion = 1;
constexpr std::size_t kTrailerFixedBytes = 33;
constexpr std::size_t kTrailerLeastBytes = kTrailerFixedBytes + 2 + 2 + 4 + 4;
// A trailer longer than this is not read: no thumbnail needs it.
constexpr std::size_t kTrailerMostBytes = 8u << 20;
constexpr std::uint8_t kFlagAutosave = 1;

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

class ByteWriter {
public:
    void put(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void put_bytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void put_text(const std::string& text) {
        const std::size_t n = std::min<std::size_t>(text.size(), 0xFFFF);
        put(n, 2);
        bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    }
    void patch(std::size_t at, std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads within `end`; any read past it leaves the reader failed instead of reading further.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::size_t end) : bytes_(bytes), end_(end) {}
    std::uint64_t get(int size) {
        if (!fits(static_cast<std::size_t>(size))) return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return value;
    }
    std::span<const std::uint8_t> get_bytes(std::size_t n) {
        if (!fits(n)) return {};
        const auto piece = bytes_.subspan(at_, n);
        at_ += n;
        return piece;
    }
    std::string get_text() {
        const auto piece = get_bytes(static_cast<std::size_t>(get(2)));
        return {piece.begin(), piece.end()};
    }
    bool ok() const { return ok_; }

private:
    bool fits(std::size_t n) {
        if (ok_ && n <= end_ - at_) return true;
        ok_ = false;
        return false;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t end_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The trailer of a save file, read from behind the image without reading the image.
std::optional<SaveTrailer> read_file_trailer(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size <= kSaveBytes || size - kSaveBytes > kTrailerMostBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size - kSaveBytes));
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(kSaveBytes));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) return std::nullopt;
    return decode_trailer(bytes);
}

constexpr std::array<const char*, 6> kHashedFiles{"items.dat", "rooms.dat", "events.dat",
                                                 "NPCs.dat",  "dialogs.dat", "maps.dat"};

std::int64_t now_utc() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

SaveTrailer trailer_for(const Game& game, std::span<const std::uint8_t> thumbnail_png, bool autosave) {
    SaveTrailer t;
    t.autosave = autosave;
    t.saved_at = now_utc();
    t.play_seconds = play_seconds(game);
    t.score = game.state.score;
    t.data_hash = game_data_hash(game);
    t.title = game.library.name.str();
    if (const int r = find_room(game, game.state.room.view()); r != 0) t.room_name = game.library.rooms[r].name.str();
    t.thumbnail_png.assign(thumbnail_png.begin(), thumbnail_png.end());
    return t;
}

// The image and its trailer, as one file's bytes.
std::vector<std::uint8_t> save_file_bytes(const Game& game, std::span<const std::uint8_t> thumbnail_png, bool autosave) {
    std::vector<std::uint8_t> bytes = save_image(game);
    const std::vector<std::uint8_t> trailer = encode_trailer(trailer_for(game, thumbnail_png, autosave));
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

// A save name is a file name inside the saves folder, never a way out of it.
void check_name(std::string_view name) {
    if (name.empty()) throw SaveError("A saved game needs a name.");
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos)
        throw SaveError("\"" + std::string(name) + "\" cannot be the name of a saved game: it must not "
                        "contain / or \\ and must not be . or ..");
}

fs::path zorvanka_folder() { return documents_folder() / "Zorvanka"; }

void create_folder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder))
        throw SaveError("Cannot create the folder " + folder.string() + ": " +
                        (ec ? ec.message() : std::string("a file of that name is in the way")));
}

// Writes beside the target first and renames it over, so a failed write never costs the old file.
// `what` names the file for the player ("the saved game \"x\"").
void write_file_replacing(const fs::path& target, std::span<const std::uint8_t> bytes, const std::string& what) {
    std::random_device random;
    const fs::path temp = target.parent_path() / (".zorvanka-" + std::to_string(random()) + ".tmp");
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            const std::string reason = errno != 0 ? std::generic_category().message(errno) : "write failed";
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw SaveError("Cannot write " + what + " (" + target.string() + "): " + reason);
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw SaveError("Cannot write " + what + " (" + target.string() + "): " + ec.message());
    }
}

// The whole saved game, checked, before anything of the game is touched.
std::vector<std::uint8_t> read_save_file(std::string_view name) {
    check_name(name);
    const fs::path path = saves_folder() / std::string(name);
    const std::string quoted = "the saved game \"" + std::string(name) + "\"";
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw SaveError("Cannot load " + quoted + ": there is no such file.");
    const auto size = fs::file_size(path, ec);
    if (ec) throw SaveError("Cannot read " + quoted + ": " + ec.message());
    if (size < kSaveBytes)
        throw SaveError("Cannot load " + quoted + ": it is " + std::to_string(size) +
                        " bytes long, a saved game is " + std::to_string(kSaveBytes) + ".");

    std::vector<std::uint8_t> image(kSaveBytes);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(kSaveBytes))
        throw SaveError("Cannot read " + quoted + ".");

    // Counts above the tables' capacity come from no game; the rows they claim do not exist.
    const std::pair<std::size_t, int> counts[] = {
        {kItemCountAt, kMaxItems}, {kRoomCountAt, kMaxRooms}, {kEventCountAt, kMaxEvents}};
    for (const auto& [at, capacity] : counts)
        if (image[at] > capacity)
            throw SaveError("Cannot load " + quoted + ": it is not a saved game (a table count is " +
                            std::to_string(image[at]) + ").");
    return image;
}

// The saved parts of the game, decoded apart from it so that the game changes in one step.
struct SavedParts {
    State state;
    std::uint8_t itemcount = 0;
    Table<Item, kMaxItems> items{};
    std::uint8_t roomcount = 0;
    Table<Room, kMaxRooms> rooms{};
    std::uint8_t eventcount = 0;
    Table<Event, kMaxEvents> events{};
    std::array<bool, kMaxRooms + 1> seen{};
};

}  // namespace

fs::path documents_folder() {
    if (const char* env = std::getenv("ZORVANKA_DOCUMENTS"); env != nullptr && *env != '\0') return fs::path(env);
    if (!platform_documents().empty()) return platform_documents();
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        const fs::path documents = fs::path(home) / "Documents";
        std::error_code ec;
        return fs::is_directory(documents, ec) ? documents : fs::path(home);
    }
    throw SaveError("The documents folder is not known, so games and settings cannot be saved or loaded.");
}

void set_documents_folder(fs::path folder) {
    // Kept without a trailing separator, as the rest of the paths are built on it.
    if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
    platform_documents() = std::move(folder);
}

fs::path saves_folder() {
    const fs::path folder = zorvanka_folder() / "saves";
    create_folder(folder);
    return folder;
}

std::vector<std::uint8_t> save_image(const Game& game) {
    std::vector<std::uint8_t> image(kSaveBytes, 0);
    const Library& library = game.library;
    write_state(game.state, bytes_at<kStateBytes>(image, kStateAt));
    image[kItemCountAt] = library.itemcount;
    for (int row = 1; row <= kMaxItems; ++row)
        write_item(library.items[row], bytes_at<kItemBytes>(image, kItemsAt + (row - 1) * kItemBytes));
    image[kRoomCountAt] = library.roomcount;
    for (int row = 1; row <= kMaxRooms; ++row)
        write_room(library.rooms[row], bytes_at<kRoomBytes>(image, kRoomsAt + (row - 1) * kRoomBytes));
    image[kEventCountAt] = library.eventcount;
    for (int row = 1; row <= kMaxEvents; ++row)
        write_event(library.events[row], bytes_at<kEventBytes>(image, kEventsAt + (row - 1) * kEventBytes));
    for (int row = 1; row <= kMaxRooms; ++row) image[kSeenAt + row - 1] = game.seen[row] ? 1 : 0;
    return image;
}

std::vector<std::uint8_t> encode_trailer(const SaveTrailer& t) {
    ByteWriter out;
    out.put_bytes(kTrailerMagic);
    out.put(kTrailerVersion, 2);
    out.put(0, 4);  // the length, known at the end
    out.put(t.autosave ? kFlagAutosave : 0, 1);
    out.put(static_cast<std::uint64_t>(t.saved_at), 8);
    out.put(t.play_seconds, 4);
    out.put(static_cast<std::uint16_t>(t.score), 2);
    out.put(t.data_hash, 8);
    out.put_text(t.title);
    out.put_text(t.room_name);
    out.put(t.thumbnail_png.size(), 4);
    out.put_bytes(t.thumbnail_png);
    out.patch(6, out.bytes().size() + 4, 4);
    out.put(crc32(out.bytes()), 4);
    return std::move(out.bytes());
}

std::optional<SaveTrailer> decode_trailer(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kTrailerLeastBytes || !std::equal(kTrailerMagic.begin(), kTrailerMagic.end(), bytes.begin()))
        return std::nullopt;
    ByteReader head(bytes, kTrailerFixedBytes);
    head.get_bytes(kTrailerMagic.size());
    const auto version = head.get(2);
    const auto length = static_cast<std::size_t>(head.get(4));
    if (version < kTrailerVersion || length < kTrailerLeastBytes || length > bytes.size()) return std::nullopt;
    const std::size_t checked = length - 4;
    ByteReader sum(bytes.subspan(checked), 4);
    if (sum.get(4) != crc32(bytes.first(checked))) return std::nullopt;

    ByteReader in(bytes, checked);
    in.get_bytes(10);  // magic, version, length: checked above
    SaveTrailer t;
    t.autosave = (in.get(1) & kFlagAutosave) != 0;
    t.saved_at = static_cast<std::int64_t>(in.get(8));
    t.play_seconds = static_cast<std::uint32_t>(in.get(4));
    t.score = static_cast<std::int16_t>(in.get(2));
    t.data_hash = in.get(8);
    t.title = in.get_text();
    t.room_name = in.get_text();
    const auto png = in.get_bytes(static_cast<std::size_t>(in.get(4)));
    t.thumbnail_png.assign(png.begin(), png.end());
    if (!in.ok()) return std::nullopt;
    return t;
}

std::uint64_t game_data_hash(const Game& game) {
    // FNV-1a: enough to tell one version of the data from another, and nothing to install.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3ull;
    };
    const auto mix_number = [&mix](std::uint64_t value) {
        std::array<std::uint8_t, 8> le{};
        for (int i = 0; i < 8; ++i) le[i] = static_cast<std::uint8_t>(value >> (8 * i));
        mix(le);
    };
    for (const char* file : kHashedFiles) {
        const std::string_view name(file);
        mix(std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()));
        const fs::path path = game_path(game, std::string("game/") + file);  // found as the loaders find it
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            mix_number(~0ull);  // missing: differs from every length
            continue;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        mix_number(bytes.size());
        mix(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    return hash;
}

std::uint32_t play_seconds(const Game& game) {
    const PlayClock& clock = game.play_clock;
    if (clock.since == std::chrono::steady_clock::time_point{}) return clock.before;
    const auto played = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - clock.since);
    return clock.before + static_cast<std::uint32_t>(std::max<std::int64_t>(0, played.count()));
}

void save_game(Game& game, std::string_view name, std::span<const std::uint8_t> thumbnail_png) {
    check_name(name);
    if (name == kAutosaveName)
        throw SaveError("\"" + std::string(name) + "\" is the game's own autosave; please choose another name.");
    const fs::path path = saves_folder() / std::string(name);
    // The image holds the status line from before the save.
    write_file_replacing(path, save_file_bytes(game, thumbnail_png, false),
                         "the saved game \"" + std::string(name) + "\"");
    game.state.status = std::string(msg(game, 56)) + " <" + std::string(name) + ">.";
}

bool autosave_game(Game& game, std::span<const std::uint8_t> thumbnail_png) {
    const fs::path path = saves_folder() / std::string(kAutosaveName);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        // A file of that name that the autosave did not write is the player's: it stays.
        const auto trailer = read_file_trailer(path);
        if (!trailer || !trailer->autosave) return false;
    }
    write_file_replacing(path, save_file_bytes(game, thumbnail_png, true), "the autosave");
    return true;
}

namespace {

std::unique_ptr<SavedParts> decode_image(const std::vector<std::uint8_t>& image) {
    auto parts = std::make_unique<SavedParts>();
    read_state(bytes_at<kStateBytes>(image, kStateAt), parts->state);
    parts->itemcount = image[kItemCountAt];
    for (int row = 1; row <= kMaxItems; ++row)
        read_item(bytes_at<kItemBytes>(image, kItemsAt + (row - 1) * kItemBytes), parts->items[row]);
    parts->roomcount = image[kRoomCountAt];
    for (int row = 1; row <= kMaxRooms; ++row)
        read_room(bytes_at<kRoomBytes>(image, kRoomsAt + (row - 1) * kRoomBytes), parts->rooms[row]);
    parts->eventcount = image[kEventCountAt];
    for (int row = 1; row <= kMaxEvents; ++row)
        read_event(bytes_at<kEventBytes>(image, kEventsAt + (row - 1) * kEventBytes), parts->events[row]);
    for (int row = 1; row <= kMaxRooms; ++row) parts->seen[row] = image[kSeenAt + row - 1] != 0;
    return parts;
}

// The IDs of rows 1..count of `saved` that no row of `current` has, each once, in row order.
template <typename Rows>
std::vector<std::string> missing_ids(const Rows& saved, int saved_count, const Rows& current, int current_count) {
    std::vector<std::string> missing;
    for (int i = 1; i <= saved_count; ++i) {
        const auto& id = saved[i].id;
        const bool found = std::any_of(current.begin() + 1, current.begin() + 1 + current_count,
                                       [&](const auto& row) { return row.id == id; });
        if (!found && std::find(missing.begin(), missing.end(), id.str()) == missing.end()) missing.push_back(id.str());
    }
    return missing;
}

}  // namespace

void load_game(Game& game, std::string_view name) {
    const std::vector<std::uint8_t> image = read_save_file(name);
    const std::unique_ptr<SavedParts> parts = decode_image(image);
    const auto trailer = read_file_trailer(saves_folder() / std::string(name));

    Library& library = game.library;
    game.state = parts->state;
    library.itemcount = parts->itemcount;
    library.items = parts->items;
    library.roomcount = parts->roomcount;
    library.rooms = parts->rooms;
    library.eventcount = parts->eventcount;
    library.events = parts->events;
    game.seen = parts->seen;
    // The room ID is what the game keeps; a damaged index would show another room's exits.
    game.state.roomidx = static_cast<std::uint8_t>(find_room(game, game.state.room.view()));
    game.state.status = msg(game, 57);
    game.play_clock = {trailer ? trailer->play_seconds : 0, std::chrono::steady_clock::now()};
}

void check_loadable(std::string_view name) { read_save_file(name); }

SaveDifferences compare_save_with_game(const Game& game, std::string_view name) {
    const std::unique_ptr<SavedParts> parts = decode_image(read_save_file(name));
    const auto trailer = read_file_trailer(saves_folder() / std::string(name));
    // The tables a new game would start from, read apart from the game in progress.
    auto fresh = std::make_unique<Game>();
    fresh->folder = game.folder;
    reload_content(*fresh);
    const Library& now = fresh->library;

    SaveDifferences d;
    d.rooms = missing_ids(parts->rooms, std::min<int>(parts->roomcount, kMaxRooms), now.rooms, std::min<int>(now.roomcount, kMaxRooms));
    d.items = missing_ids(parts->items, std::min<int>(parts->itemcount, kMaxItems), now.items, std::min<int>(now.itemcount, kMaxItems));
    d.events = missing_ids(parts->events, std::min<int>(parts->eventcount, kMaxEvents), now.events, std::min<int>(now.eventcount, kMaxEvents));
    d.changed = (trailer && trailer->data_hash != game_data_hash(game)) || !d.rooms.empty() || !d.items.empty() ||
                !d.events.empty();
    return d;
}

std::vector<SaveListing> list_save_entries() {
    const fs::path folder = saves_folder();
    std::vector<SaveListing> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        SaveListing entry;
        entry.name = it->path().filename().string();
        std::error_code file_ec;
        if (it->is_regular_file(file_ec)) entry.trailer = read_file_trailer(it->path());
        if (entry.trailer) {
            entry.time = entry.trailer->saved_at;
        } else if (const auto written = fs::last_write_time(it->path(), file_ec); !file_ec) {
            entry.time = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::file_clock::to_sys(written).time_since_epoch()).count();
        }
        entries.push_back(std::move(entry));
    }
    if (ec) throw SaveError("Cannot list the saved games in " + folder.string() + ": " + ec.message());
    std::sort(entries.begin(), entries.end(), [](const SaveListing& a, const SaveListing& b) {
        return a.time != b.time ? a.time > b.time : a.name < b.name;
    });
    return entries;
}

std::vector<std::string> list_saves() {
    std::vector<std::string> names;
    for (SaveListing& entry : list_save_entries()) names.push_back(std::move(entry.name));
    return names;
}

void read_settings(Game& game) {
    Settings& s = game.settings;
    s = kDefaultSettings;
    std::array<char, kSettingsBytes> bytes{};
    std::streamsize got = 0;
    try {
        std::ifstream in(zorvanka_folder() / "oxuclient.cfg", std::ios::binary);
        if (in) {
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            got = in.gcount();
        }
    } catch (const SaveError&) {
        return;  // no documents folder: a new player's defaults
    }
    // A short file holds only the first flags; the rest keep their defaults.
    bool* const flags[kSettingsBytes] = {&s.fullscreen, &s.intro, &s.sfx, &s.setscreen, &s.staticicons};
    for (std::streamsize i = 0; i < got; ++i) *flags[i] = bytes[static_cast<std::size_t>(i)] != 0;
}

void write_settings(const Game& game) {
    const Settings& s = game.settings;
    const fs::path folder = zorvanka_folder();
    create_folder(folder);
    const std::array<std::uint8_t, kSettingsBytes> bytes{
        static_cast<std::uint8_t>(s.fullscreen), static_cast<std::uint8_t>(s.intro),
        static_cast<std::uint8_t>(s.sfx), static_cast<std::uint8_t>(s.setscreen),
        static_cast<std::uint8_t>(s.staticicons)};
    // The same bytes are not written again: replacing a file costs a rename, which on some file
    // systems waits for the disk, and `walk` scripts set the settings every run.
    const fs::path file = folder / "oxuclient.cfg";
    std::ifstream in(file, std::ios::binary);
    std::array<char, kSettingsBytes + 1> held{};
    if (in.read(held.data(), held.size()).gcount() == static_cast<std::streamsize>(kSettingsBytes) &&
        std::equal(bytes.begin(), bytes.end(), held.begin(),
                   [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); }))
        return;
    write_file_replacing(file, bytes, "the settings file");
}

}  // namespace zorvanka
