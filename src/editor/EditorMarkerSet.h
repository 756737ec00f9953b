#pragma once
// The one billboard set that holds the selection marks of every highlighted editor object, whatever its
// faction: drawn in screen space over the scene, never picked, made on the first mark and destroyed with
// the editor. A mark is placed in screen coordinates (-1 to 1 across and up) by its owner each frame.

#include <string>

namespace Ogre {
class Billboard;
class BillboardSet;
class SceneManager;
} // namespace Ogre

class EditorMarkerSet
{
public:
    explicit EditorMarkerSet(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager) {}
    ~EditorMarkerSet();
    EditorMarkerSet(const EditorMarkerSet&) = delete;
    EditorMarkerSet& operator=(const EditorMarkerSet&) = delete;

    // A white mark at the screen's centre; the set is made first when there is none.
    Ogre::Billboard* addMark();
    // Takes the mark out of the set; nothing for null.
    void removeMark(Ogre::Billboard* mark);
    // Null until the first mark.
    Ogre::BillboardSet* set() const { return markers; }

private:
    Ogre::SceneManager* sceneManager;
    Ogre::BillboardSet* markers = nullptr;
};
