/*
 * Turns two loaded tables into what the game works with: a list of types becomes a rank for each,
 * and outline options become settings in shared materials. InitializeData works from the fields as
 * they stand, so it has to run after Read, and again after a field changes.
 */
#include "game/tables/aiming.h"

#include "engine/core/json_reader.h"

namespace {

struct OutlineLook {
    KQOutlineMode mode;
    DepthTest mask;
    DepthTest fill;
    bool hasRim = true;
};

constexpr OutlineLook kOutlineLooks[] = {
    {KQOutlineMode::OutlineAll, DepthTest::Always, DepthTest::Always},
    {KQOutlineMode::OutlineVisible, DepthTest::Always, DepthTest::LessOrEqual},
    {KQOutlineMode::OutlineHidden, DepthTest::Always, DepthTest::Greater},
    {KQOutlineMode::OutlineAndSilhouette, DepthTest::LessOrEqual, DepthTest::Always},
    {KQOutlineMode::SilhouetteOnly, DepthTest::LessOrEqual, DepthTest::Greater, false},
};

}  // namespace

void KQStaticDataRaycastPriority::InitializeData() {
    _priorityCache.Clear();
    int rank = 1;
    if (_priorityAllContaineBox) {
        for (KQType box : KQInteractableType::GetAllContainerBoxTypes())
            _priorityCache[box] = rank;
        ++rank;
    }
    // Follows the boxes, which all share rank 1. With boxes on, the list A, B, A first gives A 2
    // and B 3, then moves A to 4, and nothing holds 2. None uses up no rank.
    for (KQType type : _priorityOrders)
        if (type != KQType::None)
            _priorityCache[type] = rank++;
}

void KQStaticDataColorOption::InitializeData() {
    if (!OutlineFillMaterial)
        return;
    if (OutlineInteractableColorOverride)
        OutlineFillMaterial->SetColor(property::kOutlineColor, OutlineInteractableColor);

    // A mode without a row keeps the depth tests and width the materials already have, though the
    // colour above is set by then.
    const auto* look = std::ranges::find(kOutlineLooks, OutlineMode, &OutlineLook::mode);
    if (look == std::end(kOutlineLooks))
        return;
    if (OutlineMaskMaterial)
        OutlineMaskMaterial->SetFloat(property::kZTest, float(look->mask));
    OutlineFillMaterial->SetFloat(property::kZTest, float(look->fill));
    OutlineFillMaterial->SetFloat(property::kOutlineWidth, look->hasRim ? OutlineWidth : 0);
}

void KQStaticDataRaycastPriority::Read(JsonReader& in) {
    in.Field("PriorityAllContainerBoxes", _priorityAllContaineBox);
    in.Field("PriorityOrders", _priorityOrders);
}

void KQStaticDataColorOption::Read(JsonReader& in) {
    READ_FIELD(OutlineInteractableColorOverride);
    READ_FIELD(OutlineInteractableColor);
    READ_FIELD(OutlineWidth);
    READ_FIELD(OutlineMode);
}
