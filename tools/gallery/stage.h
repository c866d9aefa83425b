#pragma once

#include "engine/render/exhibit.h"

/// Builds the exhibit in the current engine, runs it for its time, and adds the camera, sun and sky
/// that it lacks.
void Stage(const Exhibit& exhibit);
