/*
 * Checks the texts that the game takes from its localization: that each enum mapper names the
 * values it should, that format terms hold as many placeholders as callers fill, and how missing
 * terms, language changes, reviews, achievements and tasks come out. Some tests add small terms or
 * a second language of their own to make the result predictable. The last one compares names
 * across the item tables, where two equal names would confuse a player.
 */
#include "game/tables/locale_handler.h"

#include "engine/core/localization.h"
#include "game/catalog/menu_type_list.h"
#include "game/tables/static_data.h"
#include "game/tables/task_description.h"
#include "game/tables/task_info.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

namespace {

using Locale = KQLocaleHandler;
using LocaleHandlerTest = GameTest;

/// Asks for the text of every enumerator and of an unnamed value; a missing term fails the test.
template <class E>
int CountNamed(std::string (*mapper)(E)) {
    std::vector<E> values = EnumValues<E>();
    values.push_back(E(11999));
    // Empty texts are not counted, so a mapper may return one for values without a name, and a
    // name that gets lost shows as a lower number.
    return int(std::ranges::count_if(values, [&](E value) { return !mapper(value).empty(); }));
}

TEST_F(LocaleHandlerTest, EveryValueThatHasANameHasItInEnglish) {
    // NameOf has several overloads, and the explicit template argument picks the one for this
    // enum. The expected numbers are fixed, so giving a name to another enumerator means raising
    // its number here.
    EXPECT_EQ(CountNamed<KQType>(Locale::NameOf), 65 + 2 + 8);
    EXPECT_EQ(CountNamed<KQMenuType>(Locale::NameOf),
              int(KQInteractableType::GetAllMenuTypes().size()))
        << "every menu, and neither the bounds of the ranges nor an unnamed value";
    EXPECT_EQ(CountNamed<KQMenuKind>(Locale::NameOf), 7);
    EXPECT_EQ(CountNamed<KQFoodTruckType>(Locale::NameOfFoodTruck), 9);
    EXPECT_EQ(CountNamed<KQFoodTruckKind>(Locale::NameOfFoodTruck), 3);
    EXPECT_EQ(CountNamed(Locale::DescriptionOfFoodTruckFacility), 19);
    // Compared with each other, as both mappers should name equally many values.
    EXPECT_EQ(CountNamed(Locale::NameOfCounter), CountNamed(Locale::NameOfMenuServeTable));
    EXPECT_EQ(CountNamed(Locale::GetInteractableActionName), 26);
    EXPECT_EQ(CountNamed(Locale::NameOfBranch), 3);
    EXPECT_EQ(CountNamed(Locale::DescriptionOfBranch), 3);
    EXPECT_EQ(CountNamed(Locale::NameOfStoreService), 1);
    EXPECT_EQ(CountNamed(Locale::DescriptionOfStoreServcie), 1);
    EXPECT_EQ(CountNamed(Locale::NameOfOrderAppService), 1);
    EXPECT_EQ(CountNamed(Locale::DescriptionOfOrderAppService), 1);
    EXPECT_EQ(CountNamed(Locale::NameOfStoreRatingFactor), 4);
    EXPECT_EQ(CountNamed(Locale::CanStartReason_GetShortReason), 2);
    EXPECT_EQ(CountNamed(Locale::CanStartReason_GetReason), 2);
    EXPECT_EQ(CountNamed(Locale::StaffNameOf), 11);
    EXPECT_EQ(CountNamed(Locale::StaffRoleOf), 11 + 1)
        << "the unnamed value is in the crew's range";
    EXPECT_EQ(CountNamed(Locale::StaffDescriptionOf), 11 + 1);
    EXPECT_EQ(CountNamed(Locale::NameOfWorkSpeedType), 6);
    EXPECT_EQ(CountNamed(Locale::DescriptionOfWorkSpeedType), 6);
    EXPECT_EQ(CountNamed(Locale::CustomerTalkOf), 15);
    EXPECT_EQ(CountNamed(Locale::AppNameOf), 4);
    EXPECT_EQ(CountNamed(Locale::StringOf), 28);
    EXPECT_EQ(CountNamed(Locale::DescriptionOfTask), 36);
}

TEST_F(LocaleHandlerTest, EveryCommonTermIsInEnglishWithThePlaceholdersThatItsCallersFill) {
    // Keys whose number of placeholders cannot be told from their name, because they hold more
    // than one.
    const std::map<std::string_view, int> several{
        {terms::MessageInvalidTargetPrepTrayFormat2, 2},
        {terms::MessageObtainedMoneyAndEnergyFormat, 2},
        {terms::MessageRVPRStaffDescFormat, 2},
        {terms::TextCloseBranchCondition, 2},
        {terms::TextLoanMessage, 3},
    };
    // These hold one placeholder although their keys do not end in Format.
    const std::set withOne{terms::TextUnlockAt, terms::TextRVXPBoostDesc,
                           terms::TextCloseBranchPendingOrderDlgDesc1,
                           terms::TextCloseBranchPendingOrderDlgDesc2};
// Turns the list of common terms into array entries, so a term added to that list is checked here
// without further work.
#define LIST_TERM(name) terms::name,
    for (std::string_view key : {COMMON_TERMS(LIST_TERM)}) {
        // The table of several is asked first, or its keys ending in Format would be taken for one
        // placeholder. The other branch is a bool that becomes 1 or 0: a key ending in Format
        // gives 1, TextOK gives 0, and TextLoanMessage gets 3 from the table.
        const int count = several.contains(key) ? several.at(key)
                                                : key.ends_with("Format") || withOne.contains(key);
        EXPECT_TRUE(HasPlaceholders(Localized(key), count)) << key;
    }
}

TEST_F(LocaleHandlerTest, AMissingTermShowsItsKeyAndIsAFault) {
    // French gets this one term only, so other look-ups in it find nothing.
    GetLocalization().AddTerm("fr", "TextOK", "Bien");
    GetLocalization().SetCurrentLanguage("fr");
    // An empty key and a level without a theme name are no faults. This has to be checked before
    // the look-ups below, which do cause some.
    EXPECT_EQ(Localized(""), "");
    EXPECT_EQ(Locale::GetLocalizedLevelThemeName(1), "");
    EXPECT_THAT(Faults().All(), testing::IsEmpty());
    EXPECT_EQ(Locale::NameOf(KQMenuType::Taco_Cheese), "MenuNameTacoCheese");
    // Unlike the menu's name, an action's name comes back empty and not as its key, but it is
    // still reported, which makes two faults.
    EXPECT_EQ(Locale::GetInteractableActionName(KQInteractionType::BoxOpen), "");
    EXPECT_EQ(Faults().Take().size(), 2u);
}

TEST_F(LocaleHandlerTest, LanguagesGoRound) {
    GetLocalization().AddTerm("fr", "TextOK", "Bien");
    // English and French are the only languages here, at 0 and 1, so index 2 is refused.
    EXPECT_FALSE(Locale::Instance()->ChangeLocale(2));
    Locale::Instance()->LoopLocale();
    EXPECT_EQ(Localized(terms::TextOK), "Bien");
    Locale::Instance()->LoopLocale();
    EXPECT_EQ(Localized(terms::TextOK), "OK");
}

TEST_F(LocaleHandlerTest, EachStarCountHasFiveReviews) {
    std::set<std::string> reviews;
    // Star counts outside the valid range must fall back on the reviews of a valid one, or the
    // total would pass 25, which is five counts times five reviews. If reviews are drawn evenly, a
    // hundred draws miss a given one with a chance of about 0.8 to the power 100, or 2 in ten
    // billion.
    for (int stars = -3; stars <= 9; ++stars)
        for (int i = 0; i < 100; ++i)
            reviews.insert(Locale::DailyReportCharacterChatOf(stars));
    EXPECT_EQ(reviews.size(), 25u);
}

TEST_F(LocaleHandlerTest, AnAchievementShowsItsGoalAsMoneyOrAsACount) {
    using enum KQAchievementType;
    const auto describe = [](KQAchievementType type) {
        // The half in the goal shows the difference: money keeps it, as in $1,500.5, while a count
        // drops it and reads 1500.
        return Locale::GetAchievementDescription(type, 1500.5f, KQMenuType::TacoSide_Nachos);
    };
    EXPECT_THAT(describe(EarnMoney), testing::HasSubstr("$1,500.5"));
    EXPECT_THAT(describe(ServeCustomers), testing::HasSubstr(" 1500 "));
    EXPECT_THAT(describe(SellMenuItems), testing::ContainsRegex("Nachos.*1500$"));
    // Types without a description show their enumerator's name, or their number if they have none.
    EXPECT_EQ(describe(None), "None");
    EXPECT_EQ(describe(KQAchievementType(7)), "7");
}

TEST_F(LocaleHandlerTest, ATasksPlaceholdersAreFilledByItsKind) {
    // Bare placeholders make the filled-in values, and their order, visible in the result.
    GetLocalization().AddTerm("en", "One", "{0}");
    GetLocalization().AddTerm("en", "Two", "{0}|{1}");
    using enum KQTask;
    // Each row holds a task kind, a term and the expected text; the targets are the same
    // throughout. With one placeholder the machine task shows the station, and with two the recipe
    // comes first. Where the text stays {0}, nothing was filled in: trashing a box has no values
    // to show, and the truck upgrade fills its truck and level only into a term with two
    // placeholders.
    const std::tuple<KQTask, const char*, const char*> cases[] = {
        {Task_EnterMachineToCook, "One", "Taco Station"},
        {Task_EnterMachineToCook, "Two", "Nachos|Taco Station"},
        {Task_CheckoutCustomer, "One", "Nachos"},
        {Task_TrashEmptyContainerBox, "One", "{0}"},
        {GarageTask_UpgradeFoodTruck, "One", "{0}"},
        {GarageTask_UpgradeFoodTruck, "Two", "Taco Loco|3"},
        {GarageTask_AssignTruckToBranch, "Two", "Downtown|Taco Loco"},
    };
    for (const auto& [kind, term, text] : cases) {
        const KQStaticTaskInfoData task{.TaskType = kind,
                                        .TargetInt = 3,
                                        .TargetBranchType = KQCityType::City3,
                                        .TargetFoodTruckType = KQFoodTruckType::FoodTruck_Taco1,
                                        .TargetInteractableType = KQType::TacoMachine_TacoMachine_1,
                                        .TargetRecipeType = KQMenuType::TacoSide_Nachos,
                                        .OverrideDescription = term};
        EXPECT_EQ(KQTaskType::DescriptionOfTask(&task), text);
    }
}

}  // namespace

