#pragma once

#include "engine/core/callback.h"
#include "engine/core/json.h"

#include <map>

// Our stand-ins for the analytics, attribution and social services. Nothing leaves the machine:
// they keep what they are told, and answer in a later frame. Each is a `PerEngine`.

/// How far players get, and which advertisements they see.
class ProgressionSdk {
public:
    enum class Status : int32_t { Start = 1, Complete, Fail };
    enum class AdType : int32_t { RewardedVideo, Interstitial };

    struct Progression {
        Status status;
        std::vector<std::string> steps;  ///< One to three.
        std::optional<int> score;
    };
    struct ShownAd {
        AdType type;
        std::string network;
        std::string placement;
    };
    struct Design {
        std::string name;
        float value;
    };

    bool initialized = false;
    std::vector<Progression> progressions;
    std::vector<ShownAd> shownAds;
    std::vector<Design> designEvents;
};

/// Named events with parameters.
class AppAnalyticsSdk {
public:
    struct Event {
        std::string name;
        Json parameters;
    };

    bool collectionEnabled = false;
    std::vector<Event> events;

    void CheckAndFixDependencies(Action onDone);
    void LogEvent(std::string name, Json parameters = {});
};

/// Where an installation came from, and what it went on to do.
class AttributionSdk {
public:
    using DeepLink = std::map<std::string, std::string>;

    static constexpr std::string_view kName = "Attribution";

    DeepLink deepLink;  ///< What the service will answer; for tests to set.
    std::string apiKey;
    std::string customerUserId;
    bool connected = false;
    bool optedIn = true;
    std::vector<std::string> events;
    int impressionCount = 0;

    void RequestDeferredDeepLink(Callback<void(const DeepLink&)> onAnswer);
};

class SocialSdk {
public:
    bool failsToStart = false;  ///< For tests to set.
    bool initialized = false;
    int activationCount = 0;
    /// False while a dialog of the service covers the game.
    Callback<void(bool gameShown)> onHide;

    void Initialize(Action onInitialized);
};

/// Answers with the device's advertising id, which may be empty.
void RequestAdvertisingId(Callback<void(const std::string&)> onAnswer);
