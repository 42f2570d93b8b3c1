// The load-all sequence with its log sections, the new game's reload, and the text blocks' release.
#include "engine/loading.h"

#include <cstdio>
#include <memory>

#include "engine/errors.h"
#include "engine/loaders.h"
#include "engine/log.h"

namespace zorvanka {

namespace {

// log.txt in the game folder, appended to; created when missing, so that switching the log on
// in about.dat is all an author has to do.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(std::filesystem::path path) : path_(std::move(path)) {}
    void append(const std::string& bytes) override {
        struct Closer {
            void operator()(std::FILE* f) const { std::fclose(f); }
        };
        std::unique_ptr<std::FILE, Closer> file(std::fopen(path_.c_str(), "ab"));
        if (!file) throw DataFileError("log.txt", 0, "cannot open " + path_.string() + " for writing");
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
        if (!written || std::fclose(file.release()) != 0)
            throw DataFileError("log.txt", 0, "cannot write " + path_.string());
    }

private:
    std::filesystem::path path_;
};

struct Step {
    void (*load)(Game&, LoadObserver*);
    const char* section;
};

const Step kLoadAll[] = {
    {load_about, "about"}, {load_items, "items"}, {load_rooms, "rooms"},     {load_events, "events"},
    {load_texts, "texts"}, {load_npcs, "NPCs"},   {load_dialogs, "dialogs"}, {load_maps, "maps"},
};

// `log` null: the file log, when about.dat switches it on.
void load_all(Game& game, LogSink* log, LoadObserver* observer = nullptr) {
    game.load_notes.clear();
    FileLogSink file_log(game.folder / "log.txt");
    for (const Step& step : kLoadAll) {
        step.load(game, observer);
        if (log)
            log->append(log_section(game, step.section));
        else if (game.switches.log)
            file_log.append(log_section(game, step.section));
    }
    load_messages(game, observer);
}

}  // namespace

void load_all_data(Game& game) {
    load_all(game, nullptr);
}

void load_all_data(Game& game, LogSink& log) {
    load_all(game, &log);
}

void load_all_data(Game& game, LoadObserver& observer) {
    load_all(game, nullptr, &observer);
}

void reload_content(Game& game) {
    load_items(game);
    load_rooms(game);
    load_events(game);
    load_npcs(game);
    load_dialogs(game);
}

void free_text_blocks(Game& game) {
    TextBlocks& t = game.library.texty;
    std::vector<Text<20>>().swap(t.names);
    std::vector<std::vector<Text<100>>>().swap(t.lines);
}

}  // namespace zorvanka
