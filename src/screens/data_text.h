// Text from the game's data files as Qt text: UTF-8 when it is valid UTF-8, else Windows-1250.
#pragma once

#include <QString>
#include <string_view>

#include "engine/text.h"

namespace zorvanka::screens {

QString from_data(std::string_view bytes);

template <std::size_t N>
QString from_data(const Text<N>& text) { return from_data(text.view()); }

}  // namespace zorvanka::screens
