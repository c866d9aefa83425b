/*
 * Shows one section of the current branch on a row as owned, on sale or locked, and says what is
 * needed to unlock it. The state follows from two numbers compared at each drawing: the branch's
 * section level and the store level. Sections are opened in order, so a section needs the one
 * before it as well as its store level. A click on the buy button goes through the list to its
 * owner, while a click on a locked row only explains what is lacking.
 */
#include "game/order_app/section_item.h"

#include "game/archive/archive_manager.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/guided_task.h"
#include "game/ui/phone/price_text.h"
#include "game/ui/tutorial/hand_click.h"

namespace {

// Without a current branch the level is 0, so no section from 1 upwards counts as owned.
int OwnedSectionLevel() {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    return branch ? branch->GlobalData().GetCurrentBranchSectionLevel() : 0;
}

// Wraps the text in a rich text colour tag: green for a condition that is met, red for one that
// isn't.
std::string Condition(std::string_view term, int number, bool isMet) {
    return fmt::format("{}{} {}</color>", isMet ? "<#00ff00>" : "<#ff0000>", Localized(term),
                       number);
}

}  // namespace

void KQPfUIOrderAppPageManageGrowthItem::OnCreate() {
    if (!Wired(_btnBuy) || !Wired(_btnForLocked))
        return;
    _btnBuy->OnClick(this, [this] {
        // The hand goes back before the owner hears of the click, so it is gone whatever the owner
        // does next.
        ReturnToPool(_handClick);
        OnButtonPurchaseSection(*this);
    });
    _btnForLocked->OnClick(this, &KQPfUIOrderAppPageManageGrowthItem::_OnButtonForLocked);
}

void KQPfUIOrderAppPageManageGrowthItem::OnDisable() { ReturnToPool(_handClick); }

// The branch stores one level rather than a list of sections: at level 3, sections 1 to 3 are
// owned.
bool KQPfUIOrderAppPageManageGrowthItem::_IsOwned() const {
    return OwnedSectionLevel() >= _sectionLevel;
}

bool KQPfUIOrderAppPageManageGrowthItem::_LacksStoreLevel() const {
    return Archives().Status().BusinessLevel_GetCurrentLevel() <
           Tables().StoreSection.GetUnlockStoreLevelFor(_sectionLevel);
}

// At owned level 3, section 4 passes (3 < 3 is false) and section 5 doesn't (3 < 4). Section 1
// always passes.
bool KQPfUIOrderAppPageManageGrowthItem::_LacksPreviousSection() const {
    return OwnedSectionLevel() < _sectionLevel - 1;
}

void KQPfUIOrderAppPageManageGrowthItem::SetItemType(int sectionLevel) {
    _sectionLevel = sectionLevel;
    RefreshUI();
    // The row may have shown another section before, so its old hand goes back before the task is
    // looked at.
    ReturnToPool(_handClick);
    const KQStaticTaskInfoData* task = StoreTaskToPointAt(KQTask::Task_ExpandStore);
    if (!task || task->TargetInt != sectionLevel)
        return;
    Node& point = _parentArrowTutorial ? *_parentArrowTutorial : _btnBuy->GetCenterPoint();
    PointHandAt(_handClick, point, &point);
}

void KQPfUIOrderAppPageManageGrowthItem::RefreshUI() {
    // Level 0 means that no section has been set yet; the row then stays as the template or the
    // last drawing left it.
    if (_sectionLevel == 0 || !Archives().CurrentBranchData())
        return;
    _ShowReward();
    for (Label* name : _textSectionNames)
        SetText(name, KQLocaleHandler::NameOfStoreSection(_sectionLevel));
    for (Label* conditions : _textUnlockConditions)
        SetText(conditions, _UnlockConditions());
    SetText(_textUnlockPrice, PriceText(Tables().StoreSection.GetUnlockPrice(_sectionLevel)));
    // Ownership outweighs both conditions, so exactly one of the three roots below is active.
    const bool isLocked = !_IsOwned() && (_LacksStoreLevel() || _LacksPreviousSection());
    SetActive(_rootOwned, _IsOwned());
    SetActive(_rootNotOwned, !_IsOwned() && !isLocked);
    SetActive(_rootLocked, isLocked);
}

void KQPfUIOrderAppPageManageGrowthItem::_ShowReward() {
    const bool hasCounter =
        IsTypeCounter(Tables().StoreSection.GetUnlockCashierDeskOf(_sectionLevel));
    SetActive(_rootNormalSection, !hasCounter);
    SetActive(_rootSpecialSection, hasCounter);
    // The new counter is advertised only until the section is bought.
    SetActive(_rootSpecialEffect, hasCounter && !_IsOwned());
    SetSprite(_imageNewServiceIcon, Hub().Sprites->IconNewCashierDesk);
    SetText(_textSpecialEffect, Localized(terms::TextNewCashierDesk));
}

std::string KQPfUIOrderAppPageManageGrowthItem::_UnlockConditions() const {
    const int storeLevel = Tables().StoreSection.GetUnlockStoreLevelFor(_sectionLevel);
    // An owned section shows its store level as met even if the store's level is below it. The
    // condition on the previous section needs no such exception, as owning a section implies
    // owning those before it.
    std::string text =
        Localized(terms::TextUNLOCK) + ": " +
        Condition(terms::TextStoreLevel, storeLevel, _IsOwned() || !_LacksStoreLevel());
    if (_sectionLevel > 1)
        text += ", " + Condition(terms::TextSECTION, _sectionLevel - 1, !_LacksPreviousSection());
    return text;
}

void KQPfUIOrderAppPageManageGrowthItem::_OnButtonForLocked() {
    // If both are lacking, only the store level is mentioned; the section's turn comes once the
    // level is reached.
    if (_LacksStoreLevel())
        Hub().UtilShowInformMessageRaiseStoreLevel(
            Tables().StoreSection.GetUnlockStoreLevelFor(_sectionLevel));
    else if (_LacksPreviousSection())
        Hub().UtilShowInformMessageOpenSection(_sectionLevel - 1);
}

void KQPfUIOrderAppPageManageGrowthItemList::OnCreate() {
    for (KQPfUIOrderAppPageManageGrowthItem* row : _itemList)
        row->OnButtonPurchaseSection = {this,
                                        [this](auto& item) { OnButtonPurchaseSection(item); }};
}
