/*
 * Draws a small scene of its own in which tracked objects appear as flat blips, projected through
 * a camera rig that follows a node. Each `update` first places the blips that exist, then, when
 * the timer runs out, lets `refresh` create, recolour or remove blips by distance from the ship,
 * and at last renders the target if there is one. Billboards belong to sets shared by look; a
 * `BlipRecord` only points at its object, set and billboards. The records do not own their
 * objects, so `removeObject` has to be called before a tracked object is destroyed.
 */
#include "flight/Radar.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include <algorithm>

#include "data/Hud_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "ships/Ship.h"
#include "view/MapCam.h"
#include "view/RttTarget.h"
#include "weapons/Missile.h"
#include "world/WorldFactory.h"

namespace {

const char* const sceneName = "Radar SceneManager";
const char* const cameraName = "RadarRTTCam";
const char* const textureName = "Radar";
const char* const radarWindow = "HUD/Radar";
const char* const planeMesh = "radarPlane.mesh";
const char* const missileSetName = "Round Blip Marker BBSet";
const char* const missileMaterial = "Radar/MissileBlip";
const float refreshPeriod = 1.0f;
const float missileBlipSize = 0.1f;
const float shipBlipSize = 0.15f;
const float targetBlipSize = 0.25f;
const float planeScale = 3000.0f;
const Ogre::Vector3 cameraPlace(0.0f, 900.0f, 3600.0f);
// New billboards wait out of sight until the next placement.
const Ogre::Vector3 parkedBlip(1000.0f, 1000.0f, 1000.0f);

// One row of the table of ship looks. `extra` is added to `shipBlipSize`, so size class 8 gets
// blips of 0.15 + 0.05 = 0.2.
struct ShipBlipLook
{
    int sizeClass;
    const char* setName;
    const char* material;
    float extra;
};

const ShipBlipLook shipLooks[] = {
    {0, "Ship Radar OreDrone BBset", "Tactical/OreDrone", 0.0f},
    {1, "Ship Radar FighterDrone BBset", "Tactical/FighterDrone", 0.0f},
    {2, "Ship Radar Fighter BBset", "Tactical/Fighter", 0.0f},
    {3, "Ship Radar GunShip BBset", "Tactical/GunShip", 0.0f},
    {4, "Ship Radar Corvette BBset", "Tactical/Corvette", 0.025f},
    {8, "Ship Radar Frigate BBset", "Tactical/Frigate", 0.05f},
    {12, "Ship Radar Destroyer BBset", "Tactical/Destroyer", 0.075f},
    {13, "Ship Radar Cruiser BBset", "Tactical/Cruiser", 0.1f},
    {14, "Ship Radar Carrier BBset", "Tactical/Carrier", 0.1f},
    {15, "Ship Radar Dread BBset", "Tactical/Dread", 0.1f},
};

// Only an exact size class matches. Class 5, for one, has no row and gives null, which
// `blipSetFor` answers with the round set.
const ShipBlipLook* shipLookOf(int sizeClass)
{
    for (const ShipBlipLook& look : shipLooks)
        if (look.sizeClass == sizeClass)
            return &look;
    return nullptr;
}

} // namespace

Radar::Radar(WorldFactory& sectorWorld, Ship* flownShip, const HudRadarColours& blipColours,
             const CameraEnvironment& environment, std::unique_ptr<RttTarget> renderTarget)
    : world(sectorWorld), ship(flownShip), colours(blipColours), target(std::move(renderTarget))
{
    // The scene comes first, because the billboard sets and the plane are made in its scene
    // manager. Ships already in the world get their records here, so they need no report of their
    // own; `addObject` does not look for duplicates and `removeObject` erases a single record.
    createScene(environment);
    targetBlips = createSet("Target Blip Marker BBSet", "Radar/TargetBlip", targetBlipSize);
    for (Ship* other : world.getShips())
        addObject(other);
    planeNode = sceneManager->getRootSceneNode()->createChildSceneNode();
    // Without the mesh `planeEntity` stays null, which the destructor tests for. The node is made
    // either way, since `placeBlips` moves it.
    if (meshExists(planeMesh)) {
        planeEntity = sceneManager->createEntity(planeMesh);
        setQueryFlagsIgnored(planeEntity);
        planeNode->attachObject(planeEntity);
    }
    planeNode->setScale(planeScale, 1.0f, planeScale);
}

