// Keeps the sound libraries' own complaints off the terminal while a device opens; the player is
// told at most one line, by the caller.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace zorvanka::audio {

// ALSA and SDL's own drivers write their complaints straight to stderr while a device opens
// (nine lines when there is no sound card). It is held only while a device opens, at start-up
// or when narration is switched on, when nothing else of the program writes to stderr.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        const int null_device = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null_device < 0) return;
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(null_device, STDERR_FILENO);
        close(null_device);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace zorvanka::audio
