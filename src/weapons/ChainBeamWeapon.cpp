/*
 * The code draws a beam by scaling scene nodes rather than rebuilding geometry. createChains hangs
 * unit-length chains on every barrel's beam node, and showBeam stretches that node to the wanted
 * width and length. All the state handlers share currentScale: beginFiring zeroes it, updateRampUp
 * raises it past baseScale, updateFiring lets it swing around baseScale, and updateRampDown lowers
 * it below zero before moving on to Finishing. Width changes only on ticks granted by tickDue,
 * while the barrels are aimed on every call.
 */
#include "weapons/ChainBeamWeapon.h"

#include "data/Beam_LibraryObject.h"
#include "objects/PhysicalObject.h"

#include <OgreBillboardChain.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <array>

namespace {

// Growth per tick as a multiple of baseScale and the frame time. With baseScale 2 and a frame of
// 0.02 s, a tick adds 0.02 * 5 * 2 = 0.2, so full width takes about ten ticks.
constexpr float growthRate = 5;
constexpr std::uint32_t beamVisibilityBits = 0x3;
constexpr float chainTextureEnd = 0.1f;

struct ChainFacing
{
    const char* suffix;
    Ogre::Vector3 normal;
};

// Four fixed facings so that the beam reads as a solid bar from every side.
const std::array<ChainFacing, 4> chainFacings{{{"", Ogre::Vector3(0, 1, 0)},
                                               {"X", Ogre::Vector3(1, 0, 0)},
                                               {"-X", Ogre::Vector3(-1, 0, 0)},
                                               {"-Y", Ogre::Vector3(0, -1, 0)}}};

} // namespace

ChainBeamWeapon::ChainBeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                 Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                 Beam_LibraryObject* definition, bool onTurret)
    : BeamWeapon(world, name, owner, mountNode, barrels, definition, onTurret), baseScale(definition->baseScale),
      oscillateRange(definition->oscilateRange), oscillateAmount(definition->oscilateAmount)
{
    // Other kinds leave the chain list empty, and the destructor then has nothing to destroy.
    if (static_cast<Kind>(definition->beamType) == Kind::Single)
        createChains();
}

ChainBeamWeapon::~ChainBeamWeapon()
{
    // The scene manager made the chains, so it must also destroy them. Without a scene the list is
    // empty and the null pointer is not touched.
    for (Ogre::BillboardChain* chain : chains)
        scene->destroyBillboardChain(chain);
}

void ChainBeamWeapon::createChains()
{
    if (!scene)
        return;
    for (size_t i = 0; i < barrelRecords.size(); ++i)
        for (const ChainFacing& facing : chainFacings) {
            // Ogre refuses two chains of the same name in one scene, so the barrel index and the
            // facing suffix keep them apart.
            Ogre::BillboardChain* chain =
                scene->createBillboardChain(name + "chain" + std::to_string(i) + facing.suffix);
            chain->setFaceCamera(false, facing.normal);
            chain->setCastShadows(false);
            chain->setRenderingDistance(effectDistanceFactor * range);
            chain->addVisibilityFlags(beamVisibilityBits);
            chain->setNumberOfChains(1);
            chain->setMaxChainElements(2);
            chain->setUseTextureCoords(true);
            chain->setMaterialName(beamDefinition->materialName,
                                   Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
            chain->addChainElement(0, Ogre::BillboardChain::Element(Ogre::Vector3::ZERO, 1, 0, Ogre::ColourValue::White,
                                                                    Ogre::Quaternion::IDENTITY));
            // The far end lies one unit along -Z, so the node's z scale is the beam's length. The
            // small texture coordinate spreads the first tenth of the texture over that length.
            chain->addChainElement(0,
                                   Ogre::BillboardChain::Element(Ogre::Vector3(0, 0, -1), 1, chainTextureEnd,
                                                                 Ogre::ColourValue::White, Ogre::Quaternion::IDENTITY));
            barrelRecords[i].beamNode->attachObject(chain);
            chains.push_back(chain);
        }
}

void ChainBeamWeapon::beginFiring()
{
    BeamWeapon::beginFiring();
    // Zero scale hides the previous burst's beam until showBeam sets a new size.
    for (Barrel& barrel : barrelRecords)
        barrel.beamNode->setScale(Ogre::Vector3::ZERO);
    currentScale = 0;
}

void ChainBeamWeapon::updateRampUp(bool fire)
{
    aimBarrels();
    // currentScale is left alone, so the beam shrinks from whatever width it had reached.
    if (!fire) {
        state = State::RampDown;
        return;
    }
    float fallen = 0;
    if (!tickDue(fallen))
        return;
    currentScale += frameTime * growthRate * baseScale;
    tick(fallen);
    // Firing always starts with the swelling half of the oscillation.
    if (currentScale > baseScale) {
        growing = true;
        state = State::Firing;
    }
}

void ChainBeamWeapon::updateFiring(bool fire)
{
    aimBarrels();
    if (!fire) {
        state = State::RampDown;
        return;
    }
    float fallen = 0;
    if (!tickDue(fallen))
        return;
    oscillate();
    tick(fallen);
}

bool ChainBeamWeapon::tickDue(float& fallen)
{
    // With tickTime 0.1 and frames of 0.04 s the timer runs 0.06, 0.02, -0.02, and the fourth call
    // is the tick, with fallen at -0.02. The timer restarts at the full tickTime; the overshoot is
    // handed on only through fallen.
    if (refireTimer >= 0) {
        refireTimer -= frameTime;
        return false;
    }
    fallen = refireTimer;
    refireTimer = tickTime;
    return true;
}

void ChainBeamWeapon::oscillate()
{
    // The step is per tick, not per second, and the direction flips only after a bound is passed.
    // With baseScale 2, range 0.25 and amount 0.2 the width goes 2.2, 2.4, then down through 2.2,
    // 2.0, 1.8 to 1.6, and up again.
    if (growing) {
        currentScale += oscillateAmount;
        if (currentScale > baseScale + oscillateRange)
            growing = false;
        return;
    }
    currentScale -= oscillateAmount;
    if (currentScale < baseScale - oscillateRange)
        growing = true;
}

void ChainBeamWeapon::updateRampDown(bool fire)
{
    aimBarrels();
    if (fire) {
        // The beam grows back without starting over: no new fire sound, no new muzzle flash.
        refireTimer = 0;
        // The remaining width is kept. With the timer at zero, the next call only counts down and
        // the one after it ticks.
        state = State::RampUp;
        return;
    }
    float fallen = 0;
    if (!tickDue(fallen))
        return;
    currentScale -= frameTime * growthRate * baseScale;
    tick(fallen);
    if (currentScale < 0)
        state = State::Finishing;
}

void ChainBeamWeapon::showBeam(size_t barrel, float length, PhysicalObject* struck)
{
    // The beam is drawn on through a dying target, by that target's largest extent.
    if (struck && struck->isDying())
        length += struck->getMaxExtent();
    barrelRecords[barrel].beamNode->setScale(currentScale, currentScale, length);
}
