/*
 * Fills a mission record in two layers: fixed defaults first, then the keys of an XML document
 * laid over them. Type, faction, location and ship class are kept as integer codes, translated
 * from the document's words by the FromText functions. The credits of the scripted missions nested
 * in the document are added up last, into a total separate from creditReward.
 */
#include "data/Mission_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/ShipClass.h"
#include "framework/Random.h"

Mission_LibraryObject::Mission_LibraryObject()
{
    setDefaults();
}

Mission_LibraryObject::Mission_LibraryObject(XmlNode* document, const std::string& fileName)
{
    setDefaults();
    // Survives the second setDefaults call inside readKeys because that method doesn't touch the
    // file name.
    sourceFileName = fileName;
    readKeys(document);
}

void Mission_LibraryObject::setDefaults()
{
    // Hashes whatever objectID holds at this moment, so text and hash agree even before an
    // identifier is read.
    objectIDHash = hashString(objectID);
    missionType = 0;
    missionFactionType = 13;
    missionLocationType = 14;
    bCanBeCancelled = true;
    bRepeatable = true;
    minimumShipClass = shipClassCode(ShipClass::None);
    missionDifficulty = 2;
    runtimeShipClass = shipClassCode(ShipClass::None);
    // Drawn anew on each call. Building from a document runs setDefaults twice, so the value that
    // stays is the second draw.
    runtimeRandomValue = 5.0f + static_cast<float>(randomInt(10));
}

void Mission_LibraryObject::readKeys(XmlNode* document)
{
    // Repeats the constructor's reset so that reading starts from the same values for the fields
    // listed there. Fields that setDefaults leaves out, such as missionName or creditReward, keep
    // what they held before.
    setDefaults();
    readIdentifier(document, "objectID");
    readName(document, "missionType", missionType, missionTypeFromText);
    readName(document, "missionFactionType", missionFactionType, factionTypeFromText);
    readKey(document, "missionName", missionName);
    // Both text lists are assigned whole, so earlier lines are replaced and not added to.
    missionDescriptionText = readChildXmlStringList(document, "missionDescriptionText");
    missionOverworldText = readChildXmlStringList(document, "missionOverworldText");
    readKey(document, "creditReward", creditReward);
    readKey(document, "attackWaves", attackWaves);
    readKey(document, "waveShipNumber", waveShipNumber);
    readKey(document, "hostileShipNumber", hostileShipNumber);
    readKey(document, "hostilePlatformNumber", hostilePlatformNumber);
    readKey(document, "hostileMineNumber", hostileMineNumber);
    readKey(document, "hostileCorvetteNumber", hostileCorvetteNumber);
    readReference(document, "missionFactionID", missionFactionID);
    readKey(document, "missionListLocation", missionListLocation);
    readKey(document, "missionLocation", missionLocation);
    readName(document, "missionLocationType", missionLocationType, missionLocationTypeFromText);
    readKey(document, "missionOriginLocation", missionOriginLocation);
    readKey(document, "missionDestinationLocation", missionDestinationLocation);
    readKey(document, "escortObject", escortObject);
    readKey(document, "bCanBeCancelled", bCanBeCancelled);
    readKey(document, "bRepeatable", bRepeatable);
    readKey(document, "bNoMarker", bNoMarker);
    readKey(document, "bNoShowInMissionList", bNoShowInMissionList);
    readReference(document, "requiredMissionID", requiredMissionID);
    readName(document, "minimumShipClass", minimumShipClass, shipClassFromText);
    readKey(document, "bFactionShipRequired", bFactionShipRequired);
    readKey(document, "bSoloEnforced", bSoloEnforced);
    readKey(document, "bDeleteMapObjectWhenCompleted", bDeleteMapObjectWhenCompleted);
    readKey(document, "missionLocationPosition", missionLocationPosition);
    readKey(document, "bCompleteOnNextDock", bCompleteOnNextDock);
    // Unlike every other flag of the file, any integer other than 0 (negative ones too) sets it.
    int completedOnNextOverworldMode = 0;
    if (readKey(document, "bCompletedOnNextOverworldMode", completedOnNextOverworldMode))
        bCompletedOnNextOverworldMode = completedOnNextOverworldMode != 0;
    // Read as a real number and cut toward zero, so 2.9 gives 2 gates. The local's 0 is never
    // stored: without the key the field keeps its own value.
    float gates = 0.0f;
    if (readKey(document, "gatesPassedRequired", gates))
        gatesPassedRequired = static_cast<int>(gates);
    scriptedCredits = sumScriptedCredits(document);
}

// Looks only at "mission" elements directly under the document and "reward" elements directly
// under those. Rewards of 500 and 250 with the type "credit" plus one of another type give 750;
// with no match the result is 0. The document must not be null, as it is dereferenced at once.
int Mission_LibraryObject::sumScriptedCredits(const XmlNode* document)
{
    int credits = 0;
    for (const XmlNode* mission = document->first_node("mission"); mission; mission = mission->next_sibling("mission"))
        for (const XmlNode* reward = mission->first_node("reward"); reward; reward = reward->next_sibling("reward"))
            if (readChildXmlString(reward, "rewardType") == "credit")
                credits += readChildXmlInt(reward, "credits");
    return credits;
}
