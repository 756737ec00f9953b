/*
 * Saves scenarios to the custom battle folder and loads them from a given folder, and words the
 * outcome of a save. Saving checks the name, settles the environment, names the objects and then
 * writes through an atomic file; loading parses the whole document before it replaces the
 * scenario's content. The caller's scenario is changed by a save as well, and keeps its new names
 * and environment even if the writing then fails.
 */
#include "editor/ScenarioStore.h"

#include "data/PlainSky.h"
#include "editor/ScenarioNaming.h"
#include "editor/ScenarioReader.h"
#include "editor/ScenarioWriter.h"
#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"

namespace {

void setFixedEnvironment(ScenarioEnvironment& environment)
{
    environment.mainDiffuse = Ogre::Vector3(1, 1, 1);
    environment.mainAmbient = Ogre::Vector3(0.2f, 0.2f, 0.2f);
    environment.shipModeBackground = plainSkyMaterial;
    // Derived from the dust switch on each save, so a value set elsewhere does not last.
    environment.dustIdentifier = environment.dust ? "fullCDC01" : "";
    environment.noTactical = false;
    environment.noShipChange = false;
}

} // namespace

ScenarioStore::SaveResult ScenarioStore::save(const std::string& name, Scenario& scenario, StartKind startKind,
                                              const std::string& currentFile, const std::string& timeSeed) const
{
    if (name.empty())
        return SaveResult::EmptyName;
    if (!isPlainFileName(name))
        return SaveResult::InvalidName;
    const std::string fileName = name + scenarioExtension;
    setFixedEnvironment(scenario.environment);
    // Only an arena start saved under the name of the current file takes over the old settings.
    // This runs after the defaults are set, so old entries win over them, and before the commit,
    // while the old file can still be read.
    if (startKind == StartKind::ArenaStart && fileName == currentFile)
        keepFixedEnvironment(fileName, scenario.environment);
    // Has to precede the writing, so that the file already holds the generated names.
    ScenarioNaming(library).nameUnnamed(scenario.objects, timeSeed);
    AtomicFile file;
    if (!openFileInExeFolder(fileName, customBattleFolder, file))
        return SaveResult::WriteFailed;
    ScenarioWriter(library).write(file, scenario, startKind);
    return file.commit() ? SaveResult::Saved : SaveResult::WriteFailed;
}

void ScenarioStore::keepFixedEnvironment(const std::string& fileName, ScenarioEnvironment& environment) const
{
    XmlDocument old;
    try {
        // When parsing throws, the environment has not been touched yet and the defaults from
        // setFixedEnvironment stand.
        if (old.load(customBattleFolder, fileName))
            ScenarioReader::readFixedEnvironment(&old.document(), environment);
    } catch (const XmlParseError&) {
        // A damaged old file has nothing worth keeping; the new one replaces it.
    }
}

ScenarioStore::LoadResult ScenarioStore::load(const std::string& folder, const std::string& name,
                                              Scenario& scenario) const
{
    LoadResult result;
    const std::string fileName = name + scenarioExtension;
    if (!isPlainFileName(name)) {
        result.parsed = false;
        result.error = joinPath(folder, fileName) + ": not a plain scenario name";
        return result;
    }
    XmlDocument document;
    try {
        document.load(folder, fileName);
    } catch (const XmlParseError& error) {
        result.parsed = false;
        result.error = error.what();
        return result;
    }
    // Cleared only after the parsing, so a damaged file leaves the scenario as it was. The lists
    // must be emptied because readContent appends to them.
    scenario.objects.clear();
    scenario.spawners.clear();
    scenario.cameraPosition = Ogre::Vector3::ZERO;
    scenario.cameraOrientation = Ogre::Quaternion::IDENTITY;
    ScenarioReader::readEnvironment(&document.document(), scenario.environment);
    ScenarioReader reader(library);
    reader.readContent(document.document(), scenario);
    result.skipped = reader.skipped();
    return result;
}

std::string ScenarioStore::describe(SaveResult result, const std::string& name)
{
    switch (result) {
    case SaveResult::InvalidName:
        return "Can't save: \"" + name + "\" is not a plain file name.";
    case SaveResult::WriteFailed:
        return "Can't save: the file for \"" + name + "\" could not be written.";
    case SaveResult::Saved:
    // Neither result has a message, so callers get an empty text for both.
    case SaveResult::EmptyName:
        break;
    }
    return "";
}
