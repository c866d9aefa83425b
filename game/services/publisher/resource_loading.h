#pragma once

#include "engine/core/json.h"
#include "engine/core/ordered.h"
#include "engine/core/type_name.h"
#include "engine/scene/resources.h"

/// The publisher's ways of loading resources. A missing one is never a fault here.
namespace AResourcesManager {

/// Under the log category of resources.
void DebugLog(std::string_view message);

namespace detail {
void LogLoaded(std::string_view path, int count, const std::type_info& type);
}

template <class T>
const T* Load(std::string_view path) {
    return GetResources().Find<T>(path);
}

/// All in the folder, by name.
template <class T>
OrderedMap<std::string, T> LoadDictionary(const std::string& folder) {
    OrderedMap<std::string, T> loaded;
    for (const std::string& path : GetResources().List<T>(folder + "/"))
        loaded.Add(path.substr(path.rfind('/') + 1), *Load<T>(path));
    detail::LogLoaded(folder, loaded.Count(), typeid(T));
    return loaded;
}

/// Those whose paths end in `startIndex` and the numbers after it, up to the first gap.
template <class T>
std::vector<T> LoadIterator(const std::string& path, int startIndex) {
    std::vector<T> loaded;
    while (const T* next = Load<T>(path + std::to_string(startIndex++)))
        loaded.push_back(*next);
    detail::LogLoaded(path, int(loaded.size()), typeid(T));
    return loaded;
}

/// A text resource, parsed; null when it is missing or malformed.
Json LoadJson(const std::string& file);

}  // namespace AResourcesManager
