/*
 * Picks the next menu scene, builds it with Ogre and keeps its moving objects going.
 * loadIntroBackdrop chooses a file; loadIntroScreen parses it, applies sky, camera and light, then
 * walks the element kinds. Each element becomes a creation record, is matched with a library
 * definition by kind and id, and gets a node under the scene root with a mesh plus the extras of
 * its kind. Objects with motion are also noted in backdropMovers, which update steps each frame.
 * The camera node and the light have fixed names, so one scene manager takes only one screen: Ogre
 * refuses a second node of the same name.
 */
#include "frontend/IntroBackdrop.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DataTables.h"
#include "data/Debris_LibraryObject.h"
#include "data/Effect_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"
#include "platform/ParticleSystem.h"
#include "platform/ParticleSystemManager.h"

namespace {

const char* const introFolder = "Data/IntroScreens";
// The extension differs from ".xml", so the listing of screen files does not take this record for
// a screen.
const char* const lastLoadFile = "lastLoad.last1";
// A bit mask, not an index: it is added to the flags an entity already has, so a viewport whose
// mask contains this bit draws the backdrop meshes.
constexpr Ogre::uint32 backdropVisibilityFlag = 8;

// Codes of the direction name table that turn a mounted mesh.
enum class BackdropDirection : int { Bottom = 1, Right = 2, Left = 3, Front = 7, Back = 8 };

// Turns a mount from its default pose by a direction code; a code outside the enum leaves it as it
// is. The turns are relative, so call this once on a fresh node: a second call with Right would
// end at -180 degrees. backTurns separates the two callers: with code 8 an attachment is yawed by
// 180 degrees, while a turret keeps its pose.
void turnMounted(Ogre::SceneNode* node, int code, bool backTurns)
{
    switch (static_cast<BackdropDirection>(code)) {
    case BackdropDirection::Bottom:
        node->roll(Ogre::Degree(180.0f));
        return;
    case BackdropDirection::Right:
        node->roll(Ogre::Degree(-90.0f));
        return;
    case BackdropDirection::Left:
        node->roll(Ogre::Degree(90.0f));
        return;
    case BackdropDirection::Front:
        node->pitch(Ogre::Degree(-90.0f));
        return;
    case BackdropDirection::Back:
        if (backTurns)
            node->yaw(Ogre::Degree(180.0f));
        return;
    default:
        return;
    }
}

// The element kinds of a screen file, in the order their objects are built.
struct BackdropKind
{
    const char* element;
    ObjectType kind;
};
// The names are the XML elements looked up in the screen file. A new row also needs a case in
// definitionOf, otherwise its elements find no definition and are skipped.
const BackdropKind backdropKinds[] = {
    {"asteroidBase_Object", ObjectType::AsteroidBase},
    {"station_Object", ObjectType::Station},
    {"gate_Object", ObjectType::Gate},
    {"ship_Object", ObjectType::Ship},
    {"asteroid_Object", ObjectType::Asteroid},
    {"debris_Object", ObjectType::Debris},
    {"sun_Object", ObjectType::Sun},
    {"physicalAttachment_Object", ObjectType::PhysicalAttachment},
};

// Components are used as they stand in the file, with 1.0 as full intensity, and alpha is always
// opaque.
Ogre::ColourValue colourOf(const Ogre::Vector3& rgb)
{
    return Ogre::ColourValue(rgb.x, rgb.y, rgb.z, 1.0f);
}

} // namespace

// Only stores what it is given, so the scene manager, camera, library and unlocks must outlive
// this object. The particle manager may be null; damage effects are then left out.
IntroBackdrop::IntroBackdrop(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, const DataLibrary& library,
                             const UnlockManager& unlocks, platform::ParticleSystemManager* particles, bool bareBones)
    : sceneManager(sceneManager), camera(camera), library(library), unlocks(unlocks), particles(particles),
      bareBones(bareBones)
{}

