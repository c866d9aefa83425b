#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"

#include <map>
#include <optional>
#include <set>
#include <string>

class AdScreen;

struct AdInfo {
    std::string unitId;
    std::string format;  ///< "REWARDED", "INTER" or "BANNER".
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;  ///< Dollars.
};

/// An advertisement that is shown ends with `displayFailed` or with `hidden`. Only one that was
/// watched to its end has `rewardReceived` and `revenuePaid` before that.
struct AdEvents {
    Signal<const AdInfo&> loaded;
    Signal<const AdInfo&> loadFailed;
    Signal<const AdInfo&> displayed;
    Signal<const AdInfo&> displayFailed;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&> rewardReceived;
    Signal<const AdInfo&> revenuePaid;
    Signal<const AdInfo&> hidden;
};

/// Our stand-in for an advertising service. Nothing leaves the machine: a "video" is the AdScreen
/// of the content. Every event comes in a later frame, through the MainThreadDispatcher.
class AdMediation : public Object {
public:
    static constexpr std::string_view kName = "StandIn";

    struct Configuration {
        std::string countryCode = "US";
        bool isInGdprRegion = false;
    };

    /// Rewarded videos, or interstitials. Showing one uses it up.
    class FullScreenAds : public AdEvents {
    public:
        FullScreenAds(AdMediation& sdk, std::string_view format) : _sdk(sdk), _format(format) {}

        /// Ignored until the SDK is ready.
        void Load(const std::string& unitId);
        bool IsReady(const std::string& unitId) const { return _loaded.contains(unitId); }
        /// It fails to display when it is not ready, or another is on the screen.
        void Show(const std::string& unitId);

    private:
        AdMediation& _sdk;
        std::string_view _format;
        std::set<std::string> _loaded;
    };

    /// A strip at the bottom centre. The stand-in keeps its settings, and draws nothing.
    struct Banner {
        std::string placement;
        Color background;
        std::map<std::string, std::string> extraParameters;
        bool isShown = false;
    };

    // What the caller tells it before it starts.
    std::string sdkKey;
    std::string userId;
    bool verboseLogging = false;  ///< Logs each event.
    std::map<std::string, std::string> extraParameters;

    // How the service behaves; for tests to change.
    Configuration configuration;
    bool failsToLoad = false;
    bool failsToDisplay = false;
    bool failsToShowConsentDialog = false;
    double revenuePerVideo = 0.01;

    Signal<const Configuration&> onInitialized;
    FullScreenAds rewarded{*this, "REWARDED"};
    FullScreenAds interstitial{*this, "INTER"};
    AdEvents banner;

    /// Every call is answered by `onInitialized`.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    /// Makes it, hidden, unless it exists. It lasts as long as the SDK.
    Banner& CreateBanner(const std::string& unitId);
    /// Null when it has not been made.
    Banner* FindBanner(const std::string& unitId);

    /// The stand-in has nothing to ask, and completes at once; `error` is empty on success.
    void ShowConsentDialog(Callback<void(std::optional<std::string> error)> onComplete);

    /// The advertisement that is playing; or null.
    AdScreen* Screen() const;

private:
    using Event = Signal<const AdInfo&>;

    AdInfo _InfoOf(const std::string& unitId, std::string_view format) const;
    void _Raise(Event& event, std::string_view name, const AdInfo& info);
    bool _TryToPlay(AdEvents& events, const AdInfo& info);

    bool _initialized = false;
    std::map<std::string, Banner> _banners;
    Ref<AdScreen> _screen;
};

/// The current engine's.
AdMediation& GetAdMediation();
