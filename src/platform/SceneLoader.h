// SceneLoader: builds scenes and templates from their data files under assets/ (scenes/NAME.json,
// templates/PATH.json). Each file is parsed once with a depth cap and each template expanded once;
// a malformed file builds nothing and logs "file: object: component: field: what", and no input
// crashes. Objects are created, their fields read, then woken in hierarchy order, so creation
// order is the data's order and deterministic.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace platform {

class Engine;
class GameObject;

// The data an object was built from: a share of its whole tree's expanded data and where in it
// the object stands, so that a copy is built again without copying the data.
struct ObjectSource {
    std::shared_ptr<const nlohmann::json> data;
    const nlohmann::json* at = nullptr;
    std::shared_ptr<const std::string> file;  // shared by every object of one build
};

class SceneLoader {
public:
    // Builds the scene's data into the engine's active scene; false (and a logged error) when the
    // file is missing or is not a scene.
    static bool BuildScene(Engine& engine, const std::string& name);
    // Where a scene's data lives, or "" when no scene of that name exists.
    static std::string ScenePath(const std::string& name);
    static void AddSceneDirectory(const std::string& dir);  // test scenes under tests/

    // A template by resource path; nullptr and one error line when it does not exist.
    static GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    // A copy of a live object, built again from the data it came from (named "<name>(Clone)").
    static GameObject* Clone(GameObject* source, GameObject* parent = nullptr);
    // Builds an object tree from a data node (tests and tools).
    static GameObject* BuildObject(const nlohmann::json& node, GameObject* parent, const std::string& file);
    static bool TemplateExists(const std::string& templatePath);
    static void ClearCache();
};

// The usual engine spellings.
GameObject* Instantiate(const TemplateRef& templ, GameObject* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);

}  // namespace platform
