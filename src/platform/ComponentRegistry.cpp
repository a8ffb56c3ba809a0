/*
 * Keeps the process-wide tables that turn a component's type name into a new object or a C++ type,
 * and a component back into its name. Add fills the three tables, and the lookups by name first
 * make sure the engine's own components are registered, so the order of startup code does not
 * matter to them. NameOf skips that step and falls back on the C++ name.
 */
#include "platform/ComponentRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/ui/UiComponents.h"

namespace platform {
namespace {
struct Tables {
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
    std::map<std::string, const std::type_info*, std::less<>> types;
    bool engineDone = false;
};
Tables& T() {
    static Tables t;
    return t;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, const std::type_info& type, Factory factory) {
    T().factories[name] = std::move(factory);
    // emplace keeps the first name of a type, while the other two tables take the latest entry for
    // a name. A type added as "A" and then "B" can be created under both, but NameOf answers "A".
    T().names.emplace(std::type_index(type), name);
    T().types[name] = &type;
}

const std::type_info* ComponentRegistry::TypeOf(std::string_view name) {
    EnsureEngineComponents();
    auto it = T().types.find(name);
    return it == T().types.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    EnsureEngineComponents();
    auto it = T().factories.find(name);
    if (it == T().factories.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(std::string_view name) {
    EnsureEngineComponents();
    return T().factories.find(name) != T().factories.end();
}

std::string ComponentRegistry::NameOf(const Component& c) {
    auto it = T().names.find(std::type_index(typeid(c)));
    if (it != T().names.end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(c).name();
    std::free(demangled);
    // Drops the namespace, so "platform::Image" becomes "Image".
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

std::vector<std::string> ComponentRegistry::Names() {
    EnsureEngineComponents();
    std::vector<std::string> out;
    for (auto& [name, f] : T().factories) out.push_back(name);
    return out;
}

void ComponentRegistry::EnsureEngineComponents() {
    if (T().engineDone) return;
    // Set before registering, so a lookup made during registration returns here at once instead of
    // recursing.
    T().engineDone = true;
    RegisterUiComponents();
}

}  // namespace platform
