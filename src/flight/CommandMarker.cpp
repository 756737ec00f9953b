/*
 * Builds, moves and removes the one marker that stands for a pending ship order. Each build
 * function goes through buildUnder, which cancels the earlier marker before making a new node and,
 * when the mesh exists, an entity. The placement calls then work on that node and do nothing while
 * there is none. The guide lines live longer than the markers: cancel only empties and detaches
 * them, attachLines hooks them up again, and redrawLines must be called after a move to make them
 * follow.
 */
#include "flight/CommandMarker.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

#include "framework/SceneHelpers.h"
#include "ships/Ship.h"

namespace {

const char* const goToMesh = "unitGoToCircle.mesh";
const char* const turnMesh = "unitArrowCircle.mesh";
const char* const cyan = "Line/Cyan";
const char* const wireframeCyan = "Line/WireframeCyan";
const char* const wireframeGreen = "Line/WireframeGreen";
const float goToAheadFactor = -1.25f;
const Ogre::Vector3 goToScale(20.0f, 3.0f, 20.0f);
const float turnScaleFactor = 1.35f;
const float turnHeightScale = 3.0f;
// The lines' texture runs from 100 at the start of each strip to 0 at its end.
const float lineTextureStart = 100.0f;
// A nose this close to straight up or down has no heading of its own.
const float verticalNose = 0.9999f;

// The largest edge of the ship's model, scaled as its node is.
float largestEdge(const Ship& ship)
{
    const Ogre::Entity* model = ship.getEntity();
    if (!model)
        return 0.0f;
    // The bounding box is in the mesh's own units, so the node's scale is applied: a box of 20 x 5
    // x 40 at scale 2 gives 80.
    const Ogre::Vector3 size = model->getBoundingBox().getSize() * ship.getNode()->getScale();
    return std::max({size.x, size.y, size.z});
}

// The attitude without roll and pitch: the heading of the nose on the horizontal plane (of the back, for a nose
// that points straight up or down).
Ogre::Quaternion levelled(const Ogre::Quaternion& orientation)
{
    Ogre::Vector3 ahead = orientation * Ogre::Vector3::NEGATIVE_UNIT_Z;
    // A vertical nose has next to no horizontal part to take a yaw from. For a ship pitched
    // straight up from heading -Z, local -Y now lies along -Z and still gives that heading;
    // pitched straight down, local +Y does.
    if (std::abs(ahead.y) > verticalNose)
        ahead = orientation * (ahead.y > 0.0f ? Ogre::Vector3::NEGATIVE_UNIT_Y : Ogre::Vector3::UNIT_Y);
    // The signs make a nose along -Z yaw 0 and one along -X yaw 90 degrees, which matches a
    // positive turn about +Y.
    return Ogre::Quaternion(Ogre::Math::ATan2(-ahead.x, -ahead.z), Ogre::Vector3::UNIT_Y);
}

std::string shipMesh(const Ship& ship)
{
    return ship.getEntity() ? ship.getEntity()->getMesh()->getName() : std::string();
}

} // namespace

CommandMarker::~CommandMarker()
{
    // cancel must run first to detach the lines; it keeps the object for reuse, so the destructor
    // has to destroy it.
    cancel();
    if (lines)
        sceneManager->destroyManualObject(lines);
}

bool CommandMarker::build(Ship& ship, const std::string& mesh, const std::string& material)
{
    return buildUnder(ship.getNode(), ship, mesh, material);
}

bool CommandMarker::buildUnder(Ogre::SceneNode* parent, Ship& ship, const std::string& mesh,
                               const std::string& material)
{
    // The old node has to go before the new one is made, because a marker for the same ship reuses
    // its name and Ogre refuses duplicate names. A ship without a node therefore still loses its
    // earlier marker.
    cancel();
    // build passes this same node as the parent, so the check also stops a null parent from being
    // used below.
    Ogre::SceneNode* shipNode = ship.getNode();
    if (!shipNode)
        return false;
    baseName = shipNode->getName() + "/command";
    node = parent->createChildSceneNode(baseName + "Node");
    // This still counts as built: the node alone carries the place and heading, and entity stays
    // null, which recolour checks for.
    if (!meshExists(mesh))
        return true;
    entity = sceneManager->createEntity(baseName + "Marker", mesh);
    entity->setMaterialName(material);
    entity->setCastShadows(false);
    setQueryFlagsIgnored(entity);
    node->attachObject(entity);
    return true;
}

void CommandMarker::buildGoTo(Ship& ship)
{
    if (!build(ship, goToMesh, cyan))
        return;
    // Set only after build, whose cancel resets the kind to None.
    kind = Kind::GoTo;
    // The factor is negative because ahead is -Z in the ship's frame: a largest edge of 40 gives
    // -50.
    goToDistance = goToAheadFactor * largestEdge(ship);
    node->setScale(goToScale);
    attachLines();
}

