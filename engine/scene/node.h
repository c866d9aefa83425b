#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
struct Template;

/// Whether a search also looks at nodes that are not active in the hierarchy.
enum class Inactive : int32_t { Skip, Include };
/// Which pose a node keeps when it gets another parent.
enum class Keep : int32_t { WorldPose, LocalPose };

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// A place in a scene: it has a pose, and owns its components and its children.
/// Make one with AddChild, CreateNode or Instantiate.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// A tag is a constant: the node does not copy it.
    std::string_view Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    /// 0 to 31. A new child takes its parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerOfSubtree(int layer);

    /// Null for a root of a scene.
    Node* Parent() const { return _parent && !_parent->_isScene ? _parent : nullptr; }
    /// In order. Copy it before a loop that adds, moves or reparents children.
    std::span<Node* const> Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    Node& Child(int index) const;
    /// A descendant by its names, as in "Body/Door"; null when there is none.
    Node* Find(std::string_view path) const;
    /// The first descendant of that name at any depth; null when there is none.
    Node* FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    Node& AddChild(std::string name, const Pose& pose = {});
    /// Becomes the last child; null makes it a root of the scene that it is in.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the hooks of the subtree before it returns. Deactivating ends its routines.
    void SetActive(bool active);
    /// The subtree lives on to the end of this frame; then its hooks run and its handles go null.
    void Destroy();
    /// True from Destroy on, also when that was called on an ancestor.
    bool IsDoomed() const;
    /// Makes it a root that survives scene loads.
    void KeepAcrossScenes();
    /// Ends every Lease on this node and its components; the pool calls it on every return.
    void RaiseUseCount();

    const Pose& LocalPose() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalEulerAngles() const { return ::EulerAngles(_local.rotation); }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    /// Turns about the node's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(_local.rotation * turn)); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ::EulerAngles(Rotation()); }
    /// Exact unless a turned node sits under an unevenly scaled one.
    Vec3 WorldScale() const;
    Pose WorldPose() const { return {Position(), Rotation(), WorldScale()}; }
    Vec3 Forward() const { return Rotation() * axis::kForward; }
    Vec3 Right() const { return Rotation() * axis::kRight; }
    Vec3 Up() const { return Rotation() * axis::kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Does nothing when the target is where the node is.
    void LookAt(Vec3 target, Vec3 up = axis::kUp);
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// Gives 0 along an axis that is scaled to nothing, never NaN.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world pose may have: a cheap test for "has it moved since".
    uint32_t PoseVersion() const;
    /// Gives the node this world pose for good, as a screen canvas needs: from then on neither a
    /// parent nor a setter moves it, only another call of this.
    void PinWorldPose(const Pose& pose);

    /// On a node that is active, the component's creation and enable hooks run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(_Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface; or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(_Raw<T>(component)))
                return found;
        return nullptr;
    }
    /// Looks at this node, active or not, and then at its descendants, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            if (inactive == Inactive::Include || _children[i]->_activeSelf)
                found = _children[i]->GetInChildren<T>(inactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        _Collect(all, inactive);
        return all;
    }
    /// Looks at this node and then at its ancestors, active or not.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

private:
    friend class Component;
    friend class Scenes;
    friend Node& Instantiate(const Template&, Node*);

    explicit Node(std::string name);

    // Depends on T so that Component need not be complete until a look-up is used.
    template <class T, class Pointer>
    static auto* _Raw(const Pointer& component) {
        return component.get();
    }
    template <class T>
    void _Collect(std::vector<T*>& all, Inactive inactive) const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(_Raw<T>(component)))
                all.push_back(found);
        for (const Node* child : _children)
            if (inactive == Inactive::Include || child->_activeSelf)
                child->_Collect(all, inactive);
    }

    Node& _MakeChild(std::string name);
    Component& _Attach(std::unique_ptr<Component> component);
    void _RefreshActive();
    void _SpreadActive(bool parentActive, std::vector<Component*>& affected);
    void _NotifyChildrenChanged();
    const Node* _PoseParent() const { return _pinned ? nullptr : Parent(); }
    void _MarkMoved();
    void _UpdateWorld() const;

    Pose _local;
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _building = false;
    bool _doomed = false;
    bool _isScene = false;
    bool _pinned = false;
    bool _watched = false;
    mutable Quat _worldRotation;
    mutable Mat4 _world;
    mutable uint32_t _poseVersion = 0;
    int _layer = 0;
    Node* _parent = nullptr;
    std::vector<Node*> _children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string_view _tag;
};

inline const Mat4& Node::WorldMatrix() const {
    if (_worldStale)
        _UpdateWorld();
    return _world;
}

inline Quat Node::Rotation() const {
    WorldMatrix();
    return _worldRotation;
}

inline uint32_t Node::PoseVersion() const {
    WorldMatrix();
    return _poseVersion;
}
