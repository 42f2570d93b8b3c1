// The main menu, new game, the in-game menu, the save/load screen and the settings screen.
#include "play/menus.h"

#include <array>

#include "engine/errors.h"
#include "engine/loading.h"
#include "engine/saves.h"
#include "play/action_scope.h"

namespace zorvanka::play {

namespace {

// Registered in this order, they become effects 1 to 7.
constexpr std::array<const char*, 7> kEffectFiles{
    "sound/bmenu.wav", "sound/bmenu.wav", "sound/bgame.wav", "sound/take.wav",
    "sound/walk.wav",  "sound/examine.wav", "sound/use.wav",
};

constexpr std::uint8_t kEffectMenu = kEffectMenuClick;

}  // namespace

void start_up(ScriptContext& ctx) {
    Game& game = ctx.game;
    read_settings(game);
    game.state.abouttoggle = 0;
    for (const char* file : kEffectFiles) ctx.sound.add_effect(game_path(game, file));
    ctx.sound.load_effects();
    ctx.sound.load_music(game_path(game, "sound/start.wav"));
    ctx.sound.start_music();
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
    game.state.abouttoggle = game.state.abouttoggle != 0 ? 0 : 1;
    return main_menu_block(game);
}

void quit(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectMenu);
    ctx.frontend.free_icons();
    free_text_blocks(ctx.game);
    ctx.sound.free_sounds();
    ctx.sound.close_audio();
}

void new_game_preparation(ScriptContext& ctx) {
    Game& game = ctx.game;
    // A conversation or a map of an earlier game does not outlive it.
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

void new_game(ScriptContext& outer) {
    ActionScope scope(outer);
    ScriptContext& ctx = scope.ctx();
    ctx.sound.play_effect(kEffectMenu);
    ctx.sound.halt_music();
    new_game_preparation(ctx);
    show_room(ctx);
    if (ctx.game.settings.intro) raise_event(ctx, "on_start_game");
    scope.finish();
}

void open_game_menu(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectGameClick);
    ctx.game.state.relayout = 0;
}

void back_to_game(ScriptContext& ctx, const CloseWindow& close) {
    Game& game = ctx.game;
    ctx.sound.play_effect(kEffectMenu);
    if (close) close();
    if (game.state.relayout == 0) return;
    ctx.frontend.show_game_screen(game);
    game.screen.mapshown = false;
    show_room(ctx);
}

void leave_game(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    if (ctx.sound.music_playing()) ctx.sound.halt_music();
    if (close) close();
    return_to_menu(ctx);
}

std::vector<std::string> saves_list() { return list_saves(); }

std::string initial_save_name(const std::vector<std::string>& saves) {
    return saves.empty() ? std::string("*.sav") : saves.front();
}

std::vector<std::string> open_save_load(ScriptContext& ctx) {
    ctx.sound.play_effect(kEffectMenu);
    return list_saves();
}

void close_save_load(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    if (close) close();
}

void save_from_screen(ScriptContext& ctx, std::string_view name, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    if (!name.empty()) save_game(ctx.game, name);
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
    if (!game.settings.sfx && ctx.sound.music_playing()) ctx.sound.halt_music();
    game.state.relayout = 1;
}

void close_settings(ScriptContext& ctx, const CloseWindow& close) {
    ctx.sound.play_effect(kEffectMenu);
    if (close) close();
}

}  // namespace zorvanka::play
