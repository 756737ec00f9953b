#pragma once
// StationTacticalObject: a station on the tactical map. Starts hidden and unpickable, without an asset list
// entry: the controller shows it when the station's construction finishes (PhysicalTacticalObject::show).
// A defence station shows its turrets' largest range as a circle while selected or hovered.
#include "tactical/PhysicalTacticalObject.h"

class Station;

class StationTacticalObject : public PhysicalTacticalObject
{
public:
    StationTacticalObject(TacticalMap& map, Station& station);

    void select() override;
    void unselect() override;
    std::vector<std::string> getPositions() override;
    void getInfoText() override;
    void refresh() override;

    Station& getStation() const { return station; }

private:
    void createRangeCircle();

    Station& station;
};
