/*
 * Turns enumerators and a few numbers into text in the current language. Most methods cut an
 * enumerator's own name down to a suffix, join it to a fixed prefix and translate the resulting
 * key, so renaming an enumerator changes which term is looked up. A value outside the list that a
 * method checks yields an empty suffix, and that becomes an empty text with no look-up at all. The
 * instance matters only for switching languages: it holds the list of languages and the index from
 * which LoopLocale steps on.
 */
#include "game/tables/locale_handler.h"

#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/template.h"
#include "game/core/money.h"
#include "game/tables/term_keys.h"

namespace {

constexpr int kMostStars = 5;
constexpr int kReviewsPerStarCount = 5;

/// The translation of the key that is `prefix` and then `suffix`; empty when the suffix is.
std::string LocalizedWithSuffix(std::string_view prefix, std::string_view suffix) {
    // The check comes first because GetLocalizedString returns a key that it can't translate: a
    // bare prefix would otherwise show up as text.
    return suffix.empty() ? "" : Localized(fmt::format("{}{}", prefix, suffix));
}

/// The name of one of `members`, less the prefix `skipped`; empty for any other value.
template <class E>
std::string_view MemberName(E value, const std::vector<E>& members, std::string_view skipped = {}) {
    // The prefix is dropped by its length alone and is not compared, so each name in `members`
    // must really begin with it. A name shorter than `skipped` would make substr throw.
    return Contains(members, value) ? EnumName(value).substr(skipped.size()) : "";
}

// What follows the first four letters of the name: an enumerator spelled City3 would give "3", and
// so the keys CityName3 and CityDesc3.
std::string_view CityNumber(KQCityType type) {
    return MemberName(type, DescriptorElement::GetAllCityTypes(), "City");
}

// The name is that of the staff kind, not of the type, so types of one kind share their role
// texts.
std::string_view RoleName(KQStaffType type) {
    return Staff_IsTypeFoodTruckCrew(type) || Staff_IsTypeBusser(type) ? EnumName(StaffKindOf(type))
                                                                       : "";
}

template <class E>
std::string_view NameUnlessNone(E value) {
    return MemberName(value, AllMembersButNone<E>());
}

}  // namespace

KQLocaleHandler* KQLocaleHandler::Instance() {
    // This is a reference to the engine's own slot, so the assignment below is what later calls
    // find.
    auto& instance = PerEngine<Ref<KQLocaleHandler>>();
    if (!instance) {
        instance = CreateNode("[KQLocaleObject]").Add<KQLocaleHandler>();
        instance->_Initialize();
        instance->GetNode().KeepAcrossScenes();
    }
    return instance;
}

// Takes the list of languages once; indices given to ChangeLocale refer to this copy.
void KQLocaleHandler::_Initialize() {
    _allLanguages = GetLocalization().Languages();
    _currentLocale = IndexOf(_allLanguages, GetLocalization().CurrentLanguage());
}

bool KQLocaleHandler::ChangeLocale(int indexLocale) {
    if (!IsValidIndex(_allLanguages, indexLocale))
        return false;
    GetLocalization().SetCurrentLanguage(_allLanguages[indexLocale]);
    return true;
}

void KQLocaleHandler::LoopLocale() {
    // With three languages, index 2 tries 3, which is not valid, and wraps to 0. An index of -1
    // also leads to 0.
    const int next = IsValidIndex(_allLanguages, _currentLocale + 1) ? _currentLocale + 1 : 0;
    // The index moves only after a successful change; with no languages at all, 0 is refused and
    // it stays put.
    if (ChangeLocale(next))
        _currentLocale = next;
}

std::string KQLocaleHandler::GetLocalizedString(std::string_view strKey) {
    // An empty key is not looked up and comes back as an empty text.
    const std::string_view text = strKey.empty() ? "" : GetLocalization().Translate(strKey);
    return std::string(text.empty() ? strKey : text);
}

std::string KQLocaleHandler::NameOf(KQType type) { return Localized(TermKeyOf(type)); }

std::string KQLocaleHandler::NameOf(KQMenuType type) { return Localized(TermKeyOf(type)); }

std::string KQLocaleHandler::NameOf(KQMenuKind type) {
    const std::string_view name = NameUnlessNone(type);
    // All kinds whose names end in "Side" share the one term MenuKindNameSide.
    return LocalizedWithSuffix("MenuKindName", name.ends_with("Side") ? "Side" : name);
}

std::string KQLocaleHandler::NameOfFoodTruck(KQFoodTruckType type) {
    const auto& trucks = KQInteractableType::GetAllFoodTruckTypes();
    return LocalizedWithSuffix("FoodTruckName", MemberName(type, trucks, "FoodTruck_"));
}

