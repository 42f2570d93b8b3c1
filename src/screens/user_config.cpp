// The per-user configuration file beside the five-byte settings file.
#include "screens/user_config.h"

#include <QStandardPaths>

namespace zorvanka::screens {

QString user_config_path() {
    // GenericConfigLocation honours XDG_CONFIG_HOME, which tests point at a temporary folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zorvanka/zorvanka.conf";
}

std::unique_ptr<QSettings> user_config() {
    return std::make_unique<QSettings>(user_config_path(), QSettings::IniFormat);
}

}  // namespace zorvanka::screens
