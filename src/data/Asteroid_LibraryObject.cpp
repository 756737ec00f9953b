/*
 * Builds an asteroid definition from its document: the inherited readers run first, then the
 * asteroid's own keys, which cover its babies, its death spawns and its ore value.
 */
#include "data/Asteroid_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {

constexpr int oreAsteroidType = 1;
constexpr std::size_t maxDeathSpawns = 2;

} // namespace

Asteroid_LibraryObject::Asteroid_LibraryObject(XmlNode* document) : PhysicalObject_LibraryObject(ObjectType::Asteroid)
{
    readCommonKeys(document);
    readHealthKeys(document);
    readDeathKeys(document);
    readAsteroidKeys(document);
}

void Asteroid_LibraryObject::readAsteroidKeys(XmlNode* document)
{
    readKey(document, "bShowInTactical", bShowInTactical);
    readKey(document, "babySpawnDamage", babySpawnDamage);
    readReference(document, "babyExplosionID", babyExplosionID);
    // A baby without an asteroid to spawn is dropped.
    for (const XmlNode* group : takeChildren(document, "baby")) {
        BabyAsteroidRecord baby;
        if (!readReference(group, "asteroidID", baby.asteroidID))
            continue;
        readKey(group, "lifeTimer", baby.lifeTimer);
        readKey(group, "linearVelocity", baby.linearVelocity);
        babies.push_back(baby);
    }
    if (const XmlNode* spawn = findChild(document, "deathSpawn")) {
        // Takes the first two asteroidID entries in document order and ignores the rest; the names
        // are stored as hashes.
        for (const XmlNode* child = findChild(spawn, "asteroidID"); child && deathSpawnIDs.size() < maxDeathSpawns;
             child = child->next_sibling("asteroidID"))
            deathSpawnIDs.push_back(hashString(readXmlString(child)));
    }
    readKey(document, "deathLinearVelocity", deathLinearVelocity);
    readName(document, "asteroidSize", asteroidSize, sizeClassFromText);
    // The type must be read before oreValue: the ore type raises the default to 65, which an
    // oreValue key then replaces. An ore asteroid without the key gets 65, one with a key of 20
    // gets 20.
    if (readName(document, "asteroidType", asteroidType, asteroidTypeFromText) && asteroidType == oreAsteroidType)
        oreValue = 65;
    readKey(document, "oreValue", oreValue);
    readKey(document, "bCanAddViaBattleEditorSlider", bCanAddViaBattleEditorSlider);
}
