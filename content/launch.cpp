/*
 * Content is registered first, since the "Startup/" templates are listed from the same resources;
 * the first scene loads last.
 */
#include "content/launch.h"

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

void InstallContent() { ContentModule::InstallAll(GetResources()); }

void StartServices() { GetScenes().StartPersistent(GetResources().List<Template>("Startup/")); }

void LaunchGame() {
    InstallContent();
    StartServices();
    GetScenes().Load("scene_splash");
}
