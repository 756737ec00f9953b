// The game's own media: the material and particle scripts in content/ and the art that the build
// generates into the run folder, loaded the way the game loads them.

#include "support/HeadlessOgre.h"

#include "platform/ParticleSystemManager.h"
#include "platform/SoundFile.h"

#include <OGRE/OgreParticleSystemManager.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Both roots are set by the build: the scripts are read from the source tree, the generated art
// from the run folder, which has to be filled before these tests run.
const std::string mediaDir = std::string(KESTRAVA_SOURCE_DIR) + "/content/Media";
const std::string generatedDir = std::string(KESTRAVA_RUN_DIR) + "/Media/Generated";

// Collects every warning and error the engine logs while the scripts are read.
class ErrorCollector : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override
    {
        // Without a render system the engine logs these two phrases for sound scripts too, so they
        // are dropped whatever their level. Everything else from warning level upwards is kept.
        bool headlessNoise = message.find("NULL RenderSystem") != std::string::npos ||
                             message.find("no supportable Techniques") != std::string::npos;
        if (level >= Ogre::LML_WARNING && !headlessNoise)
            problems.push_back(message);
    }
    // Messages in the order they were logged, so the front is the first problem.
    std::vector<std::string> problems;
};

class MediaContentTest : public ::testing::Test
{
protected:
    // The listener has to be in place before the groups are initialised, because that last call
    // parses the scripts and logs their errors. The locations must also be added first, or their
    // scripts would not be found by it.
    void SetUp() override
    {
        Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&errors);
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        for (const char* folder : {"/Materials", "/Particles"})
            groups.addResourceLocation(mediaDir + folder, "FileSystem", "General");
        // The splash material lives in a group of its own, so a lookup limited to "General" does
        // not find it.
        groups.addResourceLocation(mediaDir + "/Splash", "FileSystem", "Splash");
        groups.addResourceLocation(generatedDir, "FileSystem", "General");
        groups.initialiseAllResourceGroups();
    }
    // The log keeps a plain pointer to the listener, so it is taken out while both still exist.
    void TearDown() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&errors); }

    // Looks through all groups and tells whether a script defined the material. It does not show
    // that the material can be drawn.
    static bool materialExists(const std::string& name)
    {
        return Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT) != nullptr;
    }

    // Declared before the engine so that it is destroyed after it: members go in reverse order,
    // and the engine's log can hold a pointer to this object.
    ErrorCollector errors;
    HeadlessOgre engine{true};
};

TEST_F(MediaContentTest, ScriptsReadCleanlyAndDefineTheDefaultNames)
{
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.problems.empty()) << errors.problems.front();

    const char* materials[] = {"Space/Blue_Space",
                               "Overworld/Background",
                               "Space/DockedBackground",
                               "Effects/RibbonTrail",
                               "PUMediaPack/Smoke_06",
                               "kvp_flare_04",
                               "Weapons/S_Projectile1",
                               "Tactical/Neutral",
                               "Tactical/NeutralSelected",
                               "Tactical/NeutralBuild",
                               "Hud/FriendlyTarget",
                               "Hud/EnemyTarget",
                               "Hud/EnemyAttackTarget",
                               "Hud/NeutralTarget",
                               "Line/Green",
                               "Line/Red",
                               "Line/Cyan",
                               "TacticalGrid/Major",
                               "Vantor/Wireframe"};
    for (const char* name : materials)
        EXPECT_TRUE(materialExists(name)) << name;
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("Splash/PleaseWait", "Splash"));

    const char* templates[] = {
        "kvp_gDrive",     "kvp_gate_in",    "kvp_gate_out", "kvp_gate_ship_pop", "kvp_tac_rad_pings_25_10",
        "explosionSmall", "explosionLarge", "damageSmoke",  "engineExhaust"};
    for (const char* name : templates)
        EXPECT_TRUE(platform::ParticleSystemManager::getSingleton().hasTemplate(name)) << name;
}

TEST_F(MediaContentTest, EveryTemplateRunsAndFadesOut)
{
    auto& manager = platform::ParticleSystemManager::getSingleton();
    auto templates = Ogre::ParticleSystemManager::getSingleton().getTemplateIterator();
    int count = 0;
    while (templates.hasMoreElements()) {
        // Peeking leaves the iterator where it is, so the key is read first and the iterator is
        // moved by hand afterwards.
        std::string name = templates.peekNextKey();
        templates.moveNext();
        platform::ParticleSystem* system = manager.createParticleSystem("run " + name, name, engine.sceneManager());
        system->start();
        // Keeps the highest count of the ten steps, which together make one second. A short burst
        // may already be gone at the end of that second, so the last count alone could wrongly be
        // zero.
        std::size_t most = 0;
        for (int step = 0; step < 10; ++step) {
            system->fastForward(0.1f, 0.02f);
            most = std::max(most, system->getOgreSystem()->getNumParticles());
        }
        EXPECT_GT(most, 0u) << name << " shows nothing in its first second";
        system->stopFade();
        // After emission stops, the remaining particles have five seconds to die. A template whose
        // particles live longer than that fails the next check.
        system->fastForward(5.0f, 0.1f);
        EXPECT_EQ(system->getState(), platform::ParticleSystem::State::Stopped) << name << " never dies out";
        manager.destroyParticleSystem(system, engine.sceneManager());
        ++count;
    }
    // With no templates the loop would check nothing and the test would pass, so at least one must
    // have run.
    EXPECT_GT(count, 0);
}

