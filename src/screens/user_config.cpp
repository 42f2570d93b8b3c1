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

bool large_text_on() { return user_config()->value(user_key::kLargeText, false).toBool(); }

void set_large_text(bool on) { user_config()->setValue(user_key::kLargeText, on); }

}  // namespace zorvanka::screens
