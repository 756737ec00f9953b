/*
 * Shows a growing copy of a mesh while something is being built. The constructor copies the
 * triangles and makes an empty manual object in the scenes it is given; step then runs two timers,
 * and drawPhase refills both objects through fill with a longer run of triangles from the start of
 * the index list. trisThisPhase is the count the next phase will draw, trisShown the count of the
 * last one. The scenes must outlive this object, since its destructor reaches them through the
 * nodes.
 */
#include "stations/StationConstruction.h"

#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <algorithm>

namespace {

constexpr std::uint32_t buildUpVisibilityFlag = 8;
constexpr const char* defaultBuildMaterial = "BASEWHITE";

} // namespace

StationConstruction::StationConstruction(const std::string& name, const Ogre::Mesh* stationMesh, float buildTime,
                                         const Placement& placement)
    : objectName(name), tacticalMaterial(placement.tacticalMaterial), position(placement.position),
      orientation(placement.orientation), buildTimer(buildTime), phaseInterval(buildTime * phaseShare)
{
    if (stationMesh)
        mesh = getMeshTriangles(*stationMesh);
    trisTotal = static_cast<int>(mesh.indices.size() / 3);
    // Rounded down: 200 triangles give 30 per phase, so the phases show 30, 60 and so on up to
    // 180, and 210 is past the total. Six triangles or fewer give 0, and the count does not grow.
    trisPerPhase = static_cast<int>(static_cast<float>(trisTotal) * phaseShare);
    trisThisPhase = trisPerPhase;
    createInScene(placement.shipScene, shipNode, shipObject, true);
    // A world that shows both modes in one scene gets one build-up, since names are unique per scene.
    if (placement.tacticalScene != placement.shipScene)
        createInScene(placement.tacticalScene, tacticalNode, tacticalObject, false);
}

StationConstruction::~StationConstruction()
{
    destroyInScene(shipNode, shipObject);
    destroyInScene(tacticalNode, tacticalObject);
}

void StationConstruction::createInScene(Ogre::SceneManager* scene, Ogre::SceneNode*& node, Ogre::ManualObject*& object,
                                        bool shipMode)
{
    if (!scene)
        return;
    node = scene->getRootSceneNode()->createChildSceneNode(position, orientation);
    object = scene->createManualObject(objectName);
    object->setDynamic(true);
    object->setQueryFlags(0); // never picked
    if (shipMode) {
        object->setLightMask(1);
        object->addVisibilityFlags(buildUpVisibilityFlag);
        object->getUserObjectBindings().setUserAny(Ogre::Any(1));
    }
    node->attachObject(object);
}

void StationConstruction::destroyInScene(Ogre::SceneNode*& node, Ogre::ManualObject*& object)
{
    if (!node)
        return;
    // The node knows its scene manager, so none is stored here. The object goes before the node it
    // hangs on, and clearing both pointers makes a second call do nothing.
    Ogre::SceneManager* scene = node->getCreator();
    node->detachObject(object);
    scene->destroyManualObject(object);
    scene->destroySceneNode(node);
    node = nullptr;
    object = nullptr;
}

bool StationConstruction::step(float dt)
{
    buildTimer -= dt;
    if (buildTimer <= 0)
        return false;
    // The timer starts at 0, which is not below 0, so the first step only counts down. Time run
    // past zero is dropped, because the timer is then set to the full interval.
    if (nextPhaseTimer < 0) {
        drawPhase();
        nextPhaseTimer = phaseInterval;
    } else {
        nextPhaseTimer -= dt;
    }
    return true;
}

// phaseInterval is not among the saved values, so the constructor must have been given the full
// build time. Nothing is redrawn here: the new count shows when the next phase comes due.
void StationConstruction::restore(float savedBuildTimer, int savedTrisThisPhase, float savedNextPhaseTimer,
                                  const Ogre::Vector3& savedPosition, const Ogre::Quaternion& savedOrientation)
{
    buildTimer = savedBuildTimer;
    trisThisPhase = savedTrisThisPhase;
    nextPhaseTimer = savedNextPhaseTimer;
    position = savedPosition;
    orientation = savedOrientation;
    for (Ogre::SceneNode* node : {shipNode, tacticalNode}) {
        if (!node)
            continue;
        node->setPosition(position);
        node->setOrientation(orientation);
    }
}

Ogre::Vector3 StationConstruction::getPosition() const
{
    return shipNode ? shipNode->getPosition() : position;
}

Ogre::Quaternion StationConstruction::getOrientation() const
{
    return shipNode ? shipNode->getOrientation() : orientation;
}

void StationConstruction::drawPhase()
{
    // Also keeps fill inside the index list, whatever count was restored.
    if (trisThisPhase >= trisTotal)
        return;
    // A saved count below zero would draw nothing forever; it is taken as the start of the build-up.
    trisShown = std::max(trisThisPhase, 0);
    const std::string shipMaterial = mesh.materialName.empty() ? defaultBuildMaterial : mesh.materialName;
    fill(shipObject, shipMaterial, true);
    fill(tacticalObject, tacticalMaterial.empty() ? defaultBuildMaterial : tacticalMaterial, false);
    trisThisPhase += trisPerPhase;
}

void StationConstruction::fill(Ogre::ManualObject* object, const std::string& material,
                               bool withTextureCoordinates) const
{
    if (!object)
        return;
    object->clear();
    if (trisShown == 0)
        return; // an empty section is not kept by Ogre: nothing to show
    object->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    const size_t corners = static_cast<size_t>(trisShown) * 3;
    for (size_t i = 0; i < corners; ++i) {
        const std::uint32_t vertex = mesh.indices[i];
        // Each corner is written out, so a vertex shared by triangles is repeated. In Ogre
        // position starts a new vertex and must come before its other attributes.
        object->position(mesh.vertices[vertex]);
        if (withTextureCoordinates)
            object->textureCoord(mesh.textureCoordinates[vertex]);
        object->normal(mesh.normals[vertex]);
    }
    object->end();
}
