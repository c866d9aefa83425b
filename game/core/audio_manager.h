/*
 * Offers the game's sounds as named cues, so that callers need to know neither clips nor sources.
 * A one-shot cue hands its clip to PlaySfxAudioClip, which plays it at the manager's position
 * through the pool. Loops come as Play and Stop pairs, and those playing are kept in a set so that
 * they can be stopped together. The music has a source of its own outside that set.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/ordered.h"
#include "game/core/component_manager.h"

/// Plays every sound of the game by name, as far as the player's options allow. Its sources are
/// flat: they stand at the hub, and must not fade or pan as the player walks and turns.
class AudioManager : public ComponentManager {
public:
    // Given to the sources that the manager makes itself; the run and fuse loops keep the volume
    // and pitch they were wired with.
    static constexpr float GlobalVolume = 1;
    // A one-shot's source is held for the clip's length, which is its playing time only at pitch
    // 1. At 2, a 3-second clip would end after 1.5 seconds but keep its source for 3; at 0.5 it
    // would be cut off halfway.
    static constexpr float GlobalPitch = 1;

    // Set by the template. A null clip or loop source is silent.
    Ref<Node> _soundSouceObject;  ///< Without it the manager does not start, and has no music.
    // This loop and the next are complete sources from the template, with their own clips, unlike
    // the wheel's, which Initialize builds from a clip.
    Ref<AudioSource> _audioLoopRun;
    Ref<AudioSource> _audioLoopFuseFire;
    // This clip and the next are read once, when Initialize builds their sources, so a later
    // change to the field isn't heard.
    const AudioClip* _sfxBGMMain = nullptr;
    const AudioClip* _sfxLoopWheelSpin = nullptr;
    // In order of rating: index 0 plays the first entry. An empty list is silent.
    std::vector<const AudioClip*> _sfxStarRating;
    // Clips are held by plain pointer and not freed here, so each must live as long as a source
    // may play it.
    const AudioClip* _sfxButtonClick = nullptr;
    const AudioClip* _sfxWrong = nullptr;
    const AudioClip* _sfxLevelCleared = nullptr;
    const AudioClip* _sfxLevelFail = nullptr;
    const AudioClip* _sfxArriveAtFinishLine = nullptr;
    const AudioClip* _sfxUpgraded = nullptr;
    const AudioClip* _sfxJewelRewarded = nullptr;
    const AudioClip* _sfxGiftArrived = nullptr;
    const AudioClip* _sfxFacilityInFoodTruckPurchased = nullptr;
    const AudioClip* _sfxMoneyObstained = nullptr;
    const AudioClip* _sfxCashCollected = nullptr;
    const AudioClip* _sfxTapCashToBeginCheckout = nullptr;
    const AudioClip* _sfxTapCardToBeginCheckout = nullptr;
    const AudioClip* _sfxStartCashCheckout = nullptr;
    const AudioClip* _sfxCashCentButtonClick = nullptr;
    const AudioClip* _sfxCashBillButtonClick = nullptr;
    const AudioClip* _sfxCashCheckoutSuccess = nullptr;
    const AudioClip* _sfxCashCheckoutFail = nullptr;
    const AudioClip* _sfxStartCardCheckout = nullptr;
    const AudioClip* _sfxCardButtonClick = nullptr;
    const AudioClip* _sfxCardCheckoutSuccess = nullptr;
    const AudioClip* _sfxCardCheckoutFail = nullptr;
    const AudioClip* _sfxPaymentCorrect = nullptr;
    const AudioClip* _sfxGrillCookStart = nullptr;
    const AudioClip* _sfxFryerCookStart = nullptr;
    const AudioClip* _sfxSyrupDripping = nullptr;
    const AudioClip* _sfxLiquedDrip = nullptr;
    const AudioClip* _sfxIceCollision = nullptr;
    const AudioClip* _sfxTapCustomerCup = nullptr;
    const AudioClip* _sfxPizzaPutIntoOven = nullptr;
    const AudioClip* _sfxPizzaTakOutFromOven = nullptr;
    const AudioClip* _sfxPizzaSlice = nullptr;
    const AudioClip* _sfxOrderReady = nullptr;
    const AudioClip* _sfxPlaceStock = nullptr;
    const AudioClip* _sfxOrderDelivered = nullptr;
    const AudioClip* _sfxPickupBox = nullptr;
    const AudioClip* _sfxDropBox = nullptr;
    const AudioClip* _sfxTrashBox = nullptr;
    const AudioClip* _sfxTapTrayTrash = nullptr;
    const AudioClip* _sfxHoldFurniture = nullptr;
    const AudioClip* _sfxFailedToPlaceFurniture = nullptr;
    const AudioClip* _sfxRepackFurniture = nullptr;
    const AudioClip* _sfxTapOpenSign = nullptr;
    const AudioClip* _sfxDoorOpen = nullptr;
    const AudioClip* _sfxCarHornShort = nullptr;
    // The customer's voice and the outcome pick one of these four. The joyful pair that follows is
    // for success only and has its own method.
    const AudioClip* _sfxPaymentSuccessFemale = nullptr;
    const AudioClip* _sfxPaymentSuccessMale = nullptr;
    const AudioClip* _sfxPaymentFailFemale = nullptr;
    const AudioClip* _sfxPaymentFailMale = nullptr;
    const AudioClip* _sfxPaymentSuccessWithJoyFemale = nullptr;
    const AudioClip* _sfxPaymentSuccessWithJoyMale = nullptr;

    // Creates the music and wheel-spin sources, so neither can be heard before it has run. Run it
    // once: a second call would add ten more sources and start a second music source beside the
    // first. The archive must be ready, because the music option is read at the end.
    void Initialize() override;

    /// Does nothing while the music option is off, or the music plays already.
    void PlayBackgroundMusicMain();
    // Ignores the music option. Switching that option off doesn't silence music that is playing,
    // so this has to be called as well.
    void StopBackgroundMusic();

    // Starting a loop that already plays does nothing, and neither does stopping one that doesn't,
    // so both may be called on every frame without restarting the sound. This holds for the three
    // loops alike.
    void PlayLoopSfxWheelSpin() { _PlayLoopSound(_audioLoopWheelSpin); }
    void StopLoopSfxWheelSpin() { _StopLoopSound(_audioLoopWheelSpin); }
    void PlayLoopSfxRun() { _PlayLoopSound(_audioLoopRun); }
    void StopLoopSfxRun() { _StopLoopSound(_audioLoopRun); }
    void PlayLoopSfxFuseFire() { _PlayLoopSound(_audioLoopFuseFire); }
    void StopLoopSfxFuseFire() { _StopLoopSound(_audioLoopFuseFire); }
    // Leaves the music and the one-shots playing.
    void StopLoopSfxAll();

    // Drops the result of _PlaySound, so the caller isn't told when nothing was heard. Repeated
    // calls overlap, each on its own source; use the form with `minInterval` for cues that come in
    // quick succession.
    void PlaySfxAudioClip(const AudioClip* clip) { _PlaySound(clip, GetNode().Position()); }
    /// An index outside the list plays its nearest entry.
    void PlaySfxStarRating(int index);
    void PlaySfxCustomer_PaymentResult(bool success, bool isFemale);
    void PlaySfxCustomer_PaymentResultWithJoy(bool isFemale);

    // Interface and rewards.
    void PlaySfxButtonClick() { PlaySfxAudioClip(_sfxButtonClick); }
    void PlaySfxWrong() { PlaySfxAudioClip(_sfxWrong); }
    void PlaySfxLevelSuccess() { PlaySfxAudioClip(_sfxLevelCleared); }
    void PlaySfxLevelFail() { PlaySfxAudioClip(_sfxLevelFail); }
    void PlaySfxArriveAtFinishLine() { PlaySfxAudioClip(_sfxArriveAtFinishLine); }
    void PlaySfxUpgraded() { PlaySfxAudioClip(_sfxUpgraded); }
    // Has no clip of its own: replacing _sfxUpgraded changes the sound of opening the store too.
    void PlaySfxStoreOpen() { PlaySfxAudioClip(_sfxUpgraded); }
    void PlaySfxJewelRewarded() { PlaySfxAudioClip(_sfxJewelRewarded); }
    void PlaySfxGiftArrived() { PlaySfxAudioClip(_sfxGiftArrived); }
    void PlaySfxFacilityInFoodTruckPurchased() {
        PlaySfxAudioClip(_sfxFacilityInFoodTruckPurchased);
    }

    // Money and the checkout.
    void PlaySfxMoneyObtained() { PlaySfxAudioClip(_sfxMoneyObstained); }
    void PlaySfxCashCollected() { PlaySfxAudioClip(_sfxCashCollected); }
    void PlaySfxTapCashToBeginCheckout() { PlaySfxAudioClip(_sfxTapCashToBeginCheckout); }
    void PlaySfxTapCardToBeginCheckout() { PlaySfxAudioClip(_sfxTapCardToBeginCheckout); }
    void PlaySfxStartCashCheckout() { PlaySfxAudioClip(_sfxStartCashCheckout); }
    void PlaySfxCashCentButtonClick() { PlaySfxAudioClip(_sfxCashCentButtonClick); }
    void PlaySfxCashBillButtonClick() { PlaySfxAudioClip(_sfxCashBillButtonClick); }
    void PlaySfxCashCheckoutSuccess() { PlaySfxAudioClip(_sfxCashCheckoutSuccess); }
    void PlaySfxCashCheckoutFail() { PlaySfxAudioClip(_sfxCashCheckoutFail); }
    void PlaySfxStartCardCheckout() { PlaySfxAudioClip(_sfxStartCardCheckout); }
    void PlaySfxCardButtonClick() { PlaySfxAudioClip(_sfxCardButtonClick); }
    void PlaySfxCardCheckoutSuccess() { PlaySfxAudioClip(_sfxCardCheckoutSuccess); }
    void PlaySfxCardCheckoutFail() { PlaySfxAudioClip(_sfxCardCheckoutFail); }
    void PlaySfxPaymentCorrect() { PlaySfxAudioClip(_sfxPaymentCorrect); }

    // The kitchen.
    void PlaySfxGrillCookStart() { PlaySfxAudioClip(_sfxGrillCookStart); }
    void PlaySfxFryerCookStart() { PlaySfxAudioClip(_sfxFryerCookStart); }
    void PlaySfxSyrupDripping() { PlaySfxAudioClip(_sfxSyrupDripping); }
    void PlaySfxLiquidDrip() { PlaySfxAudioClip(_sfxLiquedDrip); }
    void PlaySfxIceCollision() { PlaySfxAudioClip(_sfxIceCollision); }
    void PlaySfxTapCustomerCup() { PlaySfxAudioClip(_sfxTapCustomerCup); }
    void PlaySfxPizzaPutIntoOven() { PlaySfxAudioClip(_sfxPizzaPutIntoOven); }
    void PlaySfxPizzaTakeOutFromOven() { PlaySfxAudioClip(_sfxPizzaTakOutFromOven); }
    void PlaySfxPizzaSlice() { PlaySfxAudioClip(_sfxPizzaSlice); }
    void PlaySfxOrderReady() { PlaySfxAudioClip(_sfxOrderReady); }
    void PlaySfxPlaceStock() { PlaySfxAudioClip(_sfxPlaceStock); }
    // This cue and the next three reuse the clip of PlaySfxPlaceStock, so changing it changes all
    // five. To give one its own sound, add a clip field and pass that instead.
    void PlaySfxTapPrepTray() { PlaySfxAudioClip(_sfxPlaceStock); }
    void PlaySfxTapHotDogWrapper() { PlaySfxAudioClip(_sfxPlaceStock); }
    void PlaySfxTapGrill() { PlaySfxAudioClip(_sfxPlaceStock); }
    void PlaySfxTapFryerGrill() { PlaySfxAudioClip(_sfxPlaceStock); }

    // Round the branch.
    void PlaySfxOrderDelivered() { PlaySfxAudioClip(_sfxOrderDelivered); }
    void PlaySfxPickupBox() { PlaySfxAudioClip(_sfxPickupBox); }
    void PlaySfxDropBox() { PlaySfxAudioClip(_sfxDropBox); }
    void PlaySfxTrashBox() { PlaySfxAudioClip(_sfxTrashBox); }
    void PlaySfxTapTrayTrash() { PlaySfxAudioClip(_sfxTapTrayTrash); }
    void PlaySfxHoldFurniture() { PlaySfxAudioClip(_sfxHoldFurniture); }
    void PlaySfxFailedToPlaceFurniture() { PlaySfxAudioClip(_sfxFailedToPlaceFurniture); }
    void PlaySfxRepackFurniture() { PlaySfxAudioClip(_sfxRepackFurniture); }
    void PlaySfxTapOpenSign() { PlaySfxAudioClip(_sfxTapOpenSign); }
    void PlaySfxDoorOpen() { PlaySfxAudioClip(_sfxDoorOpen); }
    void PlaySfxCarHornShort() { PlaySfxAudioClip(_sfxCarHornShort); }

    // These cues have no sound.
    void PlaySfxBySoundIndexSample(int /*soundIndex*/) {}
    void PlaySfxPlayerGetHit() {}

    /// False when the sound option is off or there is no clip.
    bool _PlaySound(const AudioClip* clip, Vec3 pos);
    /// Not within `minInterval` game seconds of when this form last played the clip.
    void _PlaySound(const AudioClip* clip, Vec3 pos, float minInterval);
    /// The index is clamped, and counts from the end when `inverse`.
    void _PlaySound(std::span<const AudioClip* const> clips, int index, bool inverse, Vec3 pos);

