// The companion windows' fixture pictures.
#include "support/window_pictures.h"

#include <filesystem>
#include <string>

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

namespace zorvanka::testing {

namespace {

// With a valid `inner`, fills a rectangle inset 8 pixels from each edge, so a 64 x 64 picture gets
// (8,8)-(55,55). The default QColor() is invalid, so the picture stays one colour.
void write_filled(const TempFolder& folder, const std::string& relative, QSize size, const QColor& fill,
                  const QColor& inner = {}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(fill);
    if (inner.isValid()) QPainter(&picture).fillRect(8, 8, size.width() - 16, size.height() - 16, inner);
    const auto path = folder.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    if (!picture.save(QString::fromStdString(path.string()), "BMP")) std::abort();
}

}  // namespace

void write_window_pictures(const TempFolder& folder) {
    using namespace window_colours;
    // These four backgrounds and the five buttons below replace the versions
    // write_screen_game_pictures wrote before calling this.
    write_filled(folder, "graph/interface/back1.bmp", {515, 360}, menu_back);
    write_filled(folder, "graph/interface/back2.bmp", {300, 200}, popup_back);
    write_filled(folder, "graph/interface/back3.bmp", {515, 360}, backpack_back);
    write_filled(folder, "graph/interface/back7.bmp", {770, 405}, dialog_back);
    // Button pictures: transparent on their pixel (1, 1), the magenta around the square.
    for (const char* name : {"use", "drop", "throw", "exit", "talk"})
        write_filled(folder, "graph/interface/" + std::string(name) + ".bmp", {64, 64}, QColor(255, 0, 255), button);
    // Both map pictures are 576 x 324 and differ only in colour, so a pixel tells which one was
    // drawn.
    write_filled(folder, "graph/maps/map1bg.bmp", {576, 324}, map_background);
    write_filled(folder, "graph/maps/map1.bmp", {576, 324}, map_full);
}

}  // namespace zorvanka::testing
