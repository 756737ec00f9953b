#pragma once
// The shipped start map read into a headless map, with helpers to write the map's save section and to read a
// section back into a fresh map the way a loaded save is read.

#include "MapFixture.h"

#include "framework/Random.h"

#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <sstream>
#include <string>
#include <vector>

namespace maptest {

class SavedMapFixture : public MapFixture
{
protected:
    static constexpr unsigned int readSeed = 5;

    SavedMapFixture() { readStartMap(); }

    void readStartMap()
    {
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        // Fields draw their look when built; reading under the same seed builds the same look again.
        seedRandom(readSeed);
        XmlDocument startFile;
        EXPECT_TRUE(startFile.load("Data/MainGame", "00-overworld.xml"));
        readAsNewGame(&startFile.document());
    }

    std::string section() const
    {
        std::ostringstream out;
        map->saves().writeXml(out);
        return out.str();
    }

    // A fresh map reads the section as a loaded save.
    void loadSection(const std::string& text)
    {
        map.reset();
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        saved = std::make_unique<XmlDocument>();
        saved->parse(text, "section under test");
        seedRandom(readSeed);
        map->saves().readCounts(&saved->document());
    }

    PlayerOverworldObject& player() const { return *map->getPlayerShip(); }
    ShipOverworldObject* ship(const std::string& name) const { return map->registry().findShipByName(name); }
    BaseOverworldObject* base(const std::string& name) const { return map->registry().findBaseByName(name); }

    // The element names of the lines, in order ("/..." for closing tags).
    static std::vector<std::string> keysOf(const std::string& text)
    {
        std::vector<std::string> keys;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t open = line.find('<');
            const std::size_t end = line.find_first_of(" />", open + 2);
            keys.push_back(line.substr(open + 1, end - open - 1));
        }
        return keys;
    }

    std::unique_ptr<XmlDocument> saved;
};

} // namespace maptest
