// The offscreen screen of the window tests.
#include "offscreen_main.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace zorvanka::testing {

namespace {
// One file per process: tests that start together must not read each other's half-written file.
QString config_file() {
    return QDir::temp().filePath(QStringLiteral("zorvanka-offscreen-%1.json").arg(static_cast<qint64>(getpid())));
}
}  // namespace

void forget_offscreen_screen() { QFile::remove(config_file()); }

void use_offscreen_screen(int width, int height) {
    const QString config = config_file();
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QStringLiteral(R"({"screens":[{"name":"screen","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toUtf8());
}

}  // namespace zorvanka::testing
