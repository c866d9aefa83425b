/*
 * Gathers the tuning values, save names, default choices and fallback texts that other code reads
 * by name. Nothing here runs or holds state: the values are fixed while compiling, so they can
 * also be used inside other constant expressions. Being inline, each constant is one object for
 * the whole program, however many files include it. Two of the video rewards are computed from the
 * shop catalogue instead of being written out. A changed value reaches only the code that is
 * rebuilt against this header.
 */
#pragma once

#include "engine/core/math.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"

/// The constants that the whole game shares. Times are seconds unless their names say otherwise.
namespace Define {

// Save files. A truck's and a branch's records add to their two prefixes.
inline constexpr const char* FileNameArchiveAppInfo = "abadata_m_appinfo";
// Stored data is tied to these exact strings: after a rename, what was written under the old name
// is no longer looked up. The names must also stay distinct, or two kinds of record would share
// one file.
inline constexpr const char* FileNameArchiveID = "abadata_m_id";
inline constexpr const char* FileNameArchiveOption = "abadata_m_opt";
inline constexpr const char* FileNameArchiveItems = "abadata_m_itm";
inline constexpr const char* FileNameArchiveGlobalItems = "abadata_m_glitem";
inline constexpr const char* FileNameArchiveDayAndNight = "abadata_m_daytime";
inline constexpr const char* FileNameArchiveFoodTruckMenuPrice = "abadata_m_fprice";
inline constexpr const char* FileNameArchiveWorkSpeed = "abadata_m_work_s";
inline constexpr const char* FileNameArchiveStaff = "abadata_m_stf";
inline constexpr const char* FileNameArchiveLevelClearStatus = "abadata_m_lvlc";
inline constexpr const char* FileNameArchiveLifeHeart = "abadata_m_lh";
inline constexpr const char* FileNameArchiveCharacters = "abadata_m_ch";
inline constexpr const char* FileNameArchiveWeapons = "abadata_m_wp";
inline constexpr const char* FileNameArchiveBoosterStatus = "abadata_m_bs";
inline constexpr const char* FileNameArchiveStatus = "abadata_m_st";
inline constexpr const char* FileNameArchivePlayerTask = "abadata_m_ptask";
inline constexpr const char* FileNameArchiveRVStatus = "abadata_m_rv";
inline constexpr const char* FileNameArchiveUnlockStatus = "abadata_m_ulocks";
inline constexpr const char* FileNameArchiveDailyReport = "abadata_m_dailyr";
inline constexpr const char* FileNameArchiveAchievements = "abadata_m_achieve";
inline constexpr const char* FileNameArchiveTutorial = "abadata_m_tutorial";
inline constexpr const char* FileNameArchiveLevelLog = "abadata_m_lvllog";
inline constexpr const char* FileNameArchiveNotification = "abadata_m_noti";
// Whatever is appended to this prefix or the next one follows the digit directly; adding 2, for
// example, gives abadata_foodt12.
inline constexpr const char* FileNameArchiveFoodTruck = "abadata_foodt1";
inline constexpr const char* FileNameArchiveTerritoryData = "abadata_branch1";
inline constexpr const char* FileNameArchiveVirtualLevelOrder = "abadata_vl01";
inline constexpr const char* FileNameArchiveVirtualLevelStatus = "abadata_vl02";

// Levels
inline constexpr const char* LevelFileFolderName = "Levels";
inline constexpr const char* LevelBonusFolderName = "BonusLevels";
inline constexpr const char* LevelFileFileName = "Level";
inline constexpr const char* LevelDataAssetFolderNameNormal = "LevelAssetData";
// The underscore belongs to the prefix and the dot to the extension, so a caller that joins them
// adds neither: with 7 between them the result is LevelAsset_7.json.
inline constexpr const char* LevelAssetDataFileName = "LevelAsset_";
inline constexpr const char* LevelAssetDataCreativeFileName = "LevelAssetCreative_";
inline constexpr const char* LevelAssetDataFileExtension = ".json";

// A fresh install
inline constexpr float DefaultMoneyAtGameInstall = 300;
// Energy and gems are whole numbers while money is a float, the same split that the money and
// energy events carry.
inline constexpr int DefaultEnergyAtGameInstall = 120;
inline constexpr int DefaultGemAtGameInstall = 0;
inline constexpr KQCityType DefaultBranch = KQCityType::City1;
inline constexpr KQFoodTruckType DefaultFoodTruckType = KQFoodTruckType::FoodTruck_HotDog1;
inline constexpr int IngredientCountForInitialProviding =
    4;  ///< In the storage, and in the machine.

// The store
inline constexpr int SectionLevelOpenAll = 99999;
// A factor on the full amount, so 100 experience becomes 150. The loan interest below is a share
// instead: 0.2 means 20 on 100, not a factor to multiply the debt by.
inline constexpr float XPMultiplierOnBoost = 1.5f;
inline constexpr float InterestOnLoanFromBank = 0.2f;
// An integer, so dividing another integer by it drops the remainder: a volume of 1000 yields 3
// glasses and leaves 100. A fill level between 0 and 1 needs a float division.
inline constexpr int DrinkVolumePerOneGlass = 300;
inline constexpr float MaxAimDistance = 5;
// Given to StoreLevel_GetExpFromCheckoutCount, 0 yields no experience, whereas a count of 1 would
// already yield 100.
inline constexpr int CheckoutCountForNotUsingInStoreLevelUpgrade = 0;
inline constexpr int StoreRatingRewardStarMin = 1;
inline constexpr int StoreRatingRewardStarMax = 5;
// One day as 24 * 60 * 60 seconds. It is a length of time and says nothing about the hour at which
// a period begins.
inline constexpr float DailyShopResetPeriod = 86400;
inline constexpr float TimePeriodMoneyCollect = 3;
inline constexpr float InitialGainMoney = 1;
// The three levels are consecutive and rise with quality, so they can be compared by size or used
// as indices from 0. Renumbering them would break such uses and the meaning of stored settings.
inline constexpr int QualityLevelLow = 0;
inline constexpr int QualityLevelMedium = 1;
inline constexpr int QualityLevelHigh = 2;
inline constexpr float PlayingSpeedNormal = 1;
inline constexpr float PlayingSpeedFast = 2;
// Width and depth are equal, which makes a cell square: 5 cells span 4 units either way. They
// remain two constants, so code for one axis should not borrow the other's.
inline constexpr float MapGridWidth = 0.8f;
inline constexpr float MapGridDepth = 0.8f;
// Together with the height this is a 16:9 area. Changing only one of the two alters the
// proportions of a layout that is based on them.
inline constexpr float UGUIWidth = 1920;
inline constexpr float UGUIHeight = 1080;

// Rewarded videos
inline constexpr float RV_FreeCashInBank = GetValueOfShopItem(KQShopItem::MoneyPackRV).money;
// Like the cash reward above, this follows the shop catalogue, so editing the pack there changes
// the reward too. GetValueOfShopItem must stay usable at compile time, or this header no longer
// builds.
inline constexpr int RV_FreeEnergyInBank = GetValueOfShopItem(KQShopItem::EnergyPackRV).energy;
inline constexpr float RV_CashFromInvestor = 100;
inline constexpr int RV_FillTray_MinDay = 2;
// 18000 / 3600 = 5 hours. The next two durations are far shorter: 4 minutes and one and a half
// minutes.
inline constexpr float RV_Staff_Ready_Duration = 18000;
inline constexpr float RV_AD_ContainerBox_Ready_Duration_InRealWorld = 240;
inline constexpr float RV_HireStaffByRVDuration = 90;
inline constexpr int RV_MinDayToShowXPBoostByRVButton = 2;
inline constexpr int RV_MinDayToShowHireStaffByRV = 2;
inline constexpr int RV_MaxTimeToShowHireStaffByRV = 13;
// This and the next period are in minutes, unlike the durations above. Multiply by 60 before
// comparing with seconds: 60 minutes are 3600.
inline constexpr int GoldPackRVPeriodInMinute = 60;
inline constexpr int CoinPackRVPeriodInMinute = 60;
inline constexpr int VideoRewardForCompleteLevel = 3;
inline constexpr float ADRewardValueSpecialLevel = 2;

// Tutorials. A count is how often one is shown before it stops.
inline constexpr int MaxTutorialShowingCount = 2;
inline constexpr float TutorialTapInitialInvisibleTime = 0.3f;
inline constexpr int TutorialCountForLever = 3;
// The hand has a limit of its own, so changing how often it appears leaves the lever tutorial's
// count alone, and the reverse.
inline constexpr int TutorialCountForLever_UIHand = 3;
inline constexpr int TutorialCountForTapDrinkToDeliver_UIHand = 3;
inline constexpr int TutorialCountForPayment = 3;
inline constexpr int TutorialCountForPayment_UIHand = 3;
inline constexpr int TutorialCountForTapToCompleteOrder_UIHand = 3;
inline constexpr int TutorialCountForAimDirectionLineToTarget = 3;
inline constexpr int TutorialCountForLeaveFacility = 1;
inline constexpr int TutorialCountForCheckout_Cash = 3;
inline constexpr int TutorialCountForCheckout_Card = 3;
inline constexpr int TutorialCountForHotDog_CookMenu = 2;
inline constexpr int TutorialCountForHotDog_Grill = 4;
inline constexpr int TutorialCountForHotDog_Grill_Tap = 2;
inline constexpr int TutorialCountForFryer_CookMenu = 1;
inline constexpr int TutorialCountForFryer_Grill = 1;
inline constexpr int TutorialCountForMenuServeButton = 2;
inline constexpr int TutorialCountForAchievement_ClaimReward = 1;
inline constexpr float TimeForShowingDragAndDropTutorial = 3;
inline constexpr float TimeToShowSkipButtonInAskUI = 2;

// Durations
inline constexpr float DurationInteractableObjectDisappear = 0.5f;
inline constexpr float DurationPlaceObject = 0.5f;
inline constexpr float DurationObjectFadeOut = 0.5f;
inline constexpr float DurationPizzaDoughSpread = 0.25f;
inline constexpr float DurationSauceSpread = 0.4f;
inline constexpr float TimeTutorialTouchTimeShort = 0.25f;
inline constexpr float TimeTutorialTouchTimeMidium = 1;
inline constexpr float TimeTutorialTouchTimeLong = 3;
inline constexpr float TimeDurationSpeedSlow = 0.5f;
inline constexpr float TimeIgnoreSubsequentCollision = 0.25f;
inline constexpr float TimeAvataInitialNoCheckGravity = 1.5f;
inline constexpr float TimeToolAppear = 0.5f;
inline constexpr float TimeProgressCompleteFadeout = 0.3f;
inline constexpr float TotalWaitingTimeForResumePlay = 10;
inline constexpr float TimeEffectUIDisappear = 0.5f;
inline constexpr float TimeEffectUIAppear = 0.2f;
inline constexpr float TimeChatBubbleShowing = 1;
inline constexpr float TimeMoveDragObjectInstall = 0.3f;
inline constexpr float TimeShowToDoList = 0.2f;
inline constexpr float TimeForInvokeCallToAction = 3;

// The level mode
inline constexpr int MinCoinForLevelComplete = 50;
inline constexpr int MaxCoinForLevelComplete = 100;
// Being an integer, it keeps a whole coin count whole: the bounds of 50 and 100 become 150 and
// 300.
inline constexpr int CoinMultiplierForSpecialLevel = 3;
inline constexpr float RunnerBaseSpeed = 1.5f;
inline constexpr int DefaultCollectedCoins = 50;
// Blend weights run up to 100, not 1, so a progress between 0 and 1 has to be scaled by this
// first: 0.25 becomes 25.
inline constexpr float BlendShapeMaxValue = 100;
inline constexpr int SpecialItemCountAtUnlock = 3;
inline constexpr int LevelNumberToPlayDirectlyWithoutMainScene = 1;
inline constexpr int FontSizeNotEnoughMoney = 48;
inline constexpr int FontSizeNoAD = 48;
inline constexpr int FontSizeNotification = 48;
inline constexpr Vec3 FinishScoreStepSize = {1, 1, 1};

// Colour tags for labels
inline constexpr const char* TextTag_ColorWhite = "<#ffffff>";
// An opening tag needs TextTag_ColorEnd after the coloured text, or the colour runs on into what
// follows. These are plain character pointers, so joining two with + does not compile; one side
// must be a std::string.
inline constexpr const char* TextTag_ColorGreen = "<#00ff00>";
inline constexpr const char* TextTag_ColorYellow = "<#ffff00>";
inline constexpr const char* TextTag_ColorRed = "<#ff0000>";
inline constexpr const char* TextTag_ColorGray = "<#808080>";
inline constexpr const char* TextTag_ColorEnd = "</color>";

// English for what has no term
inline constexpr const char* TextTitleSuccess = "Success";
inline constexpr const char* TextTitleError = "Error";
inline constexpr const char* TextNotEnoughMoney = "Not enough money";
// What the code calls a gem is called gold in the text that players read, so a search for the
// displayed word leads to both names.
inline constexpr const char* TextNotEnoughGem = "Not enough gold";
inline constexpr const char* TextMsgFailedToLoadVideoAD =
    "Failed to show AD. Check your internet connection";
// Kept apart from the loading failure above, which points the player to the connection; this one
// only asks for another try.
inline constexpr const char* TextMsgFailedToShowVideoAD = "Failed to show AD. Try it later";
inline constexpr const char* TextMsgNoMoreStages =
    "You have cleared all stages in the game. New stages will be updated soon";
// The {0} is a slot to be filled before display: with 7 the label reads YOU HAVE 7 MORE STAGES.
// Shown unfilled, the braces would appear on screen.
inline constexpr const char* TextMoreLevelToComplete = "YOU HAVE {0} MORE STAGES";
inline constexpr const char* TextNoMoreLevelsToComplete = "COMPLETED ALL STAGES";
inline constexpr const char* TextTotalLevelCountForHouse = "TOTAL STAGES: {0}";
inline constexpr const char* TextNoMoreSpace = "NO MORE SPACE";
inline constexpr const char* TextLocked = "Locked";
inline constexpr const char* TextTutorialHintDescription = "Show hint for free";
inline constexpr const char* TextTutorialFreeUpgradeIncomeLevel = "Boost income level for free";
inline constexpr const char* TextShopItemGoldPackDescription = "{0} Gold";
inline constexpr const char* TextClaim = "Claim";
inline constexpr const char* TextFree = "FREE";
inline constexpr const char* TextMax = "MAX";
inline constexpr const char* TextButtonCaptionOK = "OK";
inline constexpr const char* TextButtonCaptionYes = "YES";
inline constexpr const char* TextButtonCaptionCancel = "CANCEL";
inline constexpr const char* TextButtonCaptionNo = "No";
inline constexpr const char* TextButtonCaptionMainMission = "MAIN MISSION";
inline constexpr const char* TextButtonCaptionContinue = "CONTINUE";
inline constexpr const char* TextButtonCaptionNoThanks = "NO THANKS";
inline constexpr const char* TextRemainedLevelsToUnlock = "{0} Levels Left";
inline constexpr const char* TextSelect = "SELECT";
inline constexpr const char* TextEquipped = "EQUIPPED";
// Takes two values by number: {0} is what was cleared and {1} the gold. Swapping the arguments
// still yields a sentence, but a wrong one.
inline constexpr const char* TextClearDefenseMapBonusDescription =
    "Cleared {0} successfully. {1} gold will be rewarded";
inline constexpr const char* TextCongratulation = "CONGRATULATIONS!!";
inline constexpr const char* TextTitleConfirm = "Confirm";
inline constexpr const char* TextNotEnoughGold = "NOT ENOUGH GOLD";
inline constexpr const char* TextLootBoxTapToSkip = "Tap to skip";
inline constexpr const char* TextLootBoxTapToContinue = "Tap to continue";
inline constexpr const char* TextCollectedTitleGold = "{0} GOLDS";
inline constexpr const char* TextCollectedTitleCoin = "{0} COINS";
inline constexpr const char* TextConfirmRetryLevel = "Do you really want to retry?";

// Build switches
inline constexpr bool DebugIgnoreAdvertisementBanner = true;
// Flipping a switch needs a rebuild. Code under an ordinary if on one must still compile even when
// it is switched off. Banners, interstitials and rewarded videos have separate switches, and only
// the banner one is on.
inline constexpr bool DebugIgnoreAdvertisementInterstital = false;
inline constexpr bool DebugIgnoreAdvertisementReward = false;
inline constexpr bool DebugMakeCreatives = false;
inline constexpr bool DebugIgnoreTutorial = false;
inline constexpr bool DebugShowFPSDisplay = false;
inline constexpr bool DebugShowTaskNumber = false;
inline constexpr bool DebugShowTestFeature = false;
inline constexpr bool DebugIgnoreOutlineRenderer = false;

}  // namespace Define