// Cycles through the unlocked screens in the order the folder listing returns them. With a, b and
// c unlocked and b shown last, index becomes 2 and c is built; after c it becomes 3, which is past
// the end and wraps to a. If the last screen is unknown or no longer unlocked, the cycle starts at
// the first.
void IntroBackdrop::loadIntroBackdrop()
{
    const std::vector<std::string> files = listFolderFiles(introFolder, ".xml");
    if (files.empty())
        return;
    // The record holds a screen's id and not its file name, so renaming a screen file does not
    // lose the place in the cycle.
    const std::uint32_t lastId = fileExists(lastLoadFile, introFolder) ? readScreenId(introFolder, lastLoadFile) : 0;
    std::string lastName;
    std::vector<std::string> unlocked;
    for (const std::string& file : files) {
        const std::uint32_t id = readScreenId(introFolder, file);
        if (id == lastId)
            lastName = file;
        if (unlocks.isIntroScreenUnlocked(id))
            unlocked.push_back(file);
    }
    // Leaving before the write keeps the earlier record, so the cycle can go on from there once a
    // screen is unlocked.
    if (unlocked.empty())
        return;
    std::size_t index = 0;
    for (std::size_t i = 0; !lastName.empty() && i < unlocked.size(); ++i)
        if (unlocked[i] == lastName)
            index = i + 1;
    if (index >= unlocked.size())
        index = 0;
    // The screen is built before its id is recorded, because the id text is the build's return
    // value.
    writeLastLoad(loadIntroScreen(unlocked[index]));
}

std::uint32_t IntroBackdrop::readScreenId(const std::string& folder, const std::string& file)
{
    XmlDocument document;
    document.load(folder, file);
    const XmlNode* element = document.find("screenID");
    return element ? hashString(readXmlString(element)) : 0;
}

std::string IntroBackdrop::loadIntroScreen(const std::string& file)
{
    XmlDocument document;
    document.load(introFolder, file);
    const XmlNode* screenId = document.find("screenID");
    const std::string text = screenId ? readXmlString(screenId) : std::string();
    // Cleared first, so a screen without a "musicID" leaves the menu with no music instead of a
    // track set earlier.
    menuMusic = nullptr;
    if (const XmlNode* music = document.find("musicID"))
        menuMusic = library.getMusic(hashString(readXmlString(music)));
    // Settings come before objects because the camera node's name is fixed. An object called
    // "CamNode" then gets a suffix from uniqueNodeName; in the other order, creating the camera
    // node would collide with it.
    applySceneSettings(document);
    for (const BackdropKind& kind : backdropKinds)
        loadObjects(document, kind.element, kind.kind);
    return text;
}

// An empty id still produces a file, holding just the XML declaration, which readScreenId turns
// into 0. If the file cannot be opened, the call ends quietly and the next choice relies on
// whatever was recorded earlier.
void IntroBackdrop::writeLastLoad(const std::string& screenId)
{
    AtomicFile out;
    if (!openFileInExeFolder(lastLoadFile, introFolder, out))
        return;
    writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    if (!screenId.empty())
        writeXmlString(out, "screenID", screenId, 0);
    out.commit();
}

// Sky, light position, diffuse and ambient are optional and keep their defaults when absent; the
// camera's position and orientation are read without such a check.
void IntroBackdrop::applySceneSettings(XmlDocument& document)
{
    // The last argument draws the sky box before everything else without writing depth, so objects
    // farther away than its 5000 units still appear in front of it.
    if (const XmlNode* sky = document.find("shipModeBackground"))
        sceneManager->setSkyBox(true, readXmlString(sky), 5000.0f, true);
    Ogre::SceneNode* cameraNode = sceneManager->getRootSceneNode()->createChildSceneNode(
        "CamNode", readChildXmlVector3(&document.document(), "cameraPosition"),
        readChildXmlQuaternion(&document.document(), "cameraOrientation"));
    // Ogre throws when an object that already has a parent is attached again, so the camera must
    // leave its old node first.
    camera->detachFromParent();
    cameraNode->attachObject(camera);

    // destroySunLight finds the light by this name, so both places must change together.
    Ogre::Light* light = sceneManager->createLight("SunLight");
    light->setType(Ogre::Light::LT_POINT);
    light->setCastShadows(true);
    light->setDiffuseColour(Ogre::ColourValue::White);
    light->setSpecularColour(Ogre::ColourValue::White);
    setLightWithoutFalloff(light, 1.0e7f);
    // Light masks are compared bit by bit: the light reaches objects whose own mask has the lowest
    // bit set.
    light->setLightMask(1);
    Ogre::SceneNode* lightNode = sceneManager->getRootSceneNode()->createChildSceneNode();
    lightNode->attachObject(light);
    if (const XmlNode* position = document.find("lightPosition"))
        lightNode->setPosition(readXmlVector3(position));
    if (const XmlNode* diffuse = document.find("mainDiffuse"))
        light->setDiffuseColour(colourOf(readXmlVector3(diffuse)));
    if (const XmlNode* ambient = document.find("mainAmbient"))
        sceneManager->setAmbientLight(colourOf(readXmlVector3(ambient)));
}

