/*
 * Carries out mission triggers that change the player's progress. Each constructor copies what it
 * needs from the XML element into fields, so execute() can run later without the element. Unlocks
 * go to the unlock manager, while research and finished upgrades go to the game relays; both are
 * reached through the world of the trigger. Identifier lists are emptied as they are used, so a
 * second execute() of such a trigger has no identifiers left, whereas the triggers holding a
 * single identifier keep it and would act again.
 */
#include "missions/ProgressionTriggers.h"

#include "data/DataLibrary.h"
#include "data/UnlockManager.h"
#include "framework/NameTablesObjects.h"
#include "missions/TriggerReading.h"
#include "world/WorldFactory.h"

using namespace triggers;

namespace {

// Hands each text of the list, taken off it front first, to the unlock manager (none: the texts just go).
template <class Unlock>
void unlockEach(WorldFactory& world, std::vector<std::string>& texts, Unlock unlock)
{
    // Fetched once for the whole list. The unlock argument is a pointer to an UnlockManager member
    // function taking one text, which lets the scenario, ship upgrade and research triggers share
    // this loop.
    UnlockManager* unlocks = world.getUnlocks();
    for (const std::string& text : texts)
        if (unlocks)
            (unlocks->*unlock)(text);
    // Outside the null test, so the list is used up even when there was no manager to take it.
    texts.clear();
}

// The research definitions of the identifiers (the list is used up); unknown identifiers are skipped.
std::vector<const Research_LibraryObject*> takeResearch(const WorldFactory& world, std::vector<std::string>& ids)
{
    std::vector<const Research_LibraryObject*> items;
    const DataLibrary* library = world.getLibrary();
    // Definitions are looked up by the hash of the identifier, and the order of the list is kept:
    // for A, X, B with X unknown the result holds A and then B. Without a library every lookup
    // counts as unknown and the result is empty.
    for (const std::string& id : ids)
        if (const Research_LibraryObject* item = library ? library->getResearch(hashString(id)) : nullptr)
            items.push_back(item);
    ids.clear();
    return items;
}

} // namespace

UnlockInstantScenarioTrigger::UnlockInstantScenarioTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::UnlockInstantScenario), scenarioID(readChildXmlStringList(&element, "scenarioID"))
{}

void UnlockInstantScenarioTrigger::execute()
{
    unlockEach(world, scenarioID, &UnlockManager::unlockInstantActionByText);
}

// Presence of the identifier is kept apart from its value, so that execute() does not have to
// treat a hash of 0 as meaning absent.
UnlockObjectTrigger::UnlockObjectTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::UnlockObject), hasObject(findChild(&element, "objectID") != nullptr),
      objectID(readHashIfPresent(&element, "objectID", 0)),
      objectType(findChild(&element, "objectType")
                     ? static_cast<ObjectType>(objectTypeFromText(readChildXmlString(&element, "objectType")))
                     : ObjectType::Other),
      bPlayable(readChildXmlBool(&element, "bPlayable"))
{}

void UnlockObjectTrigger::execute()
{
    UnlockManager* unlocks = world.getUnlocks();
    // The type is tested before the manager is called, so an element with an objectID but no
    // objectType, which reads as Other, has no effect.
    const bool unlockable =
        objectType == ObjectType::Station || objectType == ObjectType::AsteroidBase || objectType == ObjectType::Ship;
    if (unlocks && hasObject && unlockable)
        unlocks->unlock(objectID, objectType, bPlayable);
}

UnlockScreenTrigger::UnlockScreenTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::UnlockScreen), hasScreen(findChild(&element, "screenID") != nullptr),
      screenID(readHashIfPresent(&element, "screenID", 0))
{}

void UnlockScreenTrigger::execute()
{
    // The conditional joins both conditions in one pointer: it is null when the element named no
    // screen or the world has no unlock manager.
    if (UnlockManager* unlocks = hasScreen ? world.getUnlocks() : nullptr)
        unlocks->unlockIntroScreen(screenID);
}

