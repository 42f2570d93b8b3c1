// The windows under a window manager (openbox on Xvfb, see run_with_openbox): a close request
// leaves the game as the menu does, full screen covers the screen from (0, 0), the first message window is centred like
// the later ones, and the window opened last is on top of the stack.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "engine/saves.h"
#include "screens/backpack_window.h"
#include "screens/click_label.h"
#include "screens/game_menu.h"
#include "screens/game_screen.h"
#include "screens/item_popup.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/save_load_window.h"
#include "screens/settings_window.h"
#include "screens/picture_box.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values (atoms, windows, cardinals); empty when absent.
std::vector<std::uint32_t> x_property(xcb_window_t window, const char* name) {
    xcb_connection_t* c = connection();
    const auto cookie = xcb_get_property(c, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// What a window manager's close button sends.
void request_close(QWidget& window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(), 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

// The client windows from bottom to top, as the window manager stacks them.
std::vector<std::uint32_t> stacking() { return x_property(root(), "_NET_CLIENT_LIST_STACKING"); }

// The X server, openbox and the test share two cores with the rest of the suite: waits are long
// so that only a window that never arrives fails, not a slow one.
constexpr int kPatience = 30000;

void start(ScreenGame& g) {
    g.program->main_menu().show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.program->main_menu(), kPatience));
    g.start_new_game();
    QVERIFY(QTest::qWaitForWindowExposed(&g.program->game_screen(), kPatience));
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(connection(), "not on X11: run with QT_QPA_PLATFORM=xcb under run_with_openbox");
        // openbox starts beside the test: wait until it manages the display.
        QTRY_VERIFY_WITH_TIMEOUT(!x_property(root(), "_NET_SUPPORTING_WM_CHECK").empty(), 10000);
    }

    void a_close_request_leaves_the_game_through_the_menus_path() {
        ScreenGame g;
        start(g);
        auto& screen = g.program->game_screen();
        g.journal.clear();

        request_close(screen);

        QTRY_VERIFY_WITH_TIMEOUT(!g.game().screen.game_screen_open, kPatience);
        QVERIFY(!screen.isVisible());
        QVERIFY(g.program->main_menu().isVisible());
        QCOMPARE(g.journal.front(), std::string("effect 2"));
        QCOMPARE(g.journal.back(), std::string("start_music"));
        QVERIFY(std::filesystem::exists(g.documents.path() / "Zorvanka/saves" / std::string(kAutosaveName)));
    }

    void full_screen_from_the_menu_covers_the_screen_from_its_corner() {
        ScreenGame g;
        start(g);
        auto& screen = g.program->game_screen();
        g.game().settings.fullscreen = true;
        QTest::mouseClick(screen.options_button(), Qt::LeftButton);
        g.game().state.relayout = 1;  // as the settings screen leaves it after a save
        QTest::mouseClick(g.session().game_menu->back_button(), Qt::LeftButton);

        const QRect whole = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(whole, QRect(0, 0, 1920, 1080));
        QTRY_COMPARE_WITH_TIMEOUT(screen.frameGeometry(), whole, kPatience);
        QCOMPARE(screen.geometry(), whole);
        QCOMPARE(screen.mapToGlobal(QPoint(0, 0)), QPoint(0, 0));
    }

    void the_first_message_window_is_centred_like_the_later_ones() {
        ScreenGame g;
        start(g);
        auto& screen = g.program->game_screen();
        auto& message = *g.session().message_window;
        std::vector<QPoint> offsets;
        for (int shown = 0; shown < 2; ++shown) {
            QTimer::singleShot(0, &message, [&] {
                QTRY_VERIFY_WITH_TIMEOUT(message.isVisible(), kPatience);
                QVERIFY(QTest::qWaitForWindowExposed(&message, kPatience));
                QTest::qWait(300);  // time for the window manager to place it
                const QRect frame = message.frameGeometry();
                const QRect opener = screen.frameGeometry();
                offsets.push_back(frame.center() - opener.center());
                QTest::mouseClick(message.close_label(), Qt::LeftButton);
            });
            QTest::mouseClick(screen.examine_button(), Qt::LeftButton);  // the hall's note
        }
        QCOMPARE(offsets.size(), std::size_t(2));
        for (const QPoint& offset : offsets)
            QVERIFY2(offset.manhattanLength() <= 4,
                     qPrintable(QStringLiteral("off centre by (%1, %2)").arg(offset.x()).arg(offset.y())));
    }

    void the_window_opened_last_is_on_top() {
        ScreenGame g;
        start(g);
        auto& screen = g.program->game_screen();
        auto& backpack = *g.session().backpack;
        auto& popup = *g.session().item_popup;
        auto& menu = *g.session().game_menu;
        const auto top_is = [&](QWidget& window) {
            const auto stack = stacking();
            return !stack.empty() && stack.back() == static_cast<std::uint32_t>(window.winId());
        };
        // openbox lists a new window on top before it maps it, and Qt asks for the window's
        // activation only when it sees the map; waiting for the exposure as well keeps that late
        // request from landing after the next click, which no player's hand could be quick enough
        // to meet.
        const auto on_top = [&](QWidget& window) {
            return QTest::qWaitForWindowExposed(&window, kPatience) &&
                   QTest::qWaitFor([&] { return top_is(window); }, kPatience);
        };

        QTest::mouseClick(screen.backpack_button(), Qt::LeftButton);
        QVERIFY(on_top(backpack));
        QTest::mouseClick(screen.items_strip(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(on_top(popup));
        QTest::mouseClick(screen.backpack_button(), Qt::LeftButton);
        QVERIFY(on_top(backpack));
        QTest::mouseClick(screen.options_button(), Qt::LeftButton);
        QVERIFY(on_top(menu));
        QVERIFY(!backpack.isVisible());
    }

    // Leaving the save screen, or the settings opened from the menu, goes back to the menu: by
    // mouse and by key alike the menu stays in front of the game screen and takes the keys.
    void leaving_a_window_of_the_menu_comes_back_to_the_menu() {
        struct Case {
            const char* name;
            bool by_key;
            bool settings;
        };
        const Case cases[] = {{"save screen, Back", false, false},
                              {"save screen, Escape", true, false},
                              {"settings, Escape", true, true}};
        for (const Case& c : cases) {
            ScreenGame g;
            start(g);
            auto& screen = g.program->game_screen();
            auto& menu = *g.session().game_menu;
            QTest::mouseClick(screen.options_button(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(menu.isActiveWindow(), kPatience);

            if (c.settings) {
                QTest::mouseClick(menu.settings_button(), Qt::LeftButton);
                auto& settings = *g.session().settings_window;
                QTRY_VERIFY_WITH_TIMEOUT(settings.isActiveWindow(), kPatience);
                QTest::keyClick(&settings, Qt::Key_Escape);
                QTRY_VERIFY_WITH_TIMEOUT(!settings.isVisible(), kPatience);
            } else {
                auto& save_load = *g.session().save_load;
                QTimer::singleShot(0, &save_load, [&] {
                    QTRY_VERIFY_WITH_TIMEOUT(save_load.isVisible(), kPatience);
                    QVERIFY(QTest::qWaitForWindowExposed(&save_load, kPatience));
                    QTest::qWait(200);
                    if (c.by_key)
                        QTest::keyClick(save_load.focusWidget() ? save_load.focusWidget() : &save_load, Qt::Key_Escape);
                    else
                        QTest::mouseClick(save_load.back_button(), Qt::LeftButton);
                });
                QTest::mouseClick(menu.save_load_button(), Qt::LeftButton);  // modal until left
            }

            QVERIFY2(menu.isVisible(), c.name);
            QTRY_VERIFY2_WITH_TIMEOUT(!stacking().empty() && stacking().back() == static_cast<std::uint32_t>(menu.winId()), c.name,
                                      kPatience);
            QTRY_VERIFY2_WITH_TIMEOUT(menu.isActiveWindow(), c.name, kPatience);
        }
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_manager_test.moc"
