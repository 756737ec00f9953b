#pragma once
// A cargo collector: while its hold has room it looks for loose cargo pods and takes them in (a pod search,
// made when needed); with a full hold it runs to its base as a freighter, sells its cargo there and ends.
//
// Edge cases: a pod that leaves the map before it is picked up makes the search look again; the removal of the
// base ends the command. The route line, speed and target are those of a command without a leg (none). The
// element holds the base ("goToObject"), the running leg's speed ("currentSpeed") and the pod of the search
// ("cargoPod"); reading restores the search on that pod when it is still a pod of the map.

#include "overworld/commands/work/GetCargoPodOverworldCommand.h"
#include "overworld/commands/work/TransportToBaseOverworldCommand.h"

#include <memory>

class FindCargoPodThenTransportToBaseOverworldCommand : public OverworldCommand
{
public:
    FindCargoPodThenTransportToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                    MapOverworldObject* base);

    bool update(float frameTime) override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    // The pod search's while there is one, else the transport's.
    void applyInSpace(bool entering) override;
    // The search goes on in space while the in-space ship has room at its pod docks; a full one drops it for the
    // transport.
    void updateInSpace(float frameTime) override;

    const GetCargoPodOverworldCommand* getPodSearch() const { return podSearch.get(); }
    const TransportToBaseOverworldCommand& getTransport() const { return *transport; }

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    std::unique_ptr<GetCargoPodOverworldCommand> podSearch;
    std::unique_ptr<TransportToBaseOverworldCommand> transport;
};
