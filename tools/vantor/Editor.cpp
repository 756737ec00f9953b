/*
 * Ties the editing panel, the camera rig, the placed objects and the mount point log together:
 * panel events and mouse input come in here and leave as calls on the scene or the rig. The
 * constructor needs the line meshes to exist; it wires the panel, builds the grid and then shows
 * the panel. On a frame, update stores the frame time, turns the view, spends the wheel, moves the
 * rig and refreshes the read-outs. The mode decides whether mouse movement turns the camera or
 * drags the selection. Focus is switched through its checkbox, whose handler attaches or detaches
 * the rig.
 */
#include "Editor.h"
#include "SceneFlags.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreStringConverter.h>

#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"

namespace vantor {

namespace {

// These paths must match the window names in the panel's layout, since the controls are looked up
// by them.
const char* const meshList = "Vantor/AddMesh/comMeshNames";
const char* const addMainButton = "Vantor/AddMesh/btnAddMain";
const char* const addMeshButton = "Vantor/AddMesh/btnAdd";
const char* const mountPointList = "Vantor/comCubeMenu";
const char* const focusBox = "Vantor/CamPos/chkFocus";
const char* const lookAtBox = "Vantor/CamPos/chkEnableLookAt";
const char* const starsBox = "Vantor/chkStars";
const char* const cameraLightBox = "Vantor/CamPos/chkCamLight";
const char* const materialList = "Vantor/frmSelectedMesh/comMaterialName";
const char* const particleList = "Vantor/frmSelectedMesh/comParticleSystem";
const char* const growBar = "Vantor/frmSelectedMesh/scrollGrow";
const char* const shrinkBar = "Vantor/frmSelectedMesh/scrollShrink";
const char* const selectionFrame = "Vantor/frmSelectedMesh";
const char* const subObjectFrame = "Vantor/frmSubObject";
const char* const statusLine = "Vantor/txtStatus";

const char* const gridMaterial = "Vantor/Grid";
const char* const lineMaterial = "Quen/GridLine";
const char* const lineMeshGroup = "VantorGrid";
const char* const skyMaterial = "Space/Blue_Space";
const char* const wireframeMaterial = "Vantor/Wireframe";
const int gridHalfSize = 20;
// Stretches the line meshes, which run from -1 to +1, to -20 to +20. It has to equal gridHalfSize,
// or the lines end short of the grid's edge or stick out beyond it.
const float gridScale = 20.0f;
const float skyDistance = 5000.0f;
const float refreshInterval = 0.1f;
const float growFactor = 100.0f;
const float quarterTurn = 90.0f;
// Wheel units of one notch.
const float wheelStep = 120.0f;

std::string positionText(const char* label, float value)
{
    return std::string(label) + MountPointLog::formatCoordinate(value);
}

void showPosition(const std::string& frame, const Ogre::Vector3& position)
{
    setWindowText(frame + "/txtX", positionText("X: ", position.x));
    setWindowText(frame + "/txtY", positionText("Y: ", position.y));
    setWindowText(frame + "/txtZ", positionText("Z: ", position.z));
}

void fillList(const char* path, const std::vector<std::string>& items)
{
    for (const std::string& item : items)
        addComboboxItem(path, item);
}

std::vector<std::string> materialNames()
{
    std::vector<std::string> names;
    for (const auto& [handle, resource] : Ogre::MaterialManager::getSingleton().getResourceIterator())
        names.push_back(resource->getName());
    // The manager hands its materials out by handle, not by name, so the list is sorted for the
    // panel.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> particleTemplateNames()
{
    std::vector<std::string> names;
    for (const auto& [name, system] : Ogre::ParticleSystemManager::getSingleton().getTemplateIterator())
        names.push_back(name);
    return names;
}

} // namespace

void Editor::createLineMeshes(Ogre::SceneManager* sceneManager)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // The group doubles as the mark that the meshes are made: a second call finds it and returns
    // before it could create the same names again.
    if (groups.resourceGroupExists(lineMeshGroup))
        return;
    // Outside the global pool, so its names may repeat those of other groups.
    groups.createResourceGroup(lineMeshGroup, false);
    const std::pair<const char*, Ogre::Vector3> axes[] = {
        {"X", Ogre::Vector3::UNIT_X}, {"Y", Ogre::Vector3::UNIT_Y}, {"Z", Ogre::Vector3::UNIT_Z}};
    for (const auto& [axis, direction] : axes) {
        Ogre::ManualObject* line = sceneManager->createManualObject(std::string("LineOBJ") + axis);
        line->begin(lineMaterial, Ogre::RenderOperation::OT_LINE_LIST);
        line->position(-direction);
        line->position(direction);
        line->end();
        // The mesh lives on in the resource group, so the manual object it was built from can go
        // at once.
        line->convertToMesh(std::string("Line") + axis + ".mesh", lineMeshGroup);
        sceneManager->destroyManualObject(line);
    }
}

Editor::Editor(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, float windowWidth, float windowHeight,
               CEGUI::Window* panel)
    : sceneManager(sceneManager), camera(camera), panel(panel), windowWidth(windowWidth), windowHeight(windowHeight),
      scene(sceneManager), rig(std::make_unique<CameraRig>(sceneManager, camera))
{
    // The grid asks for the line meshes, so createLineMeshes must have run by now. The panel is
    // filled and wired before it becomes the root window and is shown.
    fillPanel();
    buildGrid();
    guiContext().setRootWindow(panel);
    panel->show();
    setNormalMode();
    // The rig already hangs below the root, so this moves nothing; it clears the turns and aims at
    // the origin.
    rig->detachRig();
}

Editor::~Editor()
{
    // The subscriptions hold a pointer to this editor, and the panel is not destroyed here, so
    // they are cut before the members go. The rig is declared after the scene and is therefore
    // destroyed before it.
    for (CEGUI::Event::Connection& connection : connections)
        connection->disconnect();
}

void Editor::fillPanel()
{
    const std::vector<std::string> meshes = EditorScene::offeredMeshes();
    fillList(meshList, meshes);
    // Without a mesh to offer there is nothing to add from the list.
    if (meshes.empty()) {
        disableWindow(addMainButton);
        disableWindow(addMeshButton);
    } else {
        setWindowText(meshList, meshes.front());
    }
    fillList(mountPointList, MountPointLog::mountPointNames());
    fillList(materialList, materialNames());
    fillList(particleList, particleTemplateNames());

    using CEGUI::Combobox;
    using CEGUI::PushButton;
    using CEGUI::Scrollbar;
    using CEGUI::ToggleButton;
    subscribe(focusBox, ToggleButton::EventSelectStateChanged, &Editor::onFocusChanged);
    subscribe(lookAtBox, ToggleButton::EventSelectStateChanged, &Editor::onLookAtChanged);
    subscribe(starsBox, ToggleButton::EventSelectStateChanged, &Editor::onStarsChanged);
    subscribe(cameraLightBox, ToggleButton::EventSelectStateChanged, &Editor::onCameraLightChanged);
    subscribe(addMainButton, PushButton::EventClicked, &Editor::onAddMain);
    subscribe(addMeshButton, PushButton::EventClicked, &Editor::onAddMesh);
    subscribe("Vantor/AddMesh/btnAddCube", PushButton::EventClicked, &Editor::onAddCube);
    subscribe("Vantor/AddMesh/btnAddLight", PushButton::EventClicked, &Editor::onAddLight);
    subscribe("Vantor/frmSelectedMesh/btnPsysStart", PushButton::EventClicked, &Editor::onParticleStart);
    subscribe("Vantor/frmSelectedMesh/btnPsysStop", PushButton::EventClicked, &Editor::onParticleStop);
    subscribe("Vantor/frmSelectedMesh/btnDelete", PushButton::EventClicked, &Editor::onDelete);
    subscribe("Vantor/CamPos/btnReSet", PushButton::EventClicked, &Editor::onReset);
    subscribe("Vantor/CamPos/btnSetOffset", PushButton::EventClicked, &Editor::onSetOffset);
    subscribe("Vantor/frmSelectedMesh/btnWireframe", PushButton::EventClicked, &Editor::onWireframe);
    subscribe("Vantor/frmSelectedMesh/btnASolid", PushButton::EventClicked, &Editor::onSolid);
    // The handlers are named after the axis they turn about, not after the button: btnYaw turns
    // about X by -90 degrees, btnPitch about Y by 90 and btnRoll about Z by -90.
    subscribe("Vantor/frmSubObject/btnYaw", PushButton::EventClicked, &Editor::onTurnX);
    subscribe("Vantor/frmSubObject/btnPitch", PushButton::EventClicked, &Editor::onTurnY);
    subscribe("Vantor/frmSubObject/btnRoll", PushButton::EventClicked, &Editor::onTurnZ);
    subscribe(materialList, Combobox::EventListSelectionAccepted, &Editor::onMaterialAccepted);
    subscribe(particleList, Combobox::EventListSelectionAccepted, &Editor::onParticleAccepted);
    subscribe(mountPointList, Combobox::EventListSelectionAccepted, &Editor::onMountPointAccepted);
    subscribe(meshList, Combobox::EventListSelectionAccepted, &Editor::onMeshPicked);
    subscribe(growBar, Scrollbar::EventScrollPositionChanged, &Editor::onGrowChanged);
    subscribe(shrinkBar, Scrollbar::EventScrollPositionChanged, &Editor::onShrinkChanged);
}

void Editor::subscribe(const std::string& path, const CEGUI::String& event, Handler handler)
{
    // The connection is kept because the destructor needs it to disconnect the handler.
    connections.push_back(getWindow(path)->subscribeEvent(event, CEGUI::Event::Subscriber(handler, this)));
}

// 41 lines along X and 41 along Z, one unit apart, covering -20 to 20 on the ground plane.
void Editor::buildGrid()
{
    for (int i = -gridHalfSize; i <= gridHalfSize; ++i) {
        const std::string number = std::to_string(i);
        const float offset = static_cast<float>(i);
        // A line along X is shifted along Z and the other way round. The number in the names keeps
        // them unique, as Ogre demands of entities and named nodes: i = -20 gives the entity
        // "lineXent-20" on the node "lineX-20".
        for (const auto& [axis, position] :
             {std::pair{"X", Ogre::Vector3(0, 0, offset)}, std::pair{"Z", Ogre::Vector3(offset, 0, 0)}}) {
            Ogre::Entity* line = sceneManager->createEntity(std::string("line") + axis + "ent" + number,
                                                            std::string("Line") + axis + ".mesh");
            line->setMaterialName(gridMaterial);
            line->setCastShadows(false);
            // Takes the grid out of picking, so a click between objects does not land on a line.
            line->removeQueryFlags(pickableFlag);
            line->setQueryFlags(unpickableFlags);
            Ogre::SceneNode* node =
                sceneManager->getRootSceneNode()->createChildSceneNode(std::string("line") + axis + number, position);
            node->setScale(gridScale, gridScale, gridScale);
            node->attachObject(line);
        }
    }
}

void Editor::update(float dx, float dy, float dz, float seconds)
{
    // Stored first, because lookAround and a later onMouseMoved take their time step from it.
    frameSeconds = seconds;
    // The cursor has to be moved before the wheel test below asks which window it is over.
    guiContext().injectMouseMove(dx, dy);
    if (lookAt)
        rig->faceLookAtPoint();
    else
        lookAround(dx, dy);
    // Over the panel's controls the wheel scrolls them (the open model list) and leaves the camera.
    if (dz != 0.0f && isMouseOverControl()) {
        // CEGUI counts in notches: 240 wheel units become 2. Setting dz to 0 afterwards keeps the
        // same turn of the wheel from moving the camera too.
        guiContext().injectMouseWheelChange(dz / wheelStep);
        dz = 0.0f;
    }
    // Runs with dz at 0 as well, since it also applies and clears the movement of the held keys.
    rig->zoomAndMove(dz, seconds);
    refreshPanel(seconds);
}

bool Editor::isTyping() const
{
    if (guiContext().getRootWindow() != panel)
        return false;
    // The cast gives null when no child is active or the active one is not an edit box. A
    // read-only box, or one inside a hidden frame, does not count as typing, so the keys stay
    // commands.
    const auto* box = dynamic_cast<const CEGUI::Editbox*>(panel->getActiveChild());
    return box && box->hasInputFocus() && !box->isReadOnly() && box->isEffectiveVisible();
}

void Editor::lookAround(float dx, float dy)
{
    if (!rig->isFocused()) {
        if (mode == Mode::Looking)
            rig->turn(dx, dy, frameSeconds);
        return;
    }
    // onFocusChanged clears just the flag, so the box is unticked here to agree with it.
    setCheckboxSelected(lookAtBox, false);
    if (mode == Mode::Looking)
        rig->orbit(dx, dy, frameSeconds);
    // Done on each focused frame that gets here, whether the right button is held or not, so the
    // view stays on the parent.
    rig->aimAtFocus();
}

void Editor::refreshPanel(float seconds)
{
    // The text is rewritten about ten times a second, not on every frame. With frames of 0.016 s
    // the countdown goes from 0.1 to -0.012 in seven calls, and the eighth refreshes.
    if (refreshCountdown >= 0.0f) {
        refreshCountdown -= seconds;
        return;
    }
    refreshCountdown = refreshInterval;
    showPosition("Vantor/CamPos", rig->rigNode()->_getDerivedPosition());
    setWindowText("Vantor/CamPos/txtSpeed", "Speed: " + Ogre::StringConverter::toString(rig->getMoveSpeed()));
    Ogre::SceneNode* node = scene.getSelectedNode();
    if (!node) {
        hideWindow(selectionFrame);
        hideWindow(subObjectFrame);
        return;
    }
    showWindow(selectionFrame);
    setWindowText("Vantor/frmSelectedMesh/txtSelectionName", "Selection: " + scene.getSelection());
    setWindowText("Vantor/frmSelectedMesh/txtScale", "Scale: " + MountPointLog::formatCoordinate(node->getScale().x));
    const ObjectType type = EditorScene::getType(node);
    // Of the object types, just meshes and marker cubes get the position read-out below.
    if (type != ObjectType::Mesh && type != ObjectType::MarkerCube)
        return;
    showWindow(subObjectFrame);
    showPosition(subObjectFrame, node->_getDerivedPosition());
}

bool Editor::isMouseOverScene() const
{
    // The panel is the root window, so finding the panel itself under the cursor means that none
    // of its controls is there.
    return guiContext().getWindowContainingMouse() == panel;
}

bool Editor::isMouseOverControl() const
{
    const CEGUI::Window* window = guiContext().getWindowContainingMouse();
    // Not the plain opposite of isMouseOverScene: with no window under the cursor both are false.
    return window && window != panel && window->isAncestor(panel);
}

void Editor::onLeftPress()
{
    // A press during a look or a drag is ignored, so the selection cannot change halfway through
    // one.
    if (!isMouseOverScene() || mode != Mode::Normal)
        return;
    // A click on the scene takes the keyboard back from an edit box, so keys steer again.
    if (CEGUI::Window* active = panel->getActiveChild(); active && active != panel)
        active->deactivate();
    const CEGUI::Vector2f cursor = guiContext().getMouseCursor().getPosition();
    // The ray wants the cursor as a share of the window: x = 400 in a window 1600 wide becomes
    // 0.25. The size is the one given to the constructor.
    const Ogre::Ray ray = camera->getCameraToViewportRay(cursor.d_x / windowWidth, cursor.d_y / windowHeight);
    if (scene.selectAt(ray))
        setDragMode();
}

void Editor::onLeftRelease()
{
    if (mode == Mode::Dragging)
        endDrag();
}

void Editor::onRightPress()
{
    // Ends a running drag first; over a control the mode then stays normal and the cursor visible.
    setNormalMode();
    if (isMouseOverScene())
        setLookMode();
}

void Editor::onRightRelease()
{
    setNormalMode();
}

void Editor::onMouseMoved(float dx, float dy)
{
    if (mode != Mode::Dragging)
        return;
    // The heading is handed over without the elevation, so looking up or down does not change it.
    // The time step is that of the last update.
    scene.dragSelection(dx, dy, ctrlHeld, rig->getHeading(), frameSeconds);
}

void Editor::setNormalMode()
{
    if (mode == Mode::Dragging)
        endDrag();
    mode = Mode::Normal;
    showDefaultMouseCursor();
}

void Editor::setLookMode()
{
    // endDrag leaves normal mode with the cursor shown, so the new mode and the hidden cursor are
    // set after it.
    if (mode == Mode::Dragging)
        endDrag();
    mode = Mode::Looking;
    hideMouseCursor();
}

void Editor::setDragMode()
{
    if (mode == Mode::Dragging)
        endDrag();
    mode = Mode::Dragging;
    hideMouseCursor();
}

void Editor::endDrag()
{
    // Must change before the call: setNormalMode calls endDrag while the mode is Dragging, and the
    // two would call each other without end.
    mode = Mode::Changing;
    setNormalMode();
}

void Editor::releaseFocusFrom(Ogre::SceneNode* node)
{
    // Unticking the box runs onFocusChanged, which hangs the rig below the root again. Call this
    // before the node is destroyed, while the rig still hangs below it; a null node or one that is
    // not the rig's parent changes nothing.
    if (node && rig->isFocused() && rig->rigNode()->getParentSceneNode() == node)
        setCheckboxSelected(focusBox, false);
}

void Editor::deleteSelection()
{
    releaseFocusFrom(scene.getSelectedNode());
    scene.deleteSelection();
}

void Editor::toggleFocus()
{
    // With no selection, or with the focus already on, this unticks the box; otherwise it ticks it
    // and onFocusChanged does the rest.
    setCheckboxSelected(focusBox, scene.hasSelection() && !rig->isFocused());
}

void Editor::recordMountPoint(const std::string& name)
{
    mountPoints.record(name, scene.recordedNode(rig->rigNode())->_getDerivedPosition());
    showStatus("Recorded " + name);
}

void Editor::showStatus(const std::string& text)
{
    setWindowText(statusLine, text);
}

// ---------------------------------------------------------------------------------------------
// Panel handlers.

bool Editor::onFocusChanged(const CEGUI::EventArgs&)
{
    Ogre::SceneNode* node = scene.getSelectedNode();
    // A tick without a selection takes the else branch and leaves the rig free.
    if (isCheckboxSelected(focusBox) && node) {
        // With the flag still set, update would face the fixed point and not reach the orbit in
        // lookAround.
        lookAt = false;
        rig->attachRigTo(node);
        float extent = 0.0f;
        // The entity is looked up under its node's name. A node without one keeps extent 0 and is
        // orbited at 10 units; a largest side of 30 gives 40. The rig must hang below the node
        // before focusOnParent measures from it.
        if (sceneManager->hasEntity(node->getName()))
            extent = maxComponent(sceneManager->getEntity(node->getName())->getBoundingBox().getSize());
        rig->focusOnParent(extent);
    } else {
        rig->detachRig();
    }
    return true;
}

bool Editor::onLookAtChanged(const CEGUI::EventArgs&)
{
    lookAt = isCheckboxSelected(lookAtBox);
    return true;
}

bool Editor::onStarsChanged(const CEGUI::EventArgs&)
{
    sceneManager->setSkyBox(isCheckboxSelected(starsBox), skyMaterial, skyDistance);
    return true;
}

bool Editor::onCameraLightChanged(const CEGUI::EventArgs&)
{
    rig->setLightOn(isCheckboxSelected(cameraLightBox));
    return true;
}

bool Editor::onAddMain(const CEGUI::EventArgs&)
{
    const std::string mesh = getWindowText(meshList);
    // Checked before the focus is released or the old model replaced, so a refused name leaves the
    // scene untouched.
    const std::string refusal = EditorScene::meshRefusal(mesh);
    if (!refusal.empty()) {
        showStatus(refusal);
        return true;
    }
    // The rig may be orbiting the model that is about to be replaced, so it is taken off first.
    releaseFocusFrom(scene.getMainModel());
    scene.addMainModel(mesh);
    standClearOfMainModel();
    showStatus(EditorScene::materialWarning(mesh));
    return true;
}

bool Editor::onAddMesh(const CEGUI::EventArgs&)
{
    const std::string mesh = getWindowText(meshList);
    const std::string refusal = EditorScene::meshRefusal(mesh);
    if (refusal.empty())
        scene.addMesh(mesh);
    // An accepted mesh without a warning passes an empty text, which clears an earlier message.
    showStatus(refusal.empty() ? EditorScene::materialWarning(mesh) : refusal);
    return true;
}

// The model goes in at the origin, where the camera starts: a free camera inside its box backs
// out along +Z until the whole model is ahead of it.
void Editor::standClearOfMainModel()
{
    if (rig->isFocused())
        return;
    Ogre::SceneNode* model = scene.getMainModel();
    // The model was added a moment ago, so its transforms and world box are brought up to date
    // before the test.
    model->_update(true, false);
    const Ogre::AxisAlignedBox box = model->_getWorldAABB();
    Ogre::SceneNode* rigNode = rig->rigNode();
    const Ogre::Vector3 position = rigNode->getPosition();
    if (!box.contains(position))
        return;
    // x and y stay as they are. With the box ending at z = 50 and an extent of 100 the camera goes
    // to z = 150.
    rigNode->setPosition(position.x, position.y, box.getMaximum().z + scene.mainModelExtent());
}

bool Editor::onAddCube(const CEGUI::EventArgs&)
{
    scene.addMarker(ObjectType::MarkerCube);
    return true;
}

bool Editor::onAddLight(const CEGUI::EventArgs&)
{
    scene.addMarker(ObjectType::LightMarker);
    return true;
}

bool Editor::onParticleStart(const CEGUI::EventArgs&)
{
    scene.startParticleSystem();
    return true;
}

bool Editor::onParticleStop(const CEGUI::EventArgs&)
{
    scene.stopParticleSystem();
    return true;
}

bool Editor::onDelete(const CEGUI::EventArgs&)
{
    deleteSelection();
    return true;
}

bool Editor::onReset(const CEGUI::EventArgs&)
{
    rig->reset();
    return true;
}

// The offset button has no job in the scene; it stays wired so the panel answers it.
bool Editor::onSetOffset(const CEGUI::EventArgs&)
{
    return true;
}

bool Editor::onWireframe(const CEGUI::EventArgs&)
{
    scene.setSelectionMaterial(wireframeMaterial);
    return true;
}

bool Editor::onSolid(const CEGUI::EventArgs&)
{
    scene.setSelectionMaterial(solidMaterial);
    return true;
}

bool Editor::onTurnX(const CEGUI::EventArgs&)
{
    scene.rotateSelection(Ogre::Vector3::UNIT_X, -quarterTurn);
    return true;
}

bool Editor::onTurnY(const CEGUI::EventArgs&)
{
    scene.rotateSelection(Ogre::Vector3::UNIT_Y, quarterTurn);
    return true;
}

bool Editor::onTurnZ(const CEGUI::EventArgs&)
{
    scene.rotateSelection(Ogre::Vector3::UNIT_Z, -quarterTurn);
    return true;
}

bool Editor::onMaterialAccepted(const CEGUI::EventArgs&)
{
    const std::string material = getWindowText(materialList);
    // The selection is tested first, so picking a material with nothing selected is not reported
    // as a missing one.
    if (scene.hasSelection() && !scene.setSelectionMaterial(material))
        showStatus("No such material: " + material);
    return true;
}

bool Editor::onParticleAccepted(const CEGUI::EventArgs&)
{
    const std::string particleTemplate = getWindowText(particleList);
    if (scene.hasSelection() && !scene.attachParticleSystem(particleTemplate))
        showStatus("No such particle template: " + particleTemplate);
    return true;
}

bool Editor::onMountPointAccepted(const CEGUI::EventArgs&)
{
    recordMountPoint(getWindowText(mountPointList));
    return true;
}

// A name picked from the list leaves the keys to the scene; typing starts with a click into the box.
bool Editor::onMeshPicked(const CEGUI::EventArgs&)
{
    // While the box keeps the keyboard, isTyping stays true and the keys count as text.
    static_cast<CEGUI::Combobox*>(getWindow(meshList))->getEditbox()->deactivate();
    return true;
}

bool Editor::onGrowChanged(const CEGUI::EventArgs&)
{
    // The added 1 makes the bar's zero position pass a factor of 1 and not 0; a position of 0.05
    // passes 6.
    scene.scaleSelection(getScrollbarPosition(growBar) * growFactor + 1.0f);
    return true;
}

bool Editor::onShrinkChanged(const CEGUI::EventArgs&)
{
    // The position itself is the factor here, so 0.5 passes 0.5.
    scene.scaleSelection(getScrollbarPosition(shrinkBar));
    return true;
}

} // namespace vantor