void Radar::createScene(const CameraEnvironment& environment)
{
    sceneManager =
        Ogre::Root::getSingleton().createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, sceneName);
    sceneManager->setAmbientLight(Ogre::ColourValue::White);
    camera = sceneManager->createCamera(cameraName);
    cameraRig = std::make_unique<MapCam>(sceneManager, cameraName, environment);
    centreNode = sceneManager->getRootSceneNode()->createChildSceneNode("mainNode");
    cameraRig->attachTo(centreNode);
    // The radar turns with the ship: ahead of it is always up the picture.
    cameraRig->followParentOrientation();
    cameraRig->setPosition(cameraPlace);
    cameraRig->recentre();
    // The range is the camera's distance from the centre: for (0, 900, 3600) the square is
    // 13,770,000 and the length about 3,711 units. Moving the camera's place therefore also
    // changes which objects get a blip.
    range = cameraPlace.length();
    rangeSquared = cameraPlace.squaredLength();
    if (target) {
        target->create(textureName, camera, {radarWindow});
        cameraRig->updateAspectRatio();
    }
    bindToShipNode();
}

Radar::~Radar()
{
    // The render queue holds plain pointers to what was last drawn, so it is emptied before the
    // plane and the billboard sets are destroyed.
    sceneManager->getRenderQueue()->clear();
    Ogre::Pass::processPendingPassUpdates();
    if (planeEntity)
        sceneManager->destroyEntity(planeEntity);
    sceneManager->destroySceneNode(planeNode);
    // Billboards are taken out while their sets still exist; the sets are destroyed just below.
    for (BlipRecord& record : blips)
        hideBlip(record);
    blips.clear();
    std::vector<Ogre::BillboardSet*> sets{missileBlips, targetBlips};
    for (const auto& entry : shipBlips)
        sets.push_back(entry.second);
    for (Ogre::BillboardSet* set : sets)
        if (set) {
            set->detachFromParent();
            sceneManager->destroyBillboardSet(set);
        }
    if (target)
        target->release();
    // Dropped by hand, after the render target and before the camera. Left to the member's own
    // destruction, the rig would outlive the scene manager it was built on.
    cameraRig.reset();
    sceneManager->destroyCamera(camera);
    Ogre::Root::getSingleton().destroySceneManager(sceneManager);
}

void Radar::setShip(Ship* newShip)
{
    // The old ship is asked for its node, so it must still exist during this call. If the radar
    // followed another node, or had no ship before, `shipNode` stays as it is until
    // `bindToShipNode` or `followNode` is called.
    const bool followedShip = ship && shipNode == ship->getNode();
    ship = newShip;
    if (followedShip)
        bindToShipNode();
}

void Radar::bindToShipNode()
{
    shipNode = ship ? ship->getNode() : nullptr;
}

void Radar::update(float seconds)
{
    placeBlips();
    refreshTimer -= seconds;
    // The timer is reset, not carried over, so the period is rounded up to whole frames. With
    // steps of 0.25 s it reaches exactly 0 on the fourth, which is not below 0, and the refresh
    // comes on the fifth, after 1.25 s.
    if (refreshTimer < 0.0f) {
        refresh();
        refreshTimer = refreshPeriod;
    }
    if (target)
        target->render();
}

void Radar::placeBlips()
{
    // Taken before the centre node moves below, so blips are projected with the centre set by the
    // previous update.
    const Ogre::Matrix4 viewProjection = cameraRig->viewProjectionMatrix();
    for (BlipRecord& record : blips) {
        // A record without a blip has no target blip either, because `hideBlip` clears both and
        // `addTargetBlip` is called only for a shown blip.
        if (!record.blip)
            continue;
        const Ogre::Vector3 p = viewProjection * record.object->getPosition();
        record.blip->setPosition(p.x, p.y, 0.0f);
        if (record.targetBlip)
            record.targetBlip->setPosition(p.x, p.y, 0.0f);
    }
    if (!ship || !shipNode)
        return;
    // The centre follows `shipNode`, which need not be the ship's, while the plane stays under the
    // ship itself. The plane gets no orientation, so it does not tilt when the ship rolls.
    centreNode->setPosition(shipNode->_getDerivedPosition());
    centreNode->setOrientation(shipNode->_getDerivedOrientation());
    // The rig's camera reads its place at the next placement, whether or not the radar was drawn since.
    centreNode->_update(true, false);
    planeNode->setPosition(ship->getPosition());
}

void Radar::refresh()
{
    if (!ship)
        return;
    const Ogre::Vector3 centre = ship->getPosition();
    for (BlipRecord& record : blips) {
        // Squared distances spare a root per object. An object at exactly the range counts as
        // outside, and the flown ship's own record, at distance 0, is always inside.
        if (centre.squaredDistance(record.object->getPosition()) < rangeSquared)
            showBlip(record);
        else
            hideBlip(record);
    }
}

