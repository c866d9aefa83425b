#pragma once

#include "engine/core/text_format.h"
#include "engine/scene/component.h"
#include "game/catalog/catalog.h"
#include "game/tables/terms.h"

/// The game's way to its texts. Look-ups need no instance. A value that has no name gives an empty
/// text; a term that has no translation gives its key, and is a content fault.
class KQLocaleHandler : public Component {
public:
    /// Never null: it is made on first use, and survives scene loads.
    static KQLocaleHandler* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    /// False for an index that no language has.
    bool ChangeLocale(int indexLocale);
    /// Changes to the language after the one that it last changed to, round and round.
    void LoopLocale();

    static std::string GetLocalizedString(std::string_view strKey);

    static std::string NameOf(KQType type);
    static std::string NameOf(KQMenuType type);
    static std::string NameOf(KQMenuKind type);
    static std::string NameOfFoodTruck(KQFoodTruckType type);
    static std::string NameOfFoodTruck(KQFoodTruckKind kind);
    static std::string DescriptionOfFoodTruckFacility(KQType type);
    /// These two say "None" for anything else.
    static std::string NameOfCounter(KQType type);
    static std::string NameOfMenuServeTable(KQType type);
    /// Empty, not the key, for a term that has no translation.
    static std::string GetInteractableActionName(KQInteractionType type);

    static std::string NameOfBranch(KQCityType type);
    static std::string DescriptionOfBranch(KQCityType type);
    static std::string NameOfStoreSection(int section);
    static std::string NameOfStoreService(KQStoreServiceType type);
    static std::string DescriptionOfStoreServcie(KQStoreServiceType type);
    static std::string NameOfOrderAppService(KQOrderAppServiceType type);
    static std::string DescriptionOfOrderAppService(KQOrderAppServiceType type);
    static std::string NameOfStoreRatingFactor(KQStoreRatingFactorType type);
    static std::string CanStartReason_GetShortReason(KQCanStartSellingReasonType type);
    static std::string CanStartReason_GetReason(KQCanStartSellingReasonType type);

    static std::string StaffNameOf(KQStaffType type);
    static std::string StaffRoleOf(KQStaffType type);
    static std::string StaffDescriptionOf(KQStaffType type);
    static std::string NameOfWorkSpeedType(KQWorkSpeedType type);
    static std::string DescriptionOfWorkSpeedType(KQWorkSpeedType type);
    static std::string CustomerTalkOf(KQCustomerTalkType type);
    /// One of five reviews, at random, for that many stars.
    static std::string DailyReportCharacterChatOf(int scoreStoreReview);

    /// The heading of one of the store phone's four apps.
    static std::string AppNameOf(KQTabMenuItemType type);
    /// A tab's title.
    static std::string StringOf(KQTabMenuItemType type);

    /// With its placeholders unfilled; KQTaskType::DescriptionOfTask fills them.
    static std::string DescriptionOfTask(KQTask type);
    /// A type that has no term gives its own name, or its number.
    static std::string GetAchievementDescription(KQAchievementType type, float targetValue,
                                                 KQMenuType menuType);
    /// Empty for a level that has no name.
    static std::string GetLocalizedLevelThemeName(int level);

private:
    void _Initialize();

    int _currentLocale = -1;
    std::vector<std::string> _allLanguages;
};

/// A term in the current language, its placeholders filled if there are arguments:
/// `Localized(terms::TextUnlockAt, level)`.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0)
        return KQLocaleHandler::GetLocalizedString(key);
    else
        return FormatText(KQLocaleHandler::GetLocalizedString(key), args...);
}
