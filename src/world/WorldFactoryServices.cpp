// Services the world gives other subsystems: ships arriving after gate travel, the damage setting of the
// player's ships, formation disbanding and forgetting the player's hostility.
#include "ai/FormationList.h"
#include "data/DataLibrary.h"
#include "framework/Faction.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

void WorldFactory::placeArrivals(const std::string& gateName)
{
    Gate* gate = gateName.empty() ? nullptr : queries.findLiveGateByName(gateName);
    if (!gate && !gates.empty())
        gate = gates.front();
    if (!gate)
        return;
    auto& records = gateTravelRecords.all();
    while (!records.empty()) {
        GateTravelRecord record = std::move(records.front());
        records.erase(records.begin());
        if (record.ship)
            gate->queueExistingShips(record.ship, record.selectionGroups);
        else
            gate->queueShipsFrom({nullptr, record.name, record.displayName, record.pilotName, record.definitionId,
                                  record.factionId, record.health, record.countsAgainstUnitCap,
                                  record.selectionGroups});
    }
}

void WorldFactory::applyDamageSetting()
{
    difficulty.applyToPlayerShips();
}

void WorldFactory::disbandFormationsOfFaction(const Faction* faction)
{
    formations->disbandFaction(faction);
}

void WorldFactory::disbandPlayerFormations()
{
    formations->disbandPlayerSide();
}

void WorldFactory::forgetPlayerHostility(PhysicalObject* object)
{
    const Faction* player = getPlayerFaction();
    if (!object || !player)
        return;
    if (object->getObjectType() == ObjectType::Station) {
        auto* station = static_cast<Station*>(object);
        station->dropTargetOfFaction(player);
        for (Turret* turret : station->getTurrets())
            turret->forgetFaction(player);
        return;
    }
    if (object->getObjectType() == ObjectType::Ship)
        static_cast<Ship*>(object)->forgetFactionOnTurrets(player);
}

void WorldFactory::createDustClouds(const std::vector<std::uint32_t>& definitions)
{
    for (std::uint32_t id : definitions)
        if (DustCloud_LibraryObject* definition = library ? library->getDustCloud(id) : nullptr)
            createDustCloud(definition);
}

void WorldFactory::setDustCamera(const DustCloudCamera& camera)
{
    for (DustCloud* cloud : dustClouds)
        cloud->setCamera(camera);
}

void WorldFactory::resetDustClouds()
{
    for (DustCloud* cloud : dustClouds)
        cloud->resetBillboards();
}

void WorldFactory::followCameraWithDistantSuns()
{
    for (DistantSun* sun : distantSuns)
        sun->resetCameraTracking();
}
