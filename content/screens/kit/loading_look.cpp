/*
 * Builds the start-up look from separate pieces that a screen adds in turn, the sky first so that
 * the rest lies over it.
 */
#include "content/screens/kit/loading_look.h"

#include "content/models/logo.h"
#include "content/screens/kit/kit.h"

namespace kit::loading {
namespace {
constexpr Placement kLogoPlace = at::Center({860, 860}, {0, 70});
}

void AddSky(Node& screen) {
    AddBox(screen, at::Fill(), kSky).bottomTint = Color::White().WithAlpha(0);
}

Image& AddLogo(Node& screen) { return AddIcon(screen, kLogoPlace, models::Logo()); }

void AddTagline(Node& screen) {
    AddLabel(screen, at::Bottom({1200, 70}, {0, 150}), style::kHeading, Term("TextTagline"));
}

KQPfUIProgressBarEx& AddBar(Node& screen) {
    // Qualified, as this function hides the kit's AddBar. The bar's top, at 132, stays 18 below
    // the tagline.
    return kit::AddBar(screen, at::Bottom({820, 48}, {0, 84}),
                       {.tone = tone::kOrange, .labels = 0});
}

}  // namespace kit::loading
