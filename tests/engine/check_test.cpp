// `zorvanka check`: a clean game reports nothing; each planted fault is reported where it was written.
#include "engine/check.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "support/fixture.h"

namespace zorvanka {
namespace {

using testing::TempFolder;
using Files = std::map<std::string, std::optional<std::string>>;  // nullopt: the file is absent

// A 24-bit BMP of the given size: a gradient, or one colour throughout when `plain`.
std::string bmp(int width, int height, bool plain = false) {
    // BMP rows are padded to a multiple of 4 bytes, so the width in bytes is rounded up. For
    // example, width 1 gives 3 bytes and (3 + 3) / 4 * 4 = 4, while width 64 gives 192 bytes,
    // which is already aligned.
    const int row = (width * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header, and the pixel rows follow them.
    // A 64 x 64 picture is 54 + 192 * 64 = 12342 bytes.
    const int size = 54 + row * height;
    // The buffer starts zero-filled, so every header field not written below reads as zero, and so
    // do the row padding bytes.
    std::string b(static_cast<std::size_t>(size), '\0');
    // Writes `v` little-endian into the four bytes starting at `at`, which is the byte order BMP
    // header fields use.
    auto put32 = [&](std::size_t at, int v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // The 'BM' signature marks the file as a BMP.
    b[0] = 'B', b[1] = 'M';
    // The total file size is stored at offset 2 of the file header.
    put32(2, size);
    // Offset 10 holds where the pixel data begins, right after both headers.
    put32(10, 54);
    // Offset 14 starts the info header, whose first field is its own length of 40.
    put32(14, 40);
    // With a positive height, BMP stores the rows bottom-up.
    put32(18, width);
    put32(22, height);
    // Planes (offset 26) must be 1 and bits per pixel (offset 28) is 24. Only the low byte of each
    // 16-bit field is written; the high byte stays zero from the fill.
    b[26] = 1, b[28] = 24;
    // The image size is the padded pixel byte count, so a 1 x 1 picture gives 4.
    put32(34, row * height);
    // Only the 3 * width colour bytes of each row are filled, so padding stays zero. In `plain`
    // mode every colour byte is 40, giving one colour throughout, which the "fully transparent"
    // cases rely on. Otherwise (x + y) & 0xFF gives a gradient with many colours.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            b[static_cast<std::size_t>(54 + y * row + x)] = static_cast<char>(plain ? 40 : (x + y) & 0xFF);
    // The picture is returned as raw bytes; callers may cut it with substr to plant a short file.
    return b;
}

// A WAV of a few silent sample frames; the header's fields as given.
std::string wav(int format = 1, int channels = 1, int rate = 22050, int bits = 16, int align = 2) {
    // The RIFF tag, four bytes where the RIFF size would go, the WAVE form tag and the 'fmt '
    // chunk tag. The fmt chunk's fields follow in order.
    std::string w = "RIFF....WAVEfmt ";
    // Appends the low `bytes` bytes of `v` little-endian.
    auto put = [&](unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // A 16-byte fmt chunk holds only the basic fields, with no extension.
    put(16, 4);
    // The format tag as given. The expectations read 1 as playable PCM, 0x11 as IMA ADPCM, 2 as MS
    // ADPCM, and report 0x31 by number.
    put(static_cast<unsigned>(format), 2);
    put(static_cast<unsigned>(channels), 2);
    put(static_cast<unsigned>(rate), 4);
    // The byte rate is derived as rate times block align. With the defaults that is 22050 * 2 =
    // 44100 bytes a second.
    put(static_cast<unsigned>(rate * align), 4);
    // Block align and bits per sample are passed separately, so a case can plant headers that do
    // not agree with each other.
    put(static_cast<unsigned>(align), 2);
    put(static_cast<unsigned>(bits), 2);
    // The data chunk is 256 zero bytes, which with the default block align of 2 is 128 silent
    // frames.
    w += "data";
    put(256, 4);
    w += std::string(256, '\0');
    return w;
}

// The interface pictures at the sizes the windows draw them.
std::string interface_picture(std::string_view name) {
    // These are window backgrounds and logos at the sizes the expectations name. For example,
    // back7 must be 770 x 405, and the planted 640 x 405 is reported as smaller.
    const std::map<std::string_view, std::pair<int, int>> backgrounds = {
        {"back1", {515, 360}}, {"back2", {300, 200}}, {"back3", {515, 360}}, {"back4", {560, 408}},
        {"back5", {592, 408}}, {"back6", {900, 80}},  {"back7", {770, 405}}, {"glogo", {90, 90}},
        {"hlogo", {74, 42}}};
    const auto found = backgrounds.find(name);
    // Any name not in the table, such as the buttons, gets 64 x 64, matching the "button pictures
    // are 64 x 64" expectation.
    return found == backgrounds.end() ? bmp(64, 64) : bmp(found->second.first, found->second.second);
}

// A small game that uses every kind of name, with every file it needs. Line numbers matter:
// the faults below point at them.
Files clean_game() {
    Files f;
    // `start` must name a room and `desc` a text block, on the about file's second and third
    // lines.
    f["game/about.dat"] = "name Clean\nstart hall\ndesc intro\n";
    // The `graph key` line (the third) makes the checker look for graph/key.bmp at item size.
    // `pos` (the fifth) must name a room, 'player' or 'none'.
    f["game/items.dat"] = "item key\ndesc key_t\ngraph key\nname Key\npos hall\nmov yes\n";
    // Each room's `text` also selects its picture: the `text` lines of hall (the third) and yard
    // (the seventh) are where graph/hall_t.bmp and graph/yard_t.bmp are reported. The `path`
    // target must be a room.
    f["game/rooms.dat"] =
        "room hall\nname Hall\ntext hall_t\npath n e yard\n"
        "room yard\nname Yard\ntext yard_t\npath s e hall\n";
    // The trailing numbers are the file's own line numbers, which the planted faults replace.
    // Event e2 exercises a second trigger, `room any`, and commands naming e1 and key, so that no
    // name in the clean game goes unused.
    f["game/events.dat"] =
        "event e1\n"                        // 1
        "enabled yes\n"                     // 2
        "switch on_enter_room\n"            // 3
        "room hall\n"                       // 4
        "item key\n"                        // 5
        "score 1\n"                         // 6
        "act add_item key\n"                // 7
        "act show_msg hall_t\n"             // 8
        "act play_music tune.wav\n"         // 9
        "act enable_road hall north\n"      // 10
        "act place_item key yard\n"         // 11
        "act change_room_graph yard yard_t\n"  // 12
        "event e2\nswitch on_throw_item\nroom any\nact disable_event e1\nact change_item_name key Rusty\n";
    // This holds four text blocks, each closed by `<end>`. Its fourth line is the text of hall_t,
    // which the word-length case replaces.
    f["game/texts.dat"] =
        "total 4\nmax 2\ntxt intro\nWelcome.\n<end>\ntxt hall_t\nA hall.\n<end>\n"
        "txt yard_t\nA yard.\n<end>\ntxt key_t\nA key.\n<end>\n";
    // `graph bob` (the fourth line) leads to graph/chars/bob.bmp, which is checked at portrait
    // size 192 x 128.
    f["game/NPCs.dat"] = "npc bob\nname Bob\ndesc intro\ngraph bob\npos hall\ndialog d1\n";
    // Dialog d1 has two answers. The `opt` lines name a caption text and then either `finish` or
    // the next dialog, and the expectations allow at most 5 of them per dialog.
    f["game/dialogs.dat"] = "dialog d1\nactor bob\ntxt hall_t\nopt key_t finish\nopt yard_t d1\n";
    // Each `loc` is a room, a map, a column and a row. Giving both rooms a place on map 1 keeps
    // map 0 out of the check; moving hall onto yard's entry leaves yard placeless, and
    // graph/maps/map0bg.bmp is then reported at yard's room line.
    f["game/maps.dat"] = "loc hall 1 1 1\nloc yard 1 2 1\n";
    // Eighty messages are one per line. The "too few messages" case shows that a line starting
    // with '#' does not count.
    std::string messages;
    for (int i = 1; i <= 80; ++i) messages += "Message " + std::to_string(i) + "\n";
    f["msg.txt"] = messages;
    // Item pictures are 64 x 64.
    f["graph/key.bmp"] = bmp(64, 64);
    // Room pictures are named by each room's `text` value and are 576 x 324.
    for (const char* name : {"hall_t", "yard_t"}) f[std::string("graph/") + name + ".bmp"] = bmp(576, 324);
    f["graph/chars/bob.bmp"] = bmp(192, 128);
    // Every interface picture the checker expects must exist, or the clean game would report a
    // missing interface picture.
    for (const char* name :
         {"glogo",   "hlogo",   "back1", "back2", "back3",  "back4", "back5", "back6", "back7",
          "options", "examine", "batoh", "mapa",  "pickup", "talk",  "exit",  "use",   "drop",
          "throw",   "n",       "s",     "w",     "e",      "hore",  "dole"})
        f[std::string("graph/interface/") + name + ".bmp"] = interface_picture(name);
    // Map 1 needs both a background and an overlay at 576 x 324; the `bg` one is the one whose
    // absence is planted.
    f["graph/maps/map1bg.bmp"] = bmp(576, 324);
    f["graph/maps/map1.bmp"] = bmp(576, 324);
    // All of these are playable PCM. `tune` is the one that events' `play_music tune.wav` names,
    // and `start` is what the ADPCM case expects to be checked as music.
    for (const char* name :
         {"bmenu", "bgame", "take", "walk", "examine", "use", "start", "win", "loose", "tune"})
        f[std::string("sound/") + name + ".wav"] = wav();
    return f;
}

// Replaces line `n` (from 1) of a text.
std::string with_line(const std::string& text, int n, const std::string& line) {
    // Lines are rebuilt one at a time and each gets a "\n". The replacement may itself contain
    // "\n" to insert lines, which shifts the numbers of all later lines. A line number past the
    // end leaves the text as it was.
    std::string out;
    int at = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        // The current line ends at the next newline, or at npos when the text has no more
        // newlines.
        const std::size_t end = text.find('\n', start);
        out += (at == n ? line : text.substr(start, end - start)) + "\n";
        start = end + 1;
        ++at;
    }
    return out;
}

// Files mapped to nullopt are not written, so they are absent from the folder the checker reads.
std::vector<std::string> check_files(const Files& files) {
    TempFolder folder;
    for (const auto& [path, content] : files)
        if (content) folder.write(path, *content);
    std::vector<std::string> lines;
    // Problems are kept in the order check_game returns them, which the tests comparing whole
    // vectors depend on.
    for (const Problem& p : check_game(folder.path())) lines.push_back(p.text());
    return lines;
}

// Newline-joins lines so that a report can be searched with find and printed on failure.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// The empty report is the baseline for every other test. Each of them changes the clean game in
// one way, so any report line comes from that change.
TEST(Check, ACleanGameReportsNothing) {
    EXPECT_EQ(joined(check_files(clean_game())), "");
}

// One planted fault: what it is, which file, how it is planted, and a fragment the report must
// contain.
struct Fault {
    const char* what;
    const char* file;
    int line;  // 0: replace the whole file with `text`; -1: remove the file
    std::string text;
    std::string expected;
};

class PlantedFault : public ::testing::TestWithParam<Fault> {};

// A file is removed, replaced whole, or has one of its lines swapped before the whole game is
// checked.
TEST_P(PlantedFault, IsReportedWhereItWasWritten) {
    const Fault& fault = GetParam();
    Files files = clean_game();
    // operator[] would insert an absent entry for an unknown path. Every fault path here exists in
    // the clean game, so value() below finds content.
    auto& content = files[fault.file];
    if (fault.line < 0)
        content.reset();
    else if (fault.line == 0)
        content = fault.text;
    else
        content = with_line(content.value(), fault.line, fault.text);
    const std::string report = joined(check_files(files));
    // Only containment is checked, so other lines may appear in the report too. `what` and the
    // full report are printed on failure.
    EXPECT_NE(report.find(fault.expected), std::string::npos) << fault.what << "\nreport:\n" << report;
}

// Each case names its expected location. For the half-length picture, 6198 bytes minus the 54-byte
// header leaves 6144 pixel bytes against 64 * 192 = 12288 needed. The UTF-16 strings are built
// with an explicit length of 10 so that their zero bytes stay in.
INSTANTIATE_TEST_SUITE_P(
    EachKind, PlantedFault,
    ::testing::Values(
        Fault{"missing data file", "game/items.dat", -1, "", "game/items.dat:0: cannot open"},
        Fault{"missing catalogue", "msg.txt", -1, "", "msg.txt:0: cannot open"},
        Fault{"bad number", "game/events.dat", 6, "score x1", "game/events.dat:6: 'x1' is not a number"},
        Fault{"map place without numbers", "game/maps.dat", 2, "loc yard 1",
              "game/maps.dat:2: a 'loc' line needs a room, a map, a column and a row; this one is ignored"},
        Fault{"map number beyond 32 bits", "game/maps.dat", 2, "loc yard 1 999999999999999999 1",
              "game/maps.dat:2: '999999999999999999' is not a number (out of the 32-bit range)"},
        Fault{"UTF-16 data file", "game/items.dat", 0, std::string("\xFF\xFEi\0t\0e\0m\0", 10),
              "game/items.dat:0: UTF-16 text is not supported; save it as UTF-8 or Windows-1250"},
        Fault{"UTF-16 catalogue without a mark", "msg.txt", 0, std::string("N\0e\0w\0\r\0\n\0", 10),
              "msg.txt:0: UTF-16 text is not supported; save it as UTF-8 or Windows-1250"},
        Fault{"too many answers", "game/dialogs.dat", 0,
              "dialog d1\nopt key_t finish\nopt key_t finish\nopt key_t finish\nopt key_t finish\nopt key_t "
              "finish\n"
              "opt key_t finish\n",
              "game/dialogs.dat:7: more than 5 'opt' lines in dialog 'd1'"},
        Fault{"field before the first record", "game/NPCs.dat", 0, "name Nobody\nnpc bob\ngraph bob\n",
              "game/NPCs.dat:1: 'name' before the first 'npc' is ignored"},
        Fault{"exit to no room", "game/rooms.dat", 4, "path n e garden",
              "game/rooms.dat:4: room 'hall': the exit north names 'garden', which is no room"},
        Fault{"event room", "game/events.dat", 4, "room garden",
              "game/events.dat:4: event 'e1': room names 'garden', which is no room"},
        Fault{"event item", "game/events.dat", 5, "item lamp",
              "game/events.dat:5: event 'e1': item names 'lamp', which is no item"},
        Fault{"unknown trigger", "game/events.dat", 3, "switch on_jump",
              "game/events.dat:3: event 'e1': unknown trigger 'on_jump'"},
        Fault{"no trigger at all", "game/events.dat", 3, "# none",
              "game/events.dat:1: event 'e1': no switch is given"},
        Fault{"unknown command", "game/events.dat", 8, "act fly away",
              "game/events.dat:8: event 'e1': unknown command 'fly'"},
        Fault{"command naming no item", "game/events.dat", 7, "act add_item lamp",
              "game/events.dat:7: event 'e1': add_item names 'lamp', which is no item"},
        Fault{"command without its item", "game/events.dat", 7, "act add_item",
              "game/events.dat:7: event 'e1': add_item: no item is given"},
        Fault{"command naming no text block", "game/events.dat", 8, "act show_msg ending",
              "game/events.dat:8: event 'e1': show_msg names 'ending', which is no text block"},
        Fault{"command naming no event", "game/events.dat", 7, "act enable_event e9",
              "game/events.dat:7: event 'e1': enable_event names 'e9', which is no event"},
        Fault{"command naming no room", "game/events.dat", 10, "act enable_road garden north",
              "game/events.dat:10: event 'e1': enable_road names 'garden', which is no room"},
        Fault{"direction word outside the table", "game/events.dat", 10, "act enable_road hall nort",
              "game/events.dat:10: event 'e1': enable_road names 'nort', which is no direction"},
        Fault{"place that is no room", "game/events.dat", 11, "act place_item key garden",
              "game/events.dat:11: event 'e1': place_item names 'garden', which is no room, 'player' or "
              "'none'"},
        Fault{"command picture missing", "game/events.dat", 12, "act change_room_graph yard night",
              "game/events.dat:12: event 'e1': change_room_graph: graph/night.bmp is missing"},
        Fault{"music missing", "game/events.dat", 9, "act play_music storm.wav",
              "game/events.dat:9: event 'e1': play_music: sound/storm.wav is missing"},
        Fault{"music name leaving the folder", "game/events.dat", 9, "act play_music ../../x.wav",
              "game/events.dat:9: event 'e1': play_music: sound/../../x.wav leads outside the game folder"},
        Fault{"character room", "game/NPCs.dat", 5, "pos garden",
              "game/NPCs.dat:5: character 'bob': pos names 'garden', which is no room"},
        Fault{"character dialog", "game/NPCs.dat", 6, "dialog d9",
              "game/NPCs.dat:6: character 'bob': dialog names 'd9', which is no dialog"},
        Fault{"character text", "game/NPCs.dat", 3, "desc bio",
              "game/NPCs.dat:3: character 'bob': desc names 'bio', which is no text block"},
        Fault{"character picture missing", "graph/chars/bob.bmp", -1, "",
              "game/NPCs.dat:4: character 'bob': graph/chars/bob.bmp is missing"},
        Fault{"character picture too small", "graph/chars/bob.bmp", 0, bmp(128, 128),
              "game/NPCs.dat:4: character 'bob': graph/chars/bob.bmp is 128 x 128, smaller than 192 x 128"},
        Fault{"dialog actor", "game/dialogs.dat", 2, "actor ann",
              "game/dialogs.dat:2: dialog 'd1': actor names 'ann', which is no character"},
        Fault{"dialog line", "game/dialogs.dat", 3, "txt hello",
              "game/dialogs.dat:3: dialog 'd1': txt names 'hello', which is no text block"},
        Fault{"answer caption", "game/dialogs.dat", 4, "opt bye finish",
              "game/dialogs.dat:4: dialog 'd1': opt names 'bye', which is no text block"},
        Fault{"answer leads nowhere", "game/dialogs.dat", 5, "opt yard_t d2",
              "game/dialogs.dat:5: dialog 'd1': opt next names 'd2', which is no dialog"},
        Fault{"start room", "game/about.dat", 2, "start garden",
              "game/about.dat:2: start names 'garden', which is no room"},
        Fault{"no start room", "game/about.dat", 2, "# later", "game/about.dat:0: no start room is given"},
        Fault{"menu text", "game/about.dat", 3, "desc story",
              "game/about.dat:3: desc names 'story', which is no text block"},
        Fault{"room text", "game/rooms.dat", 7, "text dark_t",
              "game/rooms.dat:7: room 'yard': text names 'dark_t', which is no text block"},
        Fault{"room picture", "graph/yard_t.bmp", -1, "",
              "game/rooms.dat:7: room 'yard': graph/yard_t.bmp is missing"},
        Fault{"item text", "game/items.dat", 2, "desc lost_t",
              "game/items.dat:2: item 'key': desc names 'lost_t', which is no text block"},
        Fault{"item place", "game/items.dat", 5, "pos cellar",
              "game/items.dat:5: item 'key': pos names 'cellar', which is no room, 'player' or 'none'"},
        Fault{"item picture", "graph/key.bmp", -1, "",
              "game/items.dat:3: item 'key': graph/key.bmp is missing"},
        Fault{"item picture leaving the folder", "game/items.dat", 3, "graph ../../../etc/passwd",
              "game/items.dat:3: item 'key': graph/../../../etc/passwd.bmp leads outside the game folder"},
        Fault{"picture that is no BMP", "graph/key.bmp", 0, "GIF89a........................",
              "game/items.dat:3: item 'key': graph/key.bmp cannot be shown: not a BMP picture"},
        Fault{"item picture of the wrong size", "graph/key.bmp", 0, bmp(8, 8),
              "game/items.dat:3: item 'key': graph/key.bmp is 8 x 8; item pictures are 64 x 64"},
        Fault{"item picture cut to half its length", "graph/key.bmp", 0, bmp(64, 64).substr(0, 6198),
              "game/items.dat:3: item 'key': graph/key.bmp cannot be shown: the pixel data is cut short "
              "(12288 bytes needed, 6144 present)"},
        Fault{"item picture all in its key colour", "graph/key.bmp", 0, bmp(64, 64, true),
              "game/items.dat:3: item 'key': graph/key.bmp is fully transparent: every pixel has its key colour"},
        Fault{"room picture of 1 x 1", "graph/hall_t.bmp", 0, bmp(1, 1),
              "game/rooms.dat:3: room 'hall': graph/hall_t.bmp is 1 x 1; room pictures are 576 x 324"},
        Fault{"picture named by a command in its role", "game/events.dat", 12, "act change_room_graph yard key",
              "game/events.dat:12: event 'e1': change_room_graph: graph/key.bmp is 64 x 64; room pictures are "
              "576 x 324"},
        Fault{"character portrait all in its key colour", "graph/chars/bob.bmp", 0, bmp(192, 128, true),
              "game/NPCs.dat:4: character 'bob': graph/chars/bob.bmp has a fully transparent portrait"},
        Fault{"map picture of the wrong size", "graph/maps/map1.bmp", 0, bmp(64, 64),
              "game/maps.dat:1: map 1: graph/maps/map1.bmp is 64 x 64; map pictures are 576 x 324"},
        Fault{"button picture of the wrong size", "graph/interface/mapa.bmp", 0, bmp(4, 4),
              "graph/interface/mapa.bmp:0: the interface picture is 4 x 4; button pictures are 64 x 64"},
        Fault{"background smaller than its window", "graph/interface/back7.bmp", 0, bmp(640, 405),
              "graph/interface/back7.bmp:0: the interface picture is 640 x 405, smaller than 770 x 405"},
        Fault{"sound of 0 channels", "sound/start.wav", 0, wav(1, 0),
              "sound/start.wav:0: the sound cannot be played: the header says 0 channels (1 to 8 can be played)"},
        Fault{"effect of 1 Hz", "sound/take.wav", 0, wav(1, 1, 1),
              "sound/take.wav:0: the sound cannot be played: the header says 1 Hz (1000 to 384000 Hz can be played)"},
        Fault{"ADPCM as music", "sound/start.wav", 0, wav(0x11, 1, 22050, 4, 256),
              "sound/start.wav:0: the sound is IMA ADPCM, which the mixer cannot play as music (only as an effect)"},
        Fault{"ADPCM music named by a command", "sound/tune.wav", 0, wav(2, 1, 22050, 4, 256),
              "sound/tune.wav:0: the sound is MS ADPCM, which the mixer cannot play as music (only as an effect)"},
        Fault{"GSM as an effect", "sound/walk.wav", 0, wav(0x31, 1, 22050, 0, 65),
              "sound/walk.wav:0: the sound is format 0x0031, which the mixer cannot play as an effect"},
        Fault{"interface picture", "graph/interface/mapa.bmp", -1, "",
              "graph/interface/mapa.bmp:0: the interface picture is missing"},
        Fault{"map picture", "graph/maps/map1bg.bmp", -1, "",
              "game/maps.dat:1: map 1: graph/maps/map1bg.bmp is missing"},
        Fault{"room without a place needs map 0", "game/maps.dat", 2, "loc hall 1 2 1",
              "game/rooms.dat:5: map 0: graph/maps/map0bg.bmp is missing"},
        Fault{"map place naming no room", "game/maps.dat", 2, "loc garden 1 2 1",
              "game/maps.dat:2: map place 2 names 'garden', which is no room"},
        Fault{"sound", "sound/walk.wav", -1, "", "sound/walk.wav:0: the sound is missing"},
        Fault{"too few messages", "msg.txt", 0, "One\n# two\nThree\n", "msg.txt:0: only 2 messages"}));

// Two faults are planted in each of two files, and all four must be reported in one run. The
// checker must therefore go on after a file's first bad line.
TEST(Check, EveryProblemOfAFileIsReportedInOneRun) {
    Files files = clean_game();
    // Both `loc` lines are bad, one in the map column and one in the column column.
    files["game/maps.dat"] = "loc hall x 1 1\nloc yard 1 y 1\n";
    // Swapping single lines keeps the numbering, so the inner swap (sixth line) and the outer swap
    // (seventh) still hit the original lines.
    files["game/events.dat"] =
        with_line(with_line(*files["game/events.dat"], 6, "score many"), 7, "act add_item lamp");
    const std::string report = joined(check_files(files));
    for (const char* expected :
         {"game/events.dat:6: 'many' is not a number", "game/events.dat:7: event 'e1': add_item",
          "game/maps.dat:1: 'x' is not a number", "game/maps.dat:2: 'y' is not a number"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

// Without texts.dat, every `desc`, `text` and `txt` reference would fail to resolve. The
// expectation is that only the cannot-open line is reported.
TEST(Check, AMissingFileDoesNotFloodTheReportWithTheNamesItWouldHaveDefined) {
    Files files = clean_game();
    files["game/texts.dat"].reset();
    const std::vector<std::string> report = check_files(files);
    // ASSERT stops the test here, so report[0] is not read when the count is wrong.
    ASSERT_EQ(report.size(), 1u) << joined(report);
    // rfind with position 0 only matches at the start, making this a prefix test.
    EXPECT_EQ(report[0].rfind("game/texts.dat:0: cannot open", 0), 0u);
}

// A game made on Windows plays with its files in any case; check says where, so that the author
// can make it portable. Each case renames files of the clean game and expects exactly these lines.
TEST(Check, FilesFoundOnlyIgnoringCaseAreWarnedAboutWhereTheyAreNamed) {
    // The renames are applied in order to a fresh clean game, and the report must equal `expected`
    // exactly.
    struct Case {
        std::vector<std::pair<std::string, std::string>> renames;  // from, to; "+from" copies instead
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{{"graph/hall_t.bmp", "graph/Hall_t.BMP"}},
         {"game/rooms.dat:3: warning: room 'hall': graph/hall_t.bmp is graph/Hall_t.BMP on disk; it works, but "
          "only ignoring case"}},
        {{{"graph/key.bmp", "graph/Key.BMP"}},
         {"game/items.dat:3: warning: item 'key': graph/key.bmp is graph/Key.BMP on disk; it works, but only "
          "ignoring case"}},
        // Every line that names it is told.
        {{{"graph/yard_t.bmp", "graph/Yard_T.bmp"}},
         {"game/rooms.dat:7: warning: room 'yard': graph/yard_t.bmp is graph/Yard_T.bmp on disk; it works, but "
          "only ignoring case",
          "game/events.dat:12: warning: event 'e1': change_room_graph: graph/yard_t.bmp is graph/Yard_T.bmp on "
          "disk; it works, but only ignoring case"}},
        {{{"game/NPCs.dat", "game/npcs.dat"}},
         {"game/NPCs.dat:0: warning: the file is game/npcs.dat on disk; it works, but only ignoring case"}},
        {{{"msg.txt", "MSG.TXT"}},
         {"msg.txt:0: warning: the file is MSG.TXT on disk; it works, but only ignoring case"}},
        {{{"graph/chars/bob.bmp", "graph/Chars/bob.bmp"}},
         {"game/NPCs.dat:4: warning: character 'bob': graph/chars/bob.bmp is graph/Chars/bob.bmp on disk; it "
          "works, but only ignoring case"}},
        {{{"sound/tune.wav", "sound/Tune.WAV"}},
         {"game/events.dat:9: warning: event 'e1': play_music: sound/tune.wav is sound/Tune.WAV on disk; it "
          "works, but only ignoring case"}},
        {{{"graph/interface/mapa.bmp", "graph/interface/Mapa.bmp"}},
         {"graph/interface/mapa.bmp:0: warning: the interface picture is graph/interface/Mapa.bmp on disk; it "
          "works, but only ignoring case"}},
        {{{"sound/walk.wav", "sound/WALK.wav"}},
         {"sound/walk.wav:0: warning: the sound is sound/WALK.wav on disk; it works, but only ignoring case"}},
        // Twins: the exact one is used, and the other could not sit beside it on Windows.
        {{{"+graph/key.bmp", "graph/KEY.bmp"}},
         {"game/items.dat:3: warning: item 'key': graph/key.bmp: graph/KEY.bmp differs from graph/key.bmp only "
          "in case; graph/key.bmp is used"}},
        {{{"+graph/maps/map1.bmp", "graph/maps/MAP1.BMP"}, {"graph/maps/map1.bmp", "graph/maps/Map1.bmp"}},
         {"game/maps.dat:1: warning: map 1: graph/maps/map1.bmp is graph/maps/MAP1.BMP on disk; it works, but "
          "only ignoring case",
          "game/maps.dat:1: warning: map 1: graph/maps/map1.bmp: graph/maps/Map1.bmp differs from "
          "graph/maps/MAP1.BMP only in case; graph/maps/MAP1.BMP is used"}},
    };
    // Each case starts from its own copy of the clean game, so renames never carry over between
    // cases.
    for (const Case& c : cases) {
        Files files = clean_game();
        for (const auto& [from, to] : c.renames) {
            // A leading '+' marks a copy: the source stays in place and the new name is added
            // beside it.
            const bool copy = from.starts_with('+');
            const std::string source = copy ? from.substr(1) : from;
            // The source must still be present when its rename runs. In the map1 case, the copy to
            // MAP1.BMP happens before map1.bmp is renamed to Map1.bmp, leaving two case-variant
            // files and no exact one.
            files[to] = *files[source];
            if (!copy) files[source].reset();
        }
        // Exact equality also rules out extra lines. The first rename's target is printed to tell
        // failing cases apart.
        EXPECT_EQ(check_files(files), c.expected) << c.renames.front().second;
    }
}

// Keys that no loader knows, tabs between words, and UTF-8 values longer than their fields: the
// game loads, but likely not as its author meant, and check says so.
TEST(Check, WarnsAboutLinesThatLoadButLikelyNotAsMeant) {
    // Each case changes one file of the clean game and expects exactly these warnings, or none
    // when the list is empty.
    struct Case {
        const char* file;
        int line;  // 0: replace the whole file
        std::string text;
        std::vector<std::string> expected;
    };
    const std::string czech = "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD "
                              "k\xC5\xAF\xC5\x88 \xC3\xBAp\xC4\x9Bl \xC4\x8F\xC3\xA1" "belsk\xC3\xA9";  // 48 bytes
    // The field keeps 40 bytes, but its 40th byte begins a two-byte character that the cut splits,
    // so only the first 39 bytes are shown.
    const std::string czech_40 = czech.substr(0, 39);  // the 40th byte starts the cut character
    const std::string unknown = "warning: unknown key ";
    const std::string tab = "warning: the words are separated by a tab, which does not separate words; use spaces";
    // One two-byte character and 35 ASCII letters make 37 bytes. The cut at 30 falls between
    // letters, so all 30 kept bytes show.
    const std::string word = "\xC5\x99" + std::string(35, 'x');
    // Two two-byte characters around 77 letters make 81 bytes. The 80th byte begins the last
    // character, so the shown text stops at 79.
    const std::string message = "\xC5\x99" + std::string(77, 'm') + "\xC5\x99";
    // The stray-line case inserts a line after `<end>`, so the warning points one line further on.
    // The 45-letter ASCII name expects no warning because no character is split.
    const Case cases[] = {
        {"game/items.dat", 4, "nmae Key",
         {"game/items.dat:4: " + unknown + "'nmae' (did you mean 'name'?); the line is ignored"}},
        {"game/events.dat", 2, "enabeld yes",
         {"game/events.dat:2: " + unknown + "'enabeld' (did you mean 'enabled'?); the line is ignored"}},
        {"game/items.dat", 6, "mov: yes",
         {"game/items.dat:6: " + unknown + "'mov:' (did you mean 'mov'?); the line is ignored"}},
        {"game/items.dat", 6, "Mov yes",
         {"game/items.dat:6: " + unknown + "'Mov' (did you mean 'mov'?); the line is ignored"}},
        {"game/about.dat", 3, "descr intro",
         {"game/about.dat:3: " + unknown + "'descr' (did you mean 'desc'?); the line is ignored"}},
        {"game/NPCs.dat", 3, "description intro",
         {"game/NPCs.dat:3: " + unknown + "'description'; the line is ignored"}},
        {"game/maps.dat", 0, "loc hall 1 1 1\nloc yard 1 2 1\nlco yard 1 2 1\n",
         {"game/maps.dat:3: " + unknown + "'lco' (did you mean 'loc'?); the line is ignored"}},
        {"game/texts.dat", 5, "<end>\nA stray line.",
         {"game/texts.dat:6: " + unknown + "'A'; the line is ignored"}},
        {"game/dialogs.dat", 2, "actor\tbob", {"game/dialogs.dat:2: " + tab}},
        {"game/rooms.dat", 2, "name Great\tHall", {"game/rooms.dat:2: " + tab}},
        {"game/items.dat", 4, "name " + czech,
         {"game/items.dat:4: warning: the UTF-8 text '" + czech +
          "' is 48 bytes, more than the 40 its field keeps; it shows as '" + czech_40 + "'"}},
        // ASCII is cut too, but no character breaks and no author miscounts it.
        {"game/items.dat", 4, "name " + std::string(45, 'k'), {}},
        {"game/texts.dat", 4, word,
         {"game/texts.dat:4: warning: the UTF-8 text '" + word + "' is 37 bytes, more than the 30 a word keeps; it "
          "shows as '" + word.substr(0, 30) + "'"}},
        {"msg.txt", 3, message,
         {"msg.txt:3: warning: the UTF-8 text '" + message + "' is 81 bytes, more than the 80 a message keeps; it "
          "shows as '" + message.substr(0, 79) + "'"}},
    };
    for (const Case& c : cases) {
        Files files = clean_game();
        auto& content = files[c.file];
        // A line of 0 replaces the whole file, as the maps case does to append a third line.
        content = c.line == 0 ? c.text : with_line(content.value(), c.line, c.text);
        // Exact comparison: a case with an empty list passes only if the changed game reports
        // nothing at all.
        EXPECT_EQ(check_files(files), c.expected) << c.text;
    }
}

// Each command word's arguments are looked up as their kind; words that name nothing are not.
TEST(Check, EachCommandWordsArgumentsAreLookedUpByTheirKind) {
    // Each case replaces the add_item line (the seventh of events.dat) and expects either nothing
    // or the one named problem.
    struct Case {
        const char* act;
        const char* expected;  // empty: nothing to report
    };
    // Commands whose arguments name no kind, such as item names or music names in play_win_music,
    // expect nothing. Picture arguments get ".bmp" added and are looked up under graph/.
    // play_music's argument is taken as given under sound/.
    const Case cases[] = {
        {"act enable_road x north", "enable_road names 'x', which is no room"},
        {"act disable_road hall x", "disable_road names 'x', which is no direction"},
        {"act enable_event x", "enable_event names 'x', which is no event"},
        {"act disable_event x", "disable_event names 'x', which is no event"},
        {"act enable_mov x", "enable_mov names 'x', which is no item"},
        {"act disable_mov x", "disable_mov names 'x', which is no item"},
        {"act add_item x", "add_item names 'x', which is no item"},
        {"act place_item key x", "place_item names 'x', which is no room, 'player' or 'none'"},
        {"act place_item key player", ""},
        {"act remove_item x", "remove_item names 'x', which is no item"},
        {"act drop_item x", "drop_item names 'x', which is no item"},
        {"act change_item_text key x", "change_item_text names 'x', which is no text block"},
        {"act change_item_graph key x", "change_item_graph: graph/x.bmp is missing"},
        {"act change_item_name key Anything", ""},
        {"act change_room_text hall x", "change_room_text names 'x', which is no text block"},
        {"act change_room_graph hall x", "change_room_graph: graph/x.bmp is missing"},
        {"act change_room_name x Anything", "change_room_name names 'x', which is no room"},
        {"act play_music x", "play_music: sound/x is missing"},
        {"act play_win_music x y", ""},
        {"act play_loose_music", ""},
        {"act win_game x", "win_game names 'x', which is no text block"},
        {"act loose_game x", "loose_game names 'x', which is no text block"},
        {"act show_msg x", "show_msg names 'x', which is no text block"},
    };
    for (const Case& c : cases) {
        Files files = clean_game();
        files["game/events.dat"] = with_line(*files["game/events.dat"], 7, c.act);
        const std::vector<std::string> report = check_files(files);
        // An empty C string marks a case that must report nothing.
        if (*c.expected == '\0') {
            EXPECT_TRUE(report.empty()) << c.act << "\n" << joined(report);
        } else {
            // ASSERT returns from the whole test, so a wrong count also skips the remaining cases.
            ASSERT_EQ(report.size(), 1u) << c.act << "\n" << joined(report);
            // Every expected problem is prefixed with the file, the replaced line and the event it
            // belongs to.
            EXPECT_EQ(report[0], std::string("game/events.dat:7: event 'e1': ") + c.expected);
        }
    }
}

}  // namespace
}  // namespace zorvanka
