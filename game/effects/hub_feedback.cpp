// The hub's shortcuts to the effects.

#include "engine/ui/image.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/haptic_manager.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/effects/messages.h"
#include "game/effects/ui_bursts.h"
#include "game/tables/locale_handler.h"

namespace {

constexpr float kUsualShowingDuration = 1;

// Takes a message from the pool, and shows nothing if the pool gives none. Duration and text are
// set before the effect starts.
void Inform(std::string_view text, float showingDuration = kUsualShowingDuration) {
    auto* message =
        Pool().PopupObject<KQPfUIEffectInformMessage>(PoolId::KQPfUIEffectInformMessage);
    if (!message)
        return;
    message->SetShowingDuration(showingDuration);
    message->SetMessage(text);
    message->StartEffect(0);
}

/// Empty when the translation has no place for one of the arguments.
template <class... Args>
std::string Filled(std::string_view key, const Args&... args) {
    const std::string format = Localized(key);
    // The check asks for as many places as there are arguments, so two for money with energy. The
    // empty result is then dropped by UtilShowInformMessage, and the player sees no half-filled
    // sentence.
    return HasPlaceholders(format, sizeof...(Args)) ? FormatText(format, args...) : std::string();
}

// Inactive images are included, so that a part that is hidden now has the right look when it is
// shown later. A null parent is ignored.
void SetGrayScale(const Node* parent, bool gray) {
    if (parent)
        for (Image* image : parent->GetAllInChildren<Image>(Inactive::Include))
            image->SetGrayScale(gray);
}

}  // namespace

void Managers::UtilShowInformMessage(const std::string& message) {
    UtilShowInformMessage(message, kUsualShowingDuration);
}

// Empty text shows nothing, which is what callers that pass the result of Filled rely on.
void Managers::UtilShowInformMessage(const std::string& message, float showingDuration) {
    if (!message.empty())
        Inform(message, showingDuration);
}

void Managers::ShowMessageNotEnough(const std::string& message) { Inform(message); }

void Managers::UtilShowInformMessageWithLocalizedKey(std::string_view key, float showingDuration) {
    Inform(Localized(key), showingDuration);
}

void Managers::UtilShowNotEnoughMoney() { Inform(Localized(terms::TextNotEnoughMoney)); }

void Managers::UtilShowNotEnoughEnergy() { Inform(Localized(terms::TextNotEnoughEnergy)); }

void Managers::UtilShowMessageBoxRVNotPrepared() {
    Inform(Localized(terms::TextMsgFailedToShowVideoAD));
}

void Managers::UtilShowInformMessageRaiseStoreLevel(int storeLevel) {
    UtilShowInformMessage(Filled(terms::HowToRaiseStoreLevelFormat, storeLevel));
}

void Managers::UtilShowInformMessageOpenSection(int sectionLevel) {
    UtilShowInformMessage(Localized(terms::HowToOpenSectionFormat, sectionLevel));
}

// Names just the amounts above zero: money 5 with energy 0 takes the cash text, and 5 with 3 the
// combined one. If neither is above zero, no message appears.
void Managers::UtilShowInformMessageForCollectingMoneyEnergy(float money, float energy) {
    const std::string price = AfxGlobal::PriceToString(money, false, true, true);
    if (money > 0 && energy > 0)
        UtilShowInformMessage(Filled(terms::MessageObtainedMoneyAndEnergyFormat, price, energy));
    else if (money > 0)
        UtilShowInformMessage(Filled(terms::MessageObtainedCashFormat, price));
    else if (energy > 0)
        UtilShowInformMessage(Filled(terms::MessageObtainedEnergyFormat, energy));
}

// Sound and haptic come first and don't depend on the pool, so they still play when it has no
// burst to give.
void Managers::Util_Effect_ShowUpgradedInUGUI(Vec3 posInUGUI, bool playSfx, bool playHaptic) {
    if (playSfx)
        Audio->PlaySfxUpgraded();
    if (playHaptic)
        Haptic->PlayShort();
    if (auto* burst =
            Pool().PopupObject<KQPfUIEffectUIParticleAutoDestroy>(PoolId::KQPfUIEffectUpgraded)) {
        // Placed before it starts, so that the burst doesn't begin at the position it had before.
        burst->SetPositionInUGUI(posInUGUI);
        burst->StartEffect();
    }
}

void Managers::SetAllImagesToGrayScale(Node* parent) { SetGrayScale(parent, true); }

// Undoes SetAllImagesToGrayScale for the whole subtree. It keeps no record of earlier states, so
// an image that was gray on its own account loses that too.
void Managers::SetAllImagesToDefault(Node* parent) { SetGrayScale(parent, false); }