private:
    // Doesn't mark the source as taken. The caller has to activate its node before asking again,
    // or it gets the same source twice.
    AudioSource& _TakeOneShotSource();
    // Waits out the clip and then deactivates the node, which is what returns the source to the
    // pool.
    Routine _CoroutineRelease(Ref<AudioSource> source, float delay);
    // This and _StopLoopSound keep _playingLoopSound in step with the sources. A loop started
    // directly on its source would be missing from the set, and StopLoopSfxAll would pass it by.
    void _PlayLoopSound(AudioSource* loopSound);
    void _StopLoopSound(AudioSource* loopSound);

    // This and the wheel's source are null until Initialize has run; the methods that use them
    // then do nothing.
    Ref<AudioSource> _audioBGMMain;
    Ref<AudioSource> _audioLoopWheelSpin;
    std::vector<Ref<AudioSource>> _poolOneShot;  ///< One is free while its node is inactive.
    // A set, so a loop that ended by itself and is started again still has one entry.
    OrderedSet<Ref<AudioSource>> _playingLoopSound;
    // When the form with `minInterval` last played each clip, in seconds of Time::Now. The named
    // cues neither read nor write it, so they are not held back. A clip with no entry plays at
    // once.
    OrderedMap<const AudioClip*, double> _lastSoundPlayed;
};
