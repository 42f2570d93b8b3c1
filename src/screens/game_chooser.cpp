// The game folder of the windows when none was named or found: remembered, else chosen.
#include "screens/game_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "screens/user_config.h"

namespace zorvanka::screens {

namespace fs = std::filesystem;

namespace {

bool holds_game(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder / "game", ec);
}

fs::path to_path(const QString& folder) { return fs::path(QDir::toNativeSeparators(folder).toStdString()); }

}  // namespace

fs::path game_to_open(const fs::path& found, const FolderChooser& choose, const Complaint& complain) {
    if (!found.empty()) return found;
    const QString last = user_config()->value(user_key::kLastGame).toString();
    if (!last.isEmpty() && holds_game(to_path(last))) return to_path(last);
    QString start = last.isEmpty() ? QDir::homePath() : last;
    while (true) {
        const QString chosen = choose(start);
        if (chosen.isEmpty()) return {};
        if (holds_game(to_path(chosen))) return to_path(chosen);
        complain(QObject::tr("%1 holds no game: a game folder has a folder called game/ in it, beside graph/, "
                             "sound/ and msg.txt.")
                     .arg(QDir::toNativeSeparators(chosen)));
        start = chosen;
    }
}

void remember_game(const fs::path& folder) {
    if (!holds_game(folder)) return;
    const QString absolute = QDir(QString::fromStdString(folder.string())).absolutePath();
    // Written only when it changes: each write replaces the file under a lock, which waits for
    // the disk, at every start.
    const auto config = user_config();
    if (config->value(user_key::kLastGame).toString() != absolute) config->setValue(user_key::kLastGame, absolute);
}

QString choose_folder_in_dialog(const QString& start) {
    return QFileDialog::getExistingDirectory(nullptr, QObject::tr("Choose a game folder"), start);
}

void complain_in_message_box(const QString& message) {
    QMessageBox::warning(nullptr, QObject::tr("Zorvanka"), message);
}

}  // namespace zorvanka::screens