void Radar::showBlip(BlipRecord& record)
{
    if (!record.blip) {
        // The set is looked up once and kept in the record when the blip is hidden, so a blip that
        // comes back uses the same set.
        if (!record.blipSet)
            record.blipSet = blipSetFor(record.object);
        record.blip = record.blipSet->createBillboard(parkedBlip, Ogre::ColourValue::White);
        // Size classes without a look of their own share the round set at the ship size.
        if (record.blipSet == missileBlips && record.object->getObjectType() != ObjectType::Missile)
            record.blip->setDimensions(shipBlipSize, shipBlipSize);
    }
    // Done for blips already shown too, so a changed relation to the flown ship shows its colour
    // at the next refresh.
    record.blip->setColour(colourOf(record.object));
    if (record.object == highlighted)
        addTargetBlip(record);
}

void Radar::hideBlip(BlipRecord& record)
{
    if (record.blip)
        record.blipSet->removeBillboard(record.blip);
    // Cleared because the set has taken the billboard back. A null blip also makes a second call
    // do nothing and lets `showBlip` create a new one.
    record.blip = nullptr;
    removeTargetBlip(record);
}

void Radar::addTargetBlip(BlipRecord& record)
{
    if (!record.targetBlip)
        record.targetBlip = targetBlips->createBillboard(parkedBlip, Ogre::ColourValue::White);
}

void Radar::removeTargetBlip(BlipRecord& record)
{
    if (record.targetBlip)
        targetBlips->removeBillboard(record.targetBlip);
    record.targetBlip = nullptr;
}

void Radar::setHighlight(PhysicalObject* object)
{
    if (object == highlighted)
        return;
    if (BlipRecord* old = findRecord(highlighted))
        removeTargetBlip(*old);
    // Stored even when the object has no record or no blip yet, so that `showBlip` can add the
    // marker later.
    highlighted = object;
    BlipRecord* record = findRecord(object);
    // Only a shown blip carries the marker; a hidden one gets it when the range test shows it.
    if (record && record->blip)
        addTargetBlip(*record);
}

void Radar::addObject(PhysicalObject* object)
{
    if (!object)
        return;
    const ObjectType kind = object->getObjectType();
    if (kind == ObjectType::Ship || kind == ObjectType::Missile)
        blips.push_back(BlipRecord{object});
}

void Radar::addIncomingMissile(Missile* missile)
{
    if (missile && ship && missile->getTarget() == ship)
        blips.push_back(BlipRecord{missile});
}

void Radar::removeObject(PhysicalObject* object)
{
    // Comes before the search because the highlighted object may have no record, and its pointer
    // must not stay behind in either case.
    if (object && object == highlighted)
        setHighlight(nullptr);
    const auto found = std::find_if(blips.begin(), blips.end(),
                                    [object](const BlipRecord& record) { return record.object == object; });
    if (found == blips.end())
        return;
    // The billboards go before the record, which holds the pointers needed to remove them from
    // their sets.
    hideBlip(*found);
    blips.erase(found);
}

// The returned pointer leads into the vector, so it holds only until a record is added or erased.
Radar::BlipRecord* Radar::findRecord(const PhysicalObject* object)
{
    if (!object)
        return nullptr;
    for (BlipRecord& record : blips)
        if (record.object == object)
            return &record;
    return nullptr;
}

Ogre::BillboardSet* Radar::blipSetFor(const PhysicalObject* object)
{
    const auto* asShip = object->getObjectType() == ObjectType::Ship ? static_cast<const Ship*>(object) : nullptr;
    const ShipBlipLook* look = asShip ? shipLookOf(asShip->getSizeClass()) : nullptr;
    if (!look) {
        if (!missileBlips)
            missileBlips = createSet(missileSetName, missileMaterial, missileBlipSize);
        return missileBlips;
    }
    // A reference to the map's slot: a class seen for the first time gets a null entry, and the
    // assignment below fills it for later ships of that class.
    Ogre::BillboardSet*& set = shipBlips[look->sizeClass];
    if (!set)
        set = createSet(look->setName, look->material, shipBlipSize + look->extra);
    return set;
}

Ogre::BillboardSet* Radar::createSet(const std::string& name, const std::string& material, float size)
{
    Ogre::BillboardSet* set = sceneManager->createBillboardSet(name);
    // Without the art resources (headless) the sets keep the engine's plain white.
    if (materialExists(material))
        set->setMaterialName(material);
    set->setDefaultDimensions(size, size);
    // Blips lie in the radar texture's screen plane, whatever way the radar's camera looks.
    setupScreenBillboardSet(set, 2.0f);
    sceneManager->getRootSceneNode()->attachObject(set);
    return set;
}

Ogre::ColourValue Radar::colourOf(const PhysicalObject* object) const
{
    // Friendly is asked first and so wins over hostile; an object that is neither gets the neutral
    // colour.
    if (object->isFriendlyTo(ship))
        return colours.friendlyBlipColor;
    if (object->isHostileTo(ship))
        return colours.enemyTargetingBlipColor;
    return colours.neutralBlipColor;
}
