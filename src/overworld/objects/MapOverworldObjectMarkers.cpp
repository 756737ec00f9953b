// The markers, rings and highlights of a map object: screen-space billboards in the map view's shared sets
// (made when needed each frame, removed when out of view, undiscovered or no longer marked), the gravity
// circle, the near-range ring, the faction tint and the detection ping.
#include "overworld/objects/MapOverworldObject.h"

#include "overworld/Overworld.h"
#include "overworld/scene/MapEffects.h"
#include "overworld/scene/MapMarkerView.h"
#include "overworld/scene/MapSceneFlags.h"
#include "overworld/scene/OffScreenMarker.h"

#include "data/Faction.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/SceneHelpers.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMeshManager.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <cmath>

namespace {

// Applied to the faction glow without clamping, so a glow channel of 0.2 is sent to the material
// as 1.1.
constexpr float highlightFactor = 5.5f;

// The kinds whose near-range ring follows their mission marker: asteroids, debris, cargo pods and ships.
bool isLooseKind(MapObjectKind kind)
{
    switch (kind) {
    case MapObjectKind::Asteroid:
    case MapObjectKind::Debris:
    case MapObjectKind::CargoPod:
    case MapObjectKind::Ship:
        return true;
    default:
        return false;
    }
}

// The caller's pointer is taken by reference so that it is null afterwards. The set has taken the
// billboard back by then; a pointer left in place would dangle, and the create methods, which
// return early on a non-null pointer, would not make a new marker. A second call does nothing.
void removeBillboard(Ogre::BillboardSet* set, Ogre::Billboard*& billboard)
{
    if (set && billboard)
        set->removeBillboard(billboard);
    billboard = nullptr;
}

} // namespace

// Ogre's product of a 4x4 matrix and a 3D vector divides by w, so for a point inside the view x
// and y come out between -1 and 1, y up, and the marker updates use them directly as billboard
// positions.
Ogre::Vector3 MapOverworldObject::screenPosition(const Ogre::Matrix4& viewProjection) const
{
    return viewProjection * getPosition();
}

// Without a marker view or a node the object counts as out of view, which makes the kind marker
// update remove its billboard.
bool MapOverworldObject::isInView() const
{
    const MapMarkerView* view = overworld.getMarkerView();
    return view && node && view->isNodeVisible(node);
}

// Unlike the selection and kind markers, this one stays when the object leaves the view: it moves
// to the place and rotation that OffScreenMarker works out from the yaw and pitch toward the
// object and the two field-of-view angles.
void MapOverworldObject::updateMissionMarker(const Ogre::Matrix4& viewProjection)
{
    if (!missionMarked) {
        removeMissionMarker();
        return;
    }
    MapMarkerView* view = overworld.getMarkerView();
    if (!view)
        return;
    if (!missionMarker) {
        if (!missionMarkerSet)
            missionMarkerSet = view->getObjectiveMarkerSet(missionMarkerType);
        if (!missionMarkerSet)
            return;
        missionMarker = missionMarkerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
    }
    if (!missionMarker)
        return;
    if (isInView()) {
        const Ogre::Vector3 screen = screenPosition(viewProjection);
        // Clears the rotation left from a frame in which the marker stood off screen.
        missionMarker->setRotation(Ogre::Radian(0.0f));
        missionMarker->setPosition(screen.x, screen.y + 0.1f, 0.0f);
        return;
    }
    const Ogre::Vector3 turn = view->getYawPitchRollToward(getPosition());
    const OffScreenMarker placed =
        OffScreenMarker::place(Ogre::Radian(turn.x), Ogre::Radian(turn.y), view->getHorizontalFieldOfViewDegrees(),
                               view->getVerticalFieldOfViewDegrees());
    missionMarker->setRotation(placed.rotation);
    missionMarker->setPosition(placed.x, placed.y, 0.0f);
}

void MapOverworldObject::updateSelectionMarker(const Ogre::Matrix4& viewProjection)
{
    if (!selected)
        return;
    if (!isInView()) {
        removeSelectionMarker();
        return;
    }
    createSelectionMarker();
    if (!selectionMarker)
        return;
    const Ogre::Vector3 screen = screenPosition(viewProjection);
    selectionMarker->setPosition(screen.x, screen.y, 0.5f);
}

