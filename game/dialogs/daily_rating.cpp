/*
 * Turns the day's archived figures into stars. Each factor of a branch becomes a score within
 * 0..1, the mean of the scores gives the branch its stars, and the mean of the branches gives the
 * final count. Nothing is kept here between calls, so a caller that wants newer figures has to
 * rate again.
 */
#include "game/dialogs/daily_rating.h"

#include "game/archive/archive_manager.h"
#include "game/core/define.h"
#include "game/tables/static_data.h"

namespace {

using Factor = KQStoreRatingFactorType;

constexpr float kFewestStars = Define::StoreRatingRewardStarMin;
constexpr float kMostStars = Define::StoreRatingRewardStarMax;

// Linear between the table's limits: with 20 and 120, a value of 70 scores (70 - 20) / 100 = 0.5.
// An empty or reversed range scores 0 and so never divides by zero.
float ScoreInRange(Factor factor, float value) {
    const float min = Tables().StoreRating.GetMinValueOf(factor);
    const float max = Tables().StoreRating.GetMaxValueOf(factor);
    return max > min ? Clamp01((value - min) / (max - min)) : 0;
}

/// The share of its trucks' menus that the branch may sell.
float ScoreOfMenuVariety(KQCityType branch) {
    // A set, so that a menu which two trucks share counts once.
    OrderedSet<KQMenuType> menus;
    for (const KQFoodTruckType truck :
         Archives().GlobalItems().GetAllAssignedFoodTruckIn(branch).Keys())
        for (const KQMenuType menu : GetAllMenuTypesFor(FoodTruckKindOf(truck)))
            menus.Add(menu);
    const auto acquired = std::count_if(menus.begin(), menus.end(), [](KQMenuType menu) {
        return Archives().FoodTruckMenuPrice().IsMenuAcquired(menu);
    });
    return menus.IsEmpty() ? 0 : float(acquired) / float(menus.Count());
}

// No value, unlike a score of 0, keeps an unhandled factor out of the mean.
std::optional<float> ScoreOf(KQCityType branch, Factor factor) {
    ArchiveGlobalDailyReport& today = Archives().DailyReport();
    switch (factor) {
    case Factor::TotalCustomer:
        return ScoreInRange(factor, float(today.Util_GetTotalCustomerCountInBranch(branch)));
    case Factor::TotalSales: return ScoreInRange(factor, today.Util_GetTotalIncomeInBranch(branch));
    case Factor::MenuVariety: return ScoreOfMenuVariety(branch);
    case Factor::TableCountInBranch:
        return ScoreInRange(factor,
                            float(Archives().BranchDataOf(branch)->Util_GetAllTableCount()));
    default: return std::nullopt;
    }
}

_KQDailyReportResult RateBranch(KQCityType branch, std::span<const Factor> factors) {
    _KQDailyReportResult result;
    float sum = 0;
    // The sum grows only when the map takes the factor, so it covers the same entries as Count()
    // below.
    for (const Factor factor : factors)
        if (const auto score = ScoreOf(branch, factor);
            score && result.Progress.Add(factor, *score))
            sum += *score;
    if (!result.Progress.IsEmpty())
        result.StoreRatingFinalStarCount = StarsForScore(sum / float(result.Progress.Count()));
    return result;
}

}  // namespace

DailyRating RateTheDay(std::span<const KQStoreRatingFactorType> factors) {
    DailyRating rating;
    if (factors.empty())
        return rating;
    float sum = 0;
    for (const KQCityType branch : Archives().GlobalItems().GetAllRetainedBranchTypes()) {
        if (!Archives().BranchDataOf(branch))
            continue;
        rating.branches[branch] = RateBranch(branch, factors);
        sum += rating.branches[branch].StoreRatingFinalStarCount;
    }
    // A branch without any score still counts, with 0 stars: 4 and 0 make 2. The clamp lifts a
    // mean below 1.
    if (!rating.branches.IsEmpty())
        rating.finalStarCount =
            Clamp(sum / float(rating.branches.Count()), kFewestStars, kMostStars);
    return rating;
}

float StarsForScore(float score) {
    return kFewestStars + (kMostStars - kFewestStars) * Clamp01(score);
}
