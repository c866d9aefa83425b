#pragma once

#include "engine/core/color.h"
#include "game/core/game_state.h"
#include "game/core/objects/scene_object.h"
#include "game/flow/levels/virtual_levels.h"

class ControllerGame;
class KQPfUIChooseMultiplierBase;
class KQPfUIMoney;
class KQPfUISimpleButton;
class Label;

// The screens around a level. A store day shows only the first, for its first frames.

/// What they share: the level's number and the player's money and gems.
class LevelScreenBase : public Component {
public:
    // Set by the template.
    Ref<KQPfUIMoney> _uiMoney;
    Ref<KQPfUIMoney> _uiGem;
    Ref<Label> _textLevel;  ///< Optional.

    void SetController(ControllerGame* controller);
    int levelNumber() const { return _levelNumber; }
    void SetLevelNumber(int number);

protected:
    bool _WireCounters();
    void _ShowAmounts(float money, int gems);
    void _UpdateUIRetainedMoney();
    void _UpdateUIRetainedGem();

    Ref<ControllerGame> _controller;

private:
    int _levelNumber = 1;
};

class KQPfUIMenuMain : public LevelScreenBase {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnSettings;  ///< Optional.

    VirtualLevels::LevelType LevelMode() const { return _levelType; }
    void SetLevelMode(VirtualLevels::LevelType type) { _levelType = type; }

    // The template binds its buttons to these.
    void _OnButtonPlay();
    /// After a video, for which no ticket is taken.
    void _OnButtonPlayForSpecialLevel();
    void _OnButtonSkipForSpecialLevel();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    VirtualLevels::LevelType _levelType = VirtualLevels::LevelType::None;
};

/// Shows the bonus, which has been credited already, and offers to multiply it for a video.
class KQPfUIMenuPlayResultSuccess : public LevelScreenBase {
public:
    // Set by the template.
    Ref<Label> _textCollectedMoney;
    Ref<Label> _textCollectingMoneyWithAD;
    Ref<KQPfUISimpleButton> _btnClaimWithADInRV;
    Ref<KQPfUISimpleButton> _btnContinueInRV;
    Ref<KQPfUIChooseMultiplierBase> _chooseMultiplier;
    /// The buttons for a game without videos: the screen always offers the video, so it hides
    /// them whenever it shows.
    Ref<Node> _rootNotUsingRV;
    Ref<KQPfUISimpleButton> _btnContinueInNoRV;

    /// The counters show the amounts before the bonus, until its coins have flown.
    void SetResultInformation(const GameStateResult& result, float previousMoney, int previousGem);
    /// For a button that collects by video: says so when no video is ready, and leaves the
    /// buttons disabled either way.
    void _OnButtonShowADAndCollect();

    /// 0.875 reads "87.5%".
    static std::string _AccuracyPercentToString(float accuracy);
    /// 0.5 reads "50.00%".
    static std::string _ToPercentageText(float percentage);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void _EnableButtons(bool enable);
    void _OnButtonClaim();
    void _OnButtonClaimWithAD();
    void _OnRewardVideoComplete(bool complete, float multiplier);
    Routine _DelayShowResult();
    Routine _RoutineButtonClaim();
    Routine _RoutineCollectMultiplied(float total);
    Routine _RoutineShowCoinCollectionEffect(float delay, float money, float gem);
    void _GoToNextLevel();

    float _totalBonus = 0;
    float _gemBonus = 0;
    bool _isWhole = false;
};

class KQPfUIMenuPlayResultFail : public LevelScreenBase {
public:
    // Set by the template.
    Ref<Label> _txtTitle;  ///< Optional.
    Ref<KQPfUISimpleButton> _btnRestart;

    std::string FailTitle() const;
    void SetFailTitle(std::string_view title);
    void SetResultInformation(float previousMoney, int previousGem) {
        _ShowAmounts(previousMoney, previousGem);
    }
    /// The template may bind a button to it.
    void _OnButtonGotoMainMenu();
    Routine _RoutineShowCoinCollectionEffect(float delay, float money);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void _OnButtonRetry();
};

/// Says in the middle of the screen that a video did not play.
void ShowVideoFailureToast(std::string_view message, std::optional<Color> color = Color{1, 0, 0});
