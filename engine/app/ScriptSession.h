#pragma once
// Runs a --script argument (a file, or "-" for standard input) against the app.
#include <string>

namespace engine {

class AutomationHost;

// Exit status of the run: 0 when every line passed.
int RunScript(AutomationHost& host, const std::string& script);

}  // namespace engine
