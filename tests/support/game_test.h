#pragma once

#include "content/launch.h"
#include "tests/support/engine_test.h"

/// A fresh install with the real content and its services running, but no scene loaded.
class GameTest : public EngineTest {
protected:
    GameTest() { _Start(); }

    /// Kills the app, with no quit, and starts its services again on the same save folder.
    void Relaunch() {
        ReplaceEngine();
        _Start();
    }

private:
    static void _Start() {
        InstallContent();
        StartServices();
    }
};
