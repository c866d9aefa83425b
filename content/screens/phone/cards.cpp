/*
 * Builds the cards and pills that phone pages are put together from: branch growth, recipe, truck
 * site and bank offers. A card builder adds the game component to a node and fills its fields with
 * the nodes and labels it makes. States such as locked, free, owned or at the highest level are
 * all built at once as separate roots, often in the same place, and nothing here picks between
 * them. The growth card reuses AddSiteSlot and AddMaxTag, and the recipe card reuses AddLockNote.
 */
#include "content/screens/phone/cards.h"

#include "content/screens/dialogs/shop_window.h"
#include "game/dialogs/shop_window.h"
#include "game/order_app/recipe_item.h"
#include "game/ui/phone/bank_offers.h"
#include "game/ui/phone/branch_cards.h"

using namespace kit;

namespace phone {
namespace {

using GrowthCard = KQPfUIGarageMenuAppPageBranch_Expansion_Item;
using RecipeCard = KQPfUIOrderAppPageManageRecipeItem;

constexpr int kSites = 3;
constexpr Color kSky = Color::Hex(0xcdeefb);
constexpr Color kLockedGround = Color::Hex(0xe9e3d9);
constexpr float kRecipeHeadHeight = 156;

void AddBranchPortrait(GrowthCard& card, Node& side) {
    Image& sky = AddBox(side, at::Fill({.bottom = 190}), kSky, 28);
    card._imgBranchIcon = AddIcon(sky, at::Fill(12));
    card._pointEffect = sky.GetNode();
    card._textBranchLevel = AddTag(sky, at::TopLeft({140, 58}, {18, 18}), tone::kPurple);
    card._textBranchName = AddLabel(side, at::BottomStrip(76, 100), style::kHeading.Sized(60));
    card._textBranchSimpleDescription =
        AddLabel(side, at::BottomStrip(96, 0, 12), style::kNote.Sized(32).Wrapped().Top());
}

void AddBranchGrowth(GrowthCard& card, Node& side) {
    card._progressBar = AddMaskBar(side, at::TopStrip(52, 4, 4), {.tone = tone::kPurple});
    card._textCustomerVisitRate = AddStat(side, at::TopStrip(60, 68), Term("PhoneVisitors"), "😋");
    AddLabel(side, at::TopStrip(44, 134, 6), style::kNote.Sized(34).Left(), Term("PhoneSites"));
    Node& sites = AddEvenRow(side, at::Fill({.bottom = 164, .top = 180}), 16);
    for (int site = 0; site < kSites; ++site) {
        auto& slot = AddSiteSlot(sites, at::Size({200, 150}));
        // AddSiteSlot makes a slot with a button for unassigning. On this card the slot just shows
        // the truck, so both the tap and its sound are turned off.
        slot._isButtonClickable = false;
        slot._btnUnassign->_playDefaultClickSfx = false;
        card._truckInfo.emplace_back(slot);
    }

    card._rootUpgradeBranchNotMax = AddGroup(side, "NotMax", at::BottomStrip(156));
    AddLabel(card._rootUpgradeBranchNotMax, at::TopStrip(46), style::kText, Term("PhoneGrow"));
    card._btnUpgradeBranch = AddButton(card._rootUpgradeBranchNotMax, at::Bottom({400, 108}),
                                       {.title = "", .icon = Symbol::ArrowUp, .fontSize = 52});
    // The tag lies where the upgrade group is, so the two roots have to be switched against each
    // other.
    card._rootUpgradeBranchMax = AddMaxTag(side, at::Bottom({240, 92}, {0, 40}));
}

KQPfUIStoreADItemButton& AddFreeAmountButton(Parent row, KQRewardADType reward,
                                             std::string_view title) {
    KQPfUISimpleButton& button = AddButton(
        row, at::Size({400, 128}),
        {.title = Term(title), .tone = tone::kBlue, .icon = Symbol::Video, .description = ""});
    auto& item = button.GetNode().Add<KQPfUIStoreADItemButton>();
    item._rewardType = reward;
    // The title and the amount are the button's own labels and not new ones, so writing to the
    // item's fields changes the button's text.
    item._textTitle = button._textMainTitle;
    item._textFreeAmount = button._textDescription1;
    item._btnAD = button;
    return item;
}

// Call it once `_rootUnlocked` exists: both groups hang there, and so are hidden along with it
// while the recipe is locked.
void AddRecipeOffer(RecipeCard& card) {
    // The name ends at 84, the button spans 84 to 172 and the ingredients start at 180. Both
    // acquire buttons use this corner, so only one of them can be seen at a time.
    const Placement corner = at::TopRight({230, 88}, {16, 84});
    card._rootNotAcquired = AddGroup(card._rootUnlocked, "OnSale");
    card._btnAcquire = AddButton(card._rootNotAcquired, corner, {.title = ""});
    card._textRecipeAcquirePrice = card._btnAcquire->_textMainTitle;
    card._btnAcquireForFree = AddButton(card._rootNotAcquired, corner, {.title = Term("TextFree")});

    card._rootAcquired = AddGroup(card._rootUnlocked, "Owned", at::TopRight({246, 40}, {12, 126}));
    AddIcon(card._rootAcquired, at::Left({28, 28}), Symbol::Check, color::kGain);
    AddLabel(card._rootAcquired, at::Fill({.left = 34}),
             style::kNote.Sized(28).Tinted(color::kGain).Left(), Term("PhoneRecipeOwned"));
}

}  // namespace

KQPfUIAssignFoodTruckBranchItem& AddSiteSlot(Parent parent, const Placement& placement) {
    constexpr float kRadius = 26;
    auto& slot = AddGroup(parent, "Site", placement).Add<KQPfUIAssignFoodTruckBranchItem>();
    slot._btnUnassign = AddBareButton(slot);
    // The unassign button's node doubles as the assigned state: hiding it removes the picture, the
    // name and the tap target together.
    slot._rootAssigned = slot._btnUnassign->GetNode();
    Image& taken = AddBox(slot._btnUnassign->_pivot, at::Fill(), kSky, kRadius);
    slot._imgFoodTruckIcon = AddIcon(taken, at::Fill(10));
    slot._txtFoodTruckName = AddLabel(taken, at::BottomStrip(44, 6, 10), style::kHudNote.Sized(34));

    Image& free = AddWell(slot, at::Fill(), kRadius);
    AddLabel(free, at::Rows(0.1f, 0.7f), style::kFigure.Sized(96).Tinted(color::kLine), "P");
    AddLabel(free, at::Rows(0.68f, 0.92f), style::kNote, Term("PhoneFreeSlot"));
    slot._rootUnassigned = free.GetNode();

    // The free and locked faces cover the same rectangle as the taken one, so with all three
    // active the last made, the locked one, would hide the others.
    Image& locked = AddBox(slot, at::Fill(), kLockedGround, kRadius);
    AddIcon(locked, at::Center({64, 64}), Symbol::Lock, tone::kGrey.face);
    slot._rootLocked = locked.GetNode();
    // Added last, and to the slot itself, so the number stays above whichever face shows.
    slot._textSiteNumber = {AddLabel(slot, at::TopLeft({44, 48}, {10, 6}), style::kHud)};
    return slot;
}

KQPfUIOrderAppPageManageRecipeItem& AddRecipeCard(Parent parent, const Placement& placement) {
    auto& card = AddGroup(parent, "Recipe", placement).Add<RecipeCard>();
    card._pivot = AddCard(card).GetNode();
    const Image& well = AddWell(card._pivot, at::TopLeft({172, kRecipeHeadHeight}, {16, 16}), 22);
    card._iconRecipe = AddIcon(well, at::Fill(4));
    card._textRecipeName = AddLabel(card._pivot, at::TopRight({246, 72}, {12, 12}),
                                    style::kText.Sized(38).Left().Wrapped());

    // Of the card's 288 units, 180 go to the head and 14 to the bottom margin, which leaves 94 for
    // the ingredients.
    const Placement foot = at::Fill({20, 14, 20, kRecipeHeadHeight + 24});
    card._rootUnlocked = AddGroup(card._pivot, "Unlocked");
    card._textIngredientExtended =
        AddLabel(card._rootUnlocked, foot, style::kNote.Sized(28).Left().Wrapped());
    AddRecipeOffer(card);

    // Made after the unlocked group and over the whole card, so while it is active taps land here
    // and not on the acquire buttons.
    card._btnForLocked = AddBareButton(card._pivot);
    card._rootLocked = card._btnForLocked->GetNode();
    card._textUnlockCondition =
        AddLockNote(card._btnForLocked->_pivot, at::BottomStrip(72, 24, 20));
    return card;
}

GrowthCard& AddGrowthCard(Parent parent, const Placement& placement) {
    constexpr float kSplit = 0.42f;
    auto& card = AddCard(parent, placement).GetNode().Add<GrowthCard>();
    AddBranchPortrait(card, AddGroup(card, "Branch", at::Columns(0, kSplit, {28, 20, 18, 28})));
    AddBranchGrowth(card, AddGroup(card, "Growth", at::Columns(kSplit, 1, {18, 28, 28, 28})));
    return card;
}

BankOffers& AddBankOffers(Parent parent, const Placement& placement) {
    constexpr float kNoteHeight = 60;
    auto& offers = AddWell(parent, placement).GetNode().Add<BankOffers>();
    // A block of fixed size: a larger page gains margin around it, while the shop window stays
    // 1100 wide and 624 high, which is 700 less the 76 kept for the note.
    Node& middle = AddGroup(offers, "Offers", at::Center({1100, 700}));
    AddLabel(middle, at::TopStrip(kNoteHeight), style::kHeading.Sized(44), Term("PhoneBankNote"));
    offers._shop = AddShopWindow(middle, at::Fill({.top = kNoteHeight + 16}));
    Node& row = AddRow(offers, at::BottomStrip(128, kGap));
    offers._rootFreeButtons = row;
    offers._btnADItemFreeCash =
        AddFreeAmountButton(row, KQRewardADType::FreeMoneyInBank, "TextShopCash");
    offers._btnADItemFreeEnergy =
        AddFreeAmountButton(row, KQRewardADType::FreeEnergyInBank, "TextShopEnergy");
    return offers;
}

Node& AddMaxTag(Parent parent, const Placement& placement) {
    Image& pill = AddBox(parent, placement, tone::kYellow.face, Box::kRound);
    pill.backings = {{.color = tone::kYellow.lip, .grow = 4}};
    AddLabel(pill, at::Fill(20, 8), style::kHeading, Term("TextMAX"));
    return pill.GetNode();
}

// Shows the text as given, whereas AddMaxTag passes its own key through Term; a caller that has a
// key wraps it first.
Node& AddDoneNote(Parent parent, const Placement& placement, std::string_view text) {
    Image& pill = AddBox(parent, placement, color::kGain.WithAlpha(0.14f), Box::kRound);
    AddIcon(pill, at::Left({36, 36}, {22, 0}), Symbol::Check, color::kGain);
    AddLabel(pill, at::Fill({.left = 64, .right = 18}), style::kText.Tinted(color::kGain), text);
    return pill.GetNode();
}

// The pill is built without text, and callers keep the returned label so that the reason for the
// lock can be written later.
Label& AddLockNote(Parent parent, const Placement& placement) {
    Image& pill = AddBox(parent, placement, kLockedGround, Box::kRound);
    AddIcon(pill, at::Left({40, 40}, {22, 0}), Symbol::Lock, tone::kGrey.lip);
    return AddLabel(pill, at::Fill({.left = 70, .right = 20}),
                    style::kText.Sized(32).Tinted(tone::kGrey.rim).Wrapped());
}

}  // namespace phone
