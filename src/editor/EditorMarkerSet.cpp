/*
 * Creates the shared billboard set on the first mark, hands out billboards from it and gives the
 * set back to the scene manager at the end. The scene manager must therefore outlive this object.
 */
#include "editor/EditorMarkerSet.h"

#include "framework/SceneHelpers.h"

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

const char* const setName = "Friendly Marker BBSet";
const char* const markMaterial = "Tactical/Selection";
constexpr float markSize = 0.08f;

} // namespace

EditorMarkerSet::~EditorMarkerSet()
{
    // No mark was ever asked for, so there is no set to destroy.
    if (!markers)
        return;
    markers->detachFromParent();
    sceneManager->destroyBillboardSet(markers);
}

Ogre::Billboard* EditorMarkerSet::addMark()
{
    if (!markers) {
        markers = sceneManager->createBillboardSet(setName, 0);
        // Without the material (a headless scene) the marks keep the engine's white.
        if (materialExists(markMaterial))
            markers->setMaterialName(markMaterial);
        markers->setDefaultDimensions(markSize, markSize);
        setupScreenBillboardSet(markers, 0.0f);
        // The root node has no offset of its own to shift the marks.
        sceneManager->getRootSceneNode()->attachObject(markers);
    }
    return markers->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
}

void EditorMarkerSet::removeMark(Ogre::Billboard* mark)
{
    // The set owns the billboard and may hand it out again for a later mark, so the caller must
    // drop its pointer.
    if (mark && markers)
        markers->removeBillboard(mark);
}
