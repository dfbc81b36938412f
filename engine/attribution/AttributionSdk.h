#pragma once
// The attribution SDK, switched on once at project start-up. The desktop build has no
// attribution backend; Start only records and logs that it is on.
namespace engine::attribution {

class AttributionSdk {
public:
    // Logs "[AttributionSdk] Attribution is on" the first time; later calls do nothing.
    static void Start();
    static bool IsStarted();
    static void Reset();  // tests
};

}  // namespace engine::attribution
