// The key-value store reading prefs.json: whatever the file holds, opening it ends with the
// good keys or defaults, the file set aside when damaged, and no crash.
#include "FuzzSupport.h"
#include "engine/storage/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto file = fuzz::Scratch() / "store" / "prefs.json";
    fuzz::WriteFile(file, data, size);
    engine::KeyValueStore store(file);
    store.GetInt("StartupCount", 0);
    return 0;  // the destructor finishes the write back of good keys, if there was one
}
