/*
 * Builds node trees from JSON templates. Instantiate and FromJson make sure the component types
 * are registered, then hand the JSON to a Builder, which for each node object creates the node
 * under its parent, sets fields, attaches components and recurses into children. A "template"
 * entry builds another cached file in place, with the entry's own fields, components and children
 * applied on top. The Builder tracks the current file and the chain of open templates, so that
 * errors name the right file and node path and cycles are caught.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

std::map<std::string, json>& Cache() {
    static std::map<std::string, json> c;
    return c;
}

std::string FileOf(const std::string& name) { return Templates::FileOf(name); }

// Problems inside one node; the builder adds file and node path.
struct FieldError {
    std::string what;
};

Vec2 ReadVec2(const json& j, const char* key) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw FieldError{std::string("\"") + key + "\" must be [x, y]"};
    return {j[0].get<float>(), j[1].get<float>()};
}

// A single number scales x and y alike and leaves z at 1, so 2 gives (2, 2, 1).
Vec3 ReadScale(const json& j) {
    if (j.is_number()) {
        float s = j.get<float>();
        return {s, s, 1};
    }
    if (j.is_array() && (j.size() == 2 || j.size() == 3) &&
        std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); }))
        return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 1.0f};
    throw FieldError{"\"scale\" must be a number, [x, y] or [x, y, z]"};
}

Vec3 ReadRotation(const json& j) {
    if (j.is_number()) return {0, 0, j.get<float>()};
    if (j.is_array() && j.size() == 3 && std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); }))
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    throw FieldError{"\"rotation\" must be a number (z degrees) or [x, y, z]"};
}

std::string ReadString(const json& j, const char* key) {
    if (!j.is_string()) throw FieldError{std::string("\"") + key + "\" must be a string"};
    return j.get<std::string>();
}

bool ReadBool(const json& j, const char* key) {
    if (!j.is_boolean()) throw FieldError{std::string("\"") + key + "\" must be true or false"};
    return j.get<bool>();
}

class Builder {
public:
    // FromJson passes no template name, so its chain starts empty and the file is only a label for
    // messages. Instantiate seeds the chain, which catches a template that nests itself.
    explicit Builder(std::string file, std::string templateName = {}) {
        files_.push_back(std::move(file));
        if (!templateName.empty()) stack_.push_back(std::move(templateName));
    }

    NodePtr BuildRoot(const json& j, Node& parent, const std::string& defaultName) {
        NodePtr root;
        try {
            root = Build(j, parent, defaultName.empty() ? "Node" : defaultName, "");
        } catch (...) {
            // Nodes join the parent while still being built, so a failure has to take the
            // unfinished tree out again. The pointer is null when the build failed before the
            // first node was made.
            if (partialRoot_) partialRoot_->SetParent(nullptr);
            throw;
        }
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw AssetError(files_.back(), (path.empty() ? std::string("(root)") : path) + ": " + what);
    }

    // Keys such as "_note" are skipped; other unknown keys of a node are errors, so a typo does
    // not pass unnoticed.
    static bool Ignored(const std::string& key) { return !key.empty() && key[0] == '_'; }

    // Sets the fields of one node entry (everything but components, children, template).
    void ApplyFields(const json& j, Node& n, const std::string& path) {
        // For a plain node a boolean "active" was already applied in Build and changes nothing
        // here; any other value fails now. On a nested template these fields override what its
        // file set.
        for (auto& [key, v] : j.items()) {
            try {
                if (key == "name") n.SetName(ReadString(v, "name"));
                else if (key == "tag") n.SetTag(ReadString(v, "tag"));
                else if (key == "active") n.SetActive(ReadBool(v, "active"));
                else if (key == "anchorMin") n.anchorMin = ReadVec2(v, "anchorMin");
                else if (key == "anchorMax") n.anchorMax = ReadVec2(v, "anchorMax");
                else if (key == "pivot") n.pivot = ReadVec2(v, "pivot");
                else if (key == "pos") n.anchoredPosition = ReadVec2(v, "pos");
                else if (key == "size") n.sizeDelta = ReadVec2(v, "size");
                else if (key == "scale") n.localScale = ReadScale(v);
                else if (key == "rotation") n.localEulerAngles = ReadRotation(v);
                else if (key == "survivesSceneLoad") n.survivesSceneLoad = ReadBool(v, "survivesSceneLoad");
                else if (key == "components" || key == "children" || key == "template" || Ignored(key)) continue;
                else throw FieldError{"unknown field \"" + key + "\""};
            } catch (const FieldError& e) {
                Fail(path, e.what);
            }
        }
    }

    void AddComponents(const json& j, Node& n, const std::string& path) {
        auto it = j.find("components");
        if (it == j.end()) return;
        if (!it->is_array()) Fail(path, "\"components\" must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& c = (*it)[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                Fail(path, "component #" + std::to_string(i) + " needs a \"type\" string");
            std::string type = c["type"].get<std::string>();
            const ComponentRegistry::Factory* factory = ComponentRegistry::Find(type);
            if (!factory) Fail(path, "unknown component type \"" + type + "\"");
            std::unique_ptr<Component> comp;
            try {
                // The factory gets the whole object, "type" and "enabled" included. An AssetError
                // passes through unchanged; other standard exceptions gain the node path and type.
                comp = (*factory)(c);
            } catch (const AssetError&) {
                throw;
            } catch (const std::exception& e) {
                Fail(path, type + ": " + e.what());
            }
            if (!comp) Fail(path, type + ": the factory made nothing");
            bool enabled = true;
            if (auto en = c.find("enabled"); en != c.end()) {
                if (!en->is_boolean()) Fail(path, type + ": \"enabled\" must be true or false");
                enabled = en->get<bool>();
            }
            Component* raw = comp.get();
            n.AttachComponent(std::move(comp));
            raw->SetEnabled(enabled);
        }
    }

    void AddChildren(const json& j, Node& n, const std::string& path) {
        auto it = j.find("children");
        if (it == j.end()) return;
        if (!it->is_array()) Fail(path, "\"children\" must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& c = (*it)[i];
            // Unnamed children appear in messages by position, so the second one under Panel is
            // "Panel/#1".
            std::string childName = c.is_object() && c.contains("name") && c["name"].is_string()
                                        ? c["name"].get<std::string>()
                                        : "#" + std::to_string(i);
            Build(c, n, "Node", path.empty() ? childName : path + "/" + childName);
        }
    }

    NodePtr Build(const json& j, Node& parent, const std::string& defaultName, const std::string& path) {
        if (!j.is_object()) Fail(path, "a node must be a JSON object");
        NodePtr n;
        // A nested template supplies the node itself, so the steps below add to it: its own
        // components and children come first, then those listed in this entry.
        if (auto t = j.find("template"); t != j.end()) {
            if (!t->is_string()) Fail(path, "\"template\" must be a template name");
            n = BuildNested(t->get<std::string>(), parent, path);
        } else {
            n = Node::Create(defaultName);
            // Activation first, so that components attached below see their real state once.
            if (auto a = j.find("active"); a != j.end() && a->is_boolean()) n->SetActive(a->get<bool>());
            parent.AddChild(n);
            // Only the first node made is remembered: it is the top of the tree, also when it
            // comes from a nested template.
            if (!partialRoot_) partialRoot_ = n;
        }
        ApplyFields(j, *n, path);
        AddComponents(j, *n, path);
        AddChildren(j, *n, path);
        return n;
    }

    NodePtr BuildNested(const std::string& name, Node& parent, const std::string& path) {
        // With a open and b inside it, a reference back to a fails with "a -> b -> a" instead of
        // recursing without end.
        if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
            std::string chain;
            for (auto& s : stack_) chain += s + " -> ";
            Fail(path, "template cycle: " + chain + name);
        }
        const json* j = nullptr;
        try {
            j = &Templates::Load(name);
        } catch (const AssetError& e) {
            // The referring file is still last in files_ here, so the error is filed under it and
            // the text names the broken template.
            Fail(path, "template \"" + name + "\": " + e.File() + ": " + e.what());
        }
        stack_.push_back(name);
        files_.push_back(FileOf(name));
        // The path restarts as empty because it is relative to the nested file just pushed. An
        // exception skips the pops, but it also leaves BuildRoot and ends the use of this Builder.
        NodePtr n = Build(*j, parent, name, "");
        files_.pop_back();
        stack_.pop_back();
        return n;
    }

    std::vector<std::string> files_;
    std::vector<std::string> stack_;
    NodePtr partialRoot_;
};

void CheckName(const std::string& name) {
    // Slashes inside a name are accepted, so "ui/panel" maps to templates/ui/panel.json; a leading
    // slash, a backslash or ".." anywhere is refused before a file is read.
    bool bad = name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
               name.find('\\') != std::string::npos;
    if (bad) throw AssetError(FileOf(name), "not a valid template name");
}

}  // namespace

std::string Templates::FileOf(const std::string& name) { return "templates/" + name + ".json"; }

const nlohmann::json& Templates::Load(const std::string& name) {
    CheckName(name);
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    json j = Resources::ReadJson(FileOf(name));
    // Stored only after a successful read. Builders hold references to entries while nested loads
    // add more, which works because std::map does not move its elements; calling ClearCache during
    // a build would leave them dangling.
    return cache.emplace(name, std::move(j)).first->second;
}

void Templates::ClearCache() { Cache().clear(); }

NodePtr Templates::Instantiate(const std::string& name, Node& parent) {
    RegisterEngineComponents();
    const json& j = Load(name);
    return Builder(FileOf(name), name).BuildRoot(j, parent, name);
}

NodePtr Templates::FromJson(const nlohmann::json& json, Node& parent, const std::string& source) {
    RegisterEngineComponents();
    return Builder(source).BuildRoot(json, parent, "Node");
}

}  // namespace engine
