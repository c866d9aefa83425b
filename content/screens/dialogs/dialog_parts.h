#pragma once

#include "content/screens/kit/kit.h"

// What several dialogs are built from, besides the kit.
namespace dialog_parts {

/// For sentences that carry bright colour tags; put them on a slate.
inline constexpr kit::TextStyle kChalk = kit::style::kText.Sized(42).Tinted(kit::color::kWhite);

/// Lowers a dialog's panel, and its close button, as far as it must for the HUD to stay whole
/// above it: the top row (the clock, the task, and the counters that rewards fly to) and, under a
/// panel wide enough to reach them on a 16:9 screen, the buttons below the counters.
void KeepBelowHud(const kit::DialogFrame& frame);
/// For a panel too tall to keep below the whole top row: lowers it only as far as its close button
/// needs to clear the counters, which stay in sight over a dialog.
void KeepCloseOffCounters(const kit::DialogFrame& frame);

/// A dark board in a wooden frame, on which white and bright writing reads.
Image& AddSlate(kit::Parent parent, const Placement& placement);
/// Rays that fade outwards and turn slowly, also while the game is paused. Make it square.
Image& AddRays(kit::Parent parent, const Placement& placement, Color color);
/// A coloured disc with rays, and on it a picture, which is returned.
Image& AddMedallion(kit::Parent parent, const Placement& placement, const kit::Icon& icon,
                    const kit::Tone& tone);

struct EnergyButton {
    KQPfUISimpleButton& button;
    Label& price;
};

/// A green button with its title at the left and what it costs at the right.
EnergyButton AddEnergyButton(kit::Parent parent, const Placement& placement, std::string title);

}  // namespace dialog_parts
