#include "stations/Hangar.h"

#include "data/DataLibrary.h"
#include "data/Hangar_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
Ship_LibraryObject* findShipDefinition(const WorldFactory* world, std::uint32_t hash)
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library ? library->getShip(hash) : nullptr;
}

void eraseFirst(std::vector<Ship*>& list, const Ship* ship)
{
    const auto found = std::find(list.begin(), list.end(), ship);
    if (found != list.end())
        list.erase(found);
}

void writeNameList(std::ostream& stream, const std::vector<Ship*>& list, const std::string& listName,
                   const std::string& entryName)
{
    if (list.empty())
        return;
    writeXmlOpenTag(stream, listName, 2);
    for (const Ship* ship : list)
        writeXmlString(stream, entryName, ship->getName(), 3);
    writeXmlOpenTag(stream, "/" + listName, 2);
}
} // namespace

Hangar::Hangar(WorldFactory* world, const std::string& name, PhysicalObject* owner, Hangar_LibraryObject* definition)
    : world(world), name(name), owner(owner), definition(definition),
      fighterDefinition(definition ? findShipDefinition(world, definition->fighterShipID) : nullptr),
      oreDroneDefinition(definition ? findShipDefinition(world, definition->oreDroneShipID) : nullptr),
      fighterDockedCount(getMaxFighters()), oreDroneDockedCount(definition ? definition->maxOreDrones : 0)
{}

int Hangar::getMaxFighters() const
{
    return definition ? definition->maxFighters : 0;
}

bool Hangar::isPrimary() const
{
    return !definition || definition->bPrimary;
}

float Hangar::getBuildProgress() const
{
    if (!definition || definition->fighterBuildTime <= 0)
        return 1;
    return 1 - fighterBuildTimer / definition->fighterBuildTime;
}

float Hangar::getDockedRatio() const
{
    const int maxFighters = getMaxFighters();
    return maxFighters > 0 ? static_cast<float>(fighterDockedCount) / static_cast<float>(maxFighters) : 0;
}

float Hangar::getLaunchedRatio() const
{
    const int maxFighters = getMaxFighters();
    return maxFighters > 0 ? static_cast<float>(getLaunchedCount()) / static_cast<float>(maxFighters) : 0;
}

void Hangar::requestLaunch(bool force)
{
    if (force || bAutoLaunch)
        bLaunch = true;
}

void Hangar::requestLaunchAll(bool force)
{
    if (force || bAutoLaunch)
        bLaunchAll = true;
}

void Hangar::update(float dt)
{
    if (!definition)
        return;
    building = fighterDockedCount < definition->maxFighters;
    if (building && countDown(fighterBuildTimer, dt))
        ++fighterDockedCount;
    if (oreDroneDockedCount < definition->maxOreDrones && countDown(oreDroneBuildTimer, dt))
        ++oreDroneDockedCount;
    bLaunch = false;
}

bool Hangar::countDown(float& timer, float dt)
{
    timer -= dt;
    if (timer >= 0)
        return false;
    timer = definition->fighterBuildTime;
    payForCraft();
    return true;
}

Base* Hangar::payingBase() const
{
    if (!owner)
        return nullptr;
    if (owner->getObjectType() == ObjectType::Station)
        return static_cast<Station*>(owner)->getBase();
    if (owner->getObjectType() == ObjectType::AsteroidBase)
        return &static_cast<AsteroidBase*>(owner)->getBase();
    return nullptr;
}

void Hangar::payForCraft()
{
    // A craft is counted whether or not the base could pay.
    if (Base* base = payingBase())
        base->spend(std::max(definition->energyCost, 0), 0, std::max(definition->oreCost, 0), 0);
}

void Hangar::dockCraft(Ship* craft)
{
    if (!craft)
        return;
    const Ship_LibraryObject* craftDefinition = craft->getShipDefinition();
    if (craftDefinition && craftDefinition == fighterDefinition)
        fighterDockedCount = std::min(fighterDockedCount + 1, definition->maxFighters);
    else if (craftDefinition && craftDefinition == oreDroneDefinition)
        oreDroneDockedCount = std::min(oreDroneDockedCount + 1, definition->maxOreDrones);
    craft->markRemoved();
}