TEST_F(LocaleHandlerTest, NoTwoTablesOrDecorationsShareANameNorTheBussersTabsTheirWord) {
    const KQStaticData& tables = Tables();
    // One map serves both lists, so a table and a decoration with the same name clash as well.
    std::map<std::string, KQType> seen;
    for (const auto* list : {&tables._inventoryFuniture, &tables._inventoryDecorator})
        for (const KQStaticInventoryItemData& item : list->InventoryItems()) {
            // A truck's machines are bought for that truck, and may share names with another's.
            if (list == &tables._inventoryFuniture &&
                !IsInteractableKindInventoryTable(item.Inventory))
                continue;
            // When the name is already there, emplace leaves the entry as it is and returns it, so
            // the message can show the earlier item beside the new one.
            const auto [first, added] =
                seen.emplace(Locale::NameOf(item.Inventory), item.Inventory);
            EXPECT_TRUE(added) << first->first << ": " << EnumName(item.Inventory) << " and "
                               << EnumName(first->second);
        }
    // Two separate enumerators, one for each phone, have to give the same word.
    EXPECT_EQ(Locale::StringOf(KQTabMenuItemType::Play_Staff_Busser),
              Locale::StringOf(KQTabMenuItemType::Garage_Main_CrewManagement_Busser))
        << "both phones' tabs list bussers";
}
