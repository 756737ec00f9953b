#pragma once
// What the settings object asks of the app states registered with it (the main menu and the running
// game): apply every setting, refresh the mouse speed, apply the field of view, set the gamma and
// close the settings screen.

class OptionsOwner
{
public:
    virtual ~OptionsOwner() = default;
    virtual void applyOptions() = 0;
    virtual void refreshMouseSpeed() = 0;
    virtual void applyFov() = 0;
    virtual void setGamma(float value) = 0;
    virtual void closeOptions() = 0;
};
