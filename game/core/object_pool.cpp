/*
 * Keeps a queue of returned objects for each id. _Pop takes the oldest usable one or instantiates
 * a template, and ReturnObject cleans an object up, switches it off and queues it under the pool's
 * own node. The flag _waitsInPool follows an object through both, so that it is never queued
 * twice.
 */
#include "game/core/object_pool.h"

#include "engine/core/faults.h"
#include "engine/core/frame_costs.h"
#include "engine/core/type_name.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"

ObjectPoolManager& Pool() { return *Hub().ObjectPool; }

void ObjectPoolManager::_ReportMissingComponent(const Node& node, const std::type_info& type) {
    ReportFault("the template \"{}\" has no {} on its root", node.Name(), TypeName(type));
}

Node* ObjectPoolManager::_Create(PoolId id, Node* parent) {
    const frame_costs::Timed timed("pool objects made");
    return id == PoolId::None ? nullptr : Instantiate(PathOf(id), parent);
}

KQObjectPoolItemBase* ObjectPoolManager::_TakeWaiting(PoolId id) {
    auto& waiting = _objects[id];
    while (!waiting.empty()) {
        KQObjectPoolItemBase* object = waiting.front();
        waiting.pop_front();
        // An object may have been destroyed or doomed while it waited; its entry is dropped and
        // the search goes on.
        if (object && !object->GetNode().IsDoomed())
            return object;
    }
    return nullptr;
}

Node* ObjectPoolManager::_Pop(PoolId id, Node* parent) {
    if (id == PoolId::None)
        return nullptr;
    if (KQObjectPoolItemBase* reused = _TakeWaiting(id)) {
        reused->_waitsInPool = false;
        reused->SetObjectActive(true);
        reused->SetObjectParent(parent);
        reused->GetNode().SetPosition({});
        reused->InitializeObjectPool();
        return &reused->GetNode();
    }

    auto* made = _ComponentOf<KQObjectPoolItemBase>(_Create(id, parent));
    if (!made)
        return nullptr;
    // ReturnObject chooses the queue by this id, so it has to be set before the object is handed
    // out.
    made->_objectItemType = id;
    // A new object runs this hook before it is moved to the origin, a reused one after, so the
    // hook cannot count on the position.
    made->InitializeObjectPool();
    made->SetObjectParent(parent);
    made->GetNode().SetPosition({});
    return &made->GetNode();
}

void ObjectPoolManager::ReturnObject(KQObjectPoolItemBase* object) {
    // The exchange tests and sets the flag in one step. Queued twice, one object would be handed
    // to two takers.
    if (!object || std::exchange(object->_waitsInPool, true))
        return;
    Node& node = object->GetNode();
    object->CleanupObjectPool();
    node.SetActive(false);
    node.RaiseUseCount();
    // What ends with its scene may have had its last hooks already, and must not be used again.
    if (object->HasEnded())
        return;
    node.SetParent(&GetNode());
    node.SetPosition({});
    _objects[object->_objectItemType].emplace_back(object);
}

void ObjectPoolManager::CleanupAllObject() {
    // The map is emptied before anything is destroyed, so code that runs during the loop finds no
    // waiting objects and cannot disturb the iteration.
    for (const auto& [id, waiting] : std::exchange(_objects, {}))
        for (KQObjectPoolItemBase* object : waiting)
            if (object)
                object->GetNode().Destroy();
}
