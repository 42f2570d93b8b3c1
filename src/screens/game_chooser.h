// Which game the windows open when the command line found none: the last one played, else the
// folder the player chooses in the standard dialog; and remembering the one that opens.
#pragma once

#include <filesystem>
#include <functional>

#include <QString>

namespace zorvanka::screens {

// Asks the player for a folder, starting in `start`; empty when they cancel.
using FolderChooser = std::function<QString(const QString& start)>;
// Tells the player why the folder they chose cannot be played.
using Complaint = std::function<void(const QString& message)>;

// `found` when it is not empty; else the last game played (user config `last_game`) when it
// still holds game/; else the player's choice, asked again while the folder chosen holds no
// game/. Empty when the player cancels.
std::filesystem::path game_to_open(const std::filesystem::path& found, const FolderChooser& choose,
                                   const Complaint& complain);

// Writes the folder, made absolute, as the last game played, when it holds game/.
void remember_game(const std::filesystem::path& folder);

// The standard folder dialog and a warning box: what the windows use.
QString choose_folder_in_dialog(const QString& start);
void complain_in_message_box(const QString& message);

}  // namespace zorvanka::screens
