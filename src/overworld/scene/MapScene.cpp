/*
 * Builds and owns what the strategic map adds to a scene: the camera rig, marker sets, explosion
 * pool, grid, selection rectangle and go-to route. Explosions and particle systems are handed on
 * to the pool and the particle manager, while the rest is drawn directly through the scene
 * manager. The rectangle is fed with corners, drawn and then shown in separate calls. The route
 * grows by one marker per `startGoToMarker`, is redrawn only by `drawPlannedRoute`, and is emptied
 * by `clearGoToMarkers`. The scene manager and the particle manager are borrowed and must outlive
 * this object.
 */
#include "overworld/scene/MapScene.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

#include "framework/SceneHelpers.h"
#include "platform/ParticleSystemManager.h"
#include "view/CameraEnvironment.h"

namespace {

const char* const cameraName = "OverworldCam";
const float framingPitch = -45.0f;
const float framingDistance = 750.0f;
// A fixed step in place of a measured frame time, so the follow update does not depend on the
// frame rate.
const float followStep = 0.01f;
const float gridScale = 1000.0f;
// Slightly below the height of zero.
const Ogre::Vector3 gridPosition(0.0f, -10.0f, 0.0f);
const Ogre::uint32 gridLightMask = 4;
const float tinyRectangle = 0.01f;
const Ogre::Vector3 goToCircleScale(20.0f, 1.0f, 20.0f);
const Ogre::uint32 routeVisibilityFlags = 3;

} // namespace

MapScene::MapScene(Ogre::SceneManager* sceneManager, const CameraEnvironment& environment, float windowAspect,
                   Services services)
    : sceneManager(sceneManager), particles(environment.particles())
{
    // The engine throws on a second camera of the same name, so one that is already there is
    // reused.
    if (!sceneManager->hasCamera(cameraName))
        sceneManager->createCamera(cameraName);
    // Made before the marker sets, which keep a plain pointer to it.
    rig = std::make_unique<OverworldCam>(sceneManager, cameraName, environment);
    markerSets = std::make_unique<MapMarkerSets>(sceneManager, windowAspect, rig.get());
    // The callbacks are moved out of `services`, so they must not be read from it after this
    // statement.
    explosionPool =
        std::make_unique<MapExplosionPool>(sceneManager, particles, services.sounds, std::move(services.explosions),
                                           std::move(services.playerReach), std::move(services.mapViewActive));
    createMapGrid();
    createSelectionRectangleNode();
}

MapScene::~MapScene()
{
    // Runs while the path object still exists, because it also empties that object.
    clearGoToMarkers();
    // The explosions are deleted while the scene manager and the particle manager can still be
    // used. The marker sets go before the rig they point to, and the rig before its camera.
    explosionPool.reset();
    markerSets.reset();
    rig.reset();
    // The path exists only once a go-to marker has been started. Its node is not stored in a
    // member, so it is reached through the object.
    if (goToPath)
        destroyNodeAndManualObject(sceneManager, goToPath->getParentSceneNode(), goToPath);
    destroyNodeAndManualObject(sceneManager, rectangleNode, selectionRectangle);
    destroySceneNodeAndEntity(sceneManager, gridNode, grid);
    // Goes by name, so it also removes a camera that the constructor found already in place.
    if (sceneManager->hasCamera(cameraName))
        sceneManager->destroyCamera(cameraName);
}

// ---------------------------------------------------------------------------------------------
// Effects.

void MapScene::createMapExplosion(const Ogre::Vector3& position, std::uint32_t explosionKey)
{
    explosionPool->spawnMapExplosion(position, explosionKey);
}

Ogre::ParticleSystem* MapScene::createParticleSystem(const std::string& name, const std::string& templateName,
                                                     Ogre::SceneNode* node)
{
    // The particle manager keeps the wrapper, and callers get only the engine's system inside it.
    // They must give it back through `destroyParticleSystem` and not delete it.
    platform::ParticleSystem* system = particles.createParticleSystem(name, templateName, sceneManager);
    if (!system)
        return nullptr;
    Ogre::ParticleSystem* engineSystem = system->getOgreSystem();
    setQueryFlagsIgnored(engineSystem);
    engineSystem->setCastShadows(false);
    // With a null node the system is returned unattached, and attaching it is left to the caller.
    if (node)
        node->attachObject(engineSystem);
    return engineSystem;
}

