#pragma once
// The editor's objects over the headless scene and the small editor library (with a third faction,
// "tsf"): a placement collision world, the editor's object lists, and plain definitions of every placeable
// kind whose mesh is a box ("editorBox.mesh", 10 x 20 x 30), so that sizes and offsets are known. Each test
// gets fresh lists and a clean scene.
#include "EditorLibrary.h"
#include "data/Planet_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "editor/EditorObjects.h"
#include "editor/PlacementCollisionWorld.h"
#include "support/XmlRecord.h"
#include "world/HeadlessScene.h"

#include <OGRE/OgreSceneManager.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

class EditorFixture : public ::testing::Test
{
protected:
    static inline const Ogre::Vector3 boxSize{10, 20, 30};

    EditorFixture()
    {
        headless::boxMesh("editorBox.mesh", boxSize);
        headless::boxMesh("lightObject.mesh", Ogre::Vector3(2, 2, 2));
        fillEditorLibrary(editorLibrary);
        addDefinition(editorLibrary.factions, "tsf")->factionName = "TSF";
        objects = std::make_unique<EditorObjects>(services(), library());
    }
    ~EditorFixture() override
    {
        objects.reset();
        placement.reset();
        scene()->destroyAllManualObjects();
        scene()->destroyAllLights();
        headless::clearScene();
    }

    static Ogre::SceneManager* scene() { return headless::scene(); }
    DataLibrary& library() { return editorLibrary; }
    ObjectServices services() { return {scene(), placement.get(), &library()}; }

    // A definition of the kind with the box mesh, of the named faction, made once per kind.
    const PhysicalObject_LibraryObject* definition(ObjectType kind, const std::string& faction = "pirates")
    {
        auto& made = definitions[{kind, faction}];
        if (!made) {
            made = makeDefinition(kind);
            made->objectID = "box" + std::to_string(objectTypeCode(kind));
            made->objectIDHash = hashString(made->objectID);
            made->meshName = "editorBox.mesh";
            made->faction = hashString(faction);
            made->displayName = "Box";
        }
        return made.get();
    }
    Object* place(ObjectType kind, const Ogre::Vector3& position = Ogre::Vector3::ZERO,
                  const std::string& faction = "pirates")
    {
        return objects->addObject(definition(kind, faction), position);
    }

    DataLibrary editorLibrary;
    std::unique_ptr<PlacementCollisionWorld> placement = std::make_unique<PlacementCollisionWorld>(scene());
    std::unique_ptr<EditorObjects> objects;
    // Planets and suns are records of their own kinds, which the editor reads their scale from; shared
    // pointers delete each record as its own kind.
    static std::shared_ptr<PhysicalObject_LibraryObject> makeDefinition(ObjectType kind)
    {
        if (kind == ObjectType::Planet)
            return std::shared_ptr<Planet_LibraryObject>(makeRecord<Planet_LibraryObject>(""));
        if (kind == ObjectType::Sun)
            return std::shared_ptr<Sun_LibraryObject>(makeRecord<Sun_LibraryObject>(""));
        return std::make_shared<PhysicalObject_LibraryObject>(kind);
    }

    std::map<std::pair<ObjectType, std::string>, std::shared_ptr<PhysicalObject_LibraryObject>> definitions;
};
