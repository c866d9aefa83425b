/*
 * Plays the part of an advertising service on the local machine. Load marks a unit as ready; Show
 * uses up that mark and puts an AdScreen on display, whose callbacks become the click, reward and
 * end events. Events pass through _Raise to the MainThreadDispatcher, so listeners hear them in a
 * later frame, in the order raised.
 */
#include "engine/sdk/ad_mediation.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/template.h"
#include "engine/sdk/ad_screen.h"
#include "engine/sdk/main_thread_dispatcher.h"

AdMediation& GetAdMediation() { return PerEngine<AdMediation>(); }

void AdMediation::FullScreenAds::Load(const std::string& unitId) {
    if (!_sdk.IsInitialized())
        return;
    // The answer and its event are two posts: after a Load in frame 10 the unit is ready in frame
    // 11 at the earliest, and `loaded` comes in frame 12 at the earliest. failsToLoad is read when
    // the answer runs, not at the call.
    const auto answer = [this, info = _sdk._InfoOf(unitId, _format)] {
        if (_sdk.failsToLoad)
            return _sdk._Raise(loadFailed, "load failed", info);
        _loaded.insert(info.unitId);
        _sdk._Raise(loaded, "loaded", info);
    };
    MainThreadDispatcher::Post({_sdk, answer});
}

void AdMediation::FullScreenAds::Show(const std::string& unitId) {
    const AdInfo info = _sdk._InfoOf(unitId, _format);
    // The mark is gone even when the display then fails, for instance because another
    // advertisement is playing; the unit must be loaded again.
    if (_loaded.erase(unitId) > 0 && _sdk._TryToPlay(*this, info))
        _sdk._Raise(displayed, "displayed", info);
    else
        _sdk._Raise(displayFailed, "display failed", info);
}

void AdMediation::Initialize() {
    const auto answer = [this] {
        // Set with the answer, so a Load right after the first Initialize is still ignored.
        _initialized = true;
        onInitialized.Emit(configuration);
    };
    MainThreadDispatcher::Post({this, answer});
}

AdMediation::Banner& AdMediation::CreateBanner(const std::string& unitId) {
    // A repeated call finds the entry and raises nothing. A failed load still leaves the banner in
    // the map, where references stay valid as more are added.
    const auto [entry, isNew] = _banners.try_emplace(unitId);
    if (isNew && failsToLoad)
        _Raise(banner.loadFailed, "load failed", _InfoOf(unitId, "BANNER"));
    else if (isNew)
        _Raise(banner.loaded, "loaded", _InfoOf(unitId, "BANNER"));
    return entry->second;
}

AdMediation::Banner* AdMediation::FindBanner(const std::string& unitId) {
    const auto entry = _banners.find(unitId);
    return entry == _banners.end() ? nullptr : &entry->second;
}

void AdMediation::ShowConsentDialog(Callback<void(std::optional<std::string>)> onComplete) {
    std::optional<std::string> error;
    if (failsToShowConsentDialog)
        error = "the consent form is not available";
    MainThreadDispatcher::Post({this, [onComplete, error] { onComplete(error); }});
}

AdScreen* AdMediation::Screen() const {
    // A doomed screen exists until it is deleted, but must not block the next Show.
    return _screen && !_screen->GetNode().IsDoomed() ? _screen.Get() : nullptr;
}

AdInfo AdMediation::_InfoOf(const std::string& unitId, std::string_view format) const {
    return {.unitId = unitId,
            .format = std::string(format),
            .networkName = std::string(kName),
            .networkPlacement = "house",
            .creativeId = "placeholder",
            .revenue = revenuePerVideo};
}

void AdMediation::_Raise(Event& event, std::string_view name, const AdInfo& info) {
    if (verboseLogging)
        LogInfo("[{}] {} {}: {}", kName, info.format, info.unitId, name);
    // The event is held by reference and must outlive the queued call; `info` is copied.
    MainThreadDispatcher::Post({this, [&event, info] { event.Emit(info); }});
}

bool AdMediation::_TryToPlay(AdEvents& events, const AdInfo& info) {
    Node* root = failsToDisplay || Screen() ? nullptr : Instantiate(AdScreen::kTemplatePath);
    if (!root)
        return false;
    // A scene load would destroy the screen without calling onEnded, and `hidden` would never
    // come.
    root->KeepAcrossScenes();
    _screen = root->Get<AdScreen>();
    _screen->onClicked = {this, [this, &events, info] { _Raise(events.clicked, "clicked", info); }};
    const auto onEnded = [this, &events, info](bool watchedToEnd) {
        if (watchedToEnd) {
            _Raise(events.rewardReceived, "reward received", info);
            _Raise(events.revenuePaid, "revenue paid", info);
        }
        _Raise(events.hidden, "hidden", info);
    };
    _screen->onEnded = {this, onEnded};
    return true;
}