void MapScene::destroyParticleSystem(Ogre::ParticleSystem* system)
{
    // The manager finds the system by name and scene manager, so names must be distinct within the
    // scene.
    if (system)
        particles.destroyParticleSystem(system->getName(), sceneManager);
}

// ---------------------------------------------------------------------------------------------
// Camera.

void MapScene::frameMapCamera()
{
    rig->setAngles(0.0f, framingPitch);
    // Measured from the rig's nearest distance: a minimum of 250 would put the camera at 1000.
    rig->setDistance(rig->getMinDistance() + framingDistance);
    rig->placeFromAngles();
    // A step of zero refreshes the rig without letting any time pass.
    rig->update(0.0f);
    rig->activate();
}

void MapScene::followPlayerWithCamera(Ogre::SceneNode* playerNode, const Ogre::Vector3& playerPosition)
{
    rig->detachToRoot();
    rig->setPosition(playerPosition);
    rig->centreMainNode();
    // Without a node the rig stays centred on the given position and follows nothing.
    if (playerNode)
        rig->orbitOrMap(playerNode);
    rig->update(followStep);
}

void MapScene::viewPlayerShip(Ogre::SceneNode* playerNode, const Ogre::Vector3& playerPosition)
{
    // Framing comes second, so that its angles and distance are the last ones set.
    followPlayerWithCamera(playerNode, playerPosition);
    frameMapCamera();
}

// ---------------------------------------------------------------------------------------------
// The selection rectangle.

void MapScene::createMapGrid()
{
    // Without the mesh the map simply has no grid.
    if (!::meshExists("dottedGrid.mesh"))
        return;
    grid = sceneManager->createEntity("overworldSkyCylinder", "dottedGrid.mesh", Ogre::RGN_AUTODETECT);
    setQueryFlagsIgnored(grid);
    grid->setCastShadows(false);
    // Only lights whose own mask shares this bit light the grid.
    grid->setLightMask(gridLightMask);
    gridNode = sceneManager->getRootSceneNode()->createChildSceneNode();
    gridNode->attachObject(grid);
    gridNode->setScale(Ogre::Vector3(gridScale));
    gridNode->setPosition(gridPosition);
}

void MapScene::createSelectionRectangleNode()
{
    // The old rectangle must go first, because the new one takes the same fixed name.
    if (rectangleNode)
        destroyNodeAndManualObject(sceneManager, rectangleNode, selectionRectangle);
    selectionRectangle = sceneManager->createManualObject("overworld selectionRectangle");
    setupScreenManualObject(selectionRectangle);
    selectionRectangle->setVisible(false);
    rectangleNode = sceneManager->getRootSceneNode()->createChildSceneNode();
    rectangleNode->attachObject(selectionRectangle);
}

void MapScene::setRectangleCorners(float x1, float y1, float x2, float y2)
{
    // Stored as given and not sorted, so that the first corner can stay fixed while
    // `setRectangleSecondCorner` moves the other in any direction.
    corners = {x1, y1, x2, y2};
}

void MapScene::setRectangleSecondCorner(float x2, float y2)
{
    corners[2] = x2;
    corners[3] = y2;
}

std::array<float, 4> MapScene::getRectangle() const
{
    // Sorted into left, top, right, bottom: corners (0.6, 0.2) and (0.3, 0.5) give 0.3, 0.2, 0.6,
    // 0.5.
    return {std::min(corners[0], corners[2]), std::min(corners[1], corners[3]), std::max(corners[0], corners[2]),
            std::max(corners[1], corners[3])};
}

