/*
 * Looks up the two ends of each rating factor's range, and loads the two numbers used to estimate
 * sales. Nothing is cached, so a changed row counts from the next call.
 */
#include "game/tables/daily_report_tables.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

float KQStaticDataStoreRating::GetMinValueOf(KQStoreRatingFactorType ratingType) const {
    return Cell(_Factor(ratingType), &_KQStoreRatingFactorInfo::MinValue);
}

float KQStaticDataStoreRating::GetMaxValueOf(KQStoreRatingFactorType ratingType) const {
    return Cell(_Factor(ratingType), &_KQStoreRatingFactorInfo::MaxValue);
}

// Both getters come through here, so the two ends are taken from the same row even when a factor
// is listed twice.
auto KQStaticDataStoreRating::_Factor(KQStoreRatingFactorType ratingType) const
    -> const _KQStoreRatingFactorInfo* {
    return LastRow(_ratingFactor, &_KQStoreRatingFactorInfo::RatingFactor, ratingType);
}

void KQStaticDataStoreRating::_KQStoreRatingFactorInfo::Read(JsonReader& in) {
    READ_FIELD(RatingFactor);
    READ_FIELD(MinValue);
    READ_FIELD(MaxValue);
}

void KQStaticDataStoreRating::Read(JsonReader& in) { in.Field("RatingFactors", _ratingFactor); }

void KQStaticDataSellSimulation::Read(JsonReader& in) {
    READ_FIELD(MaxStaffCrewCountForWholeSale);
    READ_FIELD(CorrectionCoefficient);
}
