// Loading and cutting the icon set's pictures.
#include "screens/icon_set.h"

#include <QPainter>

#include "engine/errors.h"
#include "screens/data_text.h"

namespace zorvanka::screens {

namespace {

constexpr std::array<std::string_view, kDirections + 1> kDirectionFiles = {
    "", "n.bmp", "s.bmp", "w.bmp", "e.bmp", "hore.bmp", "dole.bmp"};
// West takes message 65 and east 64: the catalogue lists them the other way round.
constexpr std::array<int, kDirections + 1> kDirectionMessages = {0, 62, 63, 65, 64, 66, 67};

constexpr int kPortraitSize = 128;
constexpr int kIconSize = 64;

const QImage kNoPicture;

template <typename Vector>
const QImage& row_of(const Vector& pictures, int row) {
    if (row < 0 || row >= static_cast<int>(pictures.size())) return kNoPicture;
    return pictures[static_cast<std::size_t>(row)];
}

QImage cut(const QImage& source, QRect area) {
    QImage piece(area.size(), QImage::Format_RGB32);
    piece.fill(Qt::black);  // a picture smaller than the area leaves the rest black
    QPainter painter(&piece);
    painter.drawImage(QPoint(0, 0), source, area);
    painter.end();
    return with_transparent_corner(std::move(piece));
}

}  // namespace

QImage load_picture(const Game& game, std::string_view relative) {
    const std::string name(relative);
    const auto path = game_path(game, relative);
    if (path.empty()) throw DataFileError(name, 0, "this picture name leaves the game folder");
    QImage picture;
    if (!picture.load(QString::fromStdString(path.string()))) throw DataFileError(name, 0, "cannot read this picture");
    return picture;
}

QImage with_transparent_key(QImage picture, QPoint key) {
    // Pictures are opaque, so their premultiplied form is the same colours: a picture read as
    // RGB32 (every BMP of 24 bits) already is that form and needs no copy.
    QImage result = std::move(picture);
    if (result.format() == QImage::Format_RGB32) {
        result.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        result = result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (result.isNull() || !result.rect().contains(key)) return result;
    const QRgb transparent = result.pixel(key) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((row[x] | 0xFF000000u) == transparent) row[x] = 0;
    }
    return result;
}

QImage with_transparent_corner(QImage picture) {
    const QPoint corner(0, picture.height() - 1);
    return with_transparent_key(std::move(picture), corner);
}

void IconSet::load(const Game& game) {
    loaded_ = true;
    for (int d = 1; d <= kDirections; ++d)
        diricons_[d] = with_transparent_corner(load_picture(game, "graph/interface/" + std::string(kDirectionFiles[d])));

    const int itemcount = std::min<int>(game.library.itemcount, kMaxItems);
    itempics_.assign(static_cast<std::size_t>(itemcount) + 1, QImage());
    for (int i = 1; i <= itemcount; ++i)
        itempics_[i] = with_transparent_corner(load_picture(game, "graph/" + game.library.items[i].graph.str() + ".bmp"));

    const int npccount = std::min<int>(game.library.npccount, kMaxNpcs);
    npcportraits_.assign(static_cast<std::size_t>(npccount) + 1, QImage());
    npcicons_.assign(static_cast<std::size_t>(npccount) + 1, QImage());
    for (int n = 1; n <= npccount; ++n) {
        const QImage sheet = load_picture(game, "graph/chars/" + game.library.npcs[n].graph.str() + ".bmp");
        npcportraits_[n] = cut(sheet, QRect(0, 0, kPortraitSize, kPortraitSize));
        npcicons_[n] = cut(sheet, QRect(kPortraitSize, 0, kIconSize, kIconSize));
    }

    for (int d = 1; d <= kDirections; ++d) dirnames_[d] = from_data(msg(game, kDirectionMessages[d]));
}

void IconSet::free() {
    for (auto& icon : diricons_) icon = QImage();
    itempics_.clear();
    loaded_ = false;
}

const QImage& IconSet::diricon(int direction) const {
    if (direction < 1 || direction > kDirections) return kNoPicture;
    return diricons_[direction];
}

QString IconSet::dirname(int direction) const {
    if (direction < 1 || direction > kDirections) return {};
    return dirnames_[direction];
}

const QImage& IconSet::itempic(int row) const { return row_of(itempics_, row); }
const QImage& IconSet::npcportrait(int row) const { return row_of(npcportraits_, row); }
const QImage& IconSet::npcicon(int row) const { return row_of(npcicons_, row); }

}  // namespace zorvanka::screens
