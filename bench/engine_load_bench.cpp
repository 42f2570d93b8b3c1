// Load-all of a generated game at full capacity: how fast the data files are parsed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/loading.h"
#include "support/fixture.h"

namespace {

using zorvanka::Game;
using zorvanka::testing::TempFolder;

// Short decimal text of i, for building the many numbered names below.
std::string n(int i) {
    return std::to_string(i);
}

// 64 rooms, items and events of 8 actions, 32 characters, 64 dialogs, 64 map places,
// 255 text blocks of 40 lines, 80 messages. Returns the bytes written.
std::size_t write_full_game(const TempFolder& f) {
    // Counts only the text handed to put, so the byte total is the files' content.
    std::size_t bytes = 0;
    auto put = [&](const std::string& path, const std::string& text) {
        f.write(path, text);
        bytes += text.size();
    };
    put("game/about.dat", "name Full Capacity\nauthor Bench\ndate 2026\nver 1\nstart room1\ndesc block0\n");
    std::string items, rooms, events, npcs, dialogs, maps, texts, messages;
    for (int i = 1; i <= 64; ++i) {
        items += "item item" + n(i) + "\ndesc block" + n(i) + "\ngraph pic" + n(i) +
                 "\nname The item number " + n(i) + "\npos room" + n(i) + "\nmov yes\n\n";
        // Each room's n path leads to the next room and its s path to the previous one, wrapping
        // at 64: i = 64 gives room1 for n, and i = 1 gives (63 % 64) + 1 = room64 for s.
        rooms += "room room" + n(i) + "\nname The room number " + n(i) + "\ntext block" + n(i) +
                 "\ngraph pic" + n(i) + "\npath n e room" + n(i % 64 + 1) + "\npath s x room" +
                 n((i + 62) % 64 + 1) + "\npath u e room1\n\n";
        events += "event event" + n(i) + "\nenabled yes\nswitch on_enter_room\nroom room" + n(i) +
                  "\nitem item" + n(i) + "\nscore 5\n";
        // Eight actions per event, naming block1 to block8 in turn.
        for (int k = 1; k <= 8; ++k) events += "act change_item_text item" + n(i) + " block" + n(k) + "\n";
        events += "\n";
        // Dialogs take their actor from the 32 characters in turn, so dialog1 and dialog33 both
        // use npc1.
        dialogs += "dialog dialog" + n(i) + "\nactor npc" + n((i - 1) % 32 + 1) + "\nenabled yes\n";
        for (int k = 1; k <= 8; ++k) dialogs += "txt block" + n(k) + "\n";
        for (int k = 1; k <= 5; ++k) dialogs += "opt block" + n(k) + " dialog" + n(k) + "\n";
        // The first number cycles 0, 1, 2, and the other two lay the rooms in rows of five: i = 7
        // gives "loc room7 1 2 2".
        maps +=
            "loc room" + n(i) + " " + n(i % 3) + " " + n((i - 1) % 5 + 1) + " " + n((i - 1) / 5 + 1) + "\n";
    }
    for (int i = 1; i <= 32; ++i)
        npcs += "npc npc" + n(i) + "\nenabled yes\nauto once\nname The character " + n(i) +
                "\ndialog dialog" + n(i) + "\ndesc block" + n(i) + "\ngraph char" + n(i) + "\npos room" +
                n(i) + "\n\n";
    // The header's 255 and 40 match the blocks and lines that the loop writes.
    texts = "total 255\nmax 40\n";
    for (int b = 0; b < 255; ++b) {
        texts += "txt block" + n(b) + "\n";
        for (int l = 0; l < 40; ++l)
            texts += l % 10 == 9 ? "<br>\n"
                                 : "The lamp on the tower burns through the long night, line " + n(l) + ".\n";
        texts += "<end>\n";
    }
    for (int i = 1; i <= 80; ++i) messages += "Message number " + n(i) + " of the interface\n";
    put("game/items.dat", items);
    put("game/rooms.dat", rooms);
    put("game/events.dat", events);
    put("game/texts.dat", texts);
    put("game/NPCs.dat", npcs);
    put("game/dialogs.dat", dialogs);
    put("game/maps.dat", maps);
    put("msg.txt", messages);
    return bytes;
}

void BM_LoadAllFullGame(benchmark::State& state) {
    TempFolder folder;
    const std::size_t bytes = write_full_game(folder);
    // One Game is created once and loaded again on every iteration.
    auto game = std::make_unique<Game>();
    game->folder = folder.path();
    for (auto _ : state) {
        zorvanka::load_all_data(*game);
        benchmark::DoNotOptimize(game->library.texty.lines.data());
    }
    // Checked after the timing: the text, event and location counts must equal what was generated,
    // or the result is reported as an error.
    if (game->library.texty.names.size() != 255 || game->library.eventcount != 64 || game->loccount != 64)
        state.SkipWithError("the generated game did not load whole");
    // Bytes per load times the number of iterations gives the throughput in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadAllFullGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
