#pragma once

#include "game/dialogs/daily_rating.h"
#include "game/ui/kit/popups/dialog_base.h"

class KQPfUIMoney;
class KQPfUIRadioButtonGroup;
class KQPfUIStarProgress;

/// One factor of a branch's rating, as a name and a row of stars.
class KQPfUIDailyReportReviewItem : public Component {
public:
    // Set by the template.
    KQStoreRatingFactorType _storeRatingFactorType = KQStoreRatingFactorType::None;
    Ref<Label> _textRatingFactorName;
    Ref<KQPfUIStarProgress> _progressStar;

    KQStoreRatingFactorType StoreRatingFactorType() const { return _storeRatingFactorType; }
    /// A score within 0..1 shows as 1 to 5 stars.
    void Progress_SetValue(float progressValue, bool smoothly);

protected:
    void OnStart() override;
};

/// Ends a store day with its figures and its rating. Its only way out is the next-day button, which
/// pays one energy for each whole star. It is destroyed when it closes, and but for its pop-in it
/// runs on game time.
class KQPfUIDailyReport : public DialogBase {
public:
    // Set by the template.
    Ref<KQPfUIRadioButtonGroup> _radioBranches;
    std::vector<Ref<Image>> _imgAssignedFoodTruck;
    /// The active ones say which factors the day is rated on.
    std::vector<Ref<KQPfUIDailyReportReviewItem>> _reviewItems;
    Ref<KQPfUIStarProgress> _progressFinalRating;
    /// Under the stars, once they have filled: how many they are and the energy they pay, as a
    /// star that is nearly full pays nothing. Optional.
    Ref<Label> _textStarEnergy;
    Ref<Label> _textTotalCustomer;        ///< Optional.
    Ref<Label> _textTotalCustomerDetail;  ///< Optional.
    Ref<Label> _textTotalIncome;
    Ref<Label> _textTotalExpense;
    Ref<Label> _textChangeOverpaidTitle;
    Ref<Label> _textChangeOverpaid;
    Ref<Label> _textProfit;
    Ref<Image> _imageCharacterChatDialog;
    Ref<Label> _textCharacterChat;
    Ref<KQPfUISimpleButton> _btnStartNextDay;

    /// The energy flies to `uiEnergy`, if there is one. Without a callback it ends unshown.
    void ShowDialogBox(bool pauseTimer, bool withEffect, KQPfUIMoney* uiEnergy, Action onExit);

    /// One energy for each whole star of the day's rating, once it is shown.
    int StarEnergy() const { return TruncateToInt(_rating.finalStarCount); }

    void CleanupObjectPool() override;
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    void OnCreate() override;

private:
    void _CalculateResult();
    void _RefreshRadioButtonBranches();
    void _OnRadioButtonSelectionChanged(int index);
    void _ShowTrucks();
    void _UpdateUIDailyReport();
    void _ShowBranchRating();
    Routine _RoutineCharacterChatAndButton();
    void _OnButtonStartNextDay();
    Routine _RoutineButtonStartNextDay();
    Routine _RoutineFlyStars(int count);
    void _CountArrivedStar();

    Action _onExit;
    Ref<KQPfUIMoney> _uiEnergy;
    DailyRating _rating;
    std::vector<Ref<KQPfUIDailyReportReviewItem>> _reviewItemsCache;
    std::vector<KQCityType> _allRetainedBranchTypes;  ///< In the order of the radio buttons.
    KQCityType _currentBranchType = KQCityType::None;
};
