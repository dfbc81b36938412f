// View templates: any JSON tree is built into nodes or refused with an AssetError naming the
// template; nothing else may escape.
#include "FuzzSupport.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static const bool registered = [] {
        engine::RegisterEngineComponents();
        engine::Resources::SetAssetDir(LD_FUZZ_ASSET_DIR);  // nested templates are the shipped ones
        return true;
    }();
    (void)registered;
    auto tree = fuzz::Json(data, size);
    if (!tree) return 0;
    engine::NodePtr parent = engine::Node::Create("Parent");
    try {
        engine::Templates::FromJson(*tree, *parent, "templates/Fuzz.json");
    } catch (const engine::AssetError&) {
    }
    parent->Destroy();
    engine::DestroyQueue::Flush(0);
    return 0;
}
