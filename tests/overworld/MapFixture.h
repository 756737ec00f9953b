#pragma once
// A headless map over the shipped definition library (read once from content/Data): an Ogre scene without a
// window (the shipped meshes are not loaded, so objects get nodes but no models) and a fresh map controller per
// test. Objects are made through the map's own factories from records naming shipped definitions; a second
// map reads back what the first wrote.

#include "support/HeadlessOgre.h"
#include "support/ScopedBaseFolder.h"

#include "data/DataLibrary.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "overworld/Overworld.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace maptest {

// A fresh library of the shipped content: the map changes its records (faction standings and ranks above all), so
// a test that shared one would see what the tests before it did.
inline std::unique_ptr<DataLibrary> loadShippedLibrary()
{
    ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
    return std::make_unique<DataLibrary>();
}

inline MapObjectRecord record(const std::string& name, const std::string& definition, const std::string& faction,
                              const Ogre::Vector3& position, bool unregistered = false)
{
    MapObjectRecord values;
    values.name = name;
    values.definitionKey = hashString(definition);
    values.factionKey = hashString(faction);
    values.position = position;
    values.unregistered = unregistered;
    values.displayName = name + " shown";
    return values;
}

class MapFixture : public ::testing::Test
{
protected:
    MapFixture() : ownLibrary(loadShippedLibrary()), library(*ownLibrary)
    {
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
    }

    // Reads a document into a second map over the same scene, after the first is gone.
    void reload(const std::string& xml)
    {
        map.reset();
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        XmlDocument document;
        document.parse(xml, "map under test");
        map->loader().readXml(&document.document());
        map->loader().resolveReferencesAfterLoad();
    }

    // Reads a start map as a new game does: its hidden mission lines and objects, then the references.
    void readAsNewGame(XmlNode* document)
    {
        map->saves().readMap(document);
        map->loader().resolveReferencesAfterLoad();
    }

    template <class Object>
    static std::string written(const Object& object)
    {
        std::ostringstream out;
        object.writeXml(out);
        return out.str();
    }

    HeadlessOgre ogre;
    std::unique_ptr<DataLibrary> ownLibrary;
    DataLibrary& library;
    std::unique_ptr<Overworld> map;
};

} // namespace maptest