void MapOverworldObject::updateKindMarker(const Ogre::Matrix4& viewProjection)
{
    if (!discovered || !isInView()) {
        removeKindMarker();
        return;
    }
    createKindMarker();
    if (!kindMarker)
        return;
    const Ogre::Vector3 screen = screenPosition(viewProjection);
    kindMarker->setPosition(screen.x, screen.y - 0.07f, 0.0f);
    // Runs after each placement. The base version does nothing; an override can rely on kindMarker
    // being non-null when called from here.
    colourKindMarker();
}

bool MapOverworldObject::isKindMarkerAt(const Ogre::Vector2& point) const
{
    if (!kindMarker || !kindMarkerSetInUse)
        return false;
    const bool own = kindMarker->hasOwnDimensions();
    const float width = own ? kindMarker->getOwnWidth() : kindMarkerSetInUse->getDefaultWidth();
    const float height = own ? kindMarker->getOwnHeight() : kindMarkerSetInUse->getDefaultHeight();
    // Markers stand in screen units (-1 to 1, y up).
    const Ogre::Vector3& centre = kindMarker->getPosition();
    // The point's 0 to 1 fractions become -1 to 1 with y turned over: (0.75, 0.25) gives (0.5,
    // 0.5). A marker centred at x 0 and 0.1 wide therefore covers the x fractions 0.475 to 0.525,
    // edges included.
    return std::abs(point.x * 2.0f - 1.0f - centre.x) <= width / 2.0f &&
           std::abs(1.0f - point.y * 2.0f - centre.y) <= height / 2.0f;
}

void MapOverworldObject::createSelectionMarker()
{
    if (selectionMarker)
        return;
    MapMarkerView* view = overworld.getMarkerView();
    if (!selectionMarkerSet && view)
        selectionMarkerSet = view->getSelectionMarkerSet();
    if (selectionMarkerSet)
        selectionMarker = selectionMarkerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue(1, 1, 1, 1));
}

void MapOverworldObject::createKindMarker()
{
    if (kindMarker)
        return;
    // The set is remembered because the billboard must be removed from the set that made it, even
    // if kindMarkerSet, which is virtual, would by then choose another.
    if (!kindMarkerSetInUse)
        kindMarkerSetInUse = kindMarkerSet();
    if (kindMarkerSetInUse)
        kindMarker = kindMarkerSetInUse->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
}

Ogre::BillboardSet* MapOverworldObject::kindMarkerSet()
{
    MapMarkerView* view = overworld.getMarkerView();
    return view ? view->getKindMarkerSet(kind) : nullptr;
}

void MapOverworldObject::removeMissionMarker()
{
    removeBillboard(missionMarkerSet, missionMarker);
}

void MapOverworldObject::removeSelectionMarker()
{
    removeBillboard(selectionMarkerSet, selectionMarker);
}

void MapOverworldObject::removeKindMarker()
{
    removeBillboard(kindMarkerSetInUse, kindMarker);
    // Forgetting the set makes the next createKindMarker ask kindMarkerSet again.
    kindMarkerSetInUse = nullptr;
}

// Tints the main model and leaves the extra parts as they are. With a faction, applyFactionColour
// undoes it by writing the plain glow to the same parameter.
void MapOverworldObject::highlight()
{
    if (!entity || !discovered)
        return;
    Ogre::ColourValue colour(1, 1, 1, 1);
    if (faction)
        colour = faction->getGlowColour() * highlightFactor;
    tintModel(entity, colour.r, colour.g, colour.b);
}

void MapOverworldObject::applyFactionColour()
{
    if (!faction)
        return;
    const Ogre::ColourValue glow = faction->getGlowColour();
    if (entity)
        tintModel(entity, glow.r, glow.g, glow.b);
    for (auto& part : extraParts)
        tintPart(part.second, glow.r, glow.g, glow.b);
}

// The colour travels to the materials as custom parameter 0 of each sub-entity. Those the
// definition lists as rock get the asteroid material and a zero colour instead, so neither the
// faction colour nor the highlight reaches them. Without a definition nothing is tinted.
void MapOverworldObject::tintModel(Ogre::Entity* model, float red, float green, float blue)
{
    if (!definition || !model)
        return;
    const auto& rocks = definition->rockSubPositions;
    for (unsigned index = 0; index < model->getNumSubEntities(); ++index) {
        Ogre::SubEntity* sub = model->getSubEntity(index);
        if (std::find(rocks.begin(), rocks.end(), static_cast<int>(index)) != rocks.end()) {
            sub->setMaterialName("Tactical/AsteroidGlow");
            sub->setCustomParameter(0, Ogre::Vector4(0, 0, 0, 0));
            continue;
        }
        sub->setCustomParameter(0, Ogre::Vector4(red, green, blue, 0));
    }
}

