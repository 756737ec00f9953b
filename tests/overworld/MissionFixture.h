#pragma once
// The ship fixture's map with what missions need: two bases of the civilians' faction and one of the pirates'
// (the factions allow every difficulty unless a test lowers it), an asteroid field, a platform, the player's
// ship and a recording of what the life cycle tells the game. Randomness is seeded per test.

#include "MapShipFixture.h"

#include "support/RecordingMissionCues.h"

#include "data/Mission_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/FieldSettings.h"

class MissionFixture : public MapShipFixture
{
protected:
    MissionFixture()
    {
        seedRandom(7);
        allowDifficulty("civ", "very_hard");
        allowDifficulty("pirates", "very_hard");
        home = addLandmark(map->lists().bases, MapObjectKind::Base, "Home Port", Ogre::Vector3(0, 0, 0), 50.0f);
        far = addLandmark(map->lists().bases, MapObjectKind::Base, "Far Port", Ogre::Vector3(3000, 0, 0), 40.0f);
        den = addLandmark(map->lists().bases, MapObjectKind::Base, "Pirate Den", Ogre::Vector3(0, 0, 2000), 40.0f);
        den->setFaction(faction("pirates"));
        field = addField("Rock Field", Ogre::Vector3(-1500, 0, 0));
        platform = new PlatformOverworldObject(placeParams("Old Platform", MapObjectKind::Platform), false);
        map->lists().platforms.push_back(platform);
        player = addPlayer(Ogre::Vector3(10, 0, 10));
        lifeCycle().setCues(&cues);
    }

    GeneratedMissions& generated() { return map->generatedMissions(); }
    MissionLifeCycle& lifeCycle() { return map->missionLifeCycle(); }
    PlayerMissions& playerMissions() { return player->missions(); }

    // Sets the faction's highest mission difficulty as a save would.
    void allowDifficulty(const std::string& id, const std::string& difficulty)
    {
        XmlDocument document;
        document.parse("<faction><playerMissionMaxDifficulty attr1=\"" + difficulty + "\"/></faction>", "standing");
        faction(id)->readPlayerStanding(document.document().first_node());
    }

    AsteroidFieldOverworldObject* addField(const std::string& name, const Ogre::Vector3& position)
    {
        MapObjectParams values = placeParams(name, MapObjectKind::AsteroidField);
        values.position = position;
        auto* object = new AsteroidFieldOverworldObject(values, FieldSettings::asteroidDefaults());
        map->lists().asteroidFields.push_back(object);
        return object;
    }

    MapObjectParams placeParams(const std::string& name, MapObjectKind kind)
    {
        return MapObjectParams{
            *map, name, name, faction("civ"), nullptr, Ogre::Vector3(500, 0, 500), Ogre::Quaternion::IDENTITY, kind};
    }

    // Accepts while docked at the mission's base and launches.
    void acceptAndStart(Mission_LibraryObject* mission)
    {
        ASSERT_NE(mission, nullptr);
        ASSERT_TRUE(lifeCycle().acceptMission(*mission));
        lifeCycle().startDockedAcceptedMissions();
    }

    RecordingMissionCues cues;
    BaseOverworldObject* home = nullptr;
    BaseOverworldObject* far = nullptr;
    BaseOverworldObject* den = nullptr;
    AsteroidFieldOverworldObject* field = nullptr;
    PlatformOverworldObject* platform = nullptr;
    PlayerOverworldObject* player = nullptr;
};
