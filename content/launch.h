#pragma once

/// Registers all content with the current engine. Nothing is built yet.
void InstallContent();

/// Builds what lives as long as the engine: every template under "Startup/", in the order of
/// their names. They are all wired before the first of their hooks runs.
void StartServices();

/// Both of those, and then the first scene.
void LaunchGame();
