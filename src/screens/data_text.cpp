// Data text decoding: the engine's one rule (UTF-8, else Windows-1250), handed to Qt as UTF-8.
#include "screens/data_text.h"

#include "engine/data_text.h"

namespace zorvanka::screens {

QString from_data(std::string_view bytes) {
    const std::string text = display_text(bytes);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zorvanka::screens
