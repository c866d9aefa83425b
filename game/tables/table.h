#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <vector>

class JsonReader;

/// Base of the design-time tables. A table is never written once the game runs, and a query about
/// something that it does not list answers with a default. None is never listed.
class KQStaticDataBase {
public:
    virtual ~KQStaticDataBase() = default;

    /// Works out what follows from the authored rows. The hub calls it when it is created.
    virtual void InitializeData() {}
};

/// An icon as a table names it: by the path of a `SpritePtr` resource.
struct TableIcon {
    std::string path;

    /// Null without a path. A path that leads nowhere is a content fault too.
    operator SpritePtr() const;
    void Read(JsonReader& in);
};
