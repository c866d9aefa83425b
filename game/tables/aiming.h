#pragma once

#include "engine/core/ordered.h"
#include "engine/render/material.h"
#include "game/catalog/object_types.h"
#include "game/catalog/outline_mode.h"
#include "game/tables/table.h"

/// Which object the aim takes when it passes through several.
class KQStaticDataRaycastPriority : public KQStaticDataBase {
public:
    static constexpr int kUnranked = 9999999;

    bool _priorityAllContaineBox = true;  ///< Boxes come before all that is listed.
    std::vector<KQType> _priorityOrders;  ///< A type that is listed twice takes its later place.

    void InitializeData() override;

    /// From 1 up; the lower wins.
    int GetPriorityOf(KQType type) const { return _priorityCache.ValueOr(type, kUnranked); }

    void Read(JsonReader& in);

private:
    OrderedMap<KQType, int> _priorityCache;
};

/// The look of the rim around what the player aims at.
class KQStaticDataColorOption : public KQStaticDataBase {
public:
    bool OutlineInteractableColorOverride = true;  ///< False leaves each outline its own colour.
    Color OutlineInteractableColor{0, 1, 0, 1};
    float OutlineWidth = 3.5f;
    KQOutlineMode OutlineMode = KQOutlineMode::OutlineAll;

    // Set by the template, and shared by every outline.
    MaterialPtr OutlineMaskMaterial;
    MaterialPtr OutlineFillMaterial;

    /// Writes the options into the materials.
    void InitializeData() override;

    void Read(JsonReader& in);
};

/// Settings for recording trailers. The hub holds none.
class KQStaticDataCreativeOption : public KQStaticDataBase {
public:
    bool ShowHightlight = false;
    float InputControlJoystickSpeed = 1;
    float InputControlRotateSpeed = 0.2f;
};
