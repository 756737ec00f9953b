/*
 * Builds a model from a library definition in a scene of its own and renders it to a texture
 * through a rig that circles it. For a new model the old one is cleared, a root node is made,
 * entities are hung on it and the camera is fitted again. The kind and id stored on the node and
 * the main entity let a repeated request for the same record be skipped. Scene objects are held by
 * plain pointers, so teardown is done by hand and its order matters.
 */
#include "view/RttImageHandler.h"

#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "view/ModelConventions.h"
#include "view/RttCam.h"
#include "view/RttTarget.h"
#include "view/ToonEdgeForRtt.h"

namespace {

// Shared by the model node and the main entity, so `clearModel` has to destroy both before the
// next model: Ogre refuses a second object of the same kind and name in a scene.
const char* const rttModelName = "rttObject";
// The model node's value right after it is made, before a model is placed on it.
constexpr int rttEmptyNodeValue = 15;
constexpr float rttFitMargin = 1.2f;
constexpr float rttStartPitch = -25.0f;
constexpr float rttStartYaw = 180.0f;

// Codes of the mount direction name table that turn a turret on its mount.
enum class RttMountDirection : int { Top = 0, Bottom = 1, Right = 2, Left = 3, Front = 7 };

// Yaw goes first, then a roll about the turned node's own axis: a bottom mount with roll 10 ends
// at 190, a right one at -80. A front mount ignores its roll and pitches by -90, and an unlisted
// code leaves the node unturned.
void turnOnMount(Ogre::SceneNode* node, const TurretMount& mount)
{
    const auto direction = static_cast<RttMountDirection>(mount.turretOrientation);
    float roll = mount.roll;
    switch (direction) {
    case RttMountDirection::Top:
        break;
    case RttMountDirection::Bottom:
        roll += 180.0f;
        break;
    case RttMountDirection::Right:
        roll -= 90.0f;
        break;
    case RttMountDirection::Left:
        roll += 90.0f;
        break;
    case RttMountDirection::Front:
        node->yaw(Ogre::Degree(mount.yaw));
        node->pitch(Ogre::Degree(-90.0f));
        return;
    default:
        return;
    }
    node->yaw(Ogre::Degree(mount.yaw));
    node->roll(Ogre::Degree(roll));
}

// The pointer form of `any_cast` gives null for an empty value or another type, so values must be
// stored with exactly the type they are compared with: `int` for the kind, `std::uint32_t` for the
// id.
template <class Value>
bool holds(const Ogre::UserObjectBindings& bindings, Value expected)
{
    const Value* value = Ogre::any_cast<Value>(&bindings.getUserAny());
    return value && *value == expected;
}

} // namespace

RttImageHandler::RttImageHandler(const std::string& name, const std::vector<std::string>& windowNames,
                                 const RttServices& services, std::unique_ptr<RttTarget> target)
    : RttImageHandler(name, services, std::move(target), true)
{
    // A virtual call from here reaches this class's `createCamera`, not an override, which is why
    // a kind with its own rig calls `setUp` from its own constructor.
    setUp(windowNames);
}

RttImageHandler::RttImageHandler(const std::string& name, const RttServices& services,
                                 std::unique_ptr<RttTarget> target, bool)
    : name(name), services(services), target(std::move(target))
{
    sceneManager =
        services.root.createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, name + "RTTSceneMgr");
    sceneManager->setAmbientLight(Ogre::ColourValue(0.1f, 0.1f, 0.1f, 1.0f));
}

// The outline goes before the target whose compositors it uses, and the target before the camera
// it draws from. `clearModel` stops the rig, so the rig has to outlive it; the scene manager goes
// last because it made the camera and the model.
RttImageHandler::~RttImageHandler()
{
    toonEdge.reset();
    target->release();
    clearModel();
    rig.reset();
    sceneManager->destroyCamera(camera);
    services.root.destroySceneManager(sceneManager);
}

