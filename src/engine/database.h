// The game database: one plain value, Game, that holds everything a run of the player keeps.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text.h"

namespace zorvanka {

inline constexpr int kMaxItems = 64;
inline constexpr int kMaxRooms = 64;
inline constexpr int kMaxEvents = 64;
inline constexpr int kMaxNpcs = 32;
inline constexpr int kMaxDialogs = 64;
inline constexpr int kMaxLocs = 64;
inline constexpr int kMaxMessages = 80;
inline constexpr int kMaxActs = 8;
inline constexpr int kMaxDialogLines = 8;
inline constexpr int kMaxOptions = 5;
inline constexpr int kDirections = 6;

// Directions, as numbered everywhere: rooms' exits, movement, the exits strip, icons.
enum Direction : std::uint8_t { kNorth = 1, kSouth = 2, kWest = 3, kEast = 4, kUp = 5, kDown = 6 };

// Tables are numbered from 1; element 0 exists only so that indexes read like the data's numbers.
template <typename Row, int Capacity>
using Table = std::array<Row, Capacity + 1>;

struct Item {
    Text<20> id;
    Text<20> desc;   // text block shown when examined
    Text<20> graph;  // picture name
    Text<40> name;   // display name
    Text<20> pos;    // room ID, "player", "none" or empty
    bool mov = false;
};

struct Room {
    Text<20> id;
    Text<40> name;
    Text<20> text;   // text block of the description
    Text<20> graph;  // picture name
    std::array<bool, kDirections + 1> enabled{};        // [1..6]
    std::array<std::uint8_t, 18> reserved1{};           // bytes 110..127 of a saved row
    std::array<Text<20>, kDirections + 1> exits{};      // [1..6], "No" when leading nowhere
    std::array<std::uint8_t, 66> reserved2{};           // bytes 254..319 of a saved row
};

struct Action {
    Text<20> cmd;
    Text<20> arg1;
    Text<20> arg2;
};

struct Event {
    Text<20> id;
    bool enabled = false;
    Text<20> switch_;  // the trigger
    Text<20> room;     // room ID or "any"
    Text<20> item;
    std::uint16_t score = 0;
    std::array<Action, kMaxActs + 1> acts{};  // [1..actcount]
    std::uint8_t actcount = 0;
};

struct Npc {
    Text<20> id;
    bool enabled = false;
    Text<40> name;
    Text<20> desc;
    Text<20> graph;
    Text<20> pos;
    Text<20> dialog;
    Text<10> auto_;  // "yes", "once", anything else
};

struct DialogOption {
    Text<20> text;  // text block whose first line is the caption
    Text<20> next;  // next dialog ID or "finish"
};

struct Dialog {
    Text<20> id;
    bool enabled = false;
    Text<20> actor;
    std::array<Text<20>, kMaxDialogLines + 1> txt{};  // [1..txtcount]
    std::uint8_t txtcount = 0;
    std::array<DialogOption, kMaxOptions + 1> opts{};  // [1..optcount]
    std::uint8_t optcount = 0;
};

// Named multi-line texts; the only tables numbered from 0.
struct TextBlocks {
    std::uint8_t total = 0;
    std::uint8_t max = 0;
    std::vector<Text<20>> names;               // [0..total-1]
    std::vector<std::vector<Text<100>>> lines;  // [block][0..max-1]
};

struct Library {
    Text<40> author;
    Text<40> name;
    Text<20> date;
    Text<10> ver;
    Text<20> start;
    Text<20> desc;
    TextBlocks texty;
    Table<Item, kMaxItems> items{};
    std::uint8_t itemcount = 0;
    Table<Room, kMaxRooms> rooms{};
    std::uint8_t roomcount = 0;
    Table<Event, kMaxEvents> events{};
    std::uint8_t eventcount = 0;
    Table<Npc, kMaxNpcs> npcs{};
    std::uint8_t npccount = 0;
    Table<Dialog, kMaxDialogs> dialogs{};
    std::uint8_t dialogcount = 0;
};

struct Loc {
    Text<20> room;
    std::uint8_t map = 0;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

struct State {
    Text<20> room;
    Text<20> selitem;
    Text<20> selnpc;
    std::uint8_t selnpcidx = 0;
    std::uint8_t selkind = 0;    // 1 item, anything else a character
    std::uint8_t reserved = 0;   // byte 65 of a saved state
    std::uint8_t roomidx = 0;
    std::uint8_t selitemidx = 0;
    std::uint16_t popupx = 0;
    std::uint16_t popupy = 0;
    std::int16_t score = 0;
    std::uint8_t relayout = 0;
    std::uint8_t abouttoggle = 0;
    Text<100> status;
    std::uint8_t padding = 0;    // byte 177 of a saved state
};

struct Switches {
    bool log = false;
    bool nograph = false;
    bool notext = false;
    bool nosound = false;
};

// The client settings, five flags in file order.
struct Settings {
    bool fullscreen = false;
    bool intro = false;
    bool sfx = false;
    bool setscreen = false;
    bool staticicons = false;
};

// What the game screen and its companion windows last showed; play/ fills it, views draw it.
struct ScreenState {
    std::array<std::uint8_t, 9> spots{};      // [1..spotcount] table row in items-strip slot k
    std::array<std::uint8_t, 9> spotkinds{};  // [1..spotcount] 1 item, 2 character
    std::uint8_t spotcount = 0;
    std::array<std::uint8_t, kDirections + 1> dirlist{};  // [1..dircount] open directions
    std::uint8_t dircount = 0;
    std::array<bool, kDirections + 1> dirshown{};         // [1..6]
    bool mapshown = false;
    std::uint16_t screenwidth = 1024;
    std::uint16_t screenheight = 768;
    bool game_screen_open = false;

