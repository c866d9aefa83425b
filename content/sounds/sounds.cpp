/*
 * Holds the recipes for the game's sound effects and the tables that tie them to the AudioManager.
 * A recipe receives a Sound and mixes instruments into it at times counted in seconds from its
 * start. The length and peak of each clip stand apart from its recipe, in kClips, kStars or
 * kCoinCollected, so a recipe that grows longer needs its entry checked too. AssignClips points
 * the manager's fields at these entries, and All lists the same clips together with the music.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/instruments.h"
#include "content/sounds/music.h"
#include "game/core/audio_manager.h"

// Pitched effects keep to F major, so that they sit well on the music.
namespace sounds {
namespace {

using synth::Filter;
using synth::Noise;

// The recipes that use this reverb apply it as their last step, so that it covers everything mixed
// before it.
constexpr float kRoom = 0.25f;

void ButtonClick(Sound& sound) { sound.Mix(Bubble(520)).Mix(Tick(2200), 0, 0.25f); }

void Wrong(Sound& sound) {
    // Two buzzes falling from A to F; the second ends at 0.27 seconds, inside the clip's 0.34.
    Play(sound, {.instrument = Buzzer, .step = 0.14f, .ring = 0.13f}, {57, 53});
}

void LevelCleared(Sound& sound) {
    // The run starts notes at 0, 0.12 and 0.24, and leads into the held horn chord and the bells,
    // which enter together at 0.38.
    Play(sound, {.instrument = Horn, .step = 0.12f, .ring = 0.13f}, {60, 65, 69});
    Play(sound, {.instrument = Horn, .at = 0.38f, .step = 0, .ring = 0.7f, .gain = 0.45f},
         {65, 69, 72});
    Play(sound, {.instrument = Bell, .at = 0.38f, .step = 0.07f, .ring = 0.7f, .gain = 0.4f},
         {84, 89, 93, 96});
    sound.Reverb(kRoom);
}

void LevelFail(Sound& sound) {
    Play(sound, {.instrument = Horn, .step = 0.22f, .ring = 0.21f}, {60, 59, 58});
    // The last note enters at 0.66, the moment a fourth step of 0.22 would fall, and goes on down
    // by a semitone. Tremolo works on this horn alone, before it is mixed, while the reverb covers
    // the whole sound.
    sound.Mix(Horn(57, 0.6f).Tremolo(7, 0.5f), 0.66f).Reverb(kRoom);
}

void ArriveAtFinishLine(Sound& sound) {
    sound.Mix(Swish(600, 3000, 0.2f), 0, 0.5f);
    // The chord enters 0.05 seconds before the swish is over, so the two join without a gap.
    Play(sound, {.instrument = Horn, .at = 0.15f, .step = 0, .ring = 0.4f, .gain = 0.5f},
         {65, 72, 77});
    sound.Reverb(kRoom);
}

void Upgraded(Sound& sound) {
    Play(sound, {.instrument = Marimba, .step = 0.065f, .ring = 0.4f}, {65, 69, 72, 77, 81});
    // The marimba run has its last note at 0.26, and the bells come about one step later, like a
    // sixth note.
    Play(sound, {.instrument = Bell, .at = 0.33f, .step = 0, .ring = 0.65f, .gain = 0.6f},
         {84, 89});
    sound.Reverb(kRoom);
}

void JewelRewarded(Sound& sound) {
    Play(sound, {.instrument = Bell, .step = 0.055f, .ring = 0.45f}, {89, 93, 96, 91, 98, 101});
    sound.Reverb(kRoom);
}

void GiftArrived(Sound& sound) {
    sound.Mix(Bubble(300));
    Play(sound, {.instrument = Bell, .at = 0.08f, .step = 0.1f, .ring = 0.5f, .gain = 0.7f},
         {81, 84, 81, 89});
    sound.Reverb(kRoom);
}

void FacilityPurchased(Sound& sound) {
    // Two knocks, each a thud and a tick on the same instant, come before the bells.
    for (const float at : {0.0f, 0.13f})
        sound.Mix(Thud(260, 0.1f), at).Mix(Tick(1900), at, 0.6f);
    Play(sound, {.instrument = Bell, .at = 0.28f, .step = 0.07f, .ring = 0.6f, .gain = 0.7f},
         {77, 84, 89});
    sound.Reverb(kRoom);
}

// The note is a template argument, so that each star is a plain function of the same form as the
// other recipes. A marimba an octave lower gives the bell its body.
template <int note>
void Star(Sound& sound) {
    sound.Mix(Marimba(note - 12, 0.3f), 0, 0.7f).Mix(Bell(note, 0.65f)).Reverb(kRoom);
}

void WheelSpin(Sound& sound) {
    // Twelve ticks divide exactly one second, the length of this looping clip, so the first tick
    // of the next round falls where a thirteenth would. The number has to stay even, or the two
    // alternating pitches would repeat at the seam.
    for (int peg = 0; peg < 12; ++peg)
        sound.Mix(Tick(peg % 2 == 0 ? 1500 : 1750), static_cast<float>(peg) / 12);
}

void CoinDrop(Sound& sound) {
    Play(sound, {.instrument = Coin, .step = 0.045f, .ring = 0.14f}, {98, 101});
}

void CoinArrival(Sound& sound) { sound.Mix(Coin(96, 0.18f)); }

void MoneyObtained(Sound& sound) { sound.Mix(Coin(84, 0.14f)).Mix(Coin(89, 0.42f), 0.07f); }

void CashCollected(Sound& sound) {
    sound.Mix(Rustle(3000, 0.14f), 0, 0.5f);
    Play(sound, {.instrument = Coin, .at = 0.04f, .step = 0.05f, .ring = 0.22f},
         {96, 100, 93, 98, 101});
}

void BillFlick(Sound& sound) { sound.Mix(Flick(2600)).Mix(Marimba(84, 0.09f), 0.01f, 0.5f); }

// The customer's notes change hands: two snaps and the soft pat of the hand.
void TakeCash(Sound& sound) {
    sound.Mix(Flick(2200)).Mix(Flick(3000), 0.06f, 0.8f).Mix(Marimba(72, 0.14f), 0.02f, 0.7f);
}

// The reader sees the card: a tap of plastic and its chirp.
void TakeCard(Sound& sound) {
    // The second chirp starts and ends at 2900, so it holds the pitch that the first one rose to.
    sound.Mix(Tick(3200), 0, 0.5f)
        .Mix(Chirp(1900, 2900, 0.07f), 0.03f)
        .Mix(Chirp(2900, 2900, 0.06f), 0.11f, 0.7f);
}

// The till's key, then its drawer running out on its rollers to a stop, and the coins in it.
void OpenDrawer(Sound& sound) {
    // The roll begins at 0.02 and lasts 0.24, so the thud at 0.24 lands just before it runs out,
    // and the coins rattle from 0.26. A longer roll means moving both.
    sound.Mix(Tick(1400)).Mix(Roll(0.24f), 0.02f, 0.6f).Mix(Thud(190, 0.14f), 0.24f);
    Play(sound, {.instrument = Coin, .at = 0.26f, .step = 0.035f, .ring = 0.14f, .gain = 0.25f},
         {100, 96, 103});
}

// The till rings its bell and the drawer runs home.
void RingTill(Sound& sound) {
    sound.Mix(Tick(1600), 0, 0.7f).Mix(Tick(2400), 0.05f, 0.7f).Mix(Bell(96, 0.75f), 0.09f);
    // The roll runs from 0.12 to 0.32, and the thud falls exactly on its end.
    sound.Mix(Roll(0.2f), 0.12f, 0.3f).Mix(Thud(170, 0.15f), 0.32f, 0.6f).Reverb(kRoom);
}

void JamTill(Sound& sound) {
    sound.Mix(Thud(200, 0.12f)).Mix(Tick(900), 0, 0.6f).Mix(Buzzer(50, 0.26f), 0.08f, 0.7f);
}

void WakeTerminal(Sound& sound) {
    sound.Mix(Tick(2000), 0, 0.7f);
    Play(sound, {.instrument = Beep, .at = 0.05f, .step = 0.07f, .ring = 0.07f}, {77, 84});
}

void TerminalKey(Sound& sound) { sound.Mix(Beep(86, 0.07f)).Mix(Tick(2600), 0, 0.3f); }

void CardAccepted(Sound& sound) {
    // Each beep lasts 0.085 of a 0.09 step, which leaves a sliver of silence to keep them apart.
    Play(sound, {.instrument = Beep, .step = 0.09f, .ring = 0.085f}, {84, 89, 93});
    // The tremolo is applied to the swish before mixing, so the beeps stay steady.
    sound.Mix(Swish(2400, 2600, 0.3f).Tremolo(38, 1), 0.3f, 0.3f);
}

void CardDeclined(Sound& sound) {
    // The note does not change, so the 0.03 seconds between ring and step are what make it three
    // buzzes and not one.
    Play(sound, {.instrument = Buzzer, .step = 0.12f, .ring = 0.09f}, {64, 64, 64});
}

void PaymentCorrect(Sound& sound) {
    Play(sound, {.instrument = Bell, .step = 0.1f, .ring = 0.5f}, {81, 89});
    sound.Reverb(kRoom);
}

// An open mouth raises the low resonance, so kAh has 760 where the nearly closed kEe and kOo stay
// around 320. The high one is what sets those two apart.
constexpr Vowel kAh = {760, 1250};
constexpr Vowel kEh = {560, 1850};
constexpr Vowel kEe = {320, 2400};
constexpr Vowel kOh = {480, 900};
constexpr Vowel kOo = {330, 800};

/// Speaking pitches in hertz.
constexpr int kWoman = 290;
// Both pitches are int so that they can be template arguments. The recipes multiply them by float
// factors, so nothing is cut off.
constexpr int kMan = 150;

// The vowels are the same for both voices, and only the pitch differs. For kWoman the first
// syllable sinks from 290 to about 278 Hz, then, after a gap of 0.03 seconds, the second climbs
// from 348 to 406.
template <int pitch>
void SayAha(Sound& sound) {
    sound.Mix(Syllable(pitch, pitch * 0.96f, 0.13f, kAh, kAh));
    sound.Mix(Syllable(pitch * 1.2f, pitch * 1.4f, 0.22f, kAh, kEh), 0.16f);
}

// The first syllable ends at 0.13 and the second starts at 0.19, and that short stop makes the two
// halves of the word. For kMan the second falls from 150 to 127.5 Hz.
template <int pitch>
void SayUhOh(Sound& sound) {
    sound.Mix(Syllable(pitch * 1.2f, pitch * 1.22f, 0.13f, kAh, kAh));
    sound.Mix(Syllable(pitch, pitch * 0.85f, 0.3f, kOh, kOo), 0.19f);
}

// One word made of two overlapping syllables: the second enters at 0.15, before the first ends at
// 0.2. The first ends and the second starts at 1.7 times the pitch, so that the join stays smooth.
template <int pitch>
void SayYay(Sound& sound) {
    sound.Mix(Syllable(pitch * 1.1f, pitch * 1.7f, 0.2f, kEe, kAh));
    sound.Mix(Syllable(pitch * 1.7f, pitch * 1.35f, 0.38f, kEh, kEe), 0.15f);
}

Sound Sizzle(float pitch, float length) {
    const synth::Envelope envelope = {
        .attack = 0.03f, .decay = length * 0.6f, .release = length / 2};
    const Filter band = {.kind = Filter::Kind::BandPass, .frequency = pitch, .resonance = 1.1f};
    // Separate crackles lie over a second noise in the same band. The second has its own seed, so
    // that the layers do not simply double each other.
    return Noise({.length = length, .envelope = envelope, .filter = band, .crackle = 160})
        .Mix(Noise({.length = length, .envelope = envelope, .filter = band, .seed = 2}), 0, 0.55f)
        .Apply({.frequency = 9000});
}

void Grill(Sound& sound) { sound.Mix(Thud(240, 0.08f), 0, 0.5f).Mix(Sizzle(5000, 1.3f)); }

void Fryer(Sound& sound) {
    sound.Mix(Sizzle(2800, 1.4f));
    float at = 0.02f;
    for (const float pitch :
         {260.0f, 410.0f, 320.0f, 520.0f, 290.0f, 460.0f, 350.0f, 580.0f, 390.0f}) {
        // Later bubbles are quieter: the first has a gain of about 0.49 and the last, near 0.96
        // seconds, about 0.16. The gain would turn negative past 1.43 seconds, so a longer list of
        // pitches needs a gentler slope.
        sound.Mix(Bubble(pitch), at, 0.5f - at * 0.35f);
        // The wait grows with the pitch, which makes the bubbling uneven: about 0.08 seconds after
        // 260 Hz and 0.17 after 580.
        at += pitch / 3400;
    }
}

void Squeeze(Sound& sound) {
    // The bubble comes in at 0.3, just before the swish ends at 0.34, as the last drop of the
    // squeeze.
    sound.Mix(Swish(1300, 500, 0.34f).Tremolo(27, 0.85f)).Mix(Bubble(240), 0.3f, 0.6f);
}

void Drip(Sound& sound) { sound.Mix(Bubble(700)).Mix(Bubble(950), 0.11f, 0.35f).Reverb(kRoom); }

void IceCubes(Sound& sound) {
    Play(sound, {.instrument = Coin, .step = 0.06f, .ring = 0.07f}, {103, 99, 105, 101});
    // The ticks fall on the first and third coins, which start at 0 and 0.12, and give them a hard
    // edge.
    sound.Mix(Tick(3600), 0, 0.6f).Mix(Tick(4200), 0.12f, 0.5f);
}

void TapCup(Sound& sound) { sound.Mix(Marimba(74, 0.12f)).Mix(Tick(1300), 0, 0.6f); }

void IntoOven(Sound& sound) {
    // The swish falls and the thud closes it. OutOfOven turns this round, with the thud first and
    // a rising swish.
    sound.Mix(Swish(1400, 500, 0.3f), 0, 0.6f).Mix(Thud(150, 0.2f), 0.27f);
}

void OutOfOven(Sound& sound) {
    sound.Mix(Thud(210, 0.1f), 0, 0.7f)
        .Mix(Swish(500, 1500, 0.3f), 0.05f, 0.6f)
        .Mix(Bell(84, 0.4f), 0.28f, 0.5f);
}

void Slice(Sound& sound) {
    sound.Mix(Swish(4500, 2000, 0.12f), 0, 0.6f).Mix(Thud(320, 0.07f), 0.1f);
}

void OrderReady(Sound& sound) {
    // The same bell twice: the second stroke comes after 0.13 seconds, while the first is still
    // ringing.
    Play(sound, {.instrument = Bell, .step = 0.13f, .ring = 0.8f}, {93, 93});
    sound.Mix(Tick(3000), 0, 0.3f).Reverb(kRoom);
}

void OrderDelivered(Sound& sound) {
    Play(sound, {.instrument = Bell, .step = 0.3f, .ring = 0.9f}, {81, 77});
    sound.Reverb(kRoom);
}

void PlaceStock(Sound& sound) { sound.Mix(Thud(420, 0.1f)).Mix(Tick(1500), 0, 0.25f); }

void PickUpBox(Sound& sound) {
    // A knock and a rising swish for the lift; DropBox has the swish fall first and the knock
    // follow.
    sound.Mix(Thud(280, 0.08f), 0, 0.6f)
        .Mix(Rustle(1100, 0.14f), 0, 0.6f)
        .Mix(Swish(500, 1400, 0.2f), 0.02f, 0.6f);
}

void DropBox(Sound& sound) {
    sound.Mix(Swish(1300, 450, 0.16f), 0, 0.5f)
        .Mix(Thud(180, 0.2f), 0.1f)
        .Mix(Rustle(900, 0.1f), 0.1f, 0.3f);
}

void TrashBox(Sound& sound) {
    // The thud enters while the cardboard still rustles, and a low coin note right after it adds a
    // ring of metal.
    sound.Mix(Rustle(1400, 0.26f), 0, 0.7f)
        .Mix(Thud(140, 0.24f), 0.18f)
        .Mix(Coin(62, 0.25f), 0.19f, 0.3f);
}

void ClearTray(Sound& sound) {
    sound.Mix(Tick(1100)).Mix(Rustle(2200, 0.22f), 0.02f, 0.8f).Mix(Bubble(600), 0.17f, 0.5f);
}

void LiftFurniture(Sound& sound) {
    sound.Mix(Swish(300, 900, 0.2f), 0, 0.5f);
    Play(sound, {.instrument = Marimba, .step = 0.08f, .ring = 0.22f}, {60, 67});
}

void BumpFurniture(Sound& sound) {
    // The second, lower knock and the buzz start together, so the refusal is heard as part of the
    // bump.
    sound.Mix(Thud(220, 0.12f)).Mix(Thud(165, 0.16f), 0.12f).Mix(Buzzer(52, 0.12f), 0.12f, 0.3f);
}

void RepackFurniture(Sound& sound) {
    // The swish lasts 0.28 seconds and the thud starts right as it ends, so the two times must
    // change together.
    sound.Mix(Swish(900, 2400, 0.28f).Tremolo(60, 0.9f), 0, 0.7f).Mix(Thud(230, 0.14f), 0.28f);
}

void FlipSign(Sound& sound) {
    sound.Mix(Swish(700, 1800, 0.12f), 0, 0.4f).Mix(Tick(950), 0.1f).Mix(Tick(1150), 0.19f, 0.5f);
}

void OpenDoor(Sound& sound) {
    sound.Mix(Tick(1200), 0, 0.7f).Mix(Swish(350, 800, 0.35f), 0.02f, 0.5f);
    Play(sound, {.instrument = Bell, .at = 0.08f, .step = 0.07f, .ring = 0.35f, .gain = 0.3f},
         {96, 93, 96});
}

void CarHorn(Sound& sound) {
    for (const float at : {0.0f, 0.18f})
        Play(sound, {.instrument = Horn, .at = at, .step = 0, .ring = 0.15f}, {65, 69});
}

struct NamedClip {
    // Names a field of AudioManager, not an address in one, so the table can be constant and serve
    // any manager.
    const AudioClip* AudioManager::* field;
    // Held by value in a table that lives as long as the program, which lets AssignClips and All
    // hand out its address.
    AudioClip clip;
};

using Audio = AudioManager;

// Each clip: name, seconds, peak, recipe.
constexpr NamedClip kClips[] = {
    {&Audio::_sfxButtonClick, {"ButtonClick", 0.1f, 0.35f, ButtonClick}},
    {&Audio::_sfxWrong, {"Wrong", 0.34f, 0.3f, Wrong}},
    {&Audio::_sfxLevelCleared, {"LevelCleared", 1.4f, 0.55f, LevelCleared}},
    {&Audio::_sfxLevelFail, {"LevelFail", 1.4f, 0.4f, LevelFail}},
    {&Audio::_sfxArriveAtFinishLine, {"ArriveAtFinishLine", 0.75f, 0.5f, ArriveAtFinishLine}},
    {&Audio::_sfxUpgraded, {"Upgraded", 1.05f, 0.5f, Upgraded}},
    {&Audio::_sfxJewelRewarded, {"JewelRewarded", 0.8f, 0.35f, JewelRewarded}},
    {&Audio::_sfxGiftArrived, {"GiftArrived", 0.95f, 0.45f, GiftArrived}},
    {&Audio::_sfxFacilityInFoodTruckPurchased,
     {"FacilityPurchased", 1.1f, 0.5f, FacilityPurchased}},
    {&Audio::_sfxLoopWheelSpin, {"WheelSpin", 1, 0.35f, WheelSpin, true}},

    {&Audio::_sfxMoneyObstained, {"MoneyObtained", 0.5f, 0.35f, MoneyObtained}},
    {&Audio::_sfxCashCollected, {"CashCollected", 0.5f, 0.35f, CashCollected}},
    {&Audio::_sfxTapCashToBeginCheckout, {"TakeCash", 0.22f, 0.4f, TakeCash}},
    {&Audio::_sfxTapCardToBeginCheckout, {"TakeCard", 0.2f, 0.28f, TakeCard}},
    {&Audio::_sfxStartCashCheckout, {"OpenDrawer", 0.5f, 0.45f, OpenDrawer}},
    {&Audio::_sfxCashCentButtonClick, {"CoinDrop", 0.2f, 0.28f, CoinDrop}},
    {&Audio::_sfxCashBillButtonClick, {"BillFlick", 0.15f, 0.38f, BillFlick}},
    {&Audio::_sfxCashCheckoutSuccess, {"RingTill", 0.9f, 0.45f, RingTill}},
    {&Audio::_sfxCashCheckoutFail, {"JamTill", 0.42f, 0.4f, JamTill}},
    {&Audio::_sfxStartCardCheckout, {"WakeTerminal", 0.25f, 0.25f, WakeTerminal}},
    {&Audio::_sfxCardButtonClick, {"TerminalKey", 0.09f, 0.22f, TerminalKey}},
    {&Audio::_sfxCardCheckoutSuccess, {"CardAccepted", 0.62f, 0.25f, CardAccepted}},
    {&Audio::_sfxCardCheckoutFail, {"CardDeclined", 0.42f, 0.27f, CardDeclined}},
    {&Audio::_sfxPaymentCorrect, {"PaymentCorrect", 0.68f, 0.35f, PaymentCorrect}},

    {&Audio::_sfxPaymentSuccessFemale, {"WomanAha", 0.44f, 0.35f, SayAha<kWoman>}},
    {&Audio::_sfxPaymentSuccessMale, {"ManAha", 0.44f, 0.38f, SayAha<kMan>}},
    {&Audio::_sfxPaymentFailFemale, {"WomanUhOh", 0.55f, 0.35f, SayUhOh<kWoman>}},
    {&Audio::_sfxPaymentFailMale, {"ManUhOh", 0.55f, 0.38f, SayUhOh<kMan>}},
    {&Audio::_sfxPaymentSuccessWithJoyFemale, {"WomanYay", 0.58f, 0.38f, SayYay<kWoman>}},
    {&Audio::_sfxPaymentSuccessWithJoyMale, {"ManYay", 0.58f, 0.4f, SayYay<kMan>}},

    {&Audio::_sfxGrillCookStart, {"Grill", 1.3f, 0.45f, Grill}},
    {&Audio::_sfxFryerCookStart, {"Fryer", 1.4f, 0.45f, Fryer}},
    {&Audio::_sfxSyrupDripping, {"Squeeze", 0.44f, 0.4f, Squeeze}},
    {&Audio::_sfxLiquedDrip, {"Drip", 0.34f, 0.3f, Drip}},
    {&Audio::_sfxIceCollision, {"IceCubes", 0.3f, 0.28f, IceCubes}},
    {&Audio::_sfxTapCustomerCup, {"TapCup", 0.14f, 0.4f, TapCup}},
    {&Audio::_sfxPizzaPutIntoOven, {"IntoOven", 0.5f, 0.5f, IntoOven}},
    {&Audio::_sfxPizzaTakOutFromOven, {"OutOfOven", 0.7f, 0.42f, OutOfOven}},
    {&Audio::_sfxPizzaSlice, {"Slice", 0.2f, 0.45f, Slice}},
    {&Audio::_sfxOrderReady, {"OrderReady", 1, 0.38f, OrderReady}},

    {&Audio::_sfxOrderDelivered, {"OrderDelivered", 1.25f, 0.42f, OrderDelivered}},
    {&Audio::_sfxPlaceStock, {"PlaceStock", 0.12f, 0.45f, PlaceStock}},
    {&Audio::_sfxPickupBox, {"PickUpBox", 0.25f, 0.45f, PickUpBox}},
    {&Audio::_sfxDropBox, {"DropBox", 0.32f, 0.55f, DropBox}},
    {&Audio::_sfxTrashBox, {"TrashBox", 0.48f, 0.55f, TrashBox}},
    {&Audio::_sfxTapTrayTrash, {"ClearTray", 0.3f, 0.42f, ClearTray}},
    {&Audio::_sfxHoldFurniture, {"LiftFurniture", 0.33f, 0.42f, LiftFurniture}},
    {&Audio::_sfxFailedToPlaceFurniture, {"BumpFurniture", 0.32f, 0.5f, BumpFurniture}},
    {&Audio::_sfxRepackFurniture, {"RepackFurniture", 0.46f, 0.45f, RepackFurniture}},
    {&Audio::_sfxTapOpenSign, {"FlipSign", 0.27f, 0.45f, FlipSign}},
    {&Audio::_sfxDoorOpen, {"OpenDoor", 0.6f, 0.35f, OpenDoor}},
    {&Audio::_sfxCarHornShort, {"CarHorn", 0.42f, 0.42f, CarHorn}},
};

// The order here becomes the order of _sfxStarRating, and the notes climb with it.
constexpr AudioClip kStars[] = {
    {"Star1", 0.7f, 0.4f, Star<77>},  {"Star2", 0.7f, 0.4f, Star<79>},
    {"Star3", 0.7f, 0.4f, Star<81>},  {"Star4", 0.7f, 0.4f, Star<84>},
    {"Star5", 0.7f, 0.45f, Star<89>},
};

// Stands outside kClips, so AssignClips does not set it and callers get it from CoinCollected.
constexpr AudioClip kCoinCollected = {"CoinCollected", 0.18f, 0.18f, CoinArrival};

}  // namespace

// Stores pointers into the constant tables and copies no clips, so nothing has to be freed.
void AssignClips(AudioManager& audio) {
    audio._sfxBGMMain = &Music();
    for (const NamedClip& named : kClips)
        audio.*named.field = &named.clip;
    // Emptied first, so that a second call does not append the stars again.
    audio._sfxStarRating.clear();
    for (const AudioClip& star : kStars)
        audio._sfxStarRating.push_back(&star);
}

const AudioClip& CoinCollected() { return kCoinCollected; }

// New entries in kClips or kStars turn up here by themselves, but a clip kept outside them has to
// be added by hand, as the first two are. The pointers stay good after the vector is gone.
std::vector<const AudioClip*> All() {
    std::vector<const AudioClip*> clips = {&Music(), &kCoinCollected};
    for (const NamedClip& named : kClips)
        clips.push_back(&named.clip);
    for (const AudioClip& star : kStars)
        clips.push_back(&star);
    return clips;
}

}  // namespace sounds
