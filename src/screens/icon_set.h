// The interface icon set: direction icons and names, item pictures, character portraits and
// icons, built once from the game data and drawn from memory on every redraw.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QString>

#include "engine/bmp.h"
#include "engine/database.h"

namespace zorvanka::screens {

// Reads a BMP under the game folder ("graph/interface/back4.bmp") as bytes and decodes it with
// the engine's decoder; throws DataFileError naming the file when it is missing, cannot be
// decoded (saying why) or its name would leave the game folder. A file whose size and time are
// unchanged since it was last decoded is not decoded again.
QImage load_picture(const Game& game, std::string_view relative);

// The engine's decoded picture as Qt draws it: RGB32, or ARGB32 when it keeps an alpha channel.
QImage to_qimage(const Picture& picture);

// The picture with every pixel of the colour at `key` made fully transparent.
// A picture passed in by moving it is changed in place.
QImage with_transparent_key(QImage picture, QPoint key);
// Transparent on its bottom-left pixel's colour, as every picture of the set.
QImage with_transparent_corner(QImage picture);

class IconSet {
public:
    // Builds the whole set from the current data; a picture that cannot be read stops the
    // build there (the pictures before it stay loaded) and throws.
    void load(const Game& game);
    // Releases the direction icons and the item pictures; portraits, icons and names stay
    // until the next load replaces them.
    void free();

    bool loaded() const { return loaded_; }
    // Null pictures for rows or directions outside the set.
    const QImage& diricon(int direction) const;
    QString dirname(int direction) const;
    const QImage& itempic(int row) const;
    const QImage& npcportrait(int row) const;
    const QImage& npcicon(int row) const;

private:
    bool loaded_ = false;
    std::array<QImage, kDirections + 1> diricons_;
    std::array<QString, kDirections + 1> dirnames_;
    std::vector<QImage> itempics_;     // [0..itemcount]
    std::vector<QImage> npcportraits_;  // [0..npccount]
    std::vector<QImage> npcicons_;      // [0..npccount]
};

}  // namespace zorvanka::screens
