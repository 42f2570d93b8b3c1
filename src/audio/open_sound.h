// How the program gets its sound layer: the SDL mixer when a device opens, silence otherwise.
#pragma once

#include <memory>
#include <string>

#include "engine/database.h"
#include "engine/sound.h"

namespace zorvanka::audio {

// Returns a Sound whose device is already open (do not call open_audio again), or, when no
// audio device opens, a SilentSound and, in *why_silent (when given), one line saying why.
// The settings must outlive the returned object: sfx is read at each play.
std::unique_ptr<Sound> open_sound(const Settings& settings, std::string* why_silent);

}  // namespace zorvanka::audio
