/*
 * Keeps the tree of nodes: who owns whom, look-up by name, reparenting, activity and deferred
 * destruction. A scene is itself a node marked `_isScene`, so a root has a `_parent` although
 * Parent() gives null. Changes of parent or of the active flag end in _RefreshActive, which
 * settles the flags of the whole subtree before it runs a hook. Destroy only queues a node with
 * the scenes, so pointers held during a frame's hooks outlast the call.
 */
#include "engine/scene/node.h"

#include "engine/core/containers.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    for (const Node* child : _children)
        delete child;
    // The components are destroyed after this body, and one that looks at the node's children then
    // must not find deleted ones.
    _children.clear();
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void Node::SetLayer(int layer) {
    Expect(layer >= 0 && layer < 32, "a layer is within 0..31");
    // A changed layer counts as a move, so PoseVersion and the components of a watched node tell
    // of it too.
    if (std::exchange(_layer, layer) != layer)
        _MarkMoved();
}

void Node::SetLayerOfSubtree(int layer) {
    SetLayer(layer);
    for (Node* child : _children)
        child->SetLayerOfSubtree(layer);
}

Node& Node::Child(int index) const {
    Expect(IsValidIndex(_children, index), "no child has that index");
    return *_children[index];
}

// Takes one name per call: "Body/Door" finds the child "Body" and asks it for "Door". The first
// child with a matching name decides, and a later sibling of the same name is not tried.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

// Searches a child's whole subtree before the next sibling, so a deep match under the first child
// wins over a direct second child.
Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children)
        if (Node* found = child->_name == name ? child : child->FindDescendant(name))
            return found;
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Node& Node::_MakeChild(std::string name) {
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    return child;
}

Node& Node::AddChild(std::string name, const Pose& pose) {
    Node& child = _MakeChild(std::move(name));
    child._local = pose;
    // A new child is active in itself and has no components yet, so the flag can be copied with no
    // hooks to run.
    child._activeInHierarchy = _activeInHierarchy;
    _NotifyChildrenChanged();
    return child;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) {
        parent = _parent;
        while (!parent->_isScene)
            parent = parent->_parent;
    }
    if (parent == _parent)
        return;
    Expect(!parent->IsInside(*this), "a node cannot be put inside itself");

    // Read before the parent changes, because the world pose is worked out through the parent.
    const Pose world = keep == Keep::WorldPose ? WorldPose() : Pose{};
    Node& former = *std::exchange(_parent, parent);
    RemoveFirst(former._children, this);
    parent->_children.push_back(this);
    _MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(world.position, world.rotation);
        const Vec3 inherited = _PoseParent() ? parent->WorldScale() : Vec3{1};
        // A world scale of 6 under an inherited 2 becomes a local 3. An axis where either is 0
        // keeps its local scale, as there is no ratio to take.
        for (int i = 0; i < 3; ++i)
            if (inherited[i] != 0 && world.scale[i] != 0)
                _local.scale[i] = world.scale[i] / inherited[i];
        _MarkMoved();
    }

    // Goes by index and reads the size anew, so a hook may add a component to this node without
    // breaking the loop.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnParentChanged();
    former._NotifyChildrenChanged();
    parent->_NotifyChildrenChanged();
    _RefreshActive();
}

int Node::SiblingIndex() const { return IndexOf(_parent->_children, this); }

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = _parent->_children;
    RemoveFirst(siblings, this);
    // The index counts the siblings without this node: in A, B, C, D, moving A to 2 gives B, C, A,
    // D.
    siblings.insert(siblings.begin() + Clamp(index, 0, CountOf(siblings)), this);
    _parent->_NotifyChildrenChanged();
}

void Node::_NotifyChildrenChanged() {
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnChildrenChanged();
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    _parent->_NotifyChildrenChanged();
    _RefreshActive();
}

// The whole subtree is switched first, so that every hook sees the state that it ends in.
void Node::_RefreshActive() {
    std::vector<Component*> affected;
    _SpreadActive(_parent->_activeInHierarchy, affected);
    if (!_activeInHierarchy)
        for (Component* component : affected)
            component->StopAllRoutines();
    for (Component* component : affected)
        component->_RunDueHooks();
}

void Node::_SpreadActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeSelf && !_building;
    // A child's flag follows from its parent's, so where a node's state stays the same, its
    // subtree needs no visit.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (Node* child : _children)
        child->_SpreadActive(active, affected);
    for (const auto& component : _components)
        affected.push_back(component.get());
}

void Node::Destroy() {
    // The flag lets a node into the list only once, however often Destroy is called.
    if (!std::exchange(_doomed, true))
        GetScenes()._doomedNodes.emplace_back(this);
}

bool Node::IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

void Node::KeepAcrossScenes() { SetParent(GetScenes()._persistent.get()); }

void Node::RaiseUseCount() {
    _EndLeases();
    for (const auto& component : _components)
        component->_EndLeases();
}

Component& Node::_Attach(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    // Must be set before the hooks below, which may ask the component for its node.
    component._node = this;
    component.OnAttach();
    component._RunDueHooks();
    return component;
}
