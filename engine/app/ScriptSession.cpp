#include "engine/app/ScriptSession.h"

#include <iostream>
#include <ostream>

#include "engine/automation/ScriptRunner.h"

namespace engine {

int RunScript(AutomationHost& host, const std::string& script) {
    // The runner logs a failing file line itself, and the log already reaches standard
    // error; its own error copy would print the line twice.
    std::ostream discard(nullptr);
    ScriptRunner runner(host, std::cout, discard);
    bool ok = script == "-" ? runner.RunStream(std::cin) : runner.RunFile(script);
    std::cout.flush();
    return ok ? 0 : 1;
}

}  // namespace engine
