/*
 * Lists what a new business level brings and celebrates it with confetti and a sound. Each Add
 * helper appends its rows to one shared vector, either by comparing a table's unlock level with
 * the new one or from the visitor rate and the rewards. The list view then asks for rows by index
 * into that vector, so it has to be complete before the list is initialized.
 */
#include "game/dialogs/store_level_upgraded.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/effects/ui_bursts.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

using Rows = std::vector<KQPfUIStoreLevelUpgraded::_KQUnlockInfoData>;

constexpr float kSecondsPerHour = 3600;

std::string Unlocked(const std::string& name) {
    return dialogs::Colored(Define::TextTag_ColorYellow, Localized("TextUNLOCK")) + "\r\n" + name;
}

// Like the next three helpers, it lists only what opens at exactly this level: something set to
// open at 5 shows at 5 and not at 6, even if the dialog never appeared for 5.
void AddTipBox(Rows& rows, int level) {
    const KQStaticDataTipBoxInfo& table = Tables().TipBox;
    const std::string name = Localized("TextTipBox");
    if (table.TipBoxUnlockStoreLevel == level)
        rows.push_back({table.TipBoxIcon, name, Unlocked(name)});
}

void AddStaff(Rows& rows, int level) {
    const KQStaticDataStaffInfo& table = Tables().StaffInfo;
    for (const KQStaffType staff : DescriptorElement::GetAllStaffTypes())
        if (table.UnlockBusinessLevelOf(staff) == level)
            rows.push_back({table.IconOfStaff(staff),
                            KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Staff),
                            Unlocked(KQLocaleHandler::StaffRoleOf(staff))});
}

void AddSections(Rows& rows, int level) {
    const KQStaticDataStoreSection& table = Tables().StoreSection;
    for (const int section : table.GetAllStoreSections())
        if (table.GetUnlockStoreLevelFor(section) == level)
            rows.push_back({table.GetSectionIcon(section), Localized("TextSECTION"),
                            Unlocked(KQLocaleHandler::NameOfStoreSection(section))});
}

void AddInventory(Rows& rows, int level) {
    for (const KQType type : KQInteractableType::GetAllInventoryTypes()) {
        // A type without a table entry is skipped, and so is a free ingredient, even when its
        // level matches.
        const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(type);
        if (item && item->UnlockStoreLevel == level && !IsFreeIngredient(type))
            rows.push_back({item->InventoryIconOf(KQCookingStatus::None), Localized("TextProduct"),
                            Unlocked(KQLocaleHandler::NameOf(type))});
    }
}

/// How many more customers an hour one level brings, at the longest spawning period.
std::string VisitorGain(const KQStaticDataStoreOption& option) {
    // A period of p seconds brings 3600 / p customers an hour. With a longest period of 10 and a
    // step of 1 that is 360 before and 400 after, so the text is "+40/h".
    const float before = option.CustomerSpawningPeriodRange.y;
    const float after = before - option.CustomerFasterSpawnPeriodPerBusinessLevel;
    // A period of zero or less has no meaningful rate. The text is then empty, but
    // AddMoreCustomers still adds its row.
    if (before <= 0 || after <= 0)
        return {};
    return FormatText("+{0:0.#}/h", std::abs((1 / after - 1 / before) * kSecondsPerHour));
}

// Takes the current level from the archive, not the one given to the dialog, so the result depends
// on whether the caller has already saved the new level. With a maximum of 10 the row appears at 9
// and is gone at 10.
void AddMoreCustomers(Rows& rows) {
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    if (Archives().Status().BusinessLevel_GetCurrentLevel() <
        option.CustomerFasterSpawnMaxBusinessLevel)
        rows.push_back(
            {Hub().Sprites->SpriteVisitorRate, Localized("TextVisitorRate"), VisitorGain(option)});
}

