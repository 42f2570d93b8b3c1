// The windows' game folder when none was found: the last game played while it still holds a
// game, else the player's choice (asked again after a folder without game/), and remembering it.
#include <sys/stat.h>

#include <QDir>
#include <QSettings>

#include "screens/game_chooser.h"
#include "screens/user_config.h"
#include "support/fixture.h"
#include "support/offscreen_main.h"

using namespace zorvanka;
using namespace zorvanka::screens;
using namespace zorvanka::testing;
namespace fs = std::filesystem;

namespace {

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// A chooser that answers from a list and notes where each question started.
struct ScriptedChooser {
    QStringList answers;
    QStringList starts;
    QStringList complaints;
    FolderChooser chooser() {
        return [this](const QString& start) {
            starts << start;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
    Complaint complaint() {
        return [this](const QString& message) { complaints << message; };
    }
};

}  // namespace

class GameChooserTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        config_ = std::make_unique<TempFolder>();
        documents_ = std::make_unique<TempFolder>();
        config_env_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", config_->path().string());
        documents_env_ = std::make_unique<ScopedEnv>("ZORVANKA_DOCUMENTS", documents_->path().string());
        games_ = std::make_unique<TempFolder>();
        games_->write("first/game/about.dat", "name First\n");
        games_->write("second/game/about.dat", "name Second\n");
        games_->write("empty/readme.txt", "no game here\n");
    }
    void cleanup() {
        documents_env_.reset();
        config_env_.reset();
    }

    void a_found_folder_opens_without_asking() {
        ScriptedChooser c;
        set_last_game(games_->path() / "second");
        QCOMPARE(game_to_open(games_->path() / "first", c.chooser(), c.complaint()), games_->path() / "first");
        QVERIFY(c.starts.isEmpty());
    }

    void the_last_game_opens_while_it_holds_a_game() {
        ScriptedChooser c;
        set_last_game(games_->path() / "second");
        QCOMPARE(game_to_open({}, c.chooser(), c.complaint()), games_->path() / "second");
        QVERIFY(c.starts.isEmpty());
    }

    // A last game that moved away, or none at all: the dialog, started there or at home.
    void without_a_playable_last_game_the_player_chooses() {
        struct Case {
            const char* name;
            QString last;
            QString start;
        } cases[] = {
            {"no last game", QString(), QDir::homePath()},
            {"last game gone", q(games_->path() / "gone"), q(games_->path() / "gone")},
            {"last game holds no game", q(games_->path() / "empty"), q(games_->path() / "empty")},
        };
        for (const Case& k : cases) {
            user_config()->remove(user_key::kLastGame);
            if (!k.last.isEmpty()) user_config()->setValue(user_key::kLastGame, k.last);
            ScriptedChooser c;
            c.answers << q(games_->path() / "first");
            QCOMPARE(game_to_open({}, c.chooser(), c.complaint()), games_->path() / "first");
            QCOMPARE(c.starts, QStringList{k.start});
            QVERIFY2(c.complaints.isEmpty(), k.name);
        }
    }

    void a_folder_without_a_game_is_refused_with_a_reason_and_asked_again() {
        ScriptedChooser c;
        c.answers << q(games_->path() / "empty") << q(games_->path() / "second");
        QCOMPARE(game_to_open({}, c.chooser(), c.complaint()), games_->path() / "second");
        QCOMPARE(c.complaints.size(), 1);
        QVERIFY(c.complaints[0].contains(QDir::toNativeSeparators(q(games_->path() / "empty"))));
        QVERIFY(c.complaints[0].contains("game/"));
        // The second question starts where the player was.
        QCOMPARE(c.starts.value(1), q(games_->path() / "empty"));
    }

    void cancelling_the_dialog_opens_nothing() {
        ScriptedChooser c;
        QVERIFY(game_to_open({}, c.chooser(), c.complaint()).empty());
        QCOMPARE(c.starts.size(), 1);
    }

    // Remembered in the user config, made absolute; the documents folder (and so the five-byte
    // settings file) is not touched; a folder that holds no game is not remembered.
    void the_game_opened_is_remembered_in_the_user_config_only() {
        const fs::path before = fs::current_path();
        fs::current_path(games_->path());
        remember_game("first");
        remember_game("empty");
        fs::current_path(before);
        QSettings written(user_config_path(), QSettings::IniFormat);
        QCOMPARE(written.value(user_key::kLastGame).toString(), q(games_->path() / "first"));
        QVERIFY(user_config_path().startsWith(q(config_->path())));
        QVERIFY(fs::is_empty(documents_->path()));
    }

    // The same game again leaves the file as it is (each write replaces it under a lock, which
    // waits for the disk at every start); another game is written.
    void the_config_is_written_only_when_the_game_changes() {
        const fs::path first = games_->path() / "first";
        remember_game(first);
        const auto file_id = [] {
            struct stat status {};
            if (::stat(user_config_path().toLocal8Bit().constData(), &status) != 0) return ino_t{0};
            return status.st_ino;
        };
        const ino_t written = file_id();
        QVERIFY(written != 0);
        remember_game(first);
        QCOMPARE(file_id(), written);
        set_last_game(games_->path() / "empty");
        const ino_t other = file_id();
        remember_game(first);
        QVERIFY(file_id() != other);
        QCOMPARE(QSettings(user_config_path(), QSettings::IniFormat).value(user_key::kLastGame).toString(), q(first));
    }

private:
    void set_last_game(const fs::path& folder) { user_config()->setValue(user_key::kLastGame, q(folder)); }

    std::unique_ptr<TempFolder> config_;
    std::unique_ptr<TempFolder> documents_;
    std::unique_ptr<ScopedEnv> config_env_;
    std::unique_ptr<ScopedEnv> documents_env_;
    std::unique_ptr<TempFolder> games_;
};

ZORVANKA_SCREENS_TEST_MAIN(GameChooserTest)
#include "game_chooser_test.moc"
