// ComponentRegistry: the table from a component's type name, as scene data spells it ("Image",
// "PersonState"), to a factory. Scene data can only create what is registered here; nothing is
// looked up by reflection. Engine components register themselves; the game registers its own.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        Add(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    static void Add(const std::string& name, const std::type_info& type, Factory factory);
    // nullptr for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    // The registered name of a component's dynamic type, or its C++ name when unregistered.
    static std::string NameOf(const Component& c);
    static std::vector<std::string> Names();
    // The C++ type registered under a name; nullptr for an unknown name.
    static const std::type_info* TypeOf(std::string_view name);
    // Registers the engine's own components once (UI, sprites, audio, animation).
    static void EnsureEngineComponents();
};

}  // namespace platform
