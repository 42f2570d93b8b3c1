// The main menu, new game, the in-game menu, the save/load screen and the settings screen.
#include "play/menus.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/errors.h"
#include "engine/loading.h"
#include "engine/saves.h"
#include "play/action_scope.h"
#include "play/autosave.h"

namespace zorvanka::play {

namespace {

// Registered in this order, they become effects 1 to 7.
constexpr std::array<const char*, 7> kEffectFiles{
    "sound/bmenu.wav", "sound/bmenu.wav", "sound/bgame.wav", "sound/take.wav",
    "sound/walk.wav",  "sound/examine.wav", "sound/use.wav",
};

// Every menu button plays this effect; the game screen's options button plays kEffectGameClick
// instead.
constexpr std::uint8_t kEffectMenu = kEffectMenuClick;

}  // namespace

// The effects are registered before load_effects loads them. The menu music starts before the data
// files load, so it is already playing while they load. A DataFileError from load_all_data leaves
// the icons unloaded and the text colour unset.
void start_up(ScriptContext& ctx, LoadObserver* observer) {
    Game& game = ctx.game;
    read_settings(game);
    game.state.abouttoggle = 0;
    for (const char* file : kEffectFiles) ctx.sound.add_effect(game_path(game, file));
    ctx.sound.load_effects();
    ctx.sound.load_music(game_path(game, "sound/start.wav"));
    ctx.sound.start_music();
    if (observer)
        load_all_data(game, *observer);
    else
        load_all_data(game);
    ctx.frontend.load_icons(game);
    game.textcolor = kSilver;
    game.textsize = 12;
}

std::string main_menu_block(const Game& game) {
    return game.state.abouttoggle != 0 ? std::string("autor") : game.library.desc.str();
}

std::string toggle_about(ScriptContext& ctx) {
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectMenu);
    game.textcolor = kSilver;
    game.textsize = 12;
    // Any nonzero value switches to 0, so the flag only ever returns to 0 or 1.
    game.state.abouttoggle = game.state.abouttoggle != 0 ? 0 : 1;
    return main_menu_block(game);
}

void end_of_run(ScriptContext& ctx) { autosave(ctx); }

// The click is played first; after free_sounds and close_audio no effect could play.
void quit(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectMenu);
    ctx.frontend.free_icons();
    free_text_blocks(ctx.game);
    ctx.sound.free_sounds();
    ctx.sound.close_audio();
}

// The popup and dialog are closed only when their flags say they are open, and each flag is
// cleared before its window closes. game_screen_open is set before reload_content, so a
// DataFileError there leaves the game screen shown and marked open.
void new_game_preparation(ScriptContext& ctx) {
    Game& game = ctx.game;
    // A popup, a conversation or a map of an earlier game does not outlive it.
    if (game.screen.popup_open) {
        game.screen.popup_open = false;
        ctx.frontend.close_popup(game);
    }
    if (game.screen.dialog_open) {
        game.screen.dialog_open = false;
        ctx.frontend.close_dialog(game);
    }
    game.screen.mapshown = false;
    ctx.frontend.show_game_screen(game);
    game.screen.game_screen_open = true;
    reload_content(game);
    new_game_reset(game);
}

// Every step uses scope.ctx() rather than the outer context. finish is reached only when no step
// has thrown.
void new_game(ScriptContext& outer) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    ctx.sound.play_effect(kEffectMenu);
    ctx.sound.halt_music();
    new_game_preparation(ctx);
    show_room(ctx);
    // The event is raised after show_room, so the start room is already drawn when on_start_game
    // runs.
    if (ctx.game.settings.intro) raise_event(ctx, "on_start_game");
    scope.finish();
}

void open_game_menu(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectGameClick);
    // relayout is 0 while the in-game menu is open. save_settings sets it to 1, and back_to_game
    // reads it to decide whether to lay the screen out again.
    ctx.game.state.relayout = 0;
}

void back_to_game(ScriptContext& ctx, const CloseWindow& close) {
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectMenu);
    if (close) close();
    // When no settings were saved since the menu opened, the game screen is left exactly as it
    // was.
    if (game.state.relayout == 0) return;
    ctx.frontend.show_game_screen(game);
    game.screen.mapshown = false;
    show_room(ctx);
}

// The autosave runs while the game is still loaded. return_to_menu comes last because it reloads
// all data.
void leave_game(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    autosave(ctx);
    if (ctx.sound.music_playing()) ctx.sound.halt_music();
    if (close) close();
    return_to_menu(ctx);
}