// The material families that only materials use (no window path or texture shares their prefixes): every name of
// them written in the game's source must be a material of the content, or the engine logs "Can't assign material"
// each time the object is drawn and draws it plain.
TEST_F(MediaContentTest, EveryLineGridObjectiveAndRadarMaterialTheSourceNamesExists)
{
    // The whole literal must be a material name: "Line/Green" in quotes yields Line/Green through
    // the first group. A prefix such as "Line/" that is completed at run time does not match,
    // because a character is needed after the slash.
    const std::regex quoted("\"((Line|TacticalGrid|Objective|Radar)/[A-Za-z0-9_]+)\"");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(KESTRAVA_SOURCE_DIR) + "/src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        std::ifstream file(entry.path());
        // The regex iterators point into this string, so it must be a named variable that outlives
        // the loop below.
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    // A wrong source path or a broken pattern would leave the set without this name, and the loop
    // after it could then pass without checking much.
    EXPECT_TRUE(names.count("Line/Green")) << "the source's material names were not found";
    for (const std::string& name : names)
        EXPECT_TRUE(materialExists(name)) << name << " is named in the source but no material script defines it";
}

// The expected number of sub-meshes and the two opposite corners of the bounding box, in the
// mesh's own units.
struct MeshCase
{
    const char* file;
    unsigned subMeshes;
    Ogre::Vector3 min;
    Ogre::Vector3 max;
};

TEST_F(MediaContentTest, GeneratedMeshesLoadWithTheirSizeAndMaterials)
{
    const MeshCase cases[] = {
        {"unitCube.mesh", 1, Ogre::Vector3(-0.5f), Ogre::Vector3(0.5f)},
        {"sphere.mesh", 1, Ogre::Vector3(-1.0f), Ogre::Vector3(1.0f)},
        {"shield.mesh", 1, Ogre::Vector3(-1.0f), Ogre::Vector3(1.0f)},
        {"shipBox.mesh", 2, Ogre::Vector3(-12, -1.5f, -15), Ogre::Vector3(12, 5, 14.4f)},
        {"nearRangeMarker.mesh", 1, Ogre::Vector3(-1.0f), Ogre::Vector3(1.0f)},
        {"unitCircle.mesh", 1, Ogre::Vector3(-1, 0, -1), Ogre::Vector3(1, 0, 1)},
        {"LineZ.mesh", 1, Ogre::Vector3(0, 0, 0), Ogre::Vector3(0, 0, 1)},
    };
    for (const MeshCase& c : cases) {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(c.file, "General");
        // Stops the test here, since the lines below use the mesh.
        ASSERT_TRUE(mesh) << c.file;
        EXPECT_EQ(mesh->getNumSubMeshes(), c.subMeshes) << c.file;
        // The engine pads mesh bounds by a small share of their size.
        const Ogre::AxisAlignedBox& bounds = mesh->getBounds();
        // Two percent of the box diagonal plus a small constant, applied to each axis. For the
        // unit cube the diagonal is about 1.73, which allows about 0.036; for the ship box it is
        // about 38.5, which allows about 0.77.
        float tolerance = 0.02f * (c.max - c.min).length() + 0.001f;
        EXPECT_TRUE(bounds.getMinimum().positionEquals(c.min, tolerance)) << c.file << " min " << bounds.getMinimum();
        EXPECT_TRUE(bounds.getMaximum().positionEquals(c.max, tolerance)) << c.file << " max " << bounds.getMaximum();
    }
}

