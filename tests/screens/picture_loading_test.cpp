// Pictures in the windows come from the engine's BMP decoder: identical to what Qt's own reader
// showed for every demo picture and every stored form, read by bytes from any folder name, and
// decoded again only when the file changes.
#include <QDirIterator>
#include <QImage>

#include <filesystem>
#include <thread>

#include "engine/errors.h"
#include "screens/icon_set.h"
#include "support/bmp_writer.h"
#include "support/fixture.h"
#include "support/offscreen_main.h"

using namespace zorvanka;
using namespace zorvanka::testing;

namespace {

// This is Qt's own BMP reader, used as the reference. If decoding fails the image stays null,
// which the test of stored forms checks.
QImage qt_decoded(const QByteArray& bytes) {
    QImage image;
    image.loadFromData(bytes, "BMP");
    return image;
}

// Equal colours and alpha at every pixel, whatever the two formats.
bool same_pixels(const QImage& a, const QImage& b) {
    // The sizes are compared first. Then both images are converted to ARGB32, so two decodings
    // into different formats still compare pixel by pixel.
    return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// This gives the little-endian bytes of `v`. For example, le(0x00123456, 4) gives the bytes 56 34
// 12 00.
std::string le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// Rows of a w x h picture at `bits` per pixel, each byte a different value.
std::string rows(int width, int height, int bits) {
    // Each BMP row is padded to a multiple of 4 bytes. For example, width 5 at 24 bits gives (120
    // + 31) / 32 * 4 = 16 bytes, which is 15 bytes of pixels plus one pad byte. Width 21 at 1 bit
    // gives 4 bytes. Because 37 is odd, any 256 bytes in a row are all different.
    const int stride = (width * bits + 31) / 32 * 4;
    std::string data;
    for (int i = 0; i < stride * height; ++i) data.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
    return data;
}

std::vector<std::uint32_t> palette(int n) {
    std::vector<std::uint32_t> colours;
    // Every colour has alpha FF, so the indexed pictures are fully opaque.
    for (int i = 0; i < n; ++i) colours.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 0x010305 * 7));
    return colours;
}

}  // namespace