void MapScene::drawSelectionRectangle(bool red, bool green)
{
    // Corners are window fractions from the top left, while the screen runs from -1 to 1 with y
    // upwards. An x of 0.25 becomes -0.5 and a y of 0.25 becomes 0.5. Unsorted corners do no harm,
    // since the outline is the same.
    const float left = corners[0] * 2.0f - 1.0f;
    const float right = corners[2] * 2.0f - 1.0f;
    const float top = 1.0f - corners[1] * 2.0f;
    const float bottom = 1.0f - corners[3] * 2.0f;
    selectionRectangle->clear();
    // Red wins when both flags are set.
    const char* material = red ? "Tactical/Red" : green ? "Tactical/Green" : "Tactical/White";
    selectionRectangle->begin(material, Ogre::RenderOperation::OT_LINE_STRIP);
    // A line strip does not close itself, so the first corner is repeated as the fifth point.
    for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}})
        selectionRectangle->position(x, y, -1.0f);
    selectionRectangle->end();
    // The points are screen coordinates, so bounds made from them would be culled as if they lay
    // in the world. Clearing the object also resets its bounds, so they are set again on each
    // draw.
    Ogre::AxisAlignedBox infinite;
    infinite.setInfinite();
    selectionRectangle->setBoundingBox(infinite);
}

void MapScene::showSelectionRectangle(bool visible)
{
    // Emptied on hiding, so that the next showing does not bring back the old outline. The corners
    // themselves are kept.
    if (!visible)
        selectionRectangle->clear();
    selectionRectangle->setVisible(visible);
}

bool MapScene::isSelectionRectangleTiny() const
{
    const std::array<float, 4> box = getRectangle();
    // One short side is enough: a box 0.5 wide and 0.005 high counts as tiny.
    return box[2] - box[0] < tinyRectangle || box[3] - box[1] < tinyRectangle;
}

// ---------------------------------------------------------------------------------------------
// Go-to markers.

void MapScene::startGoToMarker(const Ogre::Vector3& point)
{
    // The node is made even when the circle's mesh is missing, because the route and
    // `getGoToPoints` read their points from the nodes.
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(point);
    node->setScale(goToCircleScale);
    Ogre::Entity* circle = nullptr;
    if (::meshExists("unitGoToCircle.mesh")) {
        // The counter is not reset when markers are cleared, so a new circle never takes a name
        // used before.
        circle = sceneManager->createEntity("overworld goTo " + std::to_string(goToCount++), "unitGoToCircle.mesh",
                                            Ogre::RGN_AUTODETECT);
        if (::materialExists("Line/Cyan"))
            circle->setMaterialName("Line/Cyan");
        circle->setCastShadows(false);
        setQueryFlagsIgnored(circle);
        node->attachObject(circle);
    }
    goToMarkers.emplace_back(node, circle);
    // Made once, on the first marker, and then reused for every later route.
    if (!goToPath) {
        goToPath = sceneManager->createManualObject("overworld goTo path");
        goToPath->setVisibilityFlags(routeVisibilityFlags);
        setQueryFlagsIgnored(goToPath);
    }
    if (!goToPath->isAttached())
        sceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(goToPath);
}

void MapScene::drawPlannedRoute(const Ogre::Vector3& orderedShipPosition)
{
    // Leaves before anything is cleared, so a call without markers changes nothing.
    if (!goToPath || goToMarkers.empty())
        return;
    goToPath->clear();
    goToPath->begin("Line/Cyan", Ogre::RenderOperation::OT_LINE_STRIP);
    // The strip starts at the ship, so two markers give three points and two segments.
    goToPath->position(orderedShipPosition);
    // The nodes hang directly from the root node, so their local positions are the map points
    // given to `startGoToMarker`, in the order they were added.
    for (const auto& [node, circle] : goToMarkers)
        goToPath->position(node->getPosition());
    goToPath->end();
}

std::vector<Ogre::Vector3> MapScene::getGoToPoints() const
{
    std::vector<Ogre::Vector3> points;
    for (const auto& [node, circle] : goToMarkers)
        points.push_back(node->getPosition());
    return points;
}

void MapScene::clearGoToMarkers()
{
    for (const auto& [node, circle] : goToMarkers)
        destroySceneNodeAndEntity(sceneManager, node, circle);
    // The nodes are already destroyed, so the list must not keep their pointers.
    goToMarkers.clear();
    // Only the drawn line goes; the object stays attached for the next route.
    if (goToPath)
        goToPath->clear();
}
