// Loading and cutting the icon set's pictures.
#include "screens/icon_set.h"

#include <QPainter>

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "engine/bmp.h"
#include "engine/errors.h"
#include "engine/file_bytes.h"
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

// Decoded pictures by file identity. Every load still looks at the file, so a picture that an
// author replaces while the game runs is shown new; only an unchanged file skips the decode.
class PictureCache {
public:
    struct Identity {
        off_t size = 0;
        std::int64_t modified_ns = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };

    std::optional<QImage> find(const std::string& path, const Identity& identity) {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(path);
        if (found == entries_.end() || !(found->second.identity == identity)) return std::nullopt;
        return found->second.picture;
    }
    void keep(const std::string& path, const Identity& identity, const QImage& picture) {
        const std::lock_guard lock(mutex_);
        if (const auto old = entries_.find(path); old != entries_.end()) {
            bytes_ -= static_cast<std::size_t>(old->second.picture.sizeInBytes());
            entries_.erase(old);
        }
        // A game shows a few dozen pictures; a folder with far more starts the cache afresh.
        const auto size = static_cast<std::size_t>(picture.sizeInBytes());
        if (bytes_ + size > kMostBytes) entries_.clear(), bytes_ = 0;
        entries_.emplace(path, Entry{identity, picture});
        bytes_ += size;
    }

private:
    static constexpr std::size_t kMostBytes = 128u * 1024 * 1024;
    struct Entry {
        Identity identity;
        QImage picture;
    };
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
};

PictureCache& picture_cache() {
    static PictureCache cache;
    return cache;
}

}  // namespace

QImage to_qimage(const Picture& picture) {
    QImage image(picture.width, picture.height, picture.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return image;
    const auto row_bytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), &picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width)],
                    row_bytes);
    return image;
}

QImage load_picture(const Game& game, std::string_view relative) {
    const std::string name(relative);
    const auto path = game_path(game, relative);
    if (path.empty()) throw DataFileError(name, 0, "this picture name leaves the game folder");
    // The path's own bytes go to the system: a folder name that is not UTF-8 opens as well.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        throw DataFileError(name, 0, "cannot read this picture");
    const PictureCache::Identity identity{status.st_size,
                                          std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
    if (auto known = picture_cache().find(path.native(), identity)) return *std::move(known);

    const auto bytes = read_file_bytes(path);
    if (!bytes) throw DataFileError(name, 0, "cannot read this picture");
    QImage picture;
    try {
        picture = to_qimage(decode_bmp(*bytes));
    } catch (const PictureError& error) {
        throw DataFileError(name, 0, std::string("cannot read this picture: ") + error.what());
    }
    if (picture.isNull()) throw DataFileError(name, 0, "cannot read this picture: no memory for it");
    picture_cache().keep(path.native(), identity, picture);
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
    // Without a branch, so that the compiler can work on several pixels at once.
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = (row[x] | 0xFF000000u) == transparent ? 0u : row[x];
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