void Hangar::onObjectRemoved(PhysicalObject* object)
{
    if (object == launchTarget)
        launchTarget = nullptr;
    if (!object || object->getObjectType() != ObjectType::Ship)
        return;
    auto* ship = static_cast<Ship*>(object);
    if (std::find(launchedFighters.begin(), launchedFighters.end(), ship) != launchedFighters.end())
        eraseFirst(launchedFighters, ship);
    else
        eraseFirst(launchedOreDrones, ship);
}

void Hangar::releaseLaunchedCraft()
{
    launchedFighters.clear();
    launchedOreDrones.clear();
}

void Hangar::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "hangar", 1);
    if (!bAutoLaunch)
        writeXmlBool(stream, "bAutoLaunch", false, 2);
    if (bLaunch)
        writeXmlBool(stream, "bLaunch", true, 2);
    if (bLaunchAll)
        writeXmlBool(stream, "bLaunchAll", true, 2);
    if (fighterBuildTimer > 0)
        writeXmlReal(stream, "fighterBuildTimer", fighterBuildTimer, 2);
    writeNameList(stream, launchedFighters, "launchedFighters", "launchedFighter");
    if (fighterDockedCount != 0)
        writeXmlInt(stream, "fighterDockedCount", fighterDockedCount, 2);
    if (oreDroneBuildTimer > 0)
        writeXmlReal(stream, "oreDroneBuildTimer", oreDroneBuildTimer, 2);
    writeNameList(stream, launchedOreDrones, "launchedOreDrones", "launchedOreDrone");
    if (oreDroneDockedCount != 0)
        writeXmlInt(stream, "oreDroneDockedCount", oreDroneDockedCount, 2);
    if (!triggerFighterQueue.empty()) {
        writeXmlOpenTag(stream, "triggerFighterQueue", 2);
        writeXmlString(stream, "faction", triggerFaction, 3);
        writeXmlString(stream, "target", triggerTarget, 3);
        writeXmlString(stream, "shipIDOverride", triggerShipIdOverride, 3);
        for (const std::string& queued : triggerFighterQueue)
            writeXmlString(stream, "shipName", queued, 3);
        writeXmlOpenTag(stream, "/triggerFighterQueue", 2);
    }
    writeXmlOpenTag(stream, "/hangar", 1);
}

void Hangar::load(XmlNode* ownerElement)
{
    XmlNode* hangar = findChild(ownerElement, "hangar");
    if (!hangar)
        return;
    // A build time shortened since the save cuts the saved timers; counts stay within the caps.
    const float buildTime = definition ? definition->fighterBuildTime : 0;
    fighterBuildTimer = std::min(readChildXmlReal(hangar, "fighterBuildTimer"), buildTime);
    oreDroneBuildTimer = std::min(readChildXmlReal(hangar, "oreDroneBuildTimer"), buildTime);
    if (findChild(hangar, "bAutoLaunch"))
        bAutoLaunch = readChildXmlBool(hangar, "bAutoLaunch");
    bLaunch = readChildXmlBool(hangar, "bLaunch");
    bLaunchAll = readChildXmlBool(hangar, "bLaunchAll");
    launchedFighters = readLaunchedList(hangar, "launchedFighters", "launchedFighter");
    fighterDockedCount = std::clamp(readChildXmlInt(hangar, "fighterDockedCount"), 0, getMaxFighters());
    launchedOreDrones = readLaunchedList(hangar, "launchedOreDrones", "launchedOreDrone");
    const int maxOreDrones = definition ? definition->maxOreDrones : 0;
    oreDroneDockedCount = std::clamp(readChildXmlInt(hangar, "oreDroneDockedCount"), 0, maxOreDrones);
    readTriggerQueue(hangar);
    ownerElement->remove_node(hangar);
}

std::vector<Ship*> Hangar::readLaunchedList(XmlNode* hangar, const char* listName, const char* entryName) const
{
    std::vector<Ship*> ships;
    for (const std::string& shipName : readChildXmlStringList(findChild(hangar, listName), entryName))
        if (Ship* ship = world ? world->findShipByName(shipName) : nullptr)
            ships.push_back(ship);
    return ships;
}

void Hangar::readTriggerQueue(XmlNode* hangar)
{
    XmlNode* queue = findChild(hangar, "triggerFighterQueue");
    if (!queue)
        return;
    triggerFaction = readChildXmlString(queue, "faction");
    triggerTarget = readChildXmlString(queue, "target");
    triggerShipIdOverride = readChildXmlString(queue, "shipIDOverride");
    for (std::string& queued : readChildXmlStringList(queue, "shipName"))
        triggerFighterQueue.push_back(std::move(queued));
}
