// What the play layer asks of speech: texts read aloud one after another, a new one able to cut
// in. The speech module implements it with eSpeak NG on the sound device.
#pragma once

#include <string_view>

namespace zorvanka {

class Narrator {
public:
    // How a text joins what is being read: instead of it, or after it.
    enum class Turn { interrupt, after };

    virtual ~Narrator() = default;
    // Returns at once: the reading is made and played elsewhere, in the order given.
    virtual void say(std::string_view text, Turn turn) = 0;
    // Silence now; what was waiting is forgotten.
    virtual void stop() = 0;
    // Something is being read or waits to be.
    virtual bool speaking() const = 0;
};

}  // namespace zorvanka
