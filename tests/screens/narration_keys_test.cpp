// Narration in the windows: F2 switches it and keeps the choice in the user configuration, F3
// reads the last texts again, the configuration switches it on at start, and the F1 list names
// both keys. The narrator is a recording one: what it hears is what the play layer chose.
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include "play/narration.h"
#include "screens/game_screen.h"
#include "screens/keyboard.h"
#include "screens/keys_window.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/user_config.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

using Said = std::vector<std::string>;

// The fixture game's windows again, now with a narrator factory that notes the voice asked for.
struct NarratedScreens {
    explicit NarratedScreens(bool narration_configured = false, const QString& voice = {}) {
        g.program.reset();
        {
            QSettings config(screens::user_config_path(), QSettings::IniFormat);
            config.setValue(screens::user_key::kNarration, narration_configured);
            if (!voice.isEmpty()) config.setValue(screens::user_key::kVoice, voice);
        }
        g.program = std::make_unique<screens::Program>(
            g.folder.path(), [this](const Settings&, std::string*) { return std::make_unique<RecordingSound>(g.journal); },
            std::filesystem::path(), screens::StartUp::all_at_once, [this](const std::string& asked, std::string*) {
                voices.push_back(asked);
                return std::make_unique<RecordingNarrator>(said);
            });
    }

    bool configured_on() const {
        return QSettings(screens::user_config_path(), QSettings::IniFormat).value(screens::user_key::kNarration).toBool();
    }

    ScreenGame g;
    Said said;
    std::vector<std::string> voices;
};

const std::string kHall = "now: Great Hall.\nA great hall.\nWith a lamp.";

}  // namespace

class NarrationKeysTest : public QObject {
    Q_OBJECT
private slots:
    void f2_switches_narration_and_keeps_the_choice() {
        NarratedScreens n;
        QVERIFY(n.voices.empty());  // off: no narrator is opened at start
        n.g.program->main_menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&n.g.program->main_menu()));
        QTest::keyClick(&n.g.program->main_menu(), Qt::Key_F2);
        QVERIFY(n.g.session().narration->on());
        QVERIFY(n.configured_on());
        QCOMPARE(n.voices, (std::vector<std::string>{""}));

        n.g.start_new_game();
        QVERIFY(n.g.program->game_screen().isVisible());
        QCOMPARE(n.said, (Said{kHall}));

        // F3 reads the last narration again.
        n.said.clear();
        QTest::keyClick(&n.g.program->game_screen(), Qt::Key_F3);
        QCOMPARE(n.said, (Said{kHall}));

        // F2 again: silence, kept off in the configuration; F3 then does nothing.
        n.said.clear();
        QTest::keyClick(&n.g.program->game_screen(), Qt::Key_F2);
        QVERIFY(!n.g.session().narration->on());
        QVERIFY(!n.configured_on());
        QTest::keyClick(&n.g.program->game_screen(), Qt::Key_F3);
        QCOMPARE(n.said, (Said{"stop"}));
    }

    void the_configuration_switches_narration_on_at_start_in_its_voice() {
        NarratedScreens n(true, QStringLiteral("de"));
        QCOMPARE(n.voices, (std::vector<std::string>{"de"}));
        QVERIFY(n.g.session().narration->on());
        n.g.start_new_game();
        QCOMPARE(n.said, (Said{kHall}));
    }

    void f2_and_f3_work_over_a_message_window_and_are_listed() {
        NarratedScreens n(true);
        n.g.start_new_game();
        // The player looks around before pressing a key: the message is a narration of its own.
        QTest::qWait(2 * static_cast<int>(play::NarratorFrontend::kTogether.count()));
        Said spoken_while_open;
        QTimer::singleShot(50, [&] {
            auto* message = n.g.session().message_window;
            QVERIFY(message->isVisible());
            n.said.clear();
            QTest::keyClick(message, Qt::Key_F3);
            spoken_while_open = n.said;
            QTest::keyClick(message, Qt::Key_Escape);
        });
        QTest::keyClick(&n.g.program->game_screen(), Qt::Key_X);  // examine: a message window
        QCOMPARE(spoken_while_open, (Said{"now: HHHHHH\n\nHHHHHH"}));

        int listed = 0;
        for (const screens::KeyBinding& row : screens::key_table()) {
            for (const screens::KeyStroke& stroke : row.strokes) {
                if (stroke.key == Qt::Key_F2 || stroke.key == Qt::Key_F3) {
                    QCOMPARE(row.scope, screens::KeyScope::everywhere);
                    ++listed;
                }
            }
        }
        QCOMPARE(listed, 2);
    }
};

ZORVANKA_SCREENS_TEST_MAIN(NarrationKeysTest)
#include "narration_keys_test.moc"
