#pragma once

#include "engine/camera/camera_brain.h"

/// Makes one rig after another the current one by priority; the main camera blends between them.
class ControllerCameraManager : public Component {
public:
    /// With the scene's own blend unless one is given. Null only lowers the current rig.
    void ActivateNewCamera(VirtualCamera* camera, std::optional<CameraBlend> blend = {});

private:
    void _TryToFindBrain();

    Ref<CameraBrain> _brain;
    CameraBlend _defaultBrainDefinition;
    Ref<VirtualCamera> _currentActiveCamera;
};
