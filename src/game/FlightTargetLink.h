#pragma once
// What the unified in-game panel asks of the ship controller: whether the fleet panel covers the flight view,
// the flight HUD's target, and selecting an object as that target.
class PhysicalObject;

class FlightTargetLink
{
public:
    virtual bool isShipSwitchPanelOpen() const = 0;
    virtual PhysicalObject* getHudTarget() const = 0;
    virtual void selectObject(PhysicalObject* object) = 0;

protected:
    ~FlightTargetLink() = default;
};