std::string save_time_text(const std::tm& saved, const std::tm& now) {
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", saved.tm_hour, saved.tm_min);
    // The day before `now`, with month and year boundaries, by normalising day 0.
    std::tm yesterday = now;
    yesterday.tm_mday -= 1;
    yesterday.tm_hour = 12;
    yesterday.tm_isdst = -1;
    std::mktime(&yesterday);
    const auto same_day = [](const std::tm& a, const std::tm& b) {
        return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
    };
    if (same_day(saved, now)) return std::string("today ") + clock;
    if (same_day(saved, yesterday)) return std::string("yesterday ") + clock;
    // A month outside 0..11 is shown as the first entry of the table rather than indexing past it.
    const int month = saved.tm_mon >= 0 && saved.tm_mon < 12 ? saved.tm_mon : 0;
    return std::to_string(saved.tm_mday) + " " + kMonths[static_cast<std::size_t>(month)] + " " +
           std::to_string(saved.tm_year + 1900);
}

// localtime_r converts both now and each save time to local time, so "today" and "yesterday"
// follow the local calendar.
std::vector<SaveRow> save_rows(std::time_t now) {
    std::tm today{};
    localtime_r(&now, &today);
    std::vector<SaveRow> rows;
    for (SaveListing& entry : list_save_entries()) {
        SaveRow row;
        row.name = std::move(entry.name);
        const std::time_t when = static_cast<std::time_t>(entry.time);
        std::tm saved{};
        localtime_r(&when, &saved);
        row.time = save_time_text(saved, today);
        // A listing without a trailer keeps an empty room, no score and an empty thumbnail.
        if (entry.trailer) {
            row.room = entry.trailer->room_name;
            row.score = entry.trailer->score;
            row.thumbnail_png = std::move(entry.trailer->thumbnail_png);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The rows are scanned in list order, skipping every row named kAutosaveName. When only the
// autosave exists, or the list is empty, the pattern text is offered.
std::string initial_save_name(const std::vector<SaveRow>& rows) {
    for (const SaveRow& row : rows)
        if (row.name != kAutosaveName) return row.name;
    return "*.sav";
}

bool save_exists(std::string_view name) {
    // Only a plain file name is tested inside the saves folder: empty names, "." and "..", and any
    // name with a slash or backslash give false.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos)
        return false;
    std::error_code ec;
    // The error_code overload makes a filesystem error read as false instead of throwing.
    return std::filesystem::exists(saves_folder() / std::string(name), ec);
}

// Example: "a.sav" missing room cave2 and item rope gives "\"a.sav\" was saved with other data
// files than this game has now: rooms missing in this version: cave2; items missing: rope." When
// the save is changed but all three lists are empty, the sentence ends at "now.".
std::string changed_game_report(const Game& game, std::string_view name) {
    const SaveDifferences d = compare_save_with_game(game, name);
    if (!d.changed) return {};
    const auto joined = [](const std::vector<std::string>& ids) {
        std::string text;
        for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
        return text;
    };
    std::string missing;
    const std::pair<const char*, const std::vector<std::string>*> parts[] = {
        {"rooms missing in this version: ", &d.rooms}, {"items missing: ", &d.items}, {"events missing: ", &d.events}};
    for (const auto& [label, ids] : parts)
        if (!ids->empty()) missing += (missing.empty() ? "" : "; ") + std::string(label) + joined(*ids);
    std::string report = "\"" + std::string(name) + "\" was saved with other data files than this game has now";
    return report + (missing.empty() ? "." : ": " + missing + ".");
}

std::vector<SaveRow> open_save_load(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectMenu);
    return save_rows(std::time(nullptr));
}

void close_save_load(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    if (close) close();
}

void save_from_screen(ScriptContext& ctx, std::string_view name, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    // With an empty name nothing is saved, but the windows still close and the status is shown
    // again.
    if (!name.empty()) save_game(ctx.game, name, ctx.frontend.screen_thumbnail(ctx.game));
    if (close) close();
    show_status(ctx);
}

void load_from_screen(ScriptContext& outer, std::string_view name, bool click_sound, const CloseWindow& close) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    if (click_sound) ctx.sound.play_effect(kEffectMenu);
    // A load that cannot succeed is refused before the game in progress is thrown away.
    if (!name.empty()) check_loadable(name);
    if (ctx.sound.music_playing()) ctx.sound.halt_music();
    if (!name.empty()) {
        new_game_preparation(ctx);
        load_game(ctx.game, name);
    }
    if (close) close();
    // With an empty name the preparation does not run, so the game screen may still be closed;
    // this opens it before the redraw.
    if (!ctx.game.screen.game_screen_open) {
        ctx.frontend.show_game_screen(ctx.game);
        ctx.game.screen.game_screen_open = true;
    }
    show_room(ctx);
    scope.finish();
}

Settings open_settings(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectMenu);
    return ctx.game.settings;
}

void save_settings(ScriptContext& ctx, const Settings& boxes, const CloseWindow& close) {
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectMenu);
    game.settings = boxes;
    write_settings(game);
    if (close) close();
    // The music is halted only when sfx is now clear and music is actually playing. Setting sfx
    // never restarts it.
    if (!game.settings.sfx && ctx.sound.music_playing()) ctx.sound.halt_music();
    game.state.relayout = 1;
}

void close_settings(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    if (close) close();
}

}  // namespace zorvanka::play