NewResearch::NewResearch(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::NewResearch), newResearchID(readChildXmlStringList(&element, "newResearchID"))
{}

void NewResearch::execute()
{
    // The relay is called even if no identifier was known, and then receives an empty list.
    world.getGameRelays().addResearch(takeResearch(world, newResearchID));
}

CompleteResearchTrigger::CompleteResearchTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::CompleteResearch), researchID(readChildXmlStringList(&element, "researchID"))
{}

void CompleteResearchTrigger::execute()
{
    // Shares takeResearch() with NewResearch, so here too unknown identifiers drop out and the
    // relay may get an empty list.
    world.getGameRelays().completeResearch(takeResearch(world, researchID));
}

// The flag is read as a real number and every value but zero counts as true: 0.5 gives true, 0
// gives false, and an element without the child gives true.
UpgradeCompleted::UpgradeCompleted(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::UpgradeCompleted), upgradeID(readChildHash(&element, "upgradeID")),
      bUnhide(readRealIfPresent(&element, "bUnhide", 1.0f) != 0.0f)
{}

void UpgradeCompleted::execute()
{
    world.getGameRelays().onUpgradeCompleted(upgradeID, bUnhide);
}

ShipActiveUpgradeHandlerUpgradeUnlock::ShipActiveUpgradeHandlerUpgradeUnlock(XmlNode& element,
                                                                             const TriggerContext& context)
    : Trigger(context, TriggerType::CommandShipUpgradeUnlock), upgradeID(readChildXmlStringList(&element, "upgradeID"))
{}

void ShipActiveUpgradeHandlerUpgradeUnlock::execute()
{
    // The identifiers are passed on as text; unlike in takeResearch(), no hash is made of them
    // here.
    unlockEach(world, upgradeID, &UnlockManager::unlockShipUpgradeByText);
}

ShipActiveUpgradeHandlerUpgradeUnhide::ShipActiveUpgradeHandlerUpgradeUnhide(XmlNode& element,
                                                                             const TriggerContext& context)
    : Trigger(context, TriggerType::CommandShipUpgradeUnhide), upgradeID(readChildXmlStringList(&element, "upgradeID"))
{}

void ShipActiveUpgradeHandlerUpgradeUnhide::execute()
{
    upgradeID.clear();
}

ShipActiveUpgradeHandlerUpgradeMaxLevel::ShipActiveUpgradeHandlerUpgradeMaxLevel(XmlNode& element,
                                                                                 const TriggerContext& context)
    : Trigger(context, TriggerType::CommandShipUpgradeMaxLevel),
      upgradeID(readChildXmlStringList(&element, "upgradeID")), newMaxLevel(readChildXmlInt(&element, "newMaxLevel")),
      bUnhide(readBoolIfPresent(&element, "bUnhide", true))
{}

void ShipActiveUpgradeHandlerUpgradeMaxLevel::execute()
{
    upgradeID.clear();
}

ShipActiveUpgradeHandlerHideAllUpgrades::ShipActiveUpgradeHandlerHideAllUpgrades(XmlNode&,
                                                                                 const TriggerContext& context)
    : Trigger(context, TriggerType::CommandShipHideAllUpgrades)
{}

ShipActiveUpgradeHandlerTutorialUpgrade::ShipActiveUpgradeHandlerTutorialUpgrade(XmlNode&,
                                                                                 const TriggerContext& context)
    : Trigger(context, TriggerType::CommandShipTutorialUpgrade)
{}

SetAsShipActiveUpgradeHandler::SetAsShipActiveUpgradeHandler(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::SetAsCommandShip), shipName(readChildXmlString(&element, "shipName"))
{}

UnlockResearchTrigger::UnlockResearchTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::UnlockResearch), researchID(readChildXmlStringList(&element, "researchID"))
{}

void UnlockResearchTrigger::execute()
{
    // The unlocks have to come before the refresh, which would otherwise work from the state
    // without them. The refresh runs even when the list was empty.
    unlockEach(world, researchID, &UnlockManager::unlockResearchByText);
    world.getGameRelays().refreshUnlockedResearch();
}
