#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/business_types.h"

#include <span>

/// How one branch did today.
struct _KQDailyReportResult {
    OrderedMap<KQStoreRatingFactorType, float> Progress;  ///< Each factor's score, within 0..1.
    /// 1 to 5, by the mean of the scores; 0 without any.
    float StoreRatingFinalStarCount = 0;
};

/// The day's rating of every owned branch, and of the business as a whole.
struct DailyRating {
    OrderedMap<KQCityType, _KQDailyReportResult> branches;
    float finalStarCount = 0;  ///< The branches' mean, within 1..5; 0 without any.
};

/// Rates today's figures, as they stand in the archive, on these factors.
DailyRating RateTheDay(std::span<const KQStoreRatingFactorType> factors);

/// 1 star for a score of 0 or less, 5 for 1 or more.
float StarsForScore(float score);
