/*
 * Breeds ships for an asteroid field and lays out its rocks on the map and in space. The spawn
 * step's timer leads to spawnShip, which picks a class from the caps and ship list kept by the
 * base class. The new ship either joins that list or is sent away with escorts taken out of it.
 * The asteroid definitions that fit the field feed both the map models made in the constructor and
 * the space layout planned later.
 */
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include "overworld/MapQueries.h"
#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"

namespace {

constexpr int hugeAsteroid = 6;
constexpr int extraLargeAsteroid = 5;
// Field rocks are tiny, small, medium or big.
constexpr int largestFieldAsteroid = 4;
constexpr int heavyWeightClass = 2;
constexpr float breedInterval = 15.0f;
constexpr float fullFieldInterval = 30.0f;

// The draw runs from 0 to 99, so a threshold of 50 is passed by 51 to 99, which is 49 draws in
// 100.
bool drawAbove(int threshold)
{
    return randomInt(100) > threshold;
}

// How many escorts a surplus ship of that class takes along.
int escortCountFor(ShipClass shipClass)
{
    switch (shipClass) {
    case ShipClass::Fighter:
        return drawAbove(50) ? 1 : 0;
    case ShipClass::Gunship:
        return drawAbove(50) ? 2 : 1;
    case ShipClass::Corvette:
        return drawAbove(50) ? 4 : 3;
    case ShipClass::Frigate:
        return drawAbove(50) ? 6 : 5;
    default:
        return 0;
    }
}

// The second draw can overrule the first. With 5 or more remaining, a corvette needs the first
// draw to pass and the second to fail, about one case in four, and the rest are gunships. With 3
// or 4 it is a gunship or a fighter, with 1 or 2 a fighter.
ShipClass escortClassFor(int remaining)
{
    ShipClass escortClass = ShipClass::Fighter;
    if (remaining >= 5)
        escortClass = drawAbove(50) ? ShipClass::Corvette : ShipClass::Gunship;
    if (remaining > 2 && drawAbove(50))
        escortClass = ShipClass::Gunship;
    return escortClass;
}

// The cap as a whole percentage of the ships present, rounded down: a cap of 3 with 8 ships gives
// 37. The caller must rule out zero ships.
int truncatedShare(int cap, float ships)
{
    return static_cast<int>(100.0f * static_cast<float>(cap) / ships);
}

// Draws `draws` definitions of the size; those found are kept.
std::vector<const PhysicalObject_LibraryObject*> drawAsteroidsOfSize(const DataLibrary& library, int draws,
                                                                     int sizeClass)
{
    std::vector<const PhysicalObject_LibraryObject*> found;
    for (int draw = 0; draw < draws; ++draw) {
        if (const Asteroid_LibraryObject* asteroid = library.randomAsteroidOfSize(sizeClass))
            found.push_back(asteroid);
    }
    return found;
}

} // namespace

AsteroidFieldOverworldObject::AsteroidFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings)
    : FieldOverworldObject(params.withKind(MapObjectKind::AsteroidField), settings)
{
    const auto candidates = candidateDefinitions();
    chooseDefinition(candidates);
    createVisuals(candidates);
    setDiscovered(false);
}

std::vector<const PhysicalObject_LibraryObject*> AsteroidFieldOverworldObject::candidateDefinitions() const
{
    std::vector<const PhysicalObject_LibraryObject*> candidates;
    for (const auto& asteroid : overworld.library().asteroids) {
        if (asteroid->bCanAddViaBattleEditorSlider && asteroid->asteroidSize < largestFieldAsteroid)
            candidates.push_back(asteroid.get());
    }
    return candidates;
}

std::vector<std::string> AsteroidFieldOverworldObject::getInfoLines()
{
    // Rebuilt on each call, because the yield may have been read from XML after the text was last
    // made.
    refreshInfoText();
    return infoLines;
}

void AsteroidFieldOverworldObject::refreshInfoText()
{
    infoLines = {displayName + "\nAverage Yield: " + formatReal(fieldYield)};
}

void AsteroidFieldOverworldObject::spawnStep()
{
    if (!spawnFaction)
        return;
    spawnShipTimer -= scaledDt;
    if (spawnShipTimer > 0.0f)
        return;
    // Reset before the player check, so a try blocked by the player costs a full 15 s instead of
    // being repeated every step.
    spawnShipTimer = breedInterval;
    // No ship is bred in sight of the player.
    if (isPlayerNear())
        return;
    if (isFieldFull()) {
        spawnShipTimer = fullFieldInterval;
        if (noShipLeaveField)
            return;
    }
    spawnShip();
}

// Also called by forceFill, which skips the timer and the player check of spawnStep. A class below
// its cap is bred at once; a full one goes on in half of the calls and yields a ship that does not
// join this field.
void AsteroidFieldOverworldObject::spawnShip()
{
    const ShipClass shipClass = pickSpawnClass();
    const bool full = isClassFull(shipClass);
    if (full && randomInt(100) < 50)
        return;
    ShipOverworldObject* ship = overworld.factories().spawnFieldShip(*this, shipClass, heavyWeightClass);
    if (!ship)
        return;
    // Any new ship ends the cleared state, even a surplus one, and so lets isInfested hold again.
    cleared = false;
    if (!full) {
        addFieldShip(ship);
        return;
    }
    if (!sendToOtherField(*ship))
        sendOnPatrol(*ship);
}

