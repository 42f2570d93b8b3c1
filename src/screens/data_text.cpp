// Data text decoding: older games are written in Windows-1250, newer ones in UTF-8.
#include "screens/data_text.h"

#include <QStringDecoder>

namespace zorvanka::screens {

QString from_data(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError()) return text;
    QStringDecoder central_european("windows-1250");
    if (central_european.isValid()) return central_european.decode(view);
    return QString::fromLatin1(view);  // no codec for it: keep every byte visible
}

}  // namespace zorvanka::screens
