/*
 * Keeps two scene nodes, one persistent and one for the current scene, and runs the life of the
 * trees beneath them. A tree is built whole while inactive, then activated, and then its hooks
 * run. Removal and scene changes are requests first, which _DestroyDoomed and _ApplyPendingLoad
 * carry out.
 */
#include "engine/scene/scenes.h"

#include "engine/core/containers.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/resources.h"

namespace {

// Searches depth first, so a match deep under the first child beats the second child itself. An
// inactive child hides its whole subtree.
Node* FindTagged(const Node& parent, std::string_view tag) {
    for (Node* child : parent.Children())
        if (child->IsActiveSelf())
            if (Node* found = child->Tag() == tag ? child : FindTagged(*child, tag))
                return found;
    return nullptr;
}

}  // namespace

Scenes::Scenes() : _persistent(_MakeSceneNode()), _current(_MakeSceneNode()) {}

Scenes::~Scenes() = default;

Scenes& GetScenes() { return PerEngine<Scenes>(); }

std::unique_ptr<Node> Scenes::_MakeSceneNode() {
    std::unique_ptr<Node> scene(new Node(""));
    scene->_isScene = true;
    scene->_activeInHierarchy = true;
    return scene;
}

void Scenes::Load(std::string name) {
    if (GetResources().Load<SceneRecipe>(name))
        _pendingLoad = std::move(name);
}

void Scenes::Unload(std::string_view name) {
    // A pending load empties the scene anyway and must not be replaced: with A current, Load of B
    // and then Unload of A still ends in B.
    if (name == CurrentName() && !_pendingLoad)
        _pendingLoad = "";
}

std::vector<Node*> Scenes::Roots() const {
    std::vector<Node*> roots = _persistent->_children;
    roots.insert(roots.end(), _current->_children.begin(), _current->_children.end());
    return roots;
}

Node* Scenes::FindWithTag(std::string_view tag) const {
    Node* found = FindTagged(*_persistent, tag);
    return found ? found : FindTagged(*_current, tag);
}

void Scenes::_Build(Node& node, const std::function<void(Node&)>& build) {
    node._building = true;
    node._activeInHierarchy = false;
    build(node);
    node._building = false;
}

void Scenes::StartPersistent(std::span<const std::string> templatePaths) {
    std::vector<Node*> roots;
    for (const std::string& path : templatePaths) {
        if (const Template* recipe = GetResources().Load<Template>(path)) {
            roots.push_back(&_persistent->_MakeChild(recipe->name));
            _Build(*roots.back(), recipe->build);
        }
    }
    std::vector<Component*> components;
    // Activity is spread over all roots before the first hook runs, so a hook of the first
    // template can already find nodes of the last.
    for (Node* root : roots)
        root->_SpreadActive(true, components);
    for (Component* component : components)
        component->_RunDueHooks();
}

void Scenes::_ApplyPendingLoad() {
    if (!_pendingLoad)
        return;
    // The request is cleared first, so that a Load made by a hook below is kept as a new one.
    // Ending hooks still see the old scene name, later hooks the new one.
    const std::string name = *std::exchange(_pendingLoad, std::nullopt);
    _Empty(*_current);
    _current->SetName(name);
    if (name.empty())
        return;

    _Build(*_current, GetResources().Load<SceneRecipe>(name)->build);
    std::vector<Component*> components;
    _current->_SpreadActive(true, components);
    for (Component* component : components)
        component->_RunDueHooks();
    onLoaded.Emit(name);
}

// An ending hook may move, add or doom anything, so the subtree is walked until it is quiet.
void Scenes::_RunEndingHooks(Node& node) {
    for (bool quiet = false; !quiet;) {
        quiet = true;
        for (Component* component : node.GetAllInChildren<Component>(Inactive::Include)) {
            // The list was taken before these hooks ran, and one of them may have moved this
            // component out of the subtree.
            if (!component->_ended && component->GetNode().IsInside(node)) {
                component->_RunEndingHooks();
                quiet = false;
            }
        }
    }
}

void Scenes::_DestroyDoomed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        // Hooks may doom more while this batch is handled, so both lists are taken over and the
        // loop repeats until they stay empty.
        const auto components = std::exchange(_doomedComponents, {});
        const auto nodes = std::exchange(_doomedNodes, {});
        for (Component* component : components)
            if (component)
                component->_RunEndingHooks();
        for (Node* node : nodes)
            if (node)
                _RunEndingHooks(*node);

        for (Component* component : components)
            if (component)
                std::erase_if(component->GetNode()._components,
                              [=](const auto& owned) { return owned.get() == component; });
        for (Node* node : nodes) {
            // Null when an earlier deletion took it along, such as a doomed child of a doomed
            // parent.
            if (!node)
                continue;
            // Deletions and child notices since the first round may have brought new components
            // into this subtree, and their ending hooks must run before the delete.
            _RunEndingHooks(*node);
            Node& parent = *node->_parent;
            RemoveFirst(parent._children, node);
            delete node;
            parent._NotifyChildrenChanged();
        }
    }
}

void Scenes::_Empty(Node& scene) {
    while (!scene._children.empty()) {
        for (Node* root : scene._children)
            root->Destroy();
        _DestroyDoomed();
    }
}

void Scenes::_Shutdown() {
    // Ending hooks in one scene can add roots to the other, so both are emptied until neither has
    // any.
    while (!Roots().empty()) {
        _Empty(*_current);
        _Empty(*_persistent);
    }
}

Node& Instantiate(const Template& recipe, Node* parent) {
    Expect(bool(recipe), "an empty template cannot be instantiated");
    Node& root = (parent ? *parent : *GetScenes()._current)._MakeChild(recipe.name);
    root._layer = 0;
    Scenes::_Build(root, recipe.build);
    root._parent->_NotifyChildrenChanged();
    root._RefreshActive();
    return root;
}

Node* Instantiate(std::string_view path, Node* parent) {
    const Template* recipe = GetResources().Load<Template>(path);
    return recipe ? &Instantiate(*recipe, parent) : nullptr;
}

Node& CreateNode(std::string name) {
    // Instantiate rejects a template without a function, hence one that does nothing.
    return Instantiate({std::move(name), [](Node&) {}});
}
