#include "platform/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Template files reference one another; this bounds a template that (indirectly) holds itself.
constexpr int MaxTemplateDepth = 16;

struct Cache {
    std::map<std::string, std::shared_ptr<json>> files;
    std::vector<std::string> sceneDirs;
};
Cache& C() {
    static Cache c;
    return c;
}

std::shared_ptr<json> LoadFile(const std::string& path) {
    auto it = C().files.find(path);
    if (it != C().files.end()) return it->second;
    std::ifstream in(path);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    json j = json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        Log::Error(path + ": not valid JSON");
        C().files[path] = nullptr;
        return nullptr;
    }
    auto shared = std::make_shared<json>(std::move(j));
    C().files[path] = shared;
    return shared;
}

std::string TemplateFile(const std::string& templatePath) {
    return Engine::Get().AssetsDir() + "/templates/" + templatePath + ".json";
}

void MergeComponents(json& target, const json& extra) {
    if (!extra.is_array()) return;
    if (!target.contains("components") || !target["components"].is_array()) target["components"] = json::array();
    for (auto& comp : extra) {
        if (!comp.is_object()) continue;
        bool merged = false;
        std::string type = comp.value("type", "");
        for (auto& existing : target["components"])
            if (existing.is_object() && existing.value("type", "") == type) {
                for (auto& [k, v] : comp.items()) existing[k] = v;
                merged = true;
                break;
            }
        if (!merged) target["components"].push_back(comp);
    }
}

void ApplyPatch(json& node, const json& patch) {
    for (auto& [k, v] : patch.items()) {
        if (k == "components")
            MergeComponents(node, v);
        else if (k == "children") {
            if (!node.contains("children")) node["children"] = json::array();
            for (auto& c : v) node["children"].push_back(c);
        } else if (k == "rect" && v.is_object() && node.contains("rect") && node["rect"].is_object()) {
            for (auto& [rk, rv] : v.items()) node["rect"][rk] = rv;
        } else if (k != "template" && k != "overrides")
            node[k] = v;
    }
}

