#pragma once

#include "engine/render/exhibit.h"

/// Builds the exhibit named `name` in the current engine, runs it for its time, and adds the
/// camera, sun and sky that it lacks. Its root is named as a template's would be, so that an
/// exhibit that builds a template on it passes for that template.
void Stage(const std::string& name, const Exhibit& exhibit);
