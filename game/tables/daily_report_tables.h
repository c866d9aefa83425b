#pragma once

#include "game/catalog/business_types.h"
#include "game/tables/table.h"

/// For each factor of the day's rating, the value that earns nothing and the one that earns it all.
class KQStaticDataStoreRating : public KQStaticDataBase {
public:
    struct _KQStoreRatingFactorInfo {
        KQStoreRatingFactorType RatingFactor = KQStoreRatingFactorType::None;
        float MinValue = 0;
        float MaxValue = 1;

        void Read(JsonReader& in);
    };

    std::vector<_KQStoreRatingFactorInfo> _ratingFactor;  ///< The last row for a factor holds.

    /// Both are 0 for a factor that is not listed.
    float GetMinValueOf(KQStoreRatingFactorType ratingType) const;
    float GetMaxValueOf(KQStoreRatingFactorType ratingType) const;

    void Read(JsonReader& in);

private:
    const _KQStoreRatingFactorInfo* _Factor(KQStoreRatingFactorType ratingType) const;
};

/// For estimating the sales of the branches that are not being played.
class KQStaticDataSellSimulation : public KQStaticDataBase {
public:
    int MaxStaffCrewCountForWholeSale = 4;  ///< So many count as a full crew.
    float CorrectionCoefficient = 0.5f;     ///< Scales the estimate.

    void Read(JsonReader& in);
};