json* FindChild(json& node, const std::string& path) {
    json* current = &node;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        if (!current->contains("children")) return nullptr;
        json* next = nullptr;
        for (auto& c : (*current)["children"])
            if (c.is_object() && c.value("name", "") == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

// Replaces template instances by the template's data with the instance's own values on top.
bool Expand(json& node, const std::string& file, int depth) {
    if (!node.is_object()) return false;
    if (node.contains("template")) {
        if (depth > MaxTemplateDepth) {
            Log::Error(file + ": templates nest too deep at \"" + node.value("template", "") + "\"");
            return false;
        }
        std::string path = node["template"].is_string() ? node["template"].get<std::string>() : "";
        auto data = LoadFile(TemplateFile(path));
        if (!data || !data->is_object()) {
            Log::Error(file + ": no template \"" + path + "\"");
            return false;
        }
        json expanded = *data;
        if (!expanded.contains("name")) expanded["name"] = fs::path(path).filename().string();
        if (!Expand(expanded, TemplateFile(path), depth + 1)) return false;
        expanded["__templateRoot"] = true;
        ApplyPatch(expanded, node);
        if (node.contains("overrides") && node["overrides"].is_object())
            for (auto& [childPath, patch] : node["overrides"].items()) {
                json* child = FindChild(expanded, childPath);
                if (!child)
                    Log::Error(file + ": template \"" + path + "\" has no child \"" + childPath + "\" to override");
                else
                    ApplyPatch(*child, patch);
            }
        node = std::move(expanded);
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            Log::Error(file + ": \"children\" of \"" + node.value("name", "?") + "\" is not a list");
            node.erase("children");
        } else {
            // Children sit in the same template: only a template inside a template nests deeper.
            // A child that cannot be expanded is built as a plain node, once: retrying it on
            // every walk would repeat the error without end.
            for (auto& c : node["children"])
                if (!Expand(c, file, depth) && c.is_object()) c.erase("template");
        }
    }
    return true;
}

// A scene may stand on a scene template: {"template": "Path", "overrides": {"Root/Child": patch},
// "objects": [extra roots]}. The template file is itself a scene (it may stand on another); its
// roots are expanded first so that overrides can reach into the templates they hold.
bool ExpandScene(json& scene, const std::string& file, int depth) {
    if (!scene.contains("template")) return true;
    std::string path = scene["template"].is_string() ? scene["template"].get<std::string>() : "";
    if (depth > MaxTemplateDepth) {
        Log::Error(file + ": scene templates nest too deep at \"" + path + "\"");
        return false;
    }
    std::string templateFile = TemplateFile(path);
    auto data = path.find("..") == std::string::npos ? LoadFile(templateFile) : nullptr;
    if (!data || !data->is_object()) {
        Log::Error(file + ": no scene template \"" + path + "\"");
        return false;
    }
    json base = *data;
    if (!ExpandScene(base, templateFile, depth + 1)) return false;
    if (!base.contains("objects") || !base["objects"].is_array()) {
        Log::Error(templateFile + ": a scene template needs an \"objects\" list");
        return false;
    }
    json holder = {{"children", json::array()}};
    for (auto& root : base["objects"]) {
        if (!root.is_object()) continue;
        if (Expand(root, templateFile, depth + 1)) holder["children"].push_back(std::move(root));
    }
    if (scene.contains("overrides") && scene["overrides"].is_object())
        for (auto& [childPath, patch] : scene["overrides"].items()) {
            json* child = FindChild(holder, childPath);
            if (!child)
                Log::Error(file + ": scene template \"" + path + "\" has no object \"" + childPath + "\" to override");
            else if (patch.is_object())
                ApplyPatch(*child, patch);
        }
    if (scene.contains("objects") && scene["objects"].is_array())
        for (auto& extra : scene["objects"]) holder["children"].push_back(extra);
    scene = json{{"objects", std::move(holder["children"])}};
    return true;
}

bool ReadVec(const json& j, float* out, int n) {
    if (j.is_number()) {
        for (int i = 0; i < n; ++i) out[i] = j.get<float>();
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (size_t i = 0; i < j.size() && i < static_cast<size_t>(n); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

void ReadRect(GameObject* o, const json& r, const std::string& file) {
    RectTransform& rt = o->rect();
    auto bad = [&](const char* field) { Log::Error(file + ": " + o->Path() + " rect." + field + " is malformed"); };
    // Shorthand anchors: "stretch" fills the parent; the others pin a side or corner.
    if (r.contains("anchor") && r["anchor"].is_string()) {
        static const std::map<std::string, std::pair<Vector2, Vector2>> presets = {
            {"stretch", {{0, 0}, {1, 1}}},    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},
            {"bottom", {{.5f, 0}, {.5f, 0}}}, {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},
            {"topleft", {{0, 1}, {0, 1}}},    {"topright", {{1, 1}, {1, 1}}},       {"bottomleft", {{0, 0}, {0, 0}}},
            {"bottomright", {{1, 0}, {1, 0}}}, {"topstretch", {{0, 1}, {1, 1}}},    {"bottomstretch", {{0, 0}, {1, 0}}},
        };
        auto it = presets.find(r["anchor"].get<std::string>());
        if (it == presets.end())
            bad("anchor");
        else {
            rt.anchorMin = it->second.first;
            rt.anchorMax = it->second.second;
            if (it->first == "stretch") rt.sizeDelta = {0, 0};
        }
    }
    auto vec2 = [&](const char* key, Vector2& out) {
        if (!r.contains(key)) return;
        float v[2] = {out.x, out.y};
        if (!ReadVec(r[key], v, 2)) return bad(key);
        out = {v[0], v[1]};
    };
    vec2("anchorMin", rt.anchorMin);
    vec2("anchorMax", rt.anchorMax);
    vec2("pivot", rt.pivot);
    vec2("pos", rt.anchoredPosition);
    vec2("size", rt.sizeDelta);
}

struct Pending {
    Component* component;
    const json* data;
    GameObject* templateRoot;
};

GameObject* BuildNode(Engine& engine, const json& node, GameObject* parent, const std::string& file,
                      GameObject* templateRoot, std::vector<Pending>& pending,
                      const std::shared_ptr<const ObjectSource>& rootSource) {
    std::string name = node.value("name", "GameObject");
    GameObject* o = engine.CreateObject(name, parent);
    o->SetBuilt(false);
    if (node.value("__templateRoot", false)) templateRoot = o;
    if (!templateRoot) templateRoot = o;
    if (node.contains("tag")) {
        if (node["tag"].is_string())
            o->SetTag(node["tag"].get<std::string>());
        else
            Log::Error(file + ": " + o->Path() + " tag is not a text");
    }
    if (node.contains("active")) o->SetActive(node["active"].is_boolean() ? node["active"].get<bool>() : true);
    float v[3];
    if (node.contains("pos")) {
        v[0] = v[1] = v[2] = 0;
        if (ReadVec(node["pos"], v, 3)) o->transform.localPosition = {v[0], v[1], v[2]};
        else Log::Error(file + ": " + o->Path() + " pos is malformed");
    }
    if (node.contains("rot") && node["rot"].is_number()) o->transform.localRotationZ = node["rot"].get<float>();
    if (node.contains("scale")) {
        v[0] = v[1] = v[2] = 1;
        if (ReadVec(node["scale"], v, 3)) o->transform.localScale = {v[0], v[1], v[2]};
        else Log::Error(file + ": " + o->Path() + " scale is malformed");
    }
    if (node.contains("rect")) {
        if (node["rect"].is_object()) ReadRect(o, node["rect"], file);
        else Log::Error(file + ": " + o->Path() + " rect is not an object");
    }
    if (rootSource) {
        auto src = std::make_shared<ObjectSource>();
        src->node = node;
        src->file = file;
        o->source = src;
    }
    if (node.contains("components")) {
        if (!node["components"].is_array()) {
            Log::Error(file + ": " + o->Path() + " components is not a list");
        } else {
            for (auto& comp : node["components"]) {
                std::string type = comp.is_object() ? comp.value("type", "") : "";
                auto c = ComponentRegistry::Create(type);
                if (!c) {
                    Log::Error(file + ": " + o->Path() + " has an unknown component type \"" + type + "\"");
                    continue;
                }
                if (comp.contains("enabled") && comp["enabled"].is_boolean()) c->SetEnabled(comp["enabled"].get<bool>());
                Component* raw = engine.Attach(o, std::move(c), type);
                pending.push_back({raw, &comp, templateRoot});
            }
        }
    }
    if (node.contains("children") && node["children"].is_array())
        for (auto& child : node["children"])
            if (child.is_object()) BuildNode(engine, child, o, file, templateRoot, pending, rootSource);
    return o;
}

GameObject* BuildTree(Engine& engine, json node, GameObject* parent, const std::string& file, bool keepSource) {
    if (!Expand(node, file, 0)) return nullptr;
    std::vector<Pending> pending;
    auto marker = keepSource ? std::make_shared<ObjectSource>() : nullptr;
    GameObject* root = BuildNode(engine, node, parent, file, nullptr, pending, marker);
    // Fields are read once every object of the tree exists, so paths can point anywhere in it.
    for (auto& p : pending) {
        if (!p.component->IsAlive()) continue;
        LoadContext ctx{file, p.templateRoot};
        Fields fields(*p.data, ctx, &p.component->gameObject(), p.component->TypeName());
        try {
            p.component->Deserialize(fields);
        } catch (const std::exception& e) {
            Log::Error(file + ": " + p.component->gameObject().Path() + " " + p.component->TypeName() +
                       ": " + e.what());
        }
    }
    return root;
}

}  // namespace

void SceneLoader::AddSceneDirectory(const std::string& dir) { C().sceneDirs.push_back(dir); }

std::string SceneLoader::ScenePath(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos) return "";
    std::string main = Engine::Get().AssetsDir() + "/scenes/" + name + ".json";
    if (fs::exists(main)) return main;
    for (auto& dir : C().sceneDirs) {
        std::string p = dir + "/" + name + ".json";
        if (fs::exists(p)) return p;
    }
    return "";
}

bool SceneLoader::BuildScene(Engine& engine, const std::string& name) {
    std::string path = ScenePath(name);
    if (path.empty()) {
        Log::Error("Scene \"" + name + "\" has no data file");
        return false;
    }
    auto data = LoadFile(path);
    if (!data) {
        Log::Error(path + ": cannot read the scene");
        return false;
    }
    json scene = *data;
    if (!scene.is_object() || !ExpandScene(scene, path, 0)) {
        Log::Error(path + ": cannot build the scene");
        return false;
    }
    if (!scene.contains("objects") || !scene["objects"].is_array()) {
        Log::Error(path + ": a scene needs an \"objects\" list");
        return false;
    }
    std::vector<GameObject*> roots;
    for (auto& node : scene["objects"]) {
        if (!node.is_object()) {
            Log::Error(path + ": an entry of \"objects\" is not an object");
            continue;
        }
        if (GameObject* root = BuildTree(engine, node, nullptr, path, true)) roots.push_back(root);
    }
    for (GameObject* root : roots)
        if (root->IsAlive()) engine.Activate(root);
    return true;
}

bool SceneLoader::TemplateExists(const std::string& templatePath) {
    if (templatePath.find("..") != std::string::npos) return false;
    return fs::exists(TemplateFile(templatePath));
}

GameObject* SceneLoader::Instantiate(const std::string& templatePath, GameObject* parent) {
    if (templatePath.find("..") != std::string::npos || !TemplateExists(templatePath)) {
        Log::Error("Instantiate: no template \"" + templatePath + "\"");
        return nullptr;
    }
    json node = {{"template", templatePath}};
    Engine& engine = Engine::Get();
    GameObject* root = BuildTree(engine, node, parent, TemplateFile(templatePath), true);
    if (!root) return nullptr;
    root->SetName(root->name() + "(Clone)");
    engine.Activate(root);
    return root;
}

GameObject* SceneLoader::Clone(GameObject* source, GameObject* parent) {
    if (!source || !source->source) {
        Log::Error("Instantiate: the object has no data to copy");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    json node = source->source->node;
    GameObject* root = BuildTree(engine, node, parent, source->source->file, true);
    if (!root) return nullptr;
    root->SetName(source->name() + "(Clone)");
    root->transform = source->transform;
    engine.Activate(root);
    return root;
}

GameObject* SceneLoader::BuildObject(const json& node, GameObject* parent, const std::string& file) {
    Engine& engine = Engine::Get();
    GameObject* root = BuildTree(engine, node, parent, file, true);
    if (root) engine.Activate(root);
    return root;
}

void SceneLoader::ClearCache() { C().files.clear(); }

GameObject* Instantiate(const TemplateRef& templ, GameObject* parent) { return SceneLoader::Instantiate(templ.path, parent); }
GameObject* Instantiate(const std::string& templatePath, GameObject* parent) {
    return SceneLoader::Instantiate(templatePath, parent);
}
GameObject* Instantiate(GameObject* original, GameObject* parent) { return SceneLoader::Clone(original, parent); }

}  // namespace platform
