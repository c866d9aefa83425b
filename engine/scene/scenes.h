#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <optional>

/// Owns all nodes: those of the current scene, and the roots that survive scene loads.
class Scenes {
public:
    Scenes();
    ~Scenes();

    /// Replaces the current scene at the end of this frame; of several requests the last holds.
    /// An unknown name is a content fault, and changes nothing.
    void Load(std::string name);
    /// Empties the current scene at the end of this frame, if it has that name.
    void Unload(std::string_view name);
    bool IsLoadPending() const { return _pendingLoad.has_value(); }
    /// Empty before the first load and after an unload.
    const std::string& CurrentName() const { return _current->Name(); }
    /// With the scene's name, after the creation and enable hooks of all its nodes.
    Signal<const std::string&> onLoaded;

    /// Builds all of these templates, and only then runs their hooks. They survive scene loads.
    void StartPersistent(std::span<const std::string> templatePaths);

    /// The surviving roots, then those of the current scene.
    std::vector<Node*> Roots() const;

    /// The first component that is a `T`, in the order of Roots; or null.
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        T* found = _persistent->GetInChildren<T>(inactive);
        return found ? found : _current->GetInChildren<T>(inactive);
    }
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        _persistent->_Collect(all, inactive);
        _current->_Collect(all, inactive);
        return all;
    }
    /// The first active node with that tag; or null.
    Node* FindWithTag(std::string_view tag) const;

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend Node& Instantiate(const Template&, Node*);

    static std::unique_ptr<Node> _MakeSceneNode();
    static void _Build(Node& node, const std::function<void(Node&)>& build);
    static void _RunEndingHooks(Node& node);
    void _DestroyDoomed();
    void _ApplyPendingLoad();
    void _Empty(Node& scene);
    void _Shutdown();

    std::unique_ptr<Node> _persistent;
    std::unique_ptr<Node> _current;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::optional<std::string> _pendingLoad;  ///< An empty name unloads.
};

/// The current engine's scenes.
Scenes& GetScenes();