void AddRewards(Rows& rows, int energy, float money) {
    if (energy > 0)
        rows.push_back({Hub().Sprites->SpriteResourceIconEnergy, Localized("TextENERGY"),
                        "+" + std::to_string(energy)});
    if (money > 0)
        rows.push_back({Hub().Sprites->SpriteResourceIconMoney, Localized("TextMONEY"),
                        "+" + dialogs::PriceText(money)});
}

void Celebrate() {
    if (auto* confetti =
            Pool().PopupObject<KQPfUIEffectUIParticleAutoDestroy>(PoolId::KQPfUIEffectConfetti2))
        confetti->StartEffect();
    Hub().Audio->PlaySfxUpgraded();
}

/// Narrows a list that has room to spare, so that its few rows stand in the middle.
void FitToRows(ListView& list) {
    // Three rows of 100 with spacing 10 and padding 20 need 3 * 110 - 10 + 20 = 340, as the last
    // row has no gap after it. A list 600 wide shrinks to 340, and one 300 wide stays as it is.
    const Vec2 size = list.GetRect().Size();
    const float row = list.Prototype()->Get<RectTransform>()->Size().x + list._spacing;
    const float rows = float(list.Count()) * row - list._spacing + list._padding.Total().x;
    // The width can only shrink, and another call would start from the shrunk one. That suits a
    // dialog which is destroyed on closing instead of being reused.
    list.GetRect().SetSize({std::min(size.x, rows), size.y});
}

}  // namespace

void KQPfUIStoreLevelUpgraded::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_textCafeLevel) || !Wired(_btnOK) ||
        !Wired(_listView))
        return;
    _btnOK->OnClick(this, [this] { _Exit(_onExit); });
}

void KQPfUIStoreLevelUpgraded::ShowDialogBox(int storeLevel, int rewardEnergy, float rewardMoney,
                                             bool pauseTimer, bool withEffect, Action onExit) {
    // Comes first so that a dialog without a callback ends with no confetti or sound.
    if (!_TakeListener(_onExit, std::move(onExit)))
        return;
    Celebrate();
    _SetPause(pauseTimer);
    _ShowUI(true, withEffect);
    _RefreshUnlockItems(storeLevel, rewardEnergy, rewardMoney);
    SetText(_textCafeLevel, std::to_string(storeLevel));
}

void KQPfUIStoreLevelUpgraded::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _onExit = nullptr;
    _allUnlockItems.clear();
    _listView->SetCount(0, true);
}

void KQPfUIStoreLevelUpgraded::_RefreshUnlockItems(int storeLevel, int rewardEnergy,
                                                   float rewardMoney) {
    _allUnlockItems.clear();
    // The order of these calls is the order of the rows.
    AddTipBox(_allUnlockItems, storeLevel);
    AddStaff(_allUnlockItems, storeLevel);
    AddSections(_allUnlockItems, storeLevel);
    AddInventory(_allUnlockItems, storeLevel);
    AddMoreCustomers(_allUnlockItems);
    AddRewards(_allUnlockItems, rewardEnergy, rewardMoney);

    SetActive(_rootUnlockService, !_allUnlockItems.empty());
    SetActive(_rootNoUnlockService, _allUnlockItems.empty());
    _listView->Initialize(CountOf(_allUnlockItems),
                          {this, &KQPfUIStoreLevelUpgraded::_OnGetItemByIndex});
    // With no rows the sum in FitToRows would be the padding less one spacing, which could be
    // negative.
    if (!_allUnlockItems.empty())
        FitToRows(*_listView);
}

ListRow* KQPfUIStoreLevelUpgraded::_OnGetItemByIndex(ListView& list, int index) {
    if (!IsValidIndex(_allUnlockItems, index))
        return nullptr;
    ListRow* row = list.TakeRow(_scrollViewPrefabItemName);
    auto* item = row ? row->Get<KQPfUILevelUpUnlockItem>() : nullptr;
    if (!Wired(item))
        return nullptr;
    const _KQUnlockInfoData& unlock = _allUnlockItems[index];
    item->SetIcon(unlock.icon);
    item->SetTitle(unlock.title);
    item->SetName(unlock.name);
    return row;
}
