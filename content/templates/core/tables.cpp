/*
 * Loads the localized texts and the data tables from the platform's asset folder, as the template
 * "Startup/20_Tables".
 */
#include "engine/core/localization.h"
#include "engine/platform/platform.h"
#include "engine/scene/resources.h"
#include "game/tables/static_data.h"

namespace {

void BuildTables(Node& root) {
    const std::filesystem::path assets = GetPlatform().AssetFolder();
    GetLocalization().LoadFolder(assets / "text");

    auto& tables = root.Add<KQStaticData>();
    tables.LoadTables(assets / "tables");
    // The outline materials are made in code and put into the colour options once the tables are
    // loaded.
    tables.ColorOption.OutlineMaskMaterial = Material::Make(Shading::OutlineMask);
    tables.ColorOption.OutlineFillMaterial = Material::Make(Shading::OutlineFill);
}

const ContentModule kTables([](Resources& resources) {
    resources.AddTemplate("Startup/20_Tables", BuildTables);
});

}  // namespace
