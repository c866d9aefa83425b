#pragma once

#include "engine/core/value.h"
#include "game/catalog/reward_types.h"
#include "game/core/component_manager.h"
#include "game/core/single_instance.h"

class ADManagerBase;
class AnimationCurveManager;
class ArchiveManager;
class AudioManager;
class ColorManager;
class ControllerGame;
class HapticManager;
class LevelDataAssetManager;
class LevelManager;
class MaterialManager;
class ObjectPoolManager;
class PrefabManager;
class SpriteManager;

/// Whether the video could be shown, whether it was watched to its end, and what it was asked for.
using RewardCallback = Callback<void(bool success, bool completed, KQRewardADType, Value)>;

/// The service hub: one lasting node that carries the component managers and starts them in the
/// order in which its template added them.
class Managers : public Component, public SingleInstance<Managers> {
public:
    // Set by the template.
    Ref<LevelManager> Level;
    Ref<LevelDataAssetManager> LevelDataAsset;
    Ref<ArchiveManager> Archive;
    Ref<MaterialManager> Materials;
    Ref<SpriteManager> Sprites;
    Ref<ColorManager> Colors;
    Ref<PrefabManager> Prefabs;
    Ref<AnimationCurveManager> AnimCurves;
    Ref<ADManagerBase> AD;
    Ref<AudioManager> Audio;
    Ref<HapticManager> Haptic;
    Ref<ObjectPoolManager> ObjectPool;

    static constexpr LayerMask LayerMaskAll = kAllLayers;

    /// After `delay` seconds of game time, across scene loads; at once when it is 0 or less.
    void InvokeDelayFunction(float delay, Action callback);
    void NextFrame(Action onComplete);

    /// Null outside the store scene.
    ControllerGame* GetControllerGame() const;

    /// Shows nothing for an empty text.
    void UtilShowInformMessage(const std::string& message);
    /// Held still for that many seconds, before it rises and goes.
    void UtilShowInformMessage(const std::string& message, float showingDuration);
    void ShowMessageNotEnough(const std::string& message);
    void UtilShowInformMessageWithLocalizedKey(std::string_view key, float showingDuration);
    void UtilShowNotEnoughMoney();
    void UtilShowNotEnoughEnergy();
    void UtilShowMessageBoxRVNotPrepared();
    void UtilShowInformMessageRaiseStoreLevel(int storeLevel);
    void UtilShowInformMessageOpenSection(int sectionLevel);
    /// Names whichever of the two is above 0.
    void UtilShowInformMessageForCollectingMoneyEnergy(float money, float energy);
    /// With one button, "OK". The game runs on meanwhile.
    void UtilShowMessageBox(const std::string& title, const std::string& message,
                            Callback<void(bool)> onExit);
    void Util_Effect_ShowUpgradedInUGUI(Vec3 posInUGUI, bool playSfx, bool playHaptic);

    /// Every image at and under `parent`, inactive ones too; null is fine.
    void SetAllImagesToGrayScale(Node* parent);
    void SetAllImagesToDefault(Node* parent);

    /// The one way to a rewarded video. A video ticket is spent in its place if the player has one,
    /// and `onComplete` then runs inside this call.
    void ShowRewardADWrapper(KQRewardADType adType, Value rewardValue, RewardCallback onComplete);

protected:
    void OnCreate() override { _Register(); }

private:
    void _OnRegistered() override;
    Routine _CoroutineInvoke(float delay, Action callback);
};

/// The hub, which is there from before the first scene until the last node has ended.
Managers& Hub();
