#pragma once

#include "engine/core/ordered.h"
#include "engine/core/random.h"
#include "game/services/publisher/publisher.h"

/// Keeps a record of each stretch that the app spends in the foreground, and posts it when that
/// ends. A record that cannot be delivered is dropped.
class AnalyticsManager : public BaseManager {
public:
    enum class AdKind : int32_t { Interstitial, Rewarded, Banner, Inapp, Count };

    /// An advertisement that has paid.
    struct AdData {
        float revenue = 0;
        std::string country_code;
        std::string network_name;
        std::string ad_unit_id;
        std::string network_placement;
        std::string placement;
        std::string creative_id;
    };

    /// For developers: logs the session record whenever it starts or counts an event.
    bool SHOW_DEBUG = false;

    void AddEvent(const std::string& key, int amount);
    /// `key` is within 0..63.
    void AddCustomEvent(int key, int amount);
    /// Count "rewarded_show", "banner_click" and the like.
    void AdShow(AdKind kind);
    void AdClick(AdKind kind);
    void AddAdData(AdKind kind, const AdData& ad);

    void OnGameStarted(int level);
    /// `data` is JSON text.
    void OnGameFinished(bool win, std::string data);

    /// Over the whole process, less its first frames; 0 without any.
    int GetFps() const;
    int GetFpsAds() const { return _withAds.Rate(); }
    int GetFpsNoAds() const { return _withoutAds.Rate(); }

    /// What would be posted now.
    Json GetAppJson();
    Json GetSessionJson();
    /// Logs the session record, as "DebugSession " and its JSON, when SHOW_DEBUG is on.
    void DebugSession();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Frames {
        int count = 0;
        double seconds = 0;

        int Rate() const { return count > 0 && seconds > 0 ? RoundToInt(count / seconds) : 0; }
    };
    struct GameData {
        int level = 0;
        std::string data = "{}";
        std::string status = "START";
        double startTime = 0;
        std::optional<double> endTime;
    };
    struct SessionData {
        std::string key;
        double startTime = 0;
        int nb_start = 0;
        int nb_win = 0;
        int nb_lose = 0;
        OrderedMap<std::string, int> events;
        std::vector<GameData> games;
        std::array<Json::Array, size_t(AdKind::Count)> ads;
    };

    void OnUpdate() override;

    SessionData& GetSession();
    void SessionEnd();
    void _OnPause(bool paused);
    GameData* _OpenGame();
    std::string CreateGUIDV4();

    std::optional<SessionData> _session;
    Frames _loading;
    Frames _withAds;
    Frames _withoutAds;
    Random _keys;
    bool _skipsFrame = false;
};