class PictureLoadingTest : public QObject {
    Q_OBJECT
private slots:
    void every_demo_picture_is_what_qt_showed_and_keys_the_same_pixels() {
        Game game;
        // This is the demo game inside the source tree. The relative paths taken below start with
        // "graph/", the form load_picture takes.
        game.folder = ZORVANKA_SOURCE_DIR "/games/demo";
        const QString root = QString::fromStdString(game.folder.string()) + "/";
        int pictures = 0;
        QDirIterator it(root + "graph", {"*.bmp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const std::string relative = path.mid(root.size()).toStdString();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QImage theirs = qt_decoded(file.readAll());
            const QImage ours = screens::load_picture(game, relative);
            QVERIFY2(same_pixels(ours, theirs), relative.c_str());
            // Both decodings must also give the same result after either transparency helper is
            // applied.
            QVERIFY2(same_pixels(screens::with_transparent_corner(ours), screens::with_transparent_corner(theirs)),
                     relative.c_str());
            QVERIFY2(same_pixels(screens::with_transparent_key(ours, QPoint(1, 1)),
                                 screens::with_transparent_key(theirs, QPoint(1, 1))),
                     relative.c_str());
            ++pictures;
        }
        // At least 50 pictures must be checked, so an empty or wrong folder cannot pass.
        QVERIFY(pictures >= 50);
    }

    void every_stored_form_is_what_qt_shows() {
        struct Form {
            const char* what;
            BmpWriter bmp;
        };
        // The forms cover each bit depth, top-down rows given by a negative height, header sizes
        // 12, 108 and 124, bit-field masks, and compression 1 (RLE8) and 2 (RLE4).
        const Form forms[] = {
            {"1 bit", BmpWriter::of(21, 5, 1, rows(21, 5, 1)).with_palette({0xFF102030, 0xFFF0E0D0})},
            {"4 bits", BmpWriter::of(13, 4, 4, rows(13, 4, 4)).with_palette(palette(16))},
            {"8 bits", BmpWriter::of(7, 3, 8, rows(7, 3, 8)).with_palette(palette(256))},
            {"8 bits top-down", BmpWriter::of(7, -3, 8, rows(7, 3, 8)).with_palette(palette(256))},
            {"8 bits, OS/2 core header", BmpWriter::of(7, 3, 8, rows(7, 3, 8)).with_palette(palette(256)).with_header(12)},
            {"16 bits 5-5-5", BmpWriter::of(5, 3, 16, rows(5, 3, 16))},
            {"16 bits 5-6-5", BmpWriter::of(5, 3, 16, rows(5, 3, 16)).with_masks({0xF800, 0x07E0, 0x001F})},
            {"24 bits", BmpWriter::of(5, 3, 24, rows(5, 3, 24))},
            {"24 bits top-down", BmpWriter::of(5, -3, 24, rows(5, 3, 24))},
            {"24 bits, V5 header", BmpWriter::of(5, 3, 24, rows(5, 3, 24)).with_header(124)},
            {"32 bits", BmpWriter::of(5, 3, 32, rows(5, 3, 32))},
            {"32 bits, V4 fields with alpha",
             BmpWriter::of(5, 3, 32, rows(5, 3, 32)).with_masks({0xFF0000, 0xFF00, 0xFF, 0xFF000000}).with_header(108)},
            {"RLE8", BmpWriter::of(6, 2, 8, std::string("\x03\x05\x00\x03\x01\x02\x03\x00\x00\x00\x06\x07\x00\x01", 14))
                         .with_palette(palette(8))
                         .with_compression(1)},
            // Every pixel set: what Qt shows for pixels that no run sets is not defined.
            {"RLE4", BmpWriter::of(6, 2, 4, std::string("\x06\x12\x00\x00\x00\x06\x34\x56\x70\x00\x00\x01", 12))
                         .with_palette(palette(8))
                         .with_compression(2)},
        };
        for (const Form& form : forms) {
            const std::string bytes = form.bmp.bytes();
            const QImage theirs = qt_decoded(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
            QVERIFY2(!theirs.isNull(), form.what);
            // This is the engine's own path, decode_bmp followed by to_qimage, and it must match
            // Qt's image.
            const QImage ours = screens::to_qimage(decode_bmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
            QVERIFY2(same_pixels(ours, theirs), form.what);
        }
    }

    void an_alpha_channel_left_all_zero_is_opaque() {
        // Both pixels have an alpha byte of 0 under an alpha mask. The decoder must still show
        // them opaque, with alpha FF.
        const std::string bytes = BmpWriter::of(2, 1, 32, le(0x00123456, 4) + le(0x00ABCDEF, 4))
                                      .with_masks({0xFF0000, 0xFF00, 0xFF, 0xFF000000})
                                      .with_header(124)
                                      .bytes();
        const QImage ours = screens::to_qimage(decode_bmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
        QCOMPARE(ours.pixel(0, 0), 0xFF123456u);
        QCOMPARE(ours.pixel(1, 0), 0xFFABCDEFu);
    }

    void a_folder_name_that_is_not_utf8_still_opens() {
        TempFolder folder;
        const std::filesystem::path game_folder = folder.path() / std::string("hra \xE8\xE1st", 8);  // Windows-1250
        TempFolder source;
        // The picture is written under a plain name and then copied, so only load_picture has to
        // open the non-UTF-8 path.
        source.write("x", BmpWriter::of(2, 1, 24, rows(2, 1, 24)).bytes());
        std::filesystem::create_directories(game_folder / "graph");
        std::filesystem::copy_file(source.path() / "x", game_folder / "graph" / "room.bmp");
        Game game;
        game.folder = game_folder;
        const QImage picture = screens::load_picture(game, "graph/room.bmp");
        QCOMPARE(picture.size(), QSize(2, 1));
    }

    void a_picture_that_cannot_be_decoded_says_why() {
        TempFolder folder;
        // A 64x64 picture at 24 bits has rows of 192 bytes, already a multiple of 4. That makes
        // 12288 bytes of pixels, and cutting the file in half leaves far fewer.
        const std::string whole = BmpWriter::of(64, 64, 24, rows(64, 64, 24)).bytes();
        folder.write("graph/cut.bmp", whole.substr(0, whole.size() / 2));
        Game game;
        game.folder = folder.path();
        try {
            screens::load_picture(game, "graph/cut.bmp");
            QFAIL("decoded");
        } catch (const DataFileError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("graph/cut.bmp:0: cannot read this picture: the pixel data is cut short "
                                    "(12288 bytes needed, 6117 present)"));
        }
    }

    void an_unchanged_file_is_not_decoded_again_and_a_replaced_one_is() {
        TempFolder folder;
        Game game;
        game.folder = folder.path();
        folder.write("graph/room.bmp", BmpWriter::of(4, 4, 24, rows(4, 4, 24)).bytes());
        const QImage first = screens::load_picture(game, "graph/room.bmp");
        const QImage again = screens::load_picture(game, "graph/room.bmp");
        // An equal cacheKey means the second call shares the first decoded image instead of
        // decoding the file again.
        QCOMPARE(again.cacheKey(), first.cacheKey());  // the same decoded pixels, shared

        // Replaced by a picture of the same size: the file's time tells it apart.
        std::string other = BmpWriter::of(4, 4, 24, std::string(48, '\x7F')).bytes();
        const auto before = std::filesystem::last_write_time(folder.path() / "graph/room.bmp");
        folder.write("graph/room.bmp", other);
        // Setting the file time explicitly one second later makes sure it differs from the cached
        // time even though the size is the same.
        std::filesystem::last_write_time(folder.path() / "graph/room.bmp", before + std::chrono::seconds(1));
        const QImage replaced = screens::load_picture(game, "graph/room.bmp");
        QVERIFY(replaced.cacheKey() != first.cacheKey());
        // A picture with every byte 7F decodes to opaque grey.
        QCOMPARE(replaced.pixel(0, 0), 0xFF7F7F7Fu);

        // Replaced by a picture of another length: its size tells it apart.
        folder.write("graph/room.bmp", BmpWriter::of(2, 2, 24, std::string(16, '\x20')).bytes());
        // The time is set to the same value as before, so only the new length (2x2 at 24 bits, 16
        // bytes of pixels) tells this file apart.
        std::filesystem::last_write_time(folder.path() / "graph/room.bmp", before + std::chrono::seconds(1));
        QCOMPARE(screens::load_picture(game, "graph/room.bmp").size(), QSize(2, 2));

        // Gone: reported, never the remembered picture.
        std::filesystem::remove(folder.path() / "graph/room.bmp");
        // A removed file throws DataFileError rather than handing back the picture decoded
        // earlier.
        QVERIFY_THROWS_EXCEPTION(DataFileError, screens::load_picture(game, "graph/room.bmp"));
    }
};

ZORVANKA_SCREENS_TEST_MAIN(PictureLoadingTest)
#include "picture_loading_test.moc"
