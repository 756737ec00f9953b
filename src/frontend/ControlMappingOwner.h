#pragma once
// What the control mapping asks of the app state that opened its screen (the main menu or the
// running game): start and end waiting for a binding input, and leave the screen.

class ControlMappingOwner
{
public:
    virtual ~ControlMappingOwner() = default;
    virtual void beginBindingCapture() = 0;
    virtual void endBindingCapture() = 0;
    virtual void closeControlMapping() = 0;
};
