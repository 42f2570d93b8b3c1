// Saved games and the client settings file, kept under the user's documents folder.
#include "engine/saves.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <span>
#include <system_error>
#include <utility>

#include "engine/errors.h"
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

void save_game(Game& game, std::string_view name) {
    check_name(name);
    const fs::path path = saves_folder() / std::string(name);
    // The image holds the status line from before the save.
    write_file_replacing(path, save_image(game), "the saved game \"" + std::string(name) + "\"");
    game.state.status = std::string(msg(game, 56)) + " <" + std::string(name) + ">.";
}

void load_game(Game& game, std::string_view name) {
    const std::vector<std::uint8_t> image = read_save_file(name);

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
}

void check_loadable(std::string_view name) { read_save_file(name); }

std::vector<std::string> list_saves() {
    const fs::path folder = saves_folder();
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) throw SaveError("Cannot list the saved games in " + folder.string() + ": " + ec.message());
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
    write_file_replacing(folder / "oxuclient.cfg", bytes, "the settings file");
}

}  // namespace zorvanka
