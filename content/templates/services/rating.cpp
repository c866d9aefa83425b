/*
 * Builds the dialog that asks for a rating in stars, and registers it with the pool and as an
 * exhibit. BuildRatingDialog adds the component first, lets the kit frame it, then fills its
 * fields with the stars and the two buttons. The exhibit has no builder of its own: it opens the
 * dialog through TryToShowRateMyApp, as a call in the game would.
 */
#include "content/screens/kit/kit.h"
#include "engine/render/exhibit.h"
#include "game/catalog/pool_id_list.h"
#include "game/services/rate_my_app.h"
#include "game/ui/kit/utilities.h"

namespace {

using namespace kit;

constexpr int kStarCount = 5;

KQPfUIRateMyApp::_KQStarButtonInfo AddStar(Node& row) {
    auto& button = AddBareButton(row, at::Size({136, 136}));
    Image& lit =
        AddOutlinedIcon(button._pivot, at::Center({124, 124}), Symbol::Star, tone::kYellow.rim);
    lit.SetColor(tone::kYellow.face);
    lit.bottomTint = {1, 0.86f, 0.7f};
    // Both pictures have the same size and place, so that changing from one to the other does not
    // shift the star.
    auto& star = button.GetNode().Add<KQUtilObjectOnOff>();
    star._on = lit.GetNode();
    star._off =
        AddIcon(button._pivot, at::Center({124, 124}), Symbol::Star, color::kLine).GetNode();
    return {button, star};
}

void BuildRatingDialog(Node& root) {
    auto& dialog = root.Add<KQPfUIRateMyApp>();
    const DialogFrame frame =
        AddDialog(dialog, {.title = Term("RateTitle"), .tone = tone::kPurple});
    AddLabel(frame.body, at::TopStrip(70), style::kParagraph, Term("RateQuestion"));
    Node& row = AddRow(frame.body, at::TopStrip(150, 100));
    // The order in _stars is the order of adding to the row, so index 0 is the first star and
    // index 4 the last.
    for (int i = 0; i < kStarCount; ++i)
        dialog._stars.push_back(AddStar(row));

    Node& footer = AddFooter(frame.body);
    dialog._btnNotSubmit = AddButton(footer, at::Size(kButtonSize),
                                     {.title = Term("RateDecline"), .tone = tone::kRed});
    dialog._btnSubmit = AddButton(footer, at::Size(kButtonSize), {.title = Term("RateSubmit")});
}

const ContentModule kRating([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIRateMyApp, BuildRatingDialog);
    AddExhibit(
        resources, PathOf(PoolId::KQPfUIRateMyApp),
        {.prepare = [](Node&) { TryToShowRateMyApp(); }, .seconds = 0.6f, .needsGame = true});
});

}  // namespace
