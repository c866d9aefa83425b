#pragma once

#include "engine/core/faults.h"
#include "engine/scene/template.h"

#include <map>
#include <typeindex>

/// A scene is built like a template; the children that it adds to `scene` become its roots.
struct SceneRecipe {
    std::function<void(Node& scene)> build;
};

/// What the content offers by name: templates, scenes and anything else, each type with paths of
/// its own. A resource is made on first need and then shared.
class Resources {
public:
    /// Registering a path twice is a content fault; the first stays.
    template <class T>
    void Add(std::string path, std::function<T()> make) {
        _Add(typeid(T), std::move(path),
             [make = std::move(make)] { return std::make_shared<T>(make()); });
    }
    /// The root is named for the last word of the path.
    void AddTemplate(std::string path, std::function<void(Node& root)> build);
    void AddScene(std::string name, std::function<void(Node& scene)> build);

    /// Null when there is none.
    template <class T>
    const T* Find(std::string_view path) {
        return static_cast<const T*>(_Find(typeid(T), path));
    }
    /// Like Find, for what must exist: a missing one is a content fault.
    template <class T>
    const T* Load(std::string_view path) {
        const T* found = Find<T>(path);
        if (!found)
            ReportFault("missing resource \"{}\"", path);
        return found;
    }
    /// The paths that begin with `prefix`, such as "Levels/", sorted.
    template <class T>
    std::vector<std::string> List(std::string_view prefix = {}) const {
        return _List(typeid(T), prefix);
    }

private:
    using Maker = std::function<std::shared_ptr<void>()>;
    struct Entry {
        Maker make;
        std::shared_ptr<void> made;
    };

    void _Add(std::type_index type, std::string path, Maker make);
    const void* _Find(std::type_index type, std::string_view path);
    std::vector<std::string> _List(std::type_index type, std::string_view prefix) const;

    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> _entries;
};

/// The current engine's resources.
Resources& GetResources();

/// Lets a source file offer its content with no list to edit elsewhere:
///
///     const ContentModule kLamps([](Resources& resources) { resources.AddTemplate(...); });
class ContentModule {
public:
    explicit ContentModule(void (*install)(Resources&));

    /// Installs every module that is linked into the program.
    static void InstallAll(Resources& resources);
};
