#pragma once

#include "engine/scene/node.h"

#include <functional>

/// A recipe for a node tree. The function gets an empty root and builds and wires all of it; no
/// creation hook runs until it has returned. A root that it deactivates stays inactive.
struct Template {
    std::string name;  ///< Given to the root.
    std::function<void(Node& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy under `parent`, or as a root of the current scene. The root's pose is local to
/// the parent. Creation and enable hooks run inside this call, children before parents.
Node& Instantiate(const Template& recipe, Node* parent = nullptr);

/// The same for the template registered under `path`; null, and a content fault, without one.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

/// An empty, active root of the current scene.
Node& CreateNode(std::string name);
