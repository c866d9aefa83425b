#pragma once

#include "engine/core/json.h"
#include "game/core/single_instance.h"
#include "game/services/publisher/config.h"

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class I18nManager;
class MmpManager;
class PNDataManager;
class PNManager;
class RequestManager;
class SettingManager;
class SocialManager;

/// Base of the publisher's managers, which reach each other only through the service object.
class BaseManager : public Component {
protected:
    static PNManager& pnManager();
};

/// The publisher's service object. It starts before the first scene, with its managers on the
/// same node, and keeps track of the game that is being played.
class PNManager : public BaseManager, public SingleInstance<PNManager> {
public:
    // Set by the template.
    PNConfig pnConfig;
    Ref<ABTestingManager> abTestingManager;
    Ref<AdsManager> adsManager;
    Ref<AnalyticsManager> analyticsManager;
    Ref<SocialManager> socialManager;
    Ref<I18nManager> i18nManager;
    Ref<MmpManager> mmpManager;
    Ref<RequestManager> requestManager;
    Ref<SettingManager> settingManager;
    Ref<PNDataManager> dataManager;

    bool IsTestBuild() const;
    bool IsLogging(PNConfig::LogCategory category) const { return pnConfig.activeLogs & category; }
    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

    bool HasGameStarted() const { return _hasGameStarted; }
    int currentLevel() const { return _currentLevel; }
    /// A second start without a finish, and a finish without a start, are ignored.
    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete, const Json& data = Json::Object{});
    void OnGameFinished(bool levelComplete, float score);

protected:
    void OnCreate() override { _Register(); }
    void OnStart() override;

private:
    void _OnRegistered() override;

    bool _hasGameStarted = false;
    int _currentLevel = 0;
};

/// Makes the service object from its template, unless there is one.
class PNBootstrapper : public Component {
public:
    static void ExecutePNManager();

protected:
    void OnCreate() override { ExecutePNManager(); }
};
