/*
 * Turns JSON scene and template files into live objects. A file is parsed once, the templates it
 * names are expanded into one plain tree, the tree is checked, and after that objects are created,
 * component fields read and the root activated, in this order. Scenes and single objects are built
 * straight from the JSON nodes; templates go through a plan made on first use and kept for later
 * instances. One process-wide cache holds the parsed files, expanded templates and plans, and
 * shared pointers keep data alive for objects that still refer to it after the cache is cleared.
 * Faults collect in a Problems list, and a tree with a fault is not built.
 */
#include "platform/SceneLoader.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Template files reference one another; this bounds a template that (indirectly) holds itself.
constexpr int MaxTemplateDepth = 16;
// Nesting of one scene or template file. The deepest authored file nests 15 levels; a hostile
// chain of children or a deep field is refused before it is built or walked.
constexpr int SceneMaxDepth = 64;
// Objects one tree may expand to: templates that fan out into one another would otherwise grow
// without bound before anything is built.
constexpr int MaxExpandedObjects = 20000;
// Objects a whole scene may hold, its roots and all they expand to. The camp, the largest
// authored scene, holds about 800; a file far past the bound is refused before anything is built,
// so a runaway export costs a second, not a quarter of a minute.
constexpr int MaxSceneObjects = 20000;
// A broken file can hold thousands of faults; the first ones tell the author what to fix.
constexpr int MaxReportedProblems = 20;

// Faults of one load, each "file: object: component: field: what" (or a shorter prefix of it).
struct Problems {
    std::vector<std::string> lines;
    // Running count of the objects Expand has visited. Prepare sets it to 0 for each tree and
    // leaves the result for BuildScene to add up.
    int objects = 0;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    bool Any() const { return !lines.empty(); }
    // With 23 faults this logs the first 20, then "3 more problems", then the outcome line.
    void Report(const std::string& file, const char* outcome) const {
        int shown = 0;
        for (const std::string& line : lines) {
            if (shown++ == MaxReportedProblems) {
                Log::Error(file + ": " + std::to_string(lines.size() - MaxReportedProblems) + " more problems");
                break;
            }
            Log::Error(line);
        }
        Log::Error(file + ": " + outcome);
    }
};

struct LoadedFile {
    std::shared_ptr<const json> data;  // nullptr when missing or malformed
    std::string error;
};

struct TemplatePlan;

