// Text blocks on a picture: which block, where its rows land, the colour form, and the
// decoding of the data's text.
#include <QPainter>

#include "engine/loading.h"
#include "screens/data_text.h"
#include "screens/text_drawing.h"
#include "support/offscreen_main.h"
#include "support/screen_game.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// The fixture files are written with texts.dat replaced, and the data is loaded while the folder
// is in scope. Colour and size are set after loading, so the tests below can rely on silver
// 12-point text.
Game game_with_texts(const std::string& texts) {
    TempFolder folder;
    auto files = screen_game_files();
    files["game/texts.dat"] = texts;
    for (const auto& [name, content] : files) folder.write(name, content);
    Game game;
    game.folder = folder.path();
    load_all_data(game);
    game.textcolor = kSilver;
    game.textsize = 12;
    return game;
}

// Black, so that first_ink's threshold of gray above 40 counts only drawn text.
QImage black_canvas() {
    QImage canvas(400, 200, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

// The top-left corner of everything drawn; (-1, -1) when nothing was.
QPoint first_ink(const QImage& canvas) {
    // `top` is the first row holding ink, but `left` is the smallest x over the whole image. The
    // returned point need not itself be inked.
    int left = -1, top = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qGray(canvas.pixel(x, y)) > 40) {
                if (top < 0) top = y;
                if (left < 0 || x < left) left = x;
            }
    return {left, top};
}

}  // namespace

class TextDrawingTest : public QObject {
    Q_OBJECT
private slots:
    // The accepted ranges (x + 20..23, y + 50..55) allow for the font's side bearing and ascent.
    void the_offset_moves_the_first_row_to_x_plus_20_y_plus_50() {
        const Game game = game_with_texts("total 1\nmax 2\ntxt a\nHHHH\n<end>\n");
        struct Case {
            int x, y;
        };
        // Two offsets show that the position is relative to (x, y) rather than fixed.
        for (const Case c : {Case{0, 0}, Case{150, 10}}) {
            QImage canvas = black_canvas();
            screens::draw_text_block(canvas, c.x, c.y, "a", game);
            const QPoint ink = first_ink(canvas);
            QVERIFY2(ink.x() >= c.x + 20 && ink.x() <= c.x + 23, qPrintable(QString::number(ink.x())));
            QVERIFY2(ink.y() >= c.y + 50 && ink.y() <= c.y + 55, qPrintable(QString::number(ink.y())));
        }
    }

    void the_later_of_two_blocks_with_one_name_is_drawn() {
        // The first "a" has a row 0; the later one starts at row 2.
        const Game game = game_with_texts("total 2\nmax 3\ntxt a\nHHHH\n<end>\ntxt a\n<br>\n<br>\nHHHH\n<end>\n");
        QImage canvas = black_canvas();
        screens::draw_text_block(canvas, 0, 0, "a", game);
        // Ink near y = 90 instead of near 50 shows that the later block, starting at row 2, was
        // drawn.
        QVERIFY(std::abs(first_ink(canvas).y() - 90) <= 5);
    }

    void an_unknown_name_draws_nothing_but_sets_the_font() {
        const Game game = game_with_texts("total 1\nmax 1\ntxt a\nHHHH\n<end>\n");
        QImage canvas = black_canvas();
        QPainter painter(&canvas);
        // The QPainter overload sets the bold font, textsize and textcolor before looking up the
        // name, so they hold even when no block matches.
        screens::draw_text_block(painter, 0, 0, "b", game);
        QVERIFY(painter.font().bold());
        QCOMPARE(painter.font().pointSize(), 12);
        QCOMPARE(painter.pen().color(), QColor(192, 192, 192));
        painter.end();
        QCOMPARE(first_ink(canvas), QPoint(-1, -1));
    }

    // $00BBGGRR: 0x0000FF is red.
    void colours_are_blue_green_red() {
        QCOMPARE(screens::colour_from_bgr(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(screens::colour_from_bgr(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(screens::colour_from_bgr(0x004000), QColor(0, 64, 0));
    }

    void larger_points_draw_taller_rows() {
        Game game = game_with_texts("total 1\nmax 1\ntxt a\nHHHH\n<end>\n");
        // Measures from the first inked row to the last inked row, changing game.textsize before
        // each drawing.
        const auto height_at = [&](int points) {
            game.textsize = static_cast<std::uint8_t>(points);
            QImage canvas = black_canvas();
            screens::draw_text_block(canvas, 0, 0, "a", game);
            int bottom = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    if (qGray(canvas.pixel(x, y)) > 40) bottom = y;
            return bottom - first_ink(canvas).y();
        };
        QVERIFY(height_at(14) > height_at(10));
    }

    void data_text_is_utf8_when_valid_else_windows_1250() {
        QCOMPARE(screens::from_data("Vid\xC3\xAD\xC5\xA1"), QStringLiteral("Vidíš"));
        QCOMPARE(screens::from_data("\x8A\xE8"), QStringLiteral("Šč"));
        QCOMPARE(screens::from_data(""), QString());
        // A field cut inside a character: the whole characters before it, still as UTF-8.
        QCOMPARE(screens::from_data("P\xC5\x99\xC3\xADli\xC5"), QStringLiteral("Příli"));
    }
};

// Expands to main(): an offscreen 1920 x 1080 screen, the QApplication, then this object's cases.
ZORVANKA_SCREENS_TEST_MAIN(TextDrawingTest)
#include "text_drawing_test.moc"
