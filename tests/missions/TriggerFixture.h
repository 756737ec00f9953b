#pragma once
// A sector world of hand-made objects for the trigger tests, with the world's recording game state and
// overworld: the library knows the hull "hull" (unit cube), the station "depot" (a transfer platform) and the
// faction records "neutral", "player" and "pirates". Triggers are built from XML text the way a mission file
// holds them: one trigger element whose children are the settings.

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "missions/TriggerFactory.h"
#include "ships/Ship.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TriggerFixture : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    RecordingGameState& gameState = parts.gameState;
    RecordingOverworld& overworld = parts.overworld;
    TriggerContext context{world, nullptr};

    TriggerFixture()
    {
        defineObject(library.ships, "hull");
        library.stations.push_back(
            makeRecord<Station_LibraryObject>("<objectID attr1=\"depot\"/><stationClass "
                                              "attr1=\"transfer_platform\"/><meshName attr1=\"unitCube.mesh\"/>"));
    }

    // The trigger of the element text (one element, any name), or none.
    std::unique_ptr<Trigger> build(const std::string& xml)
    {
        XmlDocument document;
        document.parse(xml, "test trigger");
        XmlNode* element = document.document().first_node();
        return element ? createTrigger(*element, context) : nullptr;
    }

    // Builds and executes; fails the test when nothing was built.
    std::unique_ptr<Trigger> run(const std::string& xml)
    {
        std::unique_ptr<Trigger> trigger = build(xml);
        EXPECT_NE(trigger, nullptr) << xml;
        if (trigger)
            trigger->execute();
        return trigger;
    }

    Ship* ship(const std::string& name, const Ogre::Vector3& position = Ogre::Vector3::ZERO,
               const std::string& faction = "pirates")
    {
        return world.getFactories().createShip(name, name, hashString("hull"), false, Ogre::Quaternion::IDENTITY,
                                               position, hashString(faction));
    }
};

// "<trigger><triggerType attr1=\"kind\"/>" + settings + "</trigger>"
inline std::string triggerXml(const std::string& kind, const std::string& settings = "")
{
    return "<trigger><triggerType attr1=\"" + kind + "\"/>" + settings + "</trigger>";
}