void MapOverworldObject::tintPart(Ogre::Entity* part, float red, float green, float blue)
{
    part->setVisibilityFlags(MapSceneFlags::visibility);
    for (unsigned index = 0; index < part->getNumSubEntities(); ++index)
        part->getSubEntity(index)->setCustomParameter(0, Ogre::Vector4(red, green, blue, 0));
}

// Does nothing once the circle exists. The radius is read here and not in the show method, so it
// must be set before this call: a later setRadius does not resize the circle.
void MapOverworldObject::createGravityCircle()
{
    if (gravityCircle || !node || !sceneManager)
        return;
    if (!gravityCircleNode) {
        gravityCircleNode = node->createChildSceneNode();
        // The circle's scale is the radius itself; inheriting the object's model scale would
        // multiply it.
        gravityCircleNode->setInheritScale(false);
    }
    const std::string mesh = "unitGravCircle.mesh";
    if (!MapSceneFlags::meshAvailable(mesh))
        return;
    gravityCircle =
        sceneManager->createEntity(MapSceneFlags::uniqueSceneName(*sceneManager, name + " gravity circle"), mesh);
    MapSceneFlags::makeUnpickable(*gravityCircle);
    gravityCircle->setCastShadows(false);
    gravityCircleNode->attachObject(gravityCircle);
    gravityCircleNode->setScale(Ogre::Vector3(radius));
    gravityCircle->setVisibilityFlags(MapSceneFlags::visibility);
}

// A nested object's circle is not turned on. hideGravityCircle has no such test, so a circle shown
// before the object got its parent can still be hidden.
void MapOverworldObject::showGravityCircle()
{
    if (gravityCircle && !parent)
        gravityCircle->setVisible(true);
}

void MapOverworldObject::hideGravityCircle()
{
    if (gravityCircle)
        gravityCircle->setVisible(false);
}

void MapOverworldObject::createNearRangeRing()
{
    // The ring keeps the arrival distance of the moment it is first built; later changes of that
    // distance do not reach it.
    if (!nearRangeRing)
        nearRangeRing = createRing("near range", getArrivalDistance(), "Line/Red", 100);
}

// Returns null without a node or a scene. Otherwise the ring hangs on ringNode, a child node made
// on first use, shared by further rings and free of the model's scale.
Ogre::ManualObject* MapOverworldObject::createRing(const std::string& suffix, float ringRadius,
                                                   const std::string& material, int segments)
{
    if (!node || !sceneManager)
        return nullptr;
    if (!ringNode) {
        ringNode = node->createChildSceneNode();
        ringNode->setInheritScale(false);
    }
    Ogre::ManualObject* ring = createCircleManualObject(
        ringRadius, material, MapSceneFlags::uniqueSceneName(*sceneManager, ringNode->getName() + suffix), sceneManager,
        static_cast<float>(segments));
    ring->setVisibilityFlags(MapSceneFlags::visibility);
    MapSceneFlags::makeUnpickable(*ring);
    ringNode->attachObject(ring);
    return ring;
}

void MapOverworldObject::showNearRangeRing()
{
    createNearRangeRing();
    if (nearRangeRing)
        nearRangeRing->setVisible(true);
}

void MapOverworldObject::hideNearRangeRing()
{
    if (nearRangeRing)
        nearRangeRing->setVisible(false);
}

void MapOverworldObject::updateNearRangeRing()
{
    if (!missionMarked || !isLooseKind(kind))
        return;
    if (discovered)
        showNearRangeRing();
    else
        hideNearRangeRing();
}

void MapOverworldObject::playDetectionPing()
{
    MapEffects* effects = overworld.getEffects();
    if (!detectionPing && effects && node)
        detectionPing = effects->createParticleSystem(name + "detected ping", "kvp_over_detection_player_ping", node);
    // The particle system is made once and kept. Stopping, clearing and starting it again gives a
    // fresh burst, so a second ping does not mix with particles left from the first.
    if (detectionPing) {
        detectionPing->setEmitting(false);
        detectionPing->clear();
        detectionPing->setEmitting(true);
    }
}