    std::array<std::uint8_t, 25> carried{};  // [1..carriedcount] backpack cells
    std::uint8_t carriedcount = 0;
    std::uint8_t carriedsel = 1;

    bool dialog_open = false;
    std::uint8_t dlgidx = 0;   // dialog row shown
    std::uint8_t dlgline = 0;  // line of that dialog shown, 1..txtcount
    Text<20> dialog_room;      // where the conversation is held; leaving it ends it

    bool popup_open = false;
    Text<20> popup_room;       // the room whose strip opened the popup
};

// Time played in the current game; not part of the saved image, only of the save's trailer.
struct PlayClock {
    std::uint32_t before = 0;                       // seconds a loaded save brought along
    std::chrono::steady_clock::time_point since{};  // when the new game or the load began
};

inline constexpr std::uint32_t kSilver = 0xC0C0C0;  // colours are $00BBGGRR
inline constexpr std::uint32_t kBlack = 0x000000;

struct Game {
    std::filesystem::path folder;  // the game folder: game/, graph/, sound/, msg.txt

    Library library;
    Table<Loc, kMaxLocs> locs{};
    std::uint8_t loccount = 0;
    std::array<bool, kMaxRooms + 1> seen{};  // [1..64], by room row
    State state;
    Switches switches;
    std::array<Text<80>, kMaxMessages + 1> msg{};  // [1..80]
    Settings settings;
    std::uint32_t textcolor = 0;
    std::uint8_t textsize = 0;
    bool over = false;  // set by win_game / loose_game, cleared by reading any data file
    ScreenState screen;
    PlayClock play_clock;
    // The rolling autosave is wanted: the windows set it from the player's preference.
    bool autosave = false;

    // Lines that loading ignored (capacity exceeded and the like), for the log and for check.
    std::vector<std::string> load_notes;
};

// Row lookups: the last row whose id matches, 0 when none.
int find_item(const Game& game, std::string_view id);
int find_room(const Game& game, std::string_view id);
int find_event(const Game& game, std::string_view id);
int find_npc(const Game& game, std::string_view id);
int find_dialog(const Game& game, std::string_view id);
// The last text block with that name, -1 when none (the dialog window's own lookup maps -1 to 0).
int find_text_block(const Game& game, std::string_view name);

// Message n of the catalogue (1..80); empty outside that range.
std::string_view msg(const Game& game, int n);

// The new-game reset: start room, empty status, score 0, silver text, the play clock at 0.
void new_game_reset(Game& game);

// A path inside the game folder for a name taken from the data ("graph/" + name + ".bmp"), found
// also when only its case differs (find_game_path). Every file of a game is opened through it.
// Refuses absolute names and ".." parts, which would leave the game folder: returns empty then.
std::filesystem::path game_path(const Game& game, std::string_view relative);

}  // namespace zorvanka
