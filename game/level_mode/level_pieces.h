#pragma once

#include "engine/core/text_format.h"
#include "game/catalog/level_types.h"
#include "game/catalog/people_types.h"
#include "game/core/objects/pool_item.h"

class Renderer;

/// A cell of a level's grid.
struct KQCellIndex {
    int32_t x = 0;
    int32_t y = 0;

    bool IsValid() const { return x >= 0 && y >= 0; }
    int32_t GetHashCode() const { return int32_t(uint32_t(y) ^ uint32_t(x) << 16); }
    std::string ToString() const { return FormatText("({0},{1})", x, y); }
    bool operator==(const KQCellIndex&) const = default;
};

/// A piece of a level's scenery. It is never reused.
class KQPfEnvironmentBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    KQEnvironmentType _environmentType = KQEnvironmentType::None;

    KQEnvironmentType EnvironmentType() const { return _environmentType; }
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }
};

/// Base of a level's scenery as a whole.
class KQPfEnvironmentMap : public SceneObjectProperty {
public:
    bool Initialize() { return true; }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}

private:
    void OnCreate() final { _MyAwake(); }
    void OnStart() final { _MyStart(); }
    void OnDestroy() final { _MyOnDestroy(); }
};

/// Marks where a menu shows the player's figure, which looks the same for every character.
class KQPfCharacterInUI : public Component {
public:
    // Set by the template.
    Ref<Node> _parentCharacter;
    Ref<Renderer> _rendererBackpack;
};

/// Marks the row of the daily report that holds the overall rating.
class KQPfUIDailyReportReviewItemFinalRating : public Component {};