// While a class is below its cap the first such class wins without a draw. After that the caps
// weigh the draw: with caps 10, 5, 3, 2 and 20 ships the shares are 50, 25, 15 and 10, and the
// draw is 0 to 49. Then 26 to 49 gives a fighter, 16 to 25 a gunship, 11 to 15 a corvette and 0 to
// 10 a frigate.
ShipClass AsteroidFieldOverworldObject::pickSpawnClass() const
{
    const FieldShipCounts counts = countFieldShipsByClass();
    for (ShipClass shipClass : FieldShipCounts::classes) {
        if (counts.of(shipClass) < caps.of(shipClass))
            return shipClass;
    }
    // Reached with no ships when no cap is above zero; returning here keeps the shares below from
    // dividing by zero.
    if (fieldShips.empty())
        return ShipClass::Fighter;
    const auto ships = static_cast<float>(fieldShips.size());
    const int draw = randomInt(truncatedShare(caps.of(ShipClass::Fighter), ships));
    if (truncatedShare(caps.of(ShipClass::Gunship), ships) < draw)
        return ShipClass::Fighter;
    if (truncatedShare(caps.of(ShipClass::Corvette), ships) < draw)
        return ShipClass::Gunship;
    if (truncatedShare(caps.of(ShipClass::Frigate), ships) < draw)
        return ShipClass::Corvette;
    return ShipClass::Frigate;
}

bool AsteroidFieldOverworldObject::sendToOtherField(ShipOverworldObject& ship)
{
    std::vector<AsteroidFieldOverworldObject*> candidates;
    for (AsteroidFieldOverworldObject* field : overworld.lists().asteroidFields) {
        if (!field->getSpawnFaction())
            candidates.push_back(field);
    }
    // Trying the next field relies on each call taking the returned field out of the candidates;
    // if it stayed in, a nearest field without room would come back for ever.
    while (AsteroidFieldOverworldObject* field = MapQueries::findNearestInList(candidates, fieldPosition, true)) {
        if (!field->hasRoomFor(ship))
            continue;
        ship.orderPiratePatrolField(*field);
        ship.setOverrideResumeCheck(true);
        field->addFieldShip(&ship);
        assignEscorts(ship, field);
        return true;
    }
    return false;
}

void AsteroidFieldOverworldObject::sendOnPatrol(ShipOverworldObject& ship)
{
    ship.orderPiratePatrol();
    ship.setOverrideResumeCheck(true);
    assignEscorts(ship, nullptr);
}

void AsteroidFieldOverworldObject::assignEscorts(ShipOverworldObject& leader, FieldOverworldObject* target)
{
    // The remaining count also sets the class, so the heavier escorts are asked for first: a
    // frigate with six asks for two of corvette or gunship class, two of gunship or fighter class,
    // then two fighters. When this field has no ship of the drawn class, that place stays empty.
    for (int remaining = escortCountFor(static_cast<ShipClass>(leader.getShipClass())); remaining > 0; --remaining) {
        ShipOverworldObject* escort = takeFieldShipOfClass(escortClassFor(remaining));
        if (!escort)
            continue;
        // The escort has already left this field's list, which opens a place under its cap for a
        // new ship.
        escort->endCurrentCommand();
        escort->commands().deleteStoredCommand();
        escort->orderEscort(leader);
        if (target)
            target->addFieldShip(escort);
    }
}

void AsteroidFieldOverworldObject::populateSpaceContents()
{
    if (!spaceContents.empty())
        return;
    const DataLibrary& library = overworld.library();
    const int count = settings.worldfactoryCount;
    // Both shares are rounded down: 250 rocks give 2 huge and 12 extra-large draws, 50 rocks give
    // none and 2.
    const auto huge = drawAsteroidsOfSize(library, static_cast<int>(static_cast<float>(count) * 0.01f), hugeAsteroid);
    const auto extraLarge =
        drawAsteroidsOfSize(library, static_cast<int>(static_cast<float>(count) * 0.05f), extraLargeAsteroid);
    spaceContents.place(huge, static_cast<int>(huge.size()), settings.fieldSize);
    spaceContents.place(extraLarge, static_cast<int>(extraLarge.size()), settings.fieldSize);
    const auto candidates = candidateDefinitions();
    // Draws the field's definition afresh, so it can differ from the one the constructor chose.
    chooseDefinition(candidates);
    spaceContents.place(candidates, count, settings.fieldSize);
}

void AsteroidFieldOverworldObject::readXmlAttributes(XmlNode* element)
{
    FieldOverworldObject::readXmlAttributes(element);
    // Without the key the yield stays as it was, 1.0 for a new field.
    if (const XmlNode* child = findChild(element, "fieldYield"))
        fieldYield = readXmlReal(child);
}

void AsteroidFieldOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "asteroidField_Object", 0);
    writeCommonXml(out, 0);
    writeFieldXml(out);
    writeFieldFactions(out);
    writeChildren(out);
    writeXmlReal(out, "fieldYield", fieldYield, 1);
    writeXmlOpenTag(out, "/asteroidField_Object", 0);
}
