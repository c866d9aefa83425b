#pragma once

#include "engine/tween/curve.h"
#include "game/core/single_instance.h"
#include "game/tables/table.h"

class SplineCart;

// What a scene for recording footage is set up with. The game's own scenes carry none of it.

/// Takes the main camera from one marker to another, once.
class KQCreativeCameraMove : public Component {
public:
    // Set by the template.
    Ref<Node> _cameraMoveFrom;
    Ref<Node> _cameraMoveTo;
    Curve _movePattern{{{0, 0}, {1, 1}}};
    bool _applyMove = true;
    bool _applyRotation = true;
    float _moveDuration = 2;
    bool _move = false;  ///< It moves while this is set.

private:
    void OnUpdate() override;

    float _elapsed = 0;
};

/// Sets carts going, once, when `_start` is set.
class KQCreative_SetDollyCartSpeed : public Component {
public:
    struct _KQCreativeDollyCartSpeedInfo {
        Ref<SplineCart> Cart;
        float Speed = 0;
    };

    // Set by the template.
    std::vector<_KQCreativeDollyCartSpeedInfo> _carts;
    bool _start = false;

private:
    void OnUpdate() override;

    bool _started = false;
};

/// Hides the children of a node, and pops them in one by one while `_start` is set.
class KQCreativeControllerInstallManyFurniture : public Component {
public:
    // Set by the template.
    Ref<Node> _rootFurnitures;
    float _scaleEffectDuration = 0.25f;
    Ease _scaleEffectPattern = Ease::OutBack;
    float _showingPeriod = 1;
    bool _start = false;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    std::vector<Ref<Node>> _furnitures;
    float _elapsed = 0;
    int _currentShownCount = 0;
};

/// Marks a scene that must not ship: it logs an error in a build that is not for footage.
class KQCreativeSettingController : public Component {
protected:
    void OnCreate() override;
};

struct KQCreativeStaticConfig : KQStaticDataBase {
    int QualityRenderPipelineIndex = 2;
    bool PlayBackgroundMusic = false;
};

/// What stays in view in the footage.
struct KQCreativeStaticVisibleOption : KQStaticDataBase {
    bool MainUI_SettingButton = false;
    bool MainUI_DayAndTime = false;
    bool MainUI_PendingCustomerOrder = false;
    bool MainUI_CurrentOrder = false;
    bool MainUI_Money = false;
    bool MainUI_Energy = false;
    bool MainUI_GameTip = false;
    bool MainUI_CurrentTask = false;
    bool Playing_Joystick = false;
    bool Playing_AimCircleInCenter = false;
    bool Playing_ActionMenu = false;
    bool Playing_WhatToDo = false;
    bool Outline_InstallArea = false;
};

class KQCreativeStaticData : public Component, public SingleInstance<KQCreativeStaticData> {
public:
    KQCreativeStaticConfig Config;
    KQCreativeStaticVisibleOption VisibleOption;

protected:
    void OnCreate() override { _Register(); }
};