// A platform being placed starts one and a half rock depths from the asteroid base's centre and must keep more
// than 100 units between its bounds and the rock's; the base's docks lie 150 units out, beyond the rock.
TEST_F(MediaContentTest, TheAsteroidBaseRockLeavesRoomForItsDocksAndANewPlatformBesideIt)
{
    const auto bounds = [](const char* file) {
        return Ogre::MeshManager::getSingleton().load(file, "General")->getBounds().getSize();
    };
    // Half the longest side of the box, not half its diagonal.
    const auto radius = [](const Ogre::Vector3& size) { return 0.5f * std::max({size.x, size.y, size.z}); };
    const Ogre::Vector3 rock = bounds("asteroid.mesh");
    const float platform = radius(bounds("defenseStation.mesh"));
    // Keeps the longest side of the rock below 300 units.
    EXPECT_LT(radius(rock), 150.0f);
    // The gap is the starting distance minus both radii. If depth is the rock's longest side, this
    // comes to the depth minus the platform radius: a depth of 240 gives 360 - 120 = 240, so the
    // platform radius must stay below 140.
    EXPECT_GT(1.5f * rock.z - radius(rock) - platform, 100.0f) << "rock " << rock << ", platform radius " << platform;
}

TEST_F(MediaContentTest, EveryGeneratedMeshHasNormalsTextureCoordinatesAndItsOwnScriptMaterial)
{
    int meshes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(generatedDir)) {
        if (entry.path().extension() != ".mesh")
            continue;
        ++meshes;
        std::string file = entry.path().filename().string();
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(file, "General");
        for (const Ogre::SubMesh* sub : mesh->getSubMeshes()) {
            // A sub-mesh that uses the shared vertices has no vertex data of its own, so the
            // declaration must be taken from whichever place holds it.
            const Ogre::VertexDeclaration* declaration =
                sub->useSharedVertices ? mesh->sharedVertexData->vertexDeclaration : sub->vertexData->vertexDeclaration;
            EXPECT_NE(declaration->findElementBySemantic(Ogre::VES_NORMAL), nullptr) << file;
            EXPECT_NE(declaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES), nullptr) << file;
            EXPECT_EQ(sub->getMaterialName().rfind("Generated/", 0), 0u) << file << " uses " << sub->getMaterialName();
            EXPECT_TRUE(materialExists(sub->getMaterialName())) << file << " uses " << sub->getMaterialName();
        }
    }
    // An empty or half-filled folder would otherwise pass, as the loop would have little or
    // nothing to check.
    EXPECT_GE(meshes, 10);
}

// A hull's rim is a second, shaded pass drawn only in the faction highlight's "FactionRim" scheme; every other view
// draws each hull once, fixed-function, which is also what that scheme falls back to without shaders.
TEST_F(MediaContentTest, LitHullsDrawTheirRimPassOnlyInTheFactionHighlightsScheme)
{
    for (const char* name : {"Generated/cockpit001", "Generated/unitCube"}) {
        SCOPED_TRACE(name);
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
        ASSERT_TRUE(material);
        std::map<std::string, std::vector<bool>> shadedPasses; // per scheme, per technique's pass
        for (const Ogre::Technique* technique : material->getTechniques()) {
            // The lookup creates an empty list for a new scheme. A second technique with the same
            // scheme would find the list filled and stop the test, so passes of two techniques are
            // not mixed.
            std::vector<bool>& passes = shadedPasses[technique->getSchemeName()];
            ASSERT_TRUE(passes.empty()) << "one technique per scheme";
            for (const Ogre::Pass* pass : technique->getPasses())
                passes.push_back(pass->hasVertexProgram() || pass->hasFragmentProgram());
        }
        // One entry per pass, true if it has a vertex or fragment program. A missing scheme gives
        // an empty list here, which differs from the expected one and fails.
        EXPECT_EQ(shadedPasses[Ogre::MaterialManager::DEFAULT_SCHEME_NAME], std::vector<bool>{false});
        EXPECT_EQ(shadedPasses["FactionRim"], (std::vector<bool>{false, true}));
        // Comes after both lookups, which add their scheme if it is absent, so a size above 2
        // means that the material has some further scheme.
        EXPECT_EQ(shadedPasses.size(), 2u);
    }
}

TEST_F(MediaContentTest, GeneratedSoundsDecode)
{
    struct SoundCase
    {
        const char* file;
        double seconds;
    };
    for (const SoundCase& c : {SoundCase{"selectCommon00.wav", 0.09}, SoundCase{"explosion00.wav", 1.4},
                               SoundCase{"engineLoop00.ogg", 2.0}, SoundCase{"ambientMusic00.ogg", 16.0}}) {
        std::unique_ptr<platform::SoundFile> sound = platform::SoundFile::open(c.file); // found through the group
        ASSERT_NE(sound, nullptr) << c.file;
        EXPECT_EQ(sound->getChannels(), 1) << c.file;
        // Lengths may differ by a hundredth of a second.
        EXPECT_NEAR(sound->getLengthSeconds(), c.seconds, 0.01) << c.file;
        // Goes beyond the length reported above: the samples are really read, and an empty result
        // fails.
        EXPECT_GT(sound->readAll().size(), sound->getTotalFrames()) << c.file;
    }
}

} // namespace
