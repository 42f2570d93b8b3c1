// The error report shown by every window's handlers.
#include "screens/session.h"

#include <QMessageBox>
#include <QString>

namespace zorvanka::screens {

void show_error(QWidget* parent, const std::string& message) {
    QMessageBox::critical(parent, QStringLiteral("Zorvanka"), QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

}  // namespace zorvanka::screens