std::string KQLocaleHandler::NameOfFoodTruck(KQFoodTruckKind kind) {
    const auto& kinds = AllMembersButNone<KQFoodTruckKind>();
    return LocalizedWithSuffix("FoodTruckKind", MemberName(kind, kinds, "FoodTruck_"));
}

// The first test that holds decides, so their order matters for a type that passes more than one.
// A type that passes none gets an empty text.
std::string KQLocaleHandler::DescriptionOfFoodTruckFacility(KQType type) {
    if (IsInteractableTypeIngredientStorage(type))
        return Localized("FacilityDescIngredientsStorage");
    if (IsInteractableKindMainMachine(type))
        return Localized("FacilityDescMainMachine");
    if (IsInteractableKindSideMachine(type))
        return Localized("FacilityDescSideMachine");
    if (IsInteractableKindStorageRackMain(type))
        return Localized("FacilityDescMainRack");
    return IsInteractableKindStorageRackSide(type) ? Localized("FacilityDescSideRack") : "";
}

std::string KQLocaleHandler::NameOfCounter(KQType type) {
    return Localized(type == KQType::Counter_FrontDesk1 ? "CounterNameFront1" : "TextNone");
}

std::string KQLocaleHandler::NameOfMenuServeTable(KQType type) {
    return Localized(type == KQType::MenuServeTable_Front ? "CounterNameFront" : "TextNone");
}

std::string KQLocaleHandler::GetInteractableActionName(KQInteractionType type) {
    const std::string_view key = TermKeyOf(type);
    // Asks for the translation directly, since Localized would put the key in place of a missing
    // one.
    return std::string(key.empty() ? "" : GetLocalization().Translate(key));
}

std::string KQLocaleHandler::NameOfBranch(KQCityType type) {
    return LocalizedWithSuffix("CityName", CityNumber(type));
}

std::string KQLocaleHandler::DescriptionOfBranch(KQCityType type) {
    return LocalizedWithSuffix("CityDesc", CityNumber(type));
}

std::string KQLocaleHandler::NameOfStoreSection(int section) {
    // The number follows the translated word in every language, and is not checked against any
    // range.
    return fmt::format("{} {}", Localized(terms::TextSECTION), section);
}

std::string KQLocaleHandler::NameOfStoreService(KQStoreServiceType type) {
    return LocalizedWithSuffix("StoreService", NameUnlessNone(type));
}

std::string KQLocaleHandler::DescriptionOfStoreServcie(KQStoreServiceType type) {
    return LocalizedWithSuffix("StoreServiceDecription_", NameUnlessNone(type));
}

std::string KQLocaleHandler::NameOfOrderAppService(KQOrderAppServiceType type) {
    return LocalizedWithSuffix("ServiceName_", NameUnlessNone(type));
}

std::string KQLocaleHandler::DescriptionOfOrderAppService(KQOrderAppServiceType type) {
    return LocalizedWithSuffix("ServiceDesc_", NameUnlessNone(type));
}

std::string KQLocaleHandler::NameOfStoreRatingFactor(KQStoreRatingFactorType type) {
    // This term's key is the bare name, without the "Text" that the other factors carry.
    if (type == KQStoreRatingFactorType::TableCountInBranch)
        return Localized("TableCountInBranch");
    return LocalizedWithSuffix("Text", NameUnlessNone(type));
}

std::string KQLocaleHandler::CanStartReason_GetShortReason(KQCanStartSellingReasonType type) {
    return LocalizedWithSuffix("Text", NameUnlessNone(type));
}

// Only two reasons have a long text; the short form covers every member but None.
std::string KQLocaleHandler::CanStartReason_GetReason(KQCanStartSellingReasonType type) {
    if (type == KQCanStartSellingReasonType::UnassignedTruck)
        return Localized(terms::TextCantStartSelling_NotAssignedTruck);
    if (type == KQCanStartSellingReasonType::NoCrewTruck)
        return Localized(terms::TextCantStartSelling_NotCrewTruck);
    return "";
}

std::string KQLocaleHandler::StaffNameOf(KQStaffType type) {
    // A busser's key keeps the whole enumerator name. A crew member's loses the underscore:
    // FoodTruckCrew_2 would become StaffName_FoodTruckCrew2.
    if (Staff_IsTypeBusser(type))
        return LocalizedWithSuffix("StaffName_", EnumName(type));
    const auto& crew = DescriptorElement::Staff_GetAllFoodTruckCrewTypes();
    return LocalizedWithSuffix("StaffName_FoodTruckCrew", MemberName(type, crew, "FoodTruckCrew_"));
}

