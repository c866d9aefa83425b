#pragma once

#include "engine/render/exhibit.h"

/// Registers a template that shows nothing by itself, with an exhibit in which `show` has set it
/// going.
template <class T>
void AddShown(Resources& resources, std::string path, void (*build)(Node&), void (*show)(T&)) {
    resources.AddTemplate(path, build);
    AddExhibit(resources, std::move(path),
               {.build = build,
                .prepare = [show](Node& root) { show(*root.GetInChildren<T>()); },
                .seconds = 1,
                .needsGame = true});
}