void CommandMarker::buildThrust(Ship& ship)
{
    if (!build(ship, shipMesh(ship), wireframeCyan))
        return;
    kind = Kind::Thrust;
    attachLines();
}

void CommandMarker::buildTurn(Ship& ship)
{
    if (!build(ship, turnMesh, cyan))
        return;
    kind = Kind::Turn;
    // A largest edge of 40 scales the ring by 54 across. No guide lines are attached for this
    // kind, so they stay out of the scene even if redrawLines fills them.
    const float across = turnScaleFactor * largestEdge(ship);
    node->setScale(across, turnHeightScale, across);
}

void CommandMarker::buildNeutralGhost(Ship& ship)
{
    if (!buildUnder(sceneManager->getRootSceneNode(), ship, shipMesh(ship), wireframeGreen))
        return;
    kind = Kind::Neutral;
    showLevelled(ship.getPosition(), ship.getOrientation());
}

void CommandMarker::cancel()
{
    kind = Kind::None;
    if (lines) {
        lines->clear();
        lines->detachFromParent();
    }
    if (!node)
        return;
    // Clearing both pointers afterwards lets cancel run twice and turns the placement calls into
    // no-ops until the next build.
    destroySceneNodeAndEntity(sceneManager, node, entity);
    node = nullptr;
    entity = nullptr;
}

void CommandMarker::attachLines()
{
    // The object is made once, named after the ship of that first build, and reused afterwards.
    // Under the root node its points are world coordinates, which is what redrawLines writes.
    if (!lines) {
        lines = sceneManager->createManualObject(baseName + "Lines");
        lines->setDynamic(true);
        setQueryFlagsIgnored(lines);
    }
    if (!lines->isAttached())
        sceneManager->getRootSceneNode()->attachObject(lines);
}

void CommandMarker::placeGoTo(const Ogre::Radian& yaw)
{
    if (!node)
        return;
    // Read before setPosition overwrites it, then added back along the parent's Y. With distance
    // -50 and height 5, yaw 0 puts the ring at (0, 5, -50) and yaw 90 degrees at (-50, 5, 0).
    const float height = node->getPosition().y;
    node->setOrientation(Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y));
    node->setPosition(node->getOrientation() * Ogre::Vector3(0.0f, 0.0f, goToDistance));
    node->translate(0.0f, height, 0.0f, Ogre::Node::TS_PARENT);
}

void CommandMarker::turnTo(const Ogre::Radian& yaw)
{
    if (node)
        node->setOrientation(Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y));
}

void CommandMarker::move(const Ogre::Vector3& offset)
{
    if (node)
        node->translate(offset, Ogre::Node::TS_PARENT);
}

void CommandMarker::redrawLines(const Ogre::Vector3& shipPosition, const std::string& material)
{
    if (!lines || !node)
        return;
    const Ogre::Vector3 marker = worldPosition();
    const Ogre::Vector3 foot(marker.x, shipPosition.y, marker.z);
    // Without clear, each redraw would add three more sections to the old ones. A ship at the
    // origin and a marker at (10, 5, -50) put the foot at (10, 0, -50).
    lines->clear();
    for (const auto& [from, to] :
         {std::make_pair(shipPosition, marker), std::make_pair(marker, foot), std::make_pair(foot, shipPosition)}) {
        lines->begin(material, Ogre::RenderOperation::OT_LINE_STRIP);
        lines->position(from);
        lines->textureCoord(lineTextureStart, 0.0f);
        lines->position(to);
        lines->textureCoord(0.0f, 0.0f);
        lines->end();
    }
}

void CommandMarker::placeAt(const Ogre::Vector3& position)
{
    // Ogre converts the world position into the parent's frame, so the marker goes on moving with
    // the ship afterwards.
    if (node)
        node->_setDerivedPosition(position);
}

void CommandMarker::recolour(const std::string& material)
{
    if (entity)
        entity->setMaterialName(material);
}

void CommandMarker::lookAt(const Ogre::Vector3& position, const Ogre::Vector3& localAxis)
{
    // A target at the marker's own position gives no direction to turn to, so the orientation is
    // left alone.
    if (node && !position.positionEquals(worldPosition()))
        node->lookAt(position, Ogre::Node::TS_WORLD, localAxis);
}

void CommandMarker::alignWithShip()
{
    if (node)
        node->setOrientation(Ogre::Quaternion::IDENTITY);
}

void CommandMarker::showLevelled(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    if (!node)
        return;
    // These are parent-frame setters given world values, which fits only the ghost, as it hangs on
    // the root node.
    node->setPosition(position);
    node->setOrientation(levelled(orientation));
}

Ogre::Vector3 CommandMarker::worldPosition() const
{
    return node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

Ogre::Quaternion CommandMarker::worldOrientation() const
{
    return node ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
}
