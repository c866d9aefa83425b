#pragma once

#include "tools/robot/by_sight/screen_view.h"

class Robot;

namespace by_sight {

/// The body of a player by sight, over the robot's phone. It alone reads the scene, and only to
/// find what is drawn on the screen and where.
class Eyes : public Body {
public:
    explicit Eyes(Robot& robot) : _robot(robot) {}
    ~Eyes() override { Thumb(std::nullopt); }

    ScreenView Look() override;
    ScreenView LookClosely() override;
    void Wait(float seconds) override;
    void Tap(Vec2 point) override;
    void Drag(Vec2 from, Vec2 to, float seconds) override;
    void Thumb(std::optional<Vec2> push) override;
    void Picture(std::string_view name) override;

private:
    Robot& _robot;
    std::optional<Vec2> _thumb;  ///< Where it is, while it is down.
};

}  // namespace by_sight