void RttImageHandler::setUp(const std::vector<std::string>& windowNames)
{
    // The rig comes first because making it sets `camera`, which the target needs.
    rig = createCamera();
    target->create(name, camera, windowNames);
    rig->updateAspectRatio();
    if (!toonEdge) {
        toonEdge = std::make_unique<ToonEdgeForRtt>(target->compositors(), services.toonEdgeNames);
        toonEdge->enable();
    }
}

std::unique_ptr<OmniCam> RttImageHandler::createCamera()
{
    camera = sceneManager->createCamera(name + "RTTCam");
    auto made = std::make_unique<RttCam>(sceneManager, name + "RTTCam", services.environment);
    made->createCameraLight();
    return made;
}

void RttImageHandler::update(float dt)
{
    // Drawing comes before the rig's step, so the texture shows the placement of the previous
    // frame; `resetCamera` has already placed the rig for a new model's first picture.
    if (showsModel() || blankPending) {
        target->render();
        blankPending = false;
    }
    rig->update(dt);
}

bool RttImageHandler::showsModel() const
{
    return modelEntity || !mountNodes.empty() || !extraParts.empty();
}

void RttImageHandler::showDefinition(RttKind kind, std::uint32_t idHash)
{
    // The null checks keep the current model for an unknown id; passed on, a null would make
    // `showRecord` clear it.
    const DataLibrary& library = services.library;
    switch (kind) {
    case RttKind::Station:
        if (const Station_LibraryObject* station = library.getStation(idHash))
            showRecord(station);
        return;
    case RttKind::Ship:
        if (const Ship_LibraryObject* ship = library.getShip(idHash))
            showRecord(ship);
        return;
    case RttKind::Turret:
        if (const Turret_LibraryObject* turret = library.getTurret(idHash))
            showTurret(*turret);
        return;
    default:
        return;
    }
}

void RttImageHandler::showRecord(const PhysicalObject_LibraryObject* definition)
{
    if (!definition) {
        clearModel();
        return;
    }
    if (isShowing(objectTypeCode(definition->objectType), definition->objectIDHash))
        return;
    buildModel(*definition);
    if (modelEntity)
        resetCamera();
}

void RttImageHandler::showTurret(const Turret_LibraryObject& turret)
{
    clearModel();
    if (!meshExists(turret.meshName))
        return;
    createModelNode();
    modelEntity = sceneManager->createEntity(rttModelName, turret.meshName);
    if (!turret.materialName.empty())
        modelEntity->setMaterialName(turret.materialName);
    applyModelConventions(modelEntity, 0, true);
    modelNode->attachObject(modelEntity);
    modelNode->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<int>(RttKind::Turret)));
    modelEntity->getUserObjectBindings().setUserAny(Ogre::Any(turret.objectIDHash));
    resetCamera();
}

bool RttImageHandler::isShowing(int kind, std::uint32_t idHash) const
{
    return modelNode && modelEntity && holds(modelNode->getUserObjectBindings(), kind) &&
           holds(modelEntity->getUserObjectBindings(), idHash);
}

// A definition whose mesh cannot be loaded shows nothing rather than ending the program.
void RttImageHandler::buildModel(const PhysicalObject_LibraryObject& definition)
{
    // Cleared before the mesh check, so a missing mesh leaves an empty preview, not the old model.
    clearModel();
    if (!meshExists(definition.meshName))
        return;
    createModelNode();
    // The casts rely on `objectType` matching the definition's real class.
    if (definition.objectType == ObjectType::Station)
        addMounts(static_cast<const Station_LibraryObject&>(definition).turretMounts);
    if (definition.objectType == ObjectType::Ship)
        addMounts(static_cast<const Ship_LibraryObject&>(definition).turretMounts);
    addMainEntity(definition);
    modelNode->getUserObjectBindings().setUserAny(Ogre::Any(objectTypeCode(definition.objectType)));
    modelEntity->getUserObjectBindings().setUserAny(Ogre::Any(definition.objectIDHash));
    addExtraParts(definition);
}

