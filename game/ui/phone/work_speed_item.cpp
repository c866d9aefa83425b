/*
 * Fills one card with the saved level of a work speed, the total gain so far and what the next
 * level adds. SetItemType and the start of the card both lead to RefreshUI, which reads the
 * archive and the tables afresh and passes the levels to _ShowBonus. The card does not watch for
 * changes, so whoever raises the level has to call RefreshUI afterwards. A press on the button
 * does no more than run the owner's callback with this card.
 */
#include "game/ui/phone/work_speed_item.h"

#include "game/archive/archive_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/price_text.h"

void KQPfUIManagingAppWorkSpeedItem::OnCreate() {
    if (Wired(_progressBar) && Wired(_btnUpgrade))
        _btnUpgrade->OnClick(this, [this] { OnButtonUpgade(*this); });
}

Node& KQPfUIManagingAppWorkSpeedItem::GetCenterPointOfButton() const {
    return _btnUpgrade->GetNode();
}

void KQPfUIManagingAppWorkSpeedItem::SetItemType(KQWorkSpeedType type) {
    _workSpeedType = type;
    RefreshUI();
}

void KQPfUIManagingAppWorkSpeedItem::RefreshUI() {
    // The card may start before it is given a type; there is nothing to look up then.
    if (_workSpeedType == KQWorkSpeedType::None)
        return;
    const KQStaticDataWorkSpeed& table = Tables().WorkingSpeed;
    const int level = Archives().WorkSpeed().GetWorkSpeedLevel(_workSpeedType);
    const int maxLevel = table.GetMaxUpgradeLevelOf(_workSpeedType);
    const bool canGrow = level < maxLevel;

    SetText(_textName, KQLocaleHandler::NameOfWorkSpeedType(_workSpeedType));
    SetText(_textDescription, KQLocaleHandler::DescriptionOfWorkSpeedType(_workSpeedType));
    SetSprite(_iconWorkSpeedType, table.IconOfWorkSpeed(_workSpeedType));
    SetText(_textCurrentLevel, fmt::format("LV {}", level));
    _ShowBonus(level, maxLevel);
    // At the highest level there is no level + 1 to price, so the lookup is skipped and 0 is
    // passed.
    _btnUpgrade->SetMainTitle(
        PriceText(canGrow ? table.PriceForUpgrade(_workSpeedType, level + 1) : 0));
    SetActive(_rootNotMAX, canGrow);
    SetActive(_rootMAX, !canGrow);
}

void KQPfUIManagingAppWorkSpeedItem::_ShowBonus(int level, int maxLevel) {
    const auto speedAt = [this](int atLevel) {
        return Tables().WorkingSpeed.GetWorkSpeedMultiplier(_workSpeedType, atLevel);
    };
    // With multipliers of 1.0, 1.2 and 1.5 for levels 1 to 3, level 2 shows a total of 20.0% and
    // an upgrade of +30.0%. The bar measures from level 1 to the highest: 0.2 / 0.5 fills it to
    // 0.4, and its second value is 1.
    const float first = speedAt(1);
    const float current = speedAt(level);
    const float next = level < maxLevel ? speedAt(level + 1) : current;
    const float range = speedAt(maxLevel) - first;

    const float total = first > 0 ? std::max(current - first, 0.0f) / first : 0;
    SetText(_textTotalSpeedPercent, fmt::format("{:.1f}%", total * 100));
    SetText(_textUpgradeQuantity, fmt::format("+{:.1f}%", std::max(next - current, 0.0f) * 100));
    const auto share = [first, range](float speed) {
        // When the highest level is no faster than the first there is no range to divide by, and
        // the bar shows full.
        return range > 0 ? Clamp01(std::max(speed - first, 0.0f) / range) : 1.0f;
    };
    _progressBar->SetValue(share(current), true);
    _progressBar->SetSecondValue(share(next), true);
    _progressBar->SetCustomText(fmt::format("{} / {}", level, maxLevel));
}
