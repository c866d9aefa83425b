/*
 * Stores makers by type and path, and runs each on the first look-up of its resource. Content
 * modules put their install functions in one program-wide list, which InstallAll plays into a
 * given Resources.
 */
#include "engine/scene/resources.h"

#include "engine/core/services.h"

namespace {

std::vector<void (*)(Resources&)>& Modules() {
    // Made on first use, so modules that are globals in different source files can register in
    // whatever order they are constructed.
    static std::vector<void (*)(Resources&)> modules;
    return modules;
}

}  // namespace

void Resources::AddTemplate(std::string path, std::function<void(Node&)> build) {
    // "Lamps/Tall" gives "Tall"; with no slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    Template recipe{path.substr(path.rfind('/') + 1), std::move(build)};
    Add<Template>(std::move(path), [recipe = std::move(recipe)] { return recipe; });
}

void Resources::AddScene(std::string name, std::function<void(Node&)> build) {
    Add<SceneRecipe>(std::move(name), [build = std::move(build)] { return SceneRecipe{build}; });
}

void Resources::_Add(std::type_index type, std::string path, Maker make) {
    const auto [entry, added] = _entries[type].emplace(std::move(path), Entry{std::move(make)});
    if (!added)
        ReportFault("resource \"{}\" is registered twice", entry->first);
}

const void* Resources::_Find(std::type_index type, std::string_view path) {
    auto& entries = _entries[type];
    const auto found = entries.find(path);
    if (found == entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.made)
        entry.made = entry.make();
    return entry.made.get();
}

std::vector<std::string> Resources::_List(std::type_index type, std::string_view prefix) const {
    std::vector<std::string> paths;
    if (const auto entries = _entries.find(type); entries != _entries.end())
        for (const auto& [path, entry] : entries->second)
            if (path.starts_with(prefix))
                paths.push_back(path);
    return paths;
}

Resources& GetResources() { return PerEngine<Resources>(); }

ContentModule::ContentModule(void (*install)(Resources&)) { Modules().push_back(install); }

void ContentModule::InstallAll(Resources& resources) {
    for (const auto install : Modules())
        install(resources);
}
