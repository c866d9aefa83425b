#pragma once

#include "engine/core/log.h"
#include "engine/scene/template.h"

/// Makes objects from templates that have no pool id.
namespace UtilInstantiate {

enum class IntantiateType : int32_t { PfTest };

inline std::string PathOf(IntantiateType) { return "Prefabs/"; }

/// Null without a template at that path. An instance that has no `T` on its root is destroyed.
template <class T>
T* CreateObject(std::string_view path, Node* parent) {
    Node* instance = Instantiate(path, parent);
    T* component = instance ? instance->Get<T>() : nullptr;
    if (instance && !component)
        instance->Destroy();
    return component;
}

template <class T>
T* CreateObject(IntantiateType type, Node* parent) {
    return CreateObject<T>(PathOf(type), parent);
}

}  // namespace UtilInstantiate

/// The log, with a header that is easy to search for.
namespace MyDebug {

inline constexpr std::string_view kHeader = "[ MYDEBUG ] ";

inline void Log(std::string_view text) { ::LogInfo("{}{}", kHeader, text); }
inline void LogWarning(std::string_view text) { ::LogWarning("{}{}", kHeader, text); }
inline void LogError(std::string_view text) { ::LogError("{}{}", kHeader, text); }

}  // namespace MyDebug