// The files, expanded and plans maps are keyed by full file name, so they stay right when the
// assets folder changes. byPath is keyed by the short path that callers pass, and is therefore
// tied to one folder.
struct Cache {
    std::map<std::string, LoadedFile> files;
    // Templates fully expanded, ready to build; each instance shares its template's data.
    std::map<std::string, std::shared_ptr<const json>> expanded;
    // Each instantiated template's plan (see TemplatePlan), by file.
    std::unordered_map<std::string, std::shared_ptr<const TemplatePlan>> plans;
    // The same plans by template path, for the assets folder `byPathDir`: a piece made every
    // frame finds its plan without spelling out its file name.
    struct PathHash {
        using is_transparent = void;
        // Together with std::equal_to<>, the transparent hash lets find take a string_view without
        // making a std::string.
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<const TemplatePlan>, PathHash, std::equal_to<>> byPath;
    std::string byPathDir;
    // Searched by ScenePath after the assets folder; ClearCache leaves this list as it is.
    std::vector<std::string> sceneDirs;
};
Cache& C() {
    static Cache c;
    return c;
}

// The error_code overload makes a file-system failure read as "no such file" where the other
// overload would throw.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Parsed once per path (misses too), so building a piece costs no file-system call.
const LoadedFile& LoadFile(const std::string& path) {
    auto it = C().files.find(path);
    if (it != C().files.end()) return it->second;
    LoadedFile loaded;
    if (!FileExists(path)) {
        loaded.error = path + ": no such file";
    } else if (auto parsed = LoadJsonFile(path, &loaded.error, SceneMaxDepth)) {
        loaded.data = std::make_shared<const json>(std::move(*parsed));
    }
    // A std::map does not move its entries, so the returned reference stays valid while further
    // files are loaded, until ClearCache.
    return C().files.emplace(path, std::move(loaded)).first->second;
}

// "UI/Panel" becomes "<assets>/templates/UI/Panel.json". The path is not checked here, so callers
// test it with SafeResourcePath before they load the file.
std::string TemplateFile(const std::string& templatePath) {
    return Engine::Get().AssetsDir() + "/templates/" + templatePath + ".json";
}

// Refuses an empty path, two dots in a row anywhere (so "a..b" as well), an embedded zero byte,
// and 200 bytes or more.
bool SafeResourcePath(const std::string& path) {
    return !path.empty() && path.find("..") == std::string::npos && path.find('\0') == std::string::npos &&
           path.size() < 200;
}

// A member that must be text; anything else reads as "" (validation reports it).
std::string TextOf(const json& node, const char* key) {
    if (!node.is_object()) return "";
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : "";
}

// The fallback name is for building and messages. FindChild compares the name in the data, so an
// override path cannot reach an unnamed child as "GameObject".
std::string ObjectName(const json& node) {
    std::string name = TextOf(node, "name");
    return name.empty() ? "GameObject" : name;
}

// Matches components by type: a patch {"type": "A", "x": 5} on {"type": "A", "x": 1, "y": 2} gives
// x 5 and keeps y 2. The first component of that type takes the fields, including one this same
// call has appended, so a patch cannot add a second component of a type. Entries without a type
// are appended for validation to report.
void MergeComponents(json& target, const json& extra) {
    if (!extra.is_array()) {
        target["components"] = extra;  // validation names the fault
        return;
    }
    if (!target.contains("components") || !target["components"].is_array()) target["components"] = json::array();
    for (auto& comp : extra) {
        bool merged = false;
        std::string type = TextOf(comp, "type");
        if (comp.is_object() && !type.empty())
            for (auto& existing : target["components"])
                if (existing.is_object() && TextOf(existing, "type") == type) {
                    for (auto& [k, v] : comp.items()) existing[k] = v;
                    merged = true;
                    break;
                }
        if (!merged) target["components"].push_back(comp);
    }
}

// Lays a patch over a node with a rule per key: components merge by type, children are appended,
// rect merges field by field, and other values are replaced whole. "template" and "overrides" are
// instructions to the expander and are left out, so an expanded node names no template and can go
// through Expand again without being replaced.
void ApplyPatch(json& node, const json& patch) {
    if (!patch.is_object()) return;
    for (auto& [k, v] : patch.items()) {
        if (k == "components")
            MergeComponents(node, v);
        else if (k == "children") {
            // If either side is not a list there is nothing to append to; the new value goes in as
            // it is, and a wrong one is left for Validate to name.
            if (!node.contains("children") || !node["children"].is_array() || !v.is_array()) {
                node["children"] = v;
            } else {
                for (auto& c : v) node["children"].push_back(c);
            }
        } else if (k == "rect" && v.is_object() && node.contains("rect") && node["rect"].is_object()) {
            // A patch that gives just "size" keeps the anchor and pivot that the template set.
            for (auto& [rk, rv] : v.items()) node["rect"][rk] = rv;
        } else if (k != "template" && k != "overrides")
            node[k] = v;
    }
}

// Walks one path part per round: "Panel/Title" finds the child "Panel", then "Title" among its
// children. The first child with a matching name wins. An empty path is one empty part, so it does
// not stand for the node itself. The pointer leads into the tree and is good until that list of
// children changes.
json* FindChild(json& node, const std::string& path) {
    json* current = &node;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() + 1 : slash + 1;
        auto children = current->find("children");
        if (children == current->end() || !children->is_array()) return nullptr;
        json* next = nullptr;
        for (auto& c : *children)
            if (c.is_object() && TextOf(c, "name") == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

// Declared ahead because Expand and ExpandedTemplate call each other, one round per level of
// templates.
std::shared_ptr<const json> ExpandedTemplate(const std::string& path, int templateDepth, const std::string& from,
                                             const std::string& where, Problems& problems);
void Validate(const json& node, const std::string& file, const std::string& parentPath, Problems& problems);

// Replaces template instances by the template's data with the instance's own values on top.
void Expand(json& node, const std::string& file, const std::string& where, int templateDepth, Problems& problems) {
    if (!node.is_object()) return;  // validation names the fault
    if (++problems.objects > MaxExpandedObjects) {
        // The fault is added once, at object 20001. Later visits return silently, which also ends
        // the growth of the tree.
        if (problems.objects == MaxExpandedObjects + 1)
            problems.Add(file + ": " + where + ": expands to more than " + std::to_string(MaxExpandedObjects) +
                         " objects");
        return;
    }
    if (node.contains("template")) {
        if (!node["template"].is_string()) {
            problems.Add(file + ": " + where + ": template: is not a text");
            return;
        }
        std::string path = node["template"].get<std::string>();
        auto data = ExpandedTemplate(path, templateDepth + 1, file, where, problems);
        if (!data) return;
        // A copy, because the expanded template is shared by all its instances and must stay
        // unchanged.
        json expanded = *data;
        // The instance's own values go on first and the overrides second, so an override wins over
        // them and can also reach a child that the instance itself added.
        ApplyPatch(expanded, node);
        if (node.contains("overrides")) {
            if (!node["overrides"].is_object()) {
                problems.Add(file + ": " + where + ": overrides: is not an object");
            } else {
                for (auto& [childPath, patch] : node["overrides"].items()) {
                    json* child = FindChild(expanded, childPath);
                    if (!child)
                        problems.Add(file + ": " + where + ": overrides: template \"" + path + "\" has no child \"" +
                                     childPath + "\"");
                    else if (!patch.is_object())
                        problems.Add(file + ": " + where + ": overrides: \"" + childPath + "\" is not an object");
                    else
                        ApplyPatch(*child, patch);
                }
            }
        }
        // The template's own children were expanded when it was cached. The walk below still
        // visits them to count them, and it expands the children that the instance or an override
        // brought in. A template of 10 objects placed three times counts as 30.
        node = std::move(expanded);
    }
    auto children = node.find("children");
    if (children != node.end() && children->is_array())
        for (auto& c : *children)
            if (c.is_object()) Expand(c, file, where + "/" + ObjectName(c), templateDepth, problems);
}

std::shared_ptr<const json> ExpandedTemplate(const std::string& path, int templateDepth, const std::string& from,
                                             const std::string& where, Problems& problems) {
    const std::string file = TemplateFile(path);
    // Looked up ahead of the checks, as an entry gets in only after passing them. A template
    // already expanded is therefore usable at any depth.
    if (auto it = C().expanded.find(file); it != C().expanded.end()) return it->second;
    // A template is cached only once it is complete, so one that holds itself is not found above
    // and recurses until templateDepth reaches 17, where it is refused.
    if (templateDepth > MaxTemplateDepth) {
        problems.Add(from + ": " + where + ": template: templates nest too deep at \"" + path + "\"");
        return nullptr;
    }
    if (!SafeResourcePath(path)) {
        problems.Add(from + ": " + where + ": template: \"" + path + "\" is not a template path");
        return nullptr;
    }
    const LoadedFile& loaded = LoadFile(file);
    if (!loaded.data) {
        problems.Add(from + ": " + where + ": template: no template \"" + path + "\" (" + loaded.error + ")");
        return nullptr;
    }
    if (!loaded.data->is_object()) {
        problems.Add(file + ": the template is not an object");
        return nullptr;
    }
    json expanded = *loaded.data;
    // "UI/Panel" gets the name "Panel". Set before expanding, so that it also wins over the name
    // of another template this one stands on.
    if (!expanded.contains("name")) expanded["name"] = fs::path(path).filename().string();
    // The list may already hold faults of other trees; comparing its length shows whether this
    // template added one.
    size_t before = problems.lines.size();
    // A template's own size is bounded alone; the instance counts its copy again.
    int outer = problems.objects;
    problems.objects = 0;
    Expand(expanded, file, ObjectName(expanded), templateDepth, problems);
    problems.objects = outer;
    // A tree that failed to expand is incomplete, so it is not checked further.
    if (problems.lines.size() == before) Validate(expanded, file, "", problems);
    if (problems.lines.size() != before) return nullptr;
    // Added after validation. The mark is copied into each instance along with the data and tells
    // the builder where a template begins inside a larger tree.
    expanded["__templateRoot"] = true;
    auto shared = std::make_shared<const json>(std::move(expanded));
    // Failures are not kept here: the parsed file stays cached, but the next use expands it again
    // and reports its faults again.
    C().expanded[file] = shared;
    return shared;
}

// Reads a number into all n slots, or a list of two or three numbers into as many slots as it has,
// at most n. Slots beyond the list keep what the caller put there, so callers fill in defaults
// first: [2, 3] read for a scale over 1, 1, 1 gives 2, 3, 1. When it returns false, some slots may
// already be written.
bool ReadVec(const json& j, float* out, int n) {
    // A double outside the range of float has no defined conversion to it, so it is refused before
    // get<float>.
    auto finite = [](const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= FLT_MAX; };
    if (j.is_number()) {
        if (!finite(j)) return false;
        for (int i = 0; i < n; ++i) out[i] = j.get<float>();
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (size_t i = 0; i < j.size() && i < static_cast<size_t>(n); ++i) {
        if (!finite(j[i])) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

using AnchorPresets = std::map<std::string, std::pair<Vector2, Vector2>>;
// Each pair is anchorMin and anchorMax as fractions of the parent, with y = 1 at the top:
// "topstretch" runs from (0, 1) to (1, 1), the whole upper edge.
const AnchorPresets& Anchors() {
    // Shorthand anchors: "stretch" fills the parent; the others pin a side or corner.
    static const AnchorPresets presets = {
        {"stretch", {{0, 0}, {1, 1}}},     {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},
        {"bottom", {{.5f, 0}, {.5f, 0}}},  {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},
        {"topleft", {{0, 1}, {0, 1}}},     {"topright", {{1, 1}, {1, 1}}},       {"bottomleft", {{0, 0}, {0, 0}}},
        {"bottomright", {{1, 0}, {1, 0}}}, {"topstretch", {{0, 1}, {1, 1}}},     {"bottomstretch", {{0, 0}, {1, 0}}},
    };
    return presets;
}

// The order must match the targets array in ReadRect, which pairs the two by index; a name added
// here needs its target there.
constexpr const char* RectVectors[] = {"anchorMin", "anchorMax", "pivot", "pos", "size"};

// Checks an expanded tree before anything of it is built, so a bad file builds nothing.
void Validate(const json& node, const std::string& file, const std::string& parentPath, Problems& problems) {
    // Stops the walk once more than 80 lines (20 * 4) have gathered. Report prints 20 and counts
    // the rest, so for a badly broken file that count covers just what was gathered.
    if (problems.lines.size() > static_cast<size_t>(MaxReportedProblems) * 4) return;
    std::string path = parentPath.empty() ? ObjectName(node) : parentPath + "/" + ObjectName(node);
    auto bad = [&](const std::string& field, const std::string& what) {
        problems.Add(file + ": " + path + ": " + field + ": " + what);
    };
    for (const char* key : {"name", "tag"})
        if (node.contains(key) && !node[key].is_string()) bad(key, "is not a text");
    if (node.contains("active") && !node["active"].is_boolean()) bad("active", "expected true or false");
    // Scratch space: ReadVec is called here for its verdict, and the values are dropped.
    float v[3];
    for (const char* key : {"pos", "scale"})
        if (node.contains(key) && !ReadVec(node[key], v, 3)) bad(key, "expected a number or [x, y(, z)]");
    // A rotation must be a single number; ReadVec adds the range check, and the is_number test
    // keeps it from accepting a list.
    if (node.contains("rot") && !(node["rot"].is_number() && ReadVec(node["rot"], v, 1)))
        bad("rot", "expected a number");
    if (node.contains("rect")) {
        const json& r = node["rect"];
        if (!r.is_object()) {
            bad("rect", "is not an object");
        } else {
            // The type test comes first because get<std::string> throws on anything that is not
            // text.
            if (r.contains("anchor") && (!r["anchor"].is_string() || !Anchors().count(r["anchor"].get<std::string>())))
                bad("rect.anchor", "is not one of the anchor names");
            for (const char* key : RectVectors)
                if (r.contains(key) && !ReadVec(r[key], v, 2)) bad(std::string("rect.") + key, "expected [x, y]");
        }
    }
    if (node.contains("components")) {
        const json& list = node["components"];
        if (!list.is_array()) {
            bad("components", "is not a list");
        } else {
            for (size_t i = 0; i < list.size(); ++i) {
                const json& comp = list[i];
                std::string where = "components[" + std::to_string(i) + "]";
                if (!comp.is_object()) {
                    bad(where, "is not an object");
                    continue;
                }
                auto type = comp.find("type");
                if (type == comp.end() || !type->is_string()) {
                    bad(where + ": type", "is not a text");
                    continue;
                }
                std::string name = type->get<std::string>();
                // Checks the type and, below, the enabled flag. A component's other fields are
                // read by its own Deserialize in ReadFields, when the object already exists.
                if (!ComponentRegistry::Has(name)) {
                    bad(name + ": type", "unknown component type \"" + name + "\"");
                    continue;
                }
                if (comp.contains("enabled") && !comp["enabled"].is_boolean())
                    bad(name + ": enabled", "expected true or false");
            }
        }
    }
    if (node.contains("children")) {
        const json& children = node["children"];
        if (!children.is_array()) {
            bad("children", "is not a list");
        } else {
            for (const json& child : children) {
                // Expand passes over children that are not objects without a word; they are
                // reported here.
                if (child.is_object())
                    Validate(child, file, path, problems);
                else
                    bad("children", "an entry is not an object");
            }
        }
    }
}

// Applies the anchor name first and the single vectors after it, so an explicit "anchorMin" or
// "size" wins over the preset. The data must have passed Validate: the lookup of the anchor name
// is used without a test for a miss.
void ReadRect(GameObject* o, const json& r) {
    RectTransform& rt = o->rect();
    if (auto anchor = r.find("anchor"); anchor != r.end()) {
        auto it = Anchors().find(anchor->get<std::string>());
        rt.anchorMin = it->second.first;
        rt.anchorMax = it->second.second;
        // With the anchors on the parent's corners, a zero sizeDelta gives exactly the parent's
        // size. A "size" of [-20, -20] in the same rect then replaces the zero.
        if (it->first == "stretch") rt.sizeDelta = {0, 0};
    }
    Vector2* targets[] = {&rt.anchorMin, &rt.anchorMax, &rt.pivot, &rt.anchoredPosition, &rt.sizeDelta};
    for (size_t i = 0; i < std::size(RectVectors); ++i) {
        auto it = r.find(RectVectors[i]);
        if (it == r.end()) continue;
        // Starts from the present value, so a vector that cannot be read leaves no uninitialised
        // number behind.
        float v[2] = {targets[i]->x, targets[i]->y};
        ReadVec(*it, v, 2);
        *targets[i] = {v[0], v[1]};
    }
}

// A component that is attached but whose fields are still unread. The data pointer leads into a
// tree that the caller must keep alive until ReadFields is done.
struct Pending {
    Component* component;
    const json* data;
    GameObject* templateRoot;
    FieldTape* tape = nullptr;  // what this component read from the same kept data before
};

// Builds a validated tree; `data` owns every node, and each object keeps a share of it so that a
// copy of the object can be built again without copying the data.
GameObject* BuildNode(Engine& engine, const json& node, GameObject* parent,
                      const std::shared_ptr<const std::string>& file, GameObject* templateRoot,
                      std::vector<Pending>& pending, const std::shared_ptr<const json>& data) {
    GameObject* o = engine.CreateObject(ObjectName(node), parent);
    o->SetBuilt(false);
    // The mark makes this object the template root for itself and everything below it. The
    // parameter is passed by value, so siblings keep the outer root; without any mark the top
    // object takes the part.
    if (auto marker = node.find("__templateRoot"); marker != node.end() && marker->is_boolean() && marker->get<bool>())
        templateRoot = o;
    if (!templateRoot) templateRoot = o;
    // From here on values are taken without type checks, since Validate has refused trees where
    // they would fail.
    if (auto tag = node.find("tag"); tag != node.end()) o->SetTag(tag->get<std::string>());
    if (auto active = node.find("active"); active != node.end()) o->SetActive(active->get<bool>());
    float v[3];
    if (auto pos = node.find("pos"); pos != node.end()) {
        v[0] = v[1] = v[2] = 0;
        ReadVec(*pos, v, 3);
        o->transform.localPosition = {v[0], v[1], v[2]};
    }
    if (auto rot = node.find("rot"); rot != node.end()) o->transform.localRotationZ = rot->get<float>();
    if (auto scale = node.find("scale"); scale != node.end()) {
        // An unscaled z is 1 while a missing z position is 0. A plain number sets all three:
        // "scale": 2 gives (2, 2, 2).
        v[0] = v[1] = v[2] = 1;
        ReadVec(*scale, v, 3);
        o->transform.localScale = {v[0], v[1], v[2]};
    }
    if (auto rect = node.find("rect"); rect != node.end()) ReadRect(o, *rect);
    // Each object records its own node, so Clone can start from any object of the tree and not
    // just from its root.
    auto src = std::make_shared<ObjectSource>();
    src->data = data;
    // A bare pointer into the tree that src->data shares ownership of.
    src->at = &node;
    src->file = file;
    o->source = std::move(src);
    if (auto comps = node.find("components"); comps != node.end())
        for (auto& comp : *comps) {
            std::string type = comp["type"].get<std::string>();
            auto c = ComponentRegistry::Create(type);
            if (!c) continue;
            // Set before Attach, so the engine receives the component with its authored state.
            if (auto enabled = comp.find("enabled"); enabled != comp.end()) c->SetEnabled(enabled->get<bool>());
            Component* raw = engine.Attach(o, std::move(c), type);
            pending.push_back({raw, &comp, templateRoot});
        }
    // Depth first, after the object's own components: the pending list therefore has a parent's
    // components ahead of those of its children.
    if (auto children = node.find("children"); children != node.end())
        for (auto& child : *children) BuildNode(engine, child, o, file, templateRoot, pending, data);
    return o;
}

// A template's tree read once: what building each object needs, so that instantiating the
// template again reads no data node. Values are the ones BuildNode would read from the node.
struct ComponentPlan {
    std::string type;
    const ComponentRegistry::Factory* factory = nullptr;  // nullptr: not registered, nothing made
    int enabled = -1;                                     // -1: as the component comes
    // Points into TemplatePlan::data, as do the tag and rect pointers of NodePlan.
    const json* data = nullptr;
    // The fields read for the first instance, answering every later one (the plan's data never
    // changes while the plan lives).
    mutable FieldTape tape;
};

// One object of a template. Numbers and names are read out ahead of time, the tag stays a pointer
// to the text in the data, and the rect stays a data node that ReadRect goes through for each
// instance.
struct NodePlan {
    std::string name;
    bool templateRoot = false;
    const std::string* tag = nullptr;
    // -1 when the data says nothing and the object stays as created; otherwise 0 or 1.
    int active = -1;
    bool hasPos = false, hasRot = false, hasScale = false;
    Vector3 pos, scale;
    float rot = 0;
    const json* rect = nullptr;
    // One record shared by every instance of this object, whereas BuildNode makes a new one per
    // object.
    std::shared_ptr<const ObjectSource> source;
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
};

struct TemplatePlan {
    std::shared_ptr<const json> data;  // owns every node the plan points into
    std::string file;
    NodePlan root;
};

// Reads the same keys with the same defaults as BuildNode. A key added to one must be added to the
// other, and to BuildPlanned, or an object would come out differently in a scene than from a
// template. Like BuildNode it relies on a tree that Validate has passed.
void PlanNode(NodePlan& plan, const json& node, const std::shared_ptr<const json>& data,
              const std::shared_ptr<const std::string>& file) {
    plan.name = ObjectName(node);
    if (auto marker = node.find("__templateRoot"); marker != node.end() && marker->is_boolean() && marker->get<bool>())
        plan.templateRoot = true;
    if (auto tag = node.find("tag"); tag != node.end()) plan.tag = tag->get_ptr<const std::string*>();
    if (auto active = node.find("active"); active != node.end()) plan.active = active->get<bool>() ? 1 : 0;
    float v[3];
    if (auto pos = node.find("pos"); pos != node.end()) {
        v[0] = v[1] = v[2] = 0;
        ReadVec(*pos, v, 3);
        plan.hasPos = true;
        plan.pos = {v[0], v[1], v[2]};
    }
    if (auto rot = node.find("rot"); rot != node.end()) {
        plan.hasRot = true;
        plan.rot = rot->get<float>();
    }
    if (auto scale = node.find("scale"); scale != node.end()) {
        v[0] = v[1] = v[2] = 1;
        ReadVec(*scale, v, 3);
        plan.hasScale = true;
        plan.scale = {v[0], v[1], v[2]};
    }
    if (auto rect = node.find("rect"); rect != node.end()) plan.rect = &*rect;
    auto src = std::make_shared<ObjectSource>();
    src->data = data;
    src->at = &node;
    src->file = file;
    plan.source = std::move(src);
    if (auto comps = node.find("components"); comps != node.end())
        for (auto& comp : *comps) {
            ComponentPlan c;
            c.type = comp["type"].get<std::string>();
            c.factory = ComponentRegistry::FactoryOf(c.type);
            if (auto enabled = comp.find("enabled"); enabled != comp.end()) c.enabled = enabled->get<bool>() ? 1 : 0;
            c.data = &comp;
            plan.components.push_back(std::move(c));
        }
    if (auto children = node.find("children"); children != node.end()) {
        // Sized up front so that each child is filled in place and no finished subtree has to
        // move. Once the plan is complete its vectors no longer change, which lets BuildPlanned
        // hand out addresses of tapes.
        plan.children.resize(children->size());
        size_t i = 0;
        for (auto& child : *children) PlanNode(plan.children[i++], child, data, file);
    }
}

// BuildNode's steps in its order, from a plan instead of the data.
GameObject* BuildPlanned(Engine& engine, const NodePlan& plan, GameObject* parent, GameObject* templateRoot,
                         std::vector<Pending>& pending) {
    GameObject* o = engine.CreateObject(plan.name, parent);
    o->SetBuilt(false);
    // As in BuildNode, a marked object takes over as template root for its subtree, and the top
    // object does so when there is none yet.
    if (plan.templateRoot || !templateRoot) templateRoot = o;
    if (plan.tag) o->SetTag(*plan.tag);
    if (plan.active >= 0) o->SetActive(plan.active == 1);
    if (plan.hasPos) o->transform.localPosition = plan.pos;
    if (plan.hasRot) o->transform.localRotationZ = plan.rot;
    if (plan.hasScale) o->transform.localScale = plan.scale;
    if (plan.rect) ReadRect(o, *plan.rect);
    o->source = plan.source;
    for (const ComponentPlan& cp : plan.components) {
        if (!cp.factory) continue;
        auto c = (*cp.factory)();
        if (!c) continue;
        if (cp.enabled >= 0) c->SetEnabled(cp.enabled == 1);
        Component* raw = engine.Attach(o, std::move(c), cp.type);
        // The tape belongs to the plan, not to this instance, so the plan has to live until
        // ReadFields has finished.
        pending.push_back({raw, cp.data, templateRoot, &cp.tape});
    }
    for (const NodePlan& child : plan.children) BuildPlanned(engine, child, o, templateRoot, pending);
    return o;
}

// Lets each pending component read its fields, in the order of the list. A component that throws
// is logged with its object's path and keeps what it had read by then; the others are still read.
void ReadFields(std::vector<Pending>& pending, const std::string& file) {
    LoadContext ctx{file, nullptr};
    for (auto& p : pending) {
        // A component can have been destroyed since it was queued, for instance by another one's
        // Deserialize.
        if (!p.component->IsAlive()) continue;
        ctx.templateRoot = p.templateRoot;
        // Only components built from a plan have a tape; those from scenes, BuildObject and Clone
        // read the data directly.
        std::optional<FieldTape::Pass> pass;
        if (p.tape) pass.emplace(*p.tape);
        Fields fields(*p.data, ctx, &p.component->gameObject(), p.component->TypeName(), pass ? &*pass : nullptr);
        try {
            p.component->Deserialize(fields);
            // Reached only when Deserialize returns normally, so a read cut short by an exception
            // is not finished.
            if (pass) pass->Finish();
        } catch (const std::exception& e) {
            Log::Error(file + ": " + p.component->gameObject().Path() + ": " + p.component->TypeName() + ": " +
                       e.what());
        }
    }
}

// Builds without a plan, for BuildObject and Clone. `node` may be any node inside `data`. The root
// is not activated here, which leaves the caller time to set its name and transform.
GameObject* BuildValidated(Engine& engine, const std::shared_ptr<const json>& data, const json& node,
                           GameObject* parent, const std::string& file) {
    std::vector<Pending> pending;
    GameObject* root =
        BuildNode(engine, node, parent, std::make_shared<const std::string>(file), nullptr, pending, data);
    // Fields are read once every object of the tree exists, so paths can point anywhere in it.
    ReadFields(pending, file);
    return root;
}

// Expands and checks one tree; nullptr (problems filled) when it must not be built.
std::shared_ptr<const json> Prepare(json node, const std::string& file, Problems& problems) {
    size_t before = problems.lines.size();
    problems.objects = 0;
    Expand(node, file, ObjectName(node), 0, problems);
    if (problems.lines.size() == before) Validate(node, file, "", problems);
    if (problems.lines.size() != before) return nullptr;
    return std::make_shared<const json>(std::move(node));
}

// A scene may stand on a scene template: {"template": "Path", "overrides": {"Root/Child": patch},
// "objects": [extra roots]}. The template file is itself a scene (it may stand on another); its
// roots are expanded first so that overrides can reach into the templates they hold. On success
// `scene` holds the plain "objects" list.
bool ExpandScene(json& scene, const std::string& file, int depth, Problems& problems) {
    // Without a template there is nothing to do. A document of the wrong shape passes too, and
    // BuildScene reports it when it looks for "objects".
    if (!scene.is_object() || !scene.contains("template")) return true;
    std::string path = TextOf(scene, "template");
    if (depth > MaxTemplateDepth) {
        problems.Add(file + ": template: scene templates nest too deep at \"" + path + "\"");
        return false;
    }
    const std::string templateFile = TemplateFile(path);
    const LoadedFile* loaded = SafeResourcePath(path) ? &LoadFile(templateFile) : nullptr;
    if (!loaded || !loaded->data || !loaded->data->is_object()) {
        problems.Add(file + ": template: no scene template \"" + path + "\"" +
                     (loaded && !loaded->error.empty() ? " (" + loaded->error + ")" : ""));
        return false;
    }
    json base = *loaded->data;
    // The base is resolved first, so its own template and overrides are already worked in when
    // this scene's overrides are applied.
    if (!ExpandScene(base, templateFile, depth + 1, problems)) return false;
    if (!base.contains("objects") || !base["objects"].is_array()) {
        problems.Add(templateFile + ": objects: a scene template needs an \"objects\" list");
        return false;
    }
    json holder = {{"children", json::array()}};
    for (auto& root : base["objects"]) {
        if (!root.is_object()) continue;
        // The object count is not reset between roots, so the 20000 bound covers the roots of the
        // scene template together.
        Expand(root, templateFile, ObjectName(root), depth + 1, problems);
        holder["children"].push_back(std::move(root));
    }
    // Faults in the overrides do not fail this call. They stay in problems, which BuildScene
    // checks before it builds.
    if (scene.contains("overrides")) {
        if (!scene["overrides"].is_object()) {
            problems.Add(file + ": overrides: is not an object");
        } else {
            for (auto& [childPath, patch] : scene["overrides"].items()) {
                json* child = FindChild(holder, childPath);
                if (!child)
                    problems.Add(file + ": overrides: scene template \"" + path + "\" has no object \"" + childPath +
                                 "\"");
                else if (!patch.is_object())
                    problems.Add(file + ": overrides: \"" + childPath + "\" is not an object");
                else
                    ApplyPatch(*child, patch);
            }
        }
    }
    // Added after the overrides, which therefore cannot reach these roots. They are still
    // unexpanded; Prepare expands them with the rest.
    if (scene.contains("objects") && scene["objects"].is_array())
        for (auto& extra : scene["objects"]) holder["children"].push_back(extra);
    // Replaces the whole document: from here on "objects" is its only key.
    scene = json{{"objects", std::move(holder["children"])}};
    return true;
}

}  // namespace

// Directories are searched in the order they were added, and nothing is checked until a scene is
// looked for.
void SceneLoader::AddSceneDirectory(const std::string& dir) { C().sceneDirs.push_back(dir); }

// Returns "" when the name is refused or no file is found. A scene name is a plain file name
// without a slash, and the assets folder wins over the added directories.
std::string SceneLoader::ScenePath(const std::string& name) {
    if (!SafeResourcePath(name) || name.find('/') != std::string::npos) return "";
    std::string main = Engine::Get().AssetsDir() + "/scenes/" + name + ".json";
    if (FileExists(main)) return main;
    for (auto& dir : C().sceneDirs) {
        std::string p = dir + "/" + name + ".json";
        if (FileExists(p)) return p;
    }
    return "";
}

// All or nothing: every root is expanded and checked before the first object is created, so a
// scene with a fault leaves the engine as it was. Returns false with the reasons logged.
bool SceneLoader::BuildScene(Engine& engine, const std::string& name) {
    std::string path = ScenePath(name);
    if (path.empty()) {
        Log::Error("Scene \"" + name + "\" has no data file");
        return false;
    }
    const LoadedFile& loaded = LoadFile(path);
    if (!loaded.data) {
        Log::Error(loaded.error);
        Log::Error(path + ": the scene is not built");
        return false;
    }
    Problems problems;
    // The cached file stays as parsed; expansion works on this copy.
    json doc = *loaded.data;
    if (!ExpandScene(doc, path, 0, problems)) {
        problems.Report(path, "the scene is not built");
        return false;
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::Error(path + ": objects: a scene needs an \"objects\" list");
        Log::Error(path + ": the scene is not built");
        return false;
    }
    std::vector<std::shared_ptr<const json>> trees;
    const json& objects = doc["objects"];
    if (objects.size() > static_cast<size_t>(MaxSceneObjects)) {
        Log::Error(path + ": objects: holds " + std::to_string(objects.size()) + " objects; a scene holds at most " +
                   std::to_string(MaxSceneObjects));
        Log::Error(path + ": the scene is not built");
        return false;
    }
    int sceneObjects = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i].is_object()) {
            problems.Add(path + ": objects[" + std::to_string(i) + "]: is not an object");
            continue;
        }
        // A root with faults does not end the loop, so one load reports the faults of several
        // roots together.
        if (auto tree = Prepare(objects[i], path, problems)) trees.push_back(std::move(tree));
        sceneObjects += problems.objects;
        // Each tree is bounded on its own, and this bounds their sum: with three roots of 9000
        // objects the total is 18000 after the second and 27000 after the third, where the loop
        // stops.
        if (sceneObjects > MaxSceneObjects) {
            problems.Add(path + ": objects[" + std::to_string(i) + "]: the scene expands to more than " +
                         std::to_string(MaxSceneObjects) + " objects");
            break;
        }
    }
    if (problems.Any()) {
        problems.Report(path, "the scene is not built");
        return false;
    }
    // A scene's fields are read once all its roots exist, so a path may name a later root too.
    std::vector<GameObject*> roots;
    std::vector<Pending> pending;
    auto file = std::make_shared<const std::string>(path);
    for (auto& tree : trees) roots.push_back(BuildNode(engine, *tree, nullptr, file, nullptr, pending, tree));
    ReadFields(pending, path);
    // Activation waits until all roots have their fields. A root that is no longer alive by its
    // turn is left out.
    for (GameObject* root : roots)
        if (root->IsAlive()) engine.Activate(root);
    return true;
}

// True means that the file exists and parses, or was expanded before. A template that parses can
// still fail to expand or validate when it is instantiated.
bool SceneLoader::TemplateExists(const std::string& templatePath) {
    if (!SafeResourcePath(templatePath)) return false;
    const std::string file = TemplateFile(templatePath);
    if (C().expanded.count(file)) return true;
    return LoadFile(file).data != nullptr;
}

namespace {
// The kept plan of a template, made on its first use; nullptr (logged) when it cannot be built.
std::shared_ptr<const TemplatePlan> PlanOf(const std::string& templatePath) {
    const bool safe = SafeResourcePath(templatePath);
    const std::string file = safe ? TemplateFile(templatePath) : std::string();
    // operator[] puts an empty slot into the map, which is why the failure path below has to erase
    // it again.
    auto& plan = C().plans[file];
    if (!plan) {
        Problems problems;
        // Loading the file first separates two failures: a missing or malformed file leaves
        // problems empty and gets the short message, while a template with faults gets the full
        // report.
        auto data =
            safe && LoadFile(file).data ? ExpandedTemplate(templatePath, 0, file, "template", problems) : nullptr;
        if (!data) {
            C().plans.erase(file);
            if (problems.Any())
                problems.Report(file, "the template is not built");
            else
                Log::Error("Instantiate: no template \"" + templatePath + "\"");
            return nullptr;
        }
        auto made = std::make_shared<TemplatePlan>();
        made->data = data;
        made->file = file;
        PlanNode(made->root, *data, data, std::make_shared<const std::string>(file));
        // Stored only when complete, so an exception while planning leaves no half-filled plan in
        // the cache.
        plan = std::move(made);
    }
    // Lets the next Instantiate with this path skip making the file name. Failures return earlier
    // and are not remembered here.
    C().byPath.emplace(templatePath, plan);
    return plan;
}
}  // namespace

// Finds or makes the template's plan, builds the tree from it, reads the fields, renames the root
// and activates it last. Returns nullptr, with the reason logged, when the template cannot be
// built.
GameObject* SceneLoader::Instantiate(const std::string& templatePath, GameObject* parent) {
    Engine& engine = Engine::Get();
    // The same short path means a different file in another assets folder, so the short-path map
    // is dropped when the folder changes. The maps keyed by full file name remain.
    if (C().byPathDir != engine.AssetsDir()) {
        C().byPath.clear();
        C().byPathDir = engine.AssetsDir();
    }
    auto known = C().byPath.find(std::string_view(templatePath));
    // Keeps the plan alive while it is built from, whatever the pieces' wake-up does to the cache.
    std::shared_ptr<const TemplatePlan> keep = known != C().byPath.end() ? known->second : PlanOf(templatePath);
    if (!keep) return nullptr;
    std::vector<Pending> pending;
    GameObject* root = BuildPlanned(engine, keep->root, parent, nullptr, pending);
    // Fields are read once every object of the tree exists, so paths can point anywhere in it.
    ReadFields(pending, keep->file);
    // Renamed after the fields are read, so messages from ReadFields show the authored name, and
    // before activation, which already meets the new one.
    root->SetName(root->name() + "(Clone)");
    engine.Activate(root);
    return root;
}

// Builds a fresh object from the data the source was made from, not from its present state:
// component values or children changed since then are not carried over. The name and transform do
// come from the live source, so a copy of "Coin(Clone)" is called "Coin(Clone)(Clone)". An object
// without such data gives nullptr.
GameObject* SceneLoader::Clone(GameObject* source, GameObject* parent) {
    if (!source || !source->source || !source->source->at) {
        Log::Error("Instantiate: the object has no data to copy");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    const ObjectSource& from = *source->source;
    // The recorded tree was expanded and validated when the source was built, so neither step is
    // repeated.
    GameObject* root = BuildValidated(engine, from.data, *from.at, parent, from.file ? *from.file : std::string());
    root->SetName(source->name() + "(Clone)");
    root->transform = source->transform;
    engine.Activate(root);
    return root;
}

// Builds from a node supplied by the caller; `file` serves for messages and for the object's
// source record. Templates the node refers to are cached as usual, the node's own tree is not.
GameObject* SceneLoader::BuildObject(const json& node, GameObject* parent, const std::string& file) {
    Problems problems;
    auto tree = Prepare(node, file, problems);
    if (!tree) {
        problems.Report(file, "the object is not built");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    GameObject* root = BuildValidated(engine, tree, *tree, parent, file);
    engine.Activate(root);
    return root;
}

// The next use reads the files from disk again. Live objects keep their data through their source
// records, and an Instantiate in progress holds its plan. References obtained from LoadFile end
// here.
void SceneLoader::ClearCache() {
    C().files.clear();
    C().expanded.clear();
    C().plans.clear();
    C().byPath.clear();
}

// The free functions pass straight through, so they too return nullptr, with the reason logged,
// when nothing can be built.
GameObject* Instantiate(const TemplateRef& templ, GameObject* parent) {
    return SceneLoader::Instantiate(templ.path, parent);
}
GameObject* Instantiate(const std::string& templatePath, GameObject* parent) {
    return SceneLoader::Instantiate(templatePath, parent);
}
GameObject* Instantiate(GameObject* original, GameObject* parent) { return SceneLoader::Clone(original, parent); }

}  // namespace platform
