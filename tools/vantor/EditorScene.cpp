/*
 * Creates, picks, edits and destroys the entities of the tool's scene through Ogre. A mesh name
 * first passes meshRefusal, then createObjectNode builds the entity and its node and stores the
 * user values that getType and hasParticleSystem read back. A click goes through selectAt and
 * pickObject and ends as a name in selection. The editing calls look that name up again each time,
 * so it is the state they share. Teardown runs through destroyObjectNode, which leaves selection
 * and mainModel for its callers to clear.
 */
#include "EditorScene.h"
#include "SceneFlags.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSceneQuery.h>

#include <algorithm>

#include "framework/FileHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/MeshHelpers.h"
#include "platform/ParticleSystemManager.h"

namespace vantor {

const char* const EditorScene::noSelection = "NONE";
const char* const EditorScene::lightSuffix = " light";
const char* const EditorScene::particleSuffix = "psys";

namespace {

const char* const meshGroup = "General";
const char* const meshPattern = "*.mesh";
const char* const meshExtension = ".mesh";
const char* const typeKey = "type";
const char* const particleKey = "particles";
const Ogre::Vector3 placePosition(0.0f, 0.0f, -50.0f);
const unsigned maximumHits = 10;
// Starting bound for the smallest-volume search in pickObject; a hit whose box is larger than this
// is passed over.
const float noHitVolume = 2.3423422e10f;
// A new marker's edge as a share of the main model's largest extent.
const float markerShare = 20.0f;

bool endsWith(const std::string& text, const std::string& end)
{
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than the ending. For "a.mesh" and ".mesh" it compares from position 6 - 5 = 1.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

platform::ParticleSystemManager& particles()
{
    return platform::ParticleSystemManager::getSingleton();
}

} // namespace

// The query is created by the scene manager and handed back to it in the destructor, so the scene
// manager must outlive this object.
EditorScene::EditorScene(Ogre::SceneManager* sceneManager)
    : sceneManager(sceneManager), rayQuery(sceneManager->createRayQuery(Ogre::Ray()))
{
    // Distance order matters twice: it decides which hits survive the limit, and it makes the
    // later of two equal volumes the farther one in pickObject.
    rayQuery->setSortByDistance(true, maximumHits);
    rayQuery->setQueryMask(pickableFlag);
    rayQuery->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
}

EditorScene::~EditorScene()
{
    sceneManager->destroyQuery(rayQuery);
}

std::vector<std::string> EditorScene::offeredMeshes()
{
    Ogre::StringVectorPtr found = Ogre::ResourceGroupManager::getSingleton().findResourceNames(meshGroup, meshPattern);
    // Sorted, so the list reads the same whatever order the folders list their files in.
    std::vector<std::string> names(found->begin(), found->end());
    std::sort(names.begin(), names.end());
    return names;
}

bool EditorScene::isOfferedMesh(const std::string& fileName)
{
    return isPlainFileName(fileName) && endsWith(fileName, meshExtension) &&
           Ogre::ResourceGroupManager::getSingleton().resourceExists(meshGroup, fileName);
}

std::string EditorScene::meshRefusal(const std::string& fileName)
{
    if (!isOfferedMesh(fileName))
        return "Not a mesh file of the media folders: " + fileName;
    // Loading is tried only for names that passed isOfferedMesh; an empty reason means the mesh is
    // usable.
    const std::string reason = loadUsableMesh(fileName, meshGroup);
    return reason.empty() ? "" : "Cannot use " + fileName + ": " + reason;
}

std::string EditorScene::materialWarning(const std::string& fileName)
{
    const std::size_t plain = countSubMeshesWithoutMaterial(fileName, meshGroup);
    if (plain == 0)
        return "";
    if (plain == 1)
        return fileName + " draws plain: 1 part names a material that does not exist (the log names it)";
    return fileName + " draws plain: " + std::to_string(plain) +
           " parts name materials that do not exist (the log names them)";
}

Ogre::SceneNode* EditorScene::createObjectNode(Ogre::SceneManager* sceneManager, const std::string& meshFile,
                                               ObjectType type, const std::string& name)
{
    Ogre::Entity* entity =
        name.empty() ? sceneManager->createEntity(meshFile) : sceneManager->createEntity(name, meshFile);
    const Ogre::Vector3 position = type == ObjectType::MainModel ? Ogre::Vector3::ZERO : placePosition;
    // The node takes the entity's final name, including one Ogre generated, so a single string
    // finds both. Picking yields an entity name, and the selection then uses it to find the node.
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(entity->getName(), position);
    node->attachObject(entity);
    // Stored as unsigned because getType casts back to exactly that type; Ogre's any_cast throws
    // on a mismatch. A change of type here must be made there too.
    node->getUserObjectBindings().setUserAny(typeKey, Ogre::Any(static_cast<unsigned>(type)));
    // Set from the start, so hasParticleSystem finds a bool even on a node that never had a
    // particle system.
    node->getUserObjectBindings().setUserAny(particleKey, Ogre::Any(false));
    return node;
}

ObjectType EditorScene::getType(const Ogre::SceneNode* node)
{
    return static_cast<ObjectType>(Ogre::any_cast<unsigned>(node->getUserObjectBindings().getUserAny(typeKey)));
}

bool EditorScene::hasParticleSystem(const Ogre::SceneNode* node)
{
    return Ogre::any_cast<bool>(node->getUserObjectBindings().getUserAny(particleKey));
}

bool EditorScene::addMainModel(const std::string& meshFile)
{
    if (!meshRefusal(meshFile).empty())
        return false;
    if (mainModel) {
        if (selection == mainModel->getName())
            selection = noSelection;
        // The old model goes before the new one is made because both are named after their mesh
        // file. Loading the same mesh again would otherwise ask Ogre for a name still in use.
        destroyObjectNode(mainModel);
        mainModel = nullptr;
    }
    mainModel = createObjectNode(sceneManager, meshFile, ObjectType::MainModel, meshFile);
    return true;
}

bool EditorScene::addMesh(const std::string& meshFile)
{
    if (!meshRefusal(meshFile).empty())
        return false;
    Ogre::SceneNode* node = createObjectNode(sceneManager, meshFile, ObjectType::Mesh);
    static_cast<Ogre::Entity*>(node->getAttachedObject(0))->setMaterialName(solidMaterial);
    return true;
}

// The returned reference points into the markers vector, so a later addMarker can invalidate it
// when the vector grows.
const MarkerObject& EditorScene::addMarker(ObjectType type)
{
    markers.emplace_back(sceneManager, type);
    // An extent of 200 gives 200 / 20 = 10. An extent of 10 would give 0.5 and is raised to 1, as
    // is the 0 returned without a main model. The size is fixed here; replacing the main model
    // later does not rescale existing markers.
    const float size = std::max(1.0f, mainModelExtent() / markerShare);
    sceneManager->getSceneNode(markers.back().getName())->setScale(size, size, size);
    return markers.back();
}

float EditorScene::mainModelExtent() const
{
    if (!mainModel)
        return 0.0f;
    // This is the entity's local box, so scaling the node does not change the result. The cast
    // relies on attached object 0 being the entity.
    return maxComponent(static_cast<Ogre::Entity*>(mainModel->getAttachedObject(0))->getBoundingBox().getSize());
}

std::string EditorScene::pickObject(const Ogre::Ray& ray)
{
    rayQuery->setRay(ray);
    float bestVolume = noHitVolume;
    std::string picked = noSelection;
    for (const Ogre::RaySceneQueryResultEntry& hit : rayQuery->execute()) {
        // A ray query result can carry a world fragment instead of a movable, which leaves this
        // pointer null.
        if (!hit.movable)
            continue;
        const Ogre::Vector3 size = hit.movable->getBoundingBox().getSize();
        const float volume = size.x * size.y * size.z;
        // Only a strictly larger box is skipped, so an equal one replaces the earlier pick. With
        // volumes 1000, 8 and 8 in distance order, the third hit wins. A flat mesh has volume 0
        // and beats everything with thickness. Node scale plays no part.
        if (bestVolume < volume)
            continue;
        bestVolume = volume;
        picked = hit.movable->getName();
    }
    return picked;
}

bool EditorScene::selectAt(const Ogre::Ray& ray)
{
    if (mainModel)
        mainModel->showBoundingBox(false);
    clearSelection();
    selection = pickObject(ray);
    if (!hasSelection())
        return false;
    showBoundingBox(selection, true);
    // The main model is selected and shows its box like other objects, but the result is false so
    // that a click on it starts no drag.
    return !mainModel || selection != mainModel->getName();
}

Ogre::SceneNode* EditorScene::getSelectedNode() const
{
    // The selection is kept as a name, not a pointer, so a node destroyed in the meantime gives
    // null here instead of a dangling pointer.
    if (!hasSelection() || !sceneManager->hasSceneNode(selection))
        return nullptr;
    return sceneManager->getSceneNode(selection);
}

void EditorScene::clearSelection()
{
    if (hasSelection())
        showBoundingBox(selection, false);
    selection = noSelection;
}

void EditorScene::showBoundingBox(const std::string& name, bool shown)
{
    if (sceneManager->hasSceneNode(name))
        sceneManager->getSceneNode(name)->showBoundingBox(shown);
}

Ogre::SceneNode* EditorScene::recordedNode(Ogre::SceneNode* rig) const
{
    Ogre::SceneNode* node = getSelectedNode();
    if (!node || getType(node) == ObjectType::MainModel)
        return rig;
    return node;
}

void EditorScene::dragSelection(float dx, float dy, bool vertical, const Ogre::Quaternion& heading, float seconds)
{
    Ogre::SceneNode* node = getSelectedNode();
    if (!node)
        return;
    // Mouse y grows downwards, so the vertical case negates it: moving the mouse up with dy = -4
    // gives +4 in height.
    const Ogre::Vector3 displacement = vertical ? Ogre::Vector3(0.0f, -dy, 0.0f) : Ogre::Vector3(dx, 0.0f, dy);
    // Parent space keeps the object's own rotation out of the movement. With an unturned heading,
    // dx = 10 over 0.02 seconds moves it 0.2 along x.
    node->translate(heading * displacement * seconds, Ogre::Node::TS_PARENT);
}

void EditorScene::rotateSelection(const Ogre::Vector3& localAxis, float degrees)
{
    // Turns about the object's own axis and adds to its present orientation, unlike
    // scaleSelection, which replaces the scale: scaling by 2 twice still leaves 2.
    if (Ogre::SceneNode* node = getSelectedNode())
        node->rotate(localAxis, Ogre::Degree(degrees), Ogre::Node::TS_LOCAL);
}

void EditorScene::scaleSelection(float scale)
{
    if (Ogre::SceneNode* node = getSelectedNode())
        node->setScale(scale, scale, scale);
}

bool EditorScene::setSelectionMaterial(const std::string& material)
{
    if (!hasSelection() || !sceneManager->hasEntity(selection) ||
        !Ogre::MaterialManager::getSingleton().getByName(material))
        return false;
    sceneManager->getEntity(selection)->setMaterialName(material);
    return true;
}

bool EditorScene::attachParticleSystem(const std::string& templateName)
{
    Ogre::SceneNode* node = getSelectedNode();
    // The template is checked before the old system is destroyed, so an unknown name leaves the
    // present one running.
    if (!node || !particles().hasTemplate(templateName))
        return false;
    const std::string name = selection + particleSuffix;
    // The new system reuses the name, so the old one has to be gone first.
    if (hasParticleSystem(node))
        particles().destroyParticleSystem(name, sceneManager);
    platform::ParticleSystem* system = particles().createParticleSystem(name, templateName, sceneManager);
    node->attachObject(system->getOgreSystem());
    node->getUserObjectBindings().setUserAny(particleKey, Ogre::Any(true));
    system->setQueryFlags(unpickableFlags);
    system->start();
    return true;
}

void EditorScene::startParticleSystem()
{
    Ogre::SceneNode* node = getSelectedNode();
    if (node && hasParticleSystem(node))
        particles().getParticleSystem(selection + particleSuffix, sceneManager)->start();
}

void EditorScene::stopParticleSystem()
{
    Ogre::SceneNode* node = getSelectedNode();
    if (node && hasParticleSystem(node))
        particles().getParticleSystem(selection + particleSuffix, sceneManager)->stop();
}

void EditorScene::deleteSelection()
{
    Ogre::SceneNode* node = getSelectedNode();
    if (!node)
        return;
    // Cleared while the pointer can still be compared; afterwards mainModel would point to a
    // destroyed node.
    if (node == mainModel)
        mainModel = nullptr;
    destroyObjectNode(node);
    selection = noSelection;
}

void EditorScene::destroyObjectNode(Ogre::SceneNode* node)
{
    // Copied because the lookups below need the name while the node is being taken apart.
    const std::string name = node->getName();
    if (hasParticleSystem(node))
        particles().destroyParticleSystem(name + particleSuffix, sceneManager);
    // Detached first, so the node holds no pointer to the light or entity destroyed next.
    node->detachAllObjects();
    if (sceneManager->hasLight(name + lightSuffix))
        sceneManager->destroyLight(name + lightSuffix);
    if (sceneManager->hasEntity(name))
        sceneManager->destroyEntity(name);
    node->removeAndDestroyAllChildren();
    sceneManager->destroySceneNode(node);
}

} // namespace vantor
