// With --record, each player action the windows run is written as the walkthrough command that
// does the same, followed by `expect` lines for what it changed: the recorder of `zorvanka record`.
#pragma once

#include <functional>
#include <string>

#include "engine/database.h"
#include "screens/session.h"

namespace zorvanka::screens {

// Runs `action`, a play action a window calls. When the session records and `command` is not
// empty, `command` and the expectations for what the action changed are written; an action that
// ends in an error is not.
void recorded(Session& session, const std::string& command, const std::function<void()>& action);

// The settings that differ from `before`, as walk's `set` lines.
void record_settings(Session& session, const Settings& before);

// The recording's first lines: the settings a walk of it relies on.
void record_start(Session& session);

}  // namespace zorvanka::screens
