#pragma once

#include "engine/camera/virtual_camera.h"

enum class BlendStyle : int32_t { Cut, Linear, EaseInOut };

struct CameraBlend {
    BlendStyle style = BlendStyle::Linear;
    float time = 1;  ///< Game seconds; 0 or less cuts.
};

/// Sits on the Camera's node and makes it show the live rig, after the late hooks of each frame.
/// It cuts to the first rig and blends to each later one, from wherever a broken-off blend had got.
/// With no rig the camera stays where it is.
class CameraBrain : public Component {
public:
    /// Read when a blend begins.
    CameraBlend defaultBlend;

    bool IsBlending() const { return _elapsed < _blend.time; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void _Update();
    void _BeginBlend(VirtualCamera& to);
    void _Show(const Shot& shot);

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _outgoing;  ///< Null when the blend starts from a still.
    Shot _from;
    std::optional<Shot> _shown;
    CameraBlend _blend{.time = 0};
    float _elapsed = 0;
};
