/*
 * Gathers the screen rectangles of title bands whose parent canvas is on screen, active and
 * enabled; a band without a canvas is left out.
 */
#include "game/ui/kit/title_band.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/ui/tutorial/hand_fit.h"

std::vector<Rect> TitleBandsOnScreen() {
    std::vector<Rect> bands;
    for (const TitleBand* band : GetScenes().FindAll<TitleBand>())
        if (const Canvas* canvas = band->GetNode().GetInParent<Canvas>();
            canvas && canvas->IsOnScreen() && canvas->IsActiveAndEnabled())
            bands.push_back(ScreenRectOf(band->GetNode()));
    return bands;
}
