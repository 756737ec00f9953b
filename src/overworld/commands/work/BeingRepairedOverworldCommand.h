#pragma once
// A ship waits while its repairers work on it: the providers (each listed once) are the ships or platforms that
// repair it. Finished once no provider is left or the ship's health fraction is above 0.99; a provider that leaves
// the map leaves the list, and the command is dropped with the last one.
//
// The element lists one "repairProviderObject" per provider, in order; reading adds every one that is still on
// the map.

#include "overworld/commands/OverworldCommand.h"

class BeingRepairedOverworldCommand : public OverworldCommand
{
public:
    static constexpr float repairedFraction = 0.99f;

    BeingRepairedOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* provider);

    bool update(float frameTime) override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    // The in-space ship waits to be repaired by each provider that is in the encounter.
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override { standardUpdateInSpace(frameTime); }

    void addRepairProvider(MapOverworldObject* provider);
    const std::vector<MapOverworldObject*>& getRepairProviders() const { return providers; }

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    std::vector<MapOverworldObject*> providers;
};
