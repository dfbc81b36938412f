#pragma once
// Small skeletons written inline, so each test shows the data it relies on.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace skeleton_test {

// root → arm (at 100, 0) → hand (at 50, 0); slots "body" (root) and "hand" (hand), with a
// "default", a "red" and a "hat" skin.
inline nlohmann::json BaseDocument() {
    return nlohmann::json::parse(R"({
      "bones": [
        {"name": "root"},
        {"name": "arm", "parent": "root", "x": 100, "y": 0, "rotation": 0},
        {"name": "hand", "parent": "arm", "x": 50, "y": 0, "scaleX": 2, "scaleY": 2}
      ],
      "slots": [
        {"name": "body", "bone": "root", "attachment": "body"},
        {"name": "hand", "bone": "hand", "attachment": "open", "color": "#ff8000"},
        {"name": "hat", "bone": "root", "attachment": "hat"}
      ],
      "skins": {
        "default": {
          "body": {"body": {"sprite": "test/body", "width": 40, "height": 20}},
          "hand": {"open": {"sprite": "test/hand_open", "width": 10, "height": 10},
                   "fist": {"sprite": "test/hand_fist", "width": 8, "height": 8}}
        },
        "red": {
          "body": {"body": {"sprite": "test/body_red", "width": 40, "height": 20}},
          "hat": {"hat": {"sprite": "test/hat_red", "width": 30, "height": 30}}
        },
        "blue": {
          "hat": {"hat": {"sprite": "test/hat_blue", "width": 30, "height": 30}}
        }
      },
      "animations": {}
    })");
}

inline std::shared_ptr<const engine::SkeletonData> Parse(const nlohmann::json& doc) {
    return engine::SkeletonData::Parse(doc, "skeletons/test.json");
}

// The base skeleton with one extra animation.
inline std::shared_ptr<const engine::SkeletonData> WithAnimation(const std::string& name, const nlohmann::json& anim) {
    auto doc = BaseDocument();
    doc["animations"][name] = anim;
    return Parse(doc);
}

}  // namespace skeleton_test
