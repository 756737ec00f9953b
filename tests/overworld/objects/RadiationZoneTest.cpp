// Radiation zones nested in fields: read from and written into the field's element, placed by the field, shown
// with it.
#include "overworld/MapShipFixture.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "overworld/MapObjectLists.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"

#include <sstream>

namespace {

// Puts one known effect definition, "glow", into the library before a map is read, so a zone can
// name either a definition that is found or one that is not.
class RadiationZoneTest : public MapShipFixture
{
protected:
    RadiationZoneTest()
    {
        library.areaOfEffects.push_back(makeRecord<AreaOfEffect_LibraryObject>(""));
        AreaOfEffect_LibraryObject* glow = library.areaOfEffects.back().get();
        // The hash is set by hand next to the text and has to be made from the same string, or the
        // two would name different records.
        glow->objectID = "glow";
        glow->objectIDHash = hashString("glow");
    }

    // Loading takes two steps in this order: the objects are read first, then references between
    // them are resolved, since an object may refer to one that comes later in the text.
    void readMap(const std::string& text)
    {
        document.parse("<map>" + text + "</map>", "map under test");
        map->loader().readXml(document.document().first_node("map"));
        map->loader().resolveReferencesAfterLoad();
    }

    // The offset is passed as ready attribute text. The tag reletivePosition has to keep this
    // spelling, because that is the name under which the loader finds the offset.
    static std::string zoneElement(const std::string& name, const std::string& definition, const std::string& offset)
    {
        return "<radiation_Object><objectID attr1=\"" + definition + "\"/><name attr1=\"" + name +
               "\"/><displayName attr1=\"Hot " + name + "\"/><reletivePosition " + offset + "/></radiation_Object>";
    }

    // A member rather than a local, so the parsed nodes outlive readMap.
    XmlDocument document;
};

// The zone's offset is added to the field's position: 1000 + 30 = 1030 and 2000 - 40 = 1960. A
// zone with an unknown definition is still made and keeps its place in the field.
TEST_F(RadiationZoneTest, AFieldsZonesAreReadPlacedByTheFieldAndWrittenBack)
{
    readMap("<asteroidField_Object><name attr1=\"Belt\"/><position x=\"1000\" y=\"0\" z=\"2000\"/>" +
            zoneElement("Hot", "glow", "x=\"30\" y=\"0\" z=\"-40\"") +
            zoneElement("Cold", "nothingKnown", "x=\"0\" y=\"0\" z=\"0\"") + "</asteroidField_Object>");
    ASSERT_EQ(map->lists().asteroidFields.size(), 1u);
    const AsteroidFieldOverworldObject& belt = *map->lists().asteroidFields.front();
    ASSERT_EQ(belt.getRadiationChildren().size(), 2u);
    RadiationOverworldObject& hot = *belt.getRadiationChildren()[0];
    EXPECT_EQ(hot.getName(), "Hot");
    EXPECT_EQ(hot.getKind(), MapObjectKind::Radiation);
    EXPECT_EQ(hot.getPosition(), Ogre::Vector3(1030.0f, 0.0f, 1960.0f));
    EXPECT_FLOAT_EQ(hot.getRadius(), 100.0f);
    EXPECT_FLOAT_EQ(hot.getArrivalDistance(), 75.0f);
    ASSERT_NE(hot.getAreaEffectDefinition(), nullptr);
    EXPECT_EQ(belt.getRadiationChildren()[1]->getAreaEffectDefinition(), nullptr)
        << "an unknown definition has no effect";
    // The registry does not find a zone by name, so code that needs one has to go through its
    // field.
    EXPECT_EQ(map->registry().findObjectByName("Hot"), nullptr) << "zones stand in no list of the map";

    std::ostringstream out;
    belt.writeXml(out);
    const std::string text = out.str();
    const std::size_t first = text.find("     <radiation_Object>");
    ASSERT_NE(first, std::string::npos) << "nested one level deep:\n" << text;
    EXPECT_NE(text.find("          <objectID attr1=\"glow\"/>"), std::string::npos);
    // The unknown identifier is not kept with the zone, so saving the map loses it.
    EXPECT_EQ(text.find("nothingKnown"), std::string::npos) << "no identifier line without a definition";
    EXPECT_LT(text.find("Hot"), text.find("Cold"));

    // The second map shares the library with the first, so equal definitions are the same pointer.
    // Equal positions show that the offset is saved: a saved map position of 1030 would come back
    // as 2030.
    Overworld second(library, ogre.sceneManager());
    XmlDocument written;
    written.parse("<map>" + text + "</map>", "written map");
    second.loader().readXml(written.document().first_node("map"));
    ASSERT_EQ(second.lists().asteroidFields.size(), 1u);
    ASSERT_EQ(second.lists().asteroidFields.front()->getRadiationChildren().size(), 2u);
    const RadiationOverworldObject& again = *second.lists().asteroidFields.front()->getRadiationChildren()[0];
    EXPECT_EQ(again.getPosition(), hot.getPosition());
    EXPECT_EQ(again.getAreaEffectDefinition(), hot.getAreaEffectDefinition());
}

// The zone directly under the map element is dropped without stopping the load, and the one inside
// the debris field is made as in an asteroid field.
TEST_F(RadiationZoneTest, AZoneOutsideAnyFieldIsNotMade)
{
    readMap(zoneElement("Loose", "glow", "x=\"0\" y=\"0\" z=\"0\"") + "<debrisField_Object><name attr1=\"Scrap\"/>" +
            zoneElement("Wreck glow", "glow", "x=\"5\" y=\"0\" z=\"0\"") + "</debrisField_Object>");
    ASSERT_EQ(map->lists().debrisFields.size(), 1u);
    const std::vector<RadiationOverworldObject*>& zones = map->lists().debrisFields.front()->getRadiationChildren();
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones.front()->getName(), "Wreck glow");
    EXPECT_TRUE(map->lists().asteroidFields.empty());
}

// Showing and hiding pass from the field to its zones, but discovery does not. Discovering the
// zone itself shows its effect even while the field is hidden.
TEST_F(RadiationZoneTest, ZonesShowWithTheirFieldAndKeepTheirOwnDiscovery)
{
    readMap("<asteroidField_Object><name attr1=\"Belt\"/>" + zoneElement("Hot", "glow", "x=\"0\" y=\"0\" z=\"0\"") +
            "</asteroidField_Object>");
    AsteroidFieldOverworldObject& belt = *map->lists().asteroidFields.front();
    RadiationOverworldObject& hot = *belt.getRadiationChildren().front();
    EXPECT_FALSE(hot.isDiscovered());
    belt.setDiscovered(true);
    EXPECT_FALSE(hot.isDiscovered()) << "a field's discovery leaves its zones alone";
    belt.show();
    EXPECT_TRUE(hot.isEffectShown());
    belt.hide();
    EXPECT_FALSE(hot.isEffectShown());
    hot.setDiscovered(true);
    EXPECT_TRUE(hot.isEffectShown());

    // The address of a local only serves as a pointer that is not null. Clearing must therefore
    // just forget the pointer, neither following nor deleting it.
    int field = 0;
    hot.setAreaEffect(reinterpret_cast<AreaOfEffectObject*>(&field));
    belt.clearRadiationEffects();
    EXPECT_EQ(hot.getAreaEffect(), nullptr);
}

} // namespace