// The yaw, pitch and roll read here are turning rates in degrees per second, not a pose. The
// starting pose is the record's orientation, which placeBackdropObject gives to the node.
ObjectCreationRecord IntroBackdrop::readBackdropObject(const XmlNode* element)
{
    ObjectCreationRecord record = readObjectAttributes(element);
    record.yaw = readChildXmlReal(element, "yaw");
    record.pitch = readChildXmlReal(element, "pitch");
    record.roll = readChildXmlReal(element, "roll");
    record.linearVelocity = readChildXmlVector3(element, "linearVelocity");
    record.angularVelocity = readChildXmlVector3(element, "angularVelocity");
    record.bTriggerDamage = readChildXmlBool(element, "bTriggerDamage");
    return record;
}

void IntroBackdrop::loadObjects(XmlDocument& document, const char* element, ObjectType kind)
{
    // Continues from the first match through siblings of the same name, so elements under a
    // different parent are not visited.
    for (XmlNode* node = document.find(element); node; node = node->next_sibling(element)) {
        const ObjectCreationRecord record = readBackdropObject(node);
        const PhysicalObject_LibraryObject* definition = definitionOf(kind, record.objectID);
        if (!definition)
            continue;
        // The object is placed first because the extras hang on the node that placing it returns.
        addKindExtras(kind, *definition, placeBackdropObject(*definition, record), record);
    }
}

// The kind selects the library table and thereby the concrete type behind the returned base
// pointer. addKindExtras depends on this pairing for its casts. Null means an unknown id or a kind
// the backdrop does not build.
const PhysicalObject_LibraryObject* IntroBackdrop::definitionOf(ObjectType kind, std::uint32_t idHash) const
{
    switch (kind) {
    case ObjectType::AsteroidBase:
        return library.getAsteroidBase(idHash);
    case ObjectType::Station:
        return library.getStation(idHash);
    case ObjectType::Gate:
        return library.getGate(idHash);
    case ObjectType::Ship:
        return library.getShip(idHash);
    case ObjectType::Asteroid:
        return library.getAsteroid(idHash);
    case ObjectType::Debris:
        return library.getDebris(idHash);
    case ObjectType::Sun:
        return library.getSun(idHash);
    case ObjectType::PhysicalAttachment:
        return library.getPhysicalAttachment(idHash);
    default:
        return nullptr;
    }
}

// The static casts are valid only because definition came from definitionOf with the same kind;
// passing a mismatched pair would read the wrong type.
void IntroBackdrop::addKindExtras(ObjectType kind, const PhysicalObject_LibraryObject& definition,
                                  Ogre::SceneNode* node, const ObjectCreationRecord& record)
{
    if (kind == ObjectType::Station)
        addTurretMeshes(static_cast<const Station_LibraryObject&>(definition).turretMounts, node);
    if (kind == ObjectType::Ship) {
        addTurretMeshes(static_cast<const Ship_LibraryObject&>(definition).turretMounts, node);
        for (const AttachmentRecord& attachment : definition.attachments)
            addAttachment(attachment, node, record.faction);
    }
    if (kind == ObjectType::Sun)
        addSunExtras(definition, node, record);
}

// Ogre throws on a repeated node name, so a number is appended until the name is free. If "Rock"
// is taken, the first clash gives "Rock#1" and the next "Rock#2"; an empty name after that gives
// "#3", since the counter is shared by all names. The loop also copes with a file that itself uses
// "Rock#1".
std::string IntroBackdrop::uniqueNodeName(const std::string& wanted)
{
    std::string name = wanted;
    while (name.empty() || sceneManager->hasSceneNode(name))
        name = wanted + "#" + std::to_string(++unnamedObjects);
    return name;
}

