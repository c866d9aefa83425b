#pragma once

#include "game/services/publisher/publisher.h"

/// Starts the social service, if the configuration has an id for it.
class SocialManager : public BaseManager {
protected:
    void OnCreate() override;

private:
    void _OnInitialized();
};

/// Switches the collection of app analytics on.
class AppAnalyticsManager : public BaseManager {
protected:
    void OnStart() override;
};