std::string KQLocaleHandler::StaffRoleOf(KQStaffType type) {
    return LocalizedWithSuffix("UIMenu_Play_Staff_", RoleName(type));
}

std::string KQLocaleHandler::StaffDescriptionOf(KQStaffType type) {
    const std::string_view role = RoleName(type);
    // The role stands in the middle of this key, so LocalizedWithSuffix can't build it and the
    // empty case is handled here.
    return role.empty() ? "" : Localized(fmt::format("UIMenu_Play_Staff_{}_Description", role));
}

std::string KQLocaleHandler::NameOfWorkSpeedType(KQWorkSpeedType type) {
    return LocalizedWithSuffix("WorkSpeed_", NameUnlessNone(type));
}

std::string KQLocaleHandler::DescriptionOfWorkSpeedType(KQWorkSpeedType type) {
    return LocalizedWithSuffix("WorkSpeedDesc_", NameUnlessNone(type));
}

std::string KQLocaleHandler::CustomerTalkOf(KQCustomerTalkType type) {
    constexpr std::string_view kNoIngredient = "NoIngredient";
    const std::string_view name = NameUnlessNone(type);
    // Tested before the stock prefix, so a name that has both still gives an empty text.
    if (name.ends_with("_Random"))
        return "";
    // Here "NoIngredient" is replaced, not just cut: NoIngredientX would be looked up as
    // Talk_NoStockX.
    if (name.starts_with(kNoIngredient))
        return LocalizedWithSuffix("Talk_NoStock", name.substr(kNoIngredient.size()));
    return LocalizedWithSuffix("Talk_", name);
}

std::string KQLocaleHandler::DailyReportCharacterChatOf(int scoreStoreReview) {
    // The draw counts from 0 and the keys from 1. A score of 7 with a draw of 2 gives
    // ReviewNPCChat5_3, and a score of 0 is treated as one star.
    const int review = Rng().Range(0, kReviewsPerStarCount) + 1;
    return Localized(
        fmt::format("ReviewNPCChat{}_{}", Clamp(scoreStoreReview, 1, kMostStars), review));
}

std::string KQLocaleHandler::AppNameOf(KQTabMenuItemType type) {
    using enum KQTabMenuItemType;
    // Only these four tabs have a heading, as Play_Store has OrderAppNameStore; any other gives an
    // empty text, unlike StringOf, which goes by the tab's own term.
    const std::vector apps{Play_Store, Play_Manage, Play_Staff, Play_Bank};
    return LocalizedWithSuffix("OrderAppName", MemberName(type, apps, "Play_"));
}

std::string KQLocaleHandler::StringOf(KQTabMenuItemType type) { return Localized(TermKeyOf(type)); }

// The enumerator's name is the whole key here, except for the tasks that share a text with another
// or go under a shorter name.
std::string KQLocaleHandler::DescriptionOfTask(KQTask type) {
    switch (type) {
    case KQTask::Task_SetPriceOfMenuInApp:
    case KQTask::Task_SetPriceOfMenuInStore: return Localized("Task_SetPriceOfMenu");
    case KQTask::Task_PlaceBranchFurniture: return Localized("Task_PlaceFurniture");
    default: return Localized(NameUnlessNone(type));
    }
}

std::string KQLocaleHandler::GetAchievementDescription(KQAchievementType type, float targetValue,
                                                       KQMenuType menuType) {
    const std::string format = LocalizedWithSuffix("TextAchive_", NameUnlessNone(type));
    // The format is empty only for None or for a number that is no member, because a missing
    // translation would have come back as its key.
    if (format.empty())
        return type == KQAchievementType::None ? "None" : std::to_string(ToInt(type));
    if (!HasPlaceholders(format))
        return format;
    // Two placeholders take the menu's name and then the target, in that order. This is tested
    // before the money case, so such a text gets a plain number even for EarnMoney.
    if (HasPlaceholders(format, 2))
        return FormatText(format, NameOf(menuType), TruncateToInt(targetValue));
    if (type == KQAchievementType::EarnMoney)
        return FormatText(format, AfxGlobal::PriceToString(targetValue, false, true, true));
    // The fraction is dropped, not rounded: a target of 3.9 reads as 3.
    return FormatText(format, TruncateToInt(targetValue));
}

std::string KQLocaleHandler::GetLocalizedLevelThemeName(int level) {
    // Uses Find and not Localized, so that a level without a name doesn't show its key, such as
    // LevelName_3.
    return std::string(GetLocalization().Find(fmt::format("LevelName_{}", level)));
}
