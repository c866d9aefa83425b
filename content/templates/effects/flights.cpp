/*
 * Builds the pooled effects in which money, energy or gems fly to a counter. `AddFlight` lays out
 * what they share: a canvas, a group for the icons and a label for the amount. `AddCountedFlight`
 * adds a prefab from which the flight makes its icons, while a heap has its icons laid out in
 * advance. The module at the end ties each `PoolId` to a builder with its emoji, and where needed
 * its text type.
 */
#include "content/screens/kit/kit.h"
#include "content/sounds/sounds.h"
#include "game/catalog/pool_id_list.h"
#include "game/effects/collection_flights.h"

namespace {

using namespace kit;
using TextType = CountedCollectionFlight::_KQTextType;

constexpr Vec2 kIconSize{88, 88};

template <class Flight>
Flight& AddFlight(Node& root, int order = order::kEffects) {
    AddCanvas(root, order);
    auto& flight = root.Add<Flight>();
    flight._imageRoot = AddGroup(root, "Icons", at::Center({0, 0}));
    flight._textCoin = AddLabel(flight._imageRoot, at::Center({600, 100}, {0, 150}),
                                style::kHud.Sized(72).Tinted(color::kGold));
    // Decided at compile time: the field belongs to `PlacedCollectionFlight`, so for other flights
    // this assignment must not be compiled at all.
    if constexpr (std::is_base_of_v<PlacedCollectionFlight, Flight>)
        flight._initialPosition = AddGroup(root, "Start", at::Center({0, 0}));
    return flight;
}

template <class Flight>
Flight& AddCountedFlight(Node& root, const char* emoji, TextType textType,
                         int order = order::kEffects) {
    auto& flight = AddFlight<Flight>(root, order);
    flight._textType = textType;
    // The prefab is a name and a builder that runs later, when an icon is made, so it keeps its
    // own copy of the emoji pointer.
    flight._prefabImage = {"Icon", [emoji](Node& icon) {
                               RectOf(icon).Place(at::Center(kIconSize));
                               icon.Add<Image>().SetSprite(Icon(emoji));
                           }};
    return flight;
}

// Money and energy share this builder, and with it the sound; they differ in emoji and text type.
void BuildBentFlight(Node& root, const char* emoji, TextType textType) {
    auto& flight = AddCountedFlight<KQPfUIEffectCoinCollectedBend>(root, emoji, textType);
    flight._coinSpawnRangeExtent = {130, 100};
    // Goes from 0 to 1 and arrives with a slope of 1.8, steeper than the 1 of a straight line, so
    // the icons are still fast when they reach the counter.
    flight._curveMoveSpeedPattern = Curve({{0, 0}, {.time = 1, .value = 1, .inSlope = 1.8f}});
    flight._bezierControlPointPosX = 0.8f;
    flight._bezierControlPointPosYSizeRatio = 0.1f;
    // The flight keeps just the address, so the clip has to outlive it.
    flight._sfxCoinCollected = &sounds::CoinCollected();
}

void BuildEnergyFlight(Node& root) {
    auto& flight = AddFlight<KQPfUIEffectEnergyCollected>(root);
    flight._imageEnergy = AddIcon(flight._imageRoot, at::Center({72, 72}), emoji::kEnergy);
    // The icon starts out hidden, so it doesn't show in the middle of the screen before the flight
    // uses it.
    SetActive(flight._imageEnergy, false);
}

/// A heap in the pattern of a sunflower's seeds.
template <class Flight>
void BuildHeapFlight(Node& root, const char* emoji) {
    constexpr int kCount = 10;
    // In radians, about 137.5 degrees. Successive icons turn by this angle, so they don't line up
    // in spokes.
    constexpr float kGoldenAngle = 2.4f;
    auto& flight = AddFlight<Flight>(root);
    for (int i = 0; i < kCount; ++i) {
        const float angle = kGoldenAngle * float(i);
        // The square root spreads the icons evenly over the area: icon 0 lies in the centre, icon
        // 1 at 44, icon 4 at 88 and icon 9, the last, at 132.
        const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * (44 * std::sqrt(float(i)));
        AddIcon(flight._imageRoot, at::Center(kIconSize, place), emoji);
    }
    // `AddFlight` made the label before the icons, and later siblings are drawn on top, so it has
    // to move to the end or the heap would cover it.
    flight._textCoin->GetNode().SetAsLastSibling();
}

const ContentModule kFlights([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIEffectCoinCollectedBend,
              [](Node& root) { BuildBentFlight(root, emoji::kMoney, TextType::Dollar); });
    AddPooled(resources, PoolId::KQPfUIEffectEnergyCollectedBend,
              [](Node& root) { BuildBentFlight(root, emoji::kEnergy, TextType::Default); });
    // Money picked up in the world flies to the HUD's counter: it passes over the HUD and the
    // station's panels, but under the phone and the dialogs, which have counters of their own.
    AddPooled(resources, PoolId::KQPfUIEffectCoinCollectedCircle, [](Node& root) {
        AddCountedFlight<KQPfUIEffectCoinCollectedCircle>(root, emoji::kMoney, TextType::Dollar,
                                                          order::kPanels + 10);
    });
    AddPooled(resources, PoolId::KQPfUIEffectEnergyCollected, BuildEnergyFlight);
    AddPooled(resources, PoolId::KQPfUIEffectCoinCollected,
              [](Node& root) { BuildHeapFlight<KQPfUIEffectCoinCollected>(root, emoji::kMoney); });
    AddPooled(resources, PoolId::KQPfUIEffectGemCollected,
              [](Node& root) { BuildHeapFlight<KQPfUIEffectGemCollected>(root, emoji::kGem); });
});

}  // namespace