Ogre::SceneNode* IntroBackdrop::placeBackdropObject(const PhysicalObject_LibraryObject& definition,
                                                    const ObjectCreationRecord& record)
{
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(uniqueNodeName(record.name),
                                                                                   record.position, record.orientation);
    Ogre::Entity* entity = sceneManager->createEntity(definition.meshName);
    node->attachObject(entity);
    setupBackdropEntity(entity, definition.objectType, definition.materialName, record.faction);
    // The mover keeps a raw pointer to a node the scene manager owns, so update must not run once
    // the scene has been cleared.
    if (isMoving(record))
        backdropMovers.push_back({node, record.yaw, record.pitch, record.roll, record.linearVelocity});
    if (record.bTriggerDamage)
        addDamageSystems(node, definition);
    return node;
}

void IntroBackdrop::setupBackdropEntity(Ogre::Entity* entity, ObjectType type, const std::string& material,
                                        std::uint32_t faction)
{
    entity->setCastShadows(false);
    entity->addVisibilityFlags(backdropVisibilityFlag);
    // Stored in the Any as an int, so code reading the binding must cast to exactly that type.
    const int value = type == ObjectType::Asteroid ? 0 : 1;
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i) {
        Ogre::SubEntity* part = entity->getSubEntity(i);
        part->getUserObjectBindings().setUserAny(Ogre::Any(value));
        part->setCustomParameter(0, neutralOutlineParameter());
    }
    // Bare-bones mode replaces the definition's material with the faction's. Otherwise an empty
    // material name leaves the materials the mesh brings along.
    if (bareBones)
        entity->setMaterialName(library.getFactionBareBonesMaterial(faction));
    else if (!material.empty())
        entity->setMaterialName(material);
}

// Turrets hang under the object's node, so they follow its turning and drift. They bypass
// setupBackdropEntity and therefore keep their own material even in bare-bones mode.
void IntroBackdrop::addTurretMeshes(const std::vector<TurretMount>& mounts, Ogre::SceneNode* node)
{
    for (const TurretMount& mount : mounts) {
        const Turret_LibraryObject* turret = library.getTurret(mount.turretID);
        if (!turret || turret->meshName.empty())
            continue;
        Ogre::Entity* entity = sceneManager->createEntity(turret->meshName);
        entity->addVisibilityFlags(backdropVisibilityFlag);
        if (!turret->materialName.empty())
            entity->setMaterialName(turret->materialName);
        Ogre::SceneNode* child = node->createChildSceneNode(mount.position);
        child->attachObject(entity);
        turnMounted(child, mount.turretOrientation, false);
    }
}

void IntroBackdrop::addAttachment(const AttachmentRecord& attachment, Ogre::SceneNode* node, std::uint32_t faction)
{
    const PhysicalObject_LibraryObject* definition = library.getPhysicalAttachment(attachment.attachmentID);
    if (!definition)
        return;
    Ogre::Entity* entity = sceneManager->createEntity(definition->meshName);
    setupBackdropEntity(entity, ObjectType::PhysicalAttachment, definition->materialName, faction);
    // Ogre generated the entity's name when none was given, so reusing it gives the child node a
    // name that differs for each attachment.
    Ogre::SceneNode* child = node->createChildSceneNode(entity->getName(), attachment.attachmentPosition);
    child->attachObject(entity);
    turnMounted(child, attachment.attachmentOrientation, true);
}

// Every sun is scaled, but only the first one with a flare material gets a flare, because a single
// billboard set is kept. The flare hangs on the root at the record's position, so neither the sun
// node's scale nor its movement reaches it.
void IntroBackdrop::addSunExtras(const PhysicalObject_LibraryObject& definition, Ogre::SceneNode* node,
                                 const ObjectCreationRecord& record)
{
    const auto& sun = static_cast<const Sun_LibraryObject&>(definition);
    node->setScale(Ogre::Vector3(sun.scale));
    if (sun.billboardFlareMaterial.empty() || flareBillboardSet)
        return;
    flareBillboardSet = sceneManager->createBillboardSet(1);
    sceneManager->getRootSceneNode()->attachObject(flareBillboardSet);
    flareBillboardSet->setMaterialName(sun.billboardFlareMaterial);
    flareBillboardSet->setDefaultDimensions(sun.flareSize, sun.flareSize);
    flareBillboardSet->createBillboard(record.position, sun.billboardFlareColor);
}