void RttImageHandler::createModelNode()
{
    if (modelNode)
        return;
    modelNode = sceneManager->getRootSceneNode()->createChildSceneNode(rttModelName);
    modelNode->getUserObjectBindings().setUserAny(Ogre::Any(rttEmptyNodeValue));
}

void RttImageHandler::addMounts(const std::vector<TurretMount>& mounts)
{
    for (const TurretMount& mount : mounts) {
        const Turret_LibraryObject* turret = services.library.getTurret(mount.turretID);
        if (!turret || !meshExists(turret->meshName))
            continue;
        Ogre::Entity* entity = sceneManager->createEntity(turret->meshName);
        if (!turret->materialName.empty())
            entity->setMaterialName(turret->materialName);
        applyModelConventions(entity, 1, false);
        // The node takes the entity's generated name, which is how `clearModel` finds the entity
        // again.
        Ogre::SceneNode* node = modelNode->createChildSceneNode(entity->getName(), mount.position);
        node->attachObject(entity);
        mountNodes.push_back(node);
        turnOnMount(node, mount);
    }
}

void RttImageHandler::addMainEntity(const PhysicalObject_LibraryObject& definition)
{
    modelEntity = sceneManager->createEntity(rttModelName, definition.meshName);
    // The faction's material replaces the definition's own in bare-bones previews; an empty name
    // keeps the materials of the mesh.
    const std::string material =
        services.bareBones ? services.library.getFactionBareBonesMaterial(definition.faction) : definition.materialName;
    if (!material.empty())
        modelEntity->setMaterialName(material);
    applyModelConventions(modelEntity, definition.objectType == ObjectType::Asteroid ? 0 : 1, true);
    modelNode->attachObject(modelEntity);
}

void RttImageHandler::addExtraParts(const PhysicalObject_LibraryObject& definition)
{
    for (const PhysicalRotatingElementRecord& part : definition.physicalRotatingElements) {
        if (!meshExists(part.meshName))
            continue;
        Ogre::SceneNode* node = modelNode->createChildSceneNode();
        Ogre::Entity* entity = sceneManager->createEntity(part.meshName);
        node->attachObject(entity);
        applyModelConventions(entity, 1, false);
        extraParts.emplace_back(node, entity);
    }
}

// Widening the near limit comes before `orbit`, which starts at that limit: a fitted minimum of 50
// becomes a start at 60. The angles follow because `orbit` zeroes them, and the zero-length update
// places the camera without turning it.
void RttImageHandler::resetCamera()
{
    rig->fitToObject(modelEntity);
    rig->setDistanceLimits(rig->getMinDistance() * rttFitMargin, rig->getMaxDistance());
    rig->orbit(modelNode, false);
    rig->setAngles(rttStartYaw, rttStartPitch);
    rig->update(0.0f);
}

// Destroys the child nodes before the model node and detaches entities before destroying them. The
// blank flag is raised even when there was no model, which costs one extra empty render.
void RttImageHandler::clearModel()
{
    for (auto& [node, entity] : extraParts) {
        node->detachAllObjects();
        sceneManager->destroyEntity(entity);
        sceneManager->destroySceneNode(node);
    }
    extraParts.clear();
    for (Ogre::SceneNode* node : mountNodes) {
        node->detachAllObjects();
        sceneManager->destroyEntity(node->getName());
        sceneManager->destroySceneNode(node);
    }
    mountNodes.clear();
    blankPending = true;
    if (!modelNode)
        return;
    modelNode->detachAllObjects();
    if (modelEntity)
        sceneManager->destroyEntity(modelEntity);
    modelEntity = nullptr;
    // The rig circles this node, so it is stopped while the node still exists.
    rig->stop();
    sceneManager->destroySceneNode(modelNode);
    modelNode = nullptr;
}