// Puts one particle system at each damage point whose effect is known. System and child node share
// a name built from the parent's: point 0 of "Wreck" becomes "Wreck0 damage sys".
void IntroBackdrop::addDamageSystems(Ogre::SceneNode* node, const PhysicalObject_LibraryObject& definition)
{
    for (std::size_t i = 0; i < definition.damagePoints.size(); ++i) {
        const DamagePointRecord& point = definition.damagePoints[i];
        const Effect_LibraryObject* effect = library.getEffect(point.damageEffectID);
        if (!effect || !particles)
            continue;
        const std::string name = node->getName() + std::to_string(i) + " damage sys";
        platform::ParticleSystem* system = particles->createParticleSystem(name, effect->systemName, sceneManager);
        Ogre::SceneNode* child = node->createChildSceneNode(name, point.position);
        // Each turn is made about the node's own, already turned axes, so changing the order of
        // yaw, pitch and roll would change the direction of the effect.
        child->yaw(Ogre::Degree(point.yaw));
        child->pitch(Ogre::Degree(point.pitch));
        child->roll(Ogre::Degree(point.roll));
        child->attachObject(system->getOgreSystem());
        system->start();
    }
}

// Rates within 0.01 degrees per second either way count as standing still: 0.01 does not move,
// -0.02 does. Drift has no such margin, so the smallest nonzero velocity makes a mover.
bool IntroBackdrop::isMoving(const ObjectCreationRecord& record)
{
    const auto turns = [](float rate) { return rate > 0.01f || rate < -0.01f; };
    return turns(record.yaw) || turns(record.pitch) || turns(record.roll) ||
           record.linearVelocity != Ogre::Vector3::ZERO;
}

void IntroBackdrop::update(float dt)
{
    for (const BackdropMover& mover : backdropMovers) {
        // World space keeps the drift on a straight line while the object spins; along local axes
        // the path would curve. At 10 degrees per second, a dt of 0.1 adds one degree.
        mover.node->translate(mover.velocity * dt, Ogre::Node::TS_WORLD);
        mover.node->yaw(Ogre::Degree(mover.yawRate * dt));
        mover.node->pitch(Ogre::Degree(mover.pitchRate * dt));
        mover.node->roll(Ogre::Degree(mover.rollRate * dt));
    }
}

// Does nothing when no screen has been built or the light is already gone. The node that carried
// the light stays in the scene.
void IntroBackdrop::destroySunLight()
{
    if (sceneManager->hasLight("SunLight"))
        sceneManager->destroyLight("SunLight");
}

void IntroBackdrop::createAxisLineMeshes(Ogre::SceneManager* sceneManager)
{
    const struct
    {
        const char* axis;
        Ogre::Vector3 direction;
    } axes[] = {{"X", Ogre::Vector3::UNIT_X}, {"Y", Ogre::Vector3::UNIT_Y}, {"Z", Ogre::Vector3::UNIT_Z}};
    for (const auto& axis : axes) {
        const std::string meshName = std::string("Line") + axis.axis + ".mesh";
        // The meshes live for the whole run: a later menu entry, or generated art of the same name, keeps them.
        if (Ogre::MeshManager::getSingleton().resourceExists(meshName) ||
            Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(meshName))
            continue;
        // The manual object is only a builder: convertToMesh copies its line, from -1 to 1 along
        // the axis, into a mesh resource that remains after the object is destroyed.
        Ogre::ManualObject* line = sceneManager->createManualObject(std::string("LineOBJ") + axis.axis);
        line->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_LINE_LIST);
        line->position(-axis.direction);
        line->position(axis.direction);
        line->end();
        line->convertToMesh(meshName);
        sceneManager->destroyManualObject(line);
    }
}
