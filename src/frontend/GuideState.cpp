/*
 * Runs the guide screen: picks a page, fills the topic list from the library and shows the chosen
 * topic's text and pictures. Page changes go through showPage, which rebuilds the list and selects
 * a topic; selections and clicks both end in showTopic. The fade is a small state machine stepped
 * by update: show starts the fade-in, close starts the fade-out, and only the end of the fade-out
 * pops the state. The scene manager, return sheet and page are to be set before the guide is
 * entered, because show and hide use them.
 */
#include "frontend/GuideState.h"

#include "data/DataLibrary.h"
#include "data/GuideTopicList_LibraryObject.h"
#include "data/GuideTopic_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "framework/SceneHelpers.h"
#include "framework/WindowPath.h"
#include "frontend/ControlMapping.h"
#include "frontend/GuidePages.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/Bites/OgreTrays.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTechnique.h>

namespace {

const char* const topicListBox = "GuideMain/TopicsList/listbox";
const char* const mainText = "GuideMain/TopicWindow/MainText";
// The order matches the images array in showTopicImage, where number 4 is the main image.
const char* const imageWindows[] = {"GuideMain/TopicWindow/imageOne", "GuideMain/TopicWindow/imageTwo",
                                    "GuideMain/TopicWindow/imageThree", "GuideMain/TopicWindow/mainImage"};
const char* const fadeMaterialName = "GuideFadeInMaterial";
const float fadeSeconds = 0.25f;

void log(const std::string& line)
{
    // There is no log manager when Ogre has not been started, and the line is then dropped.
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(line);
}

// An image the GUI does not know would make it throw; the picture is then left out.
void setImage(const char* window, const std::string& image)
{
    if (isImageDefined(image))
        getWindow(window)->setProperty("Image", image);
}

} // namespace

void GuideState::create(AppStateListener* listener, std::string name, OgreFramework& framework)
{
    auto* state = new GuideState(framework.getDataLibrary(), framework.getControlMapping(), &framework);
    // The parent has to be set before the guide can close, because fadeOutStep pops the state
    // through it.
    state->parent = listener;
    listener->registerState(std::move(name), state);
}

GuideState::GuideState(const DataLibrary* library, const ControlMapping* controlMapping, OgreFramework* framework)
    : library(library), controlMapping(controlMapping), framework(framework),
      guideRoot(OgreFramework::loadLayout("GuideMain.layout"))
{
    // The layout was loaded in the initialiser list, so its windows exist by the time
    // bindGuideEvents looks them up by path.
    registerLayoutRoot(guideRoot);
    bindGuideEvents();
}

void GuideState::bindGuideEvents()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const std::pair<const char*, int> pageButtons[] = {{"GuideMain/btnGeneral", 0},
                                                       {"GuideMain/btnShipMode", 1},
                                                       {"GuideMain/btnTacticalMode", 2},
                                                       {"GuideMain/btnInstantAction", 10},
                                                       {"GuideMain/btnTips", 12}};
    // The handler copies the number with an init-capture, as a structured binding cannot be
    // captured by its plain name in C++17. It only stores the page; showPage does the rest.
    for (const auto& [button, number] : pageButtons)
        connections.subscribe(button, clicked, [this, number = number] {
            page = number;
            showPage();
        });
    connections.subscribe("GuideMain/btnExitGuide", clicked, [this] { close(); });
    connections.subscribe(topicListBox, CEGUI::Window::EventMouseClick, [this] { onTopicClicked(); });
}

void GuideState::enter()
{
    show();
}

void GuideState::resume()
{
    log("Resuming Guide State...");
    show();
}

void GuideState::exit()
{
    log("Leaving Guide State...");
    hide();
}

bool GuideState::pause()
{
    log("Pausing Guide State...");
    hide();
    return true;
}

// Shared by enter and resume, so coming back from a pause also rebuilds the page and starts the
// fade-in again.
void GuideState::show()
{
    if (framework)
        framework->setGuiSheet(guideRoot);
    topicList = nullptr;
    showPage();
    showDefaultMouseCursor();
    if (framework && framework->mouse) {
        const OIS::MouseState& mouse = framework->mouse->getMouseState();
        // The GUI learns of the pointer only through injected events, so it is given the present
        // position here rather than waiting for the first mouse move.
        guiContext().injectMousePosition(static_cast<float>(mouse.X.abs), static_cast<float>(mouse.Y.abs));
    }
    beginFadeIn();
}

void GuideState::hide()
{
    if (framework)
        framework->setGuiSheet(returnSheet);
}

void GuideState::showPage()
{
    // All buttons are enabled first and the page's own is disabled after; the other order would
    // enable it again. The button of the page last shown becomes usable this way.
    enableTopicButtons();
    const GuidePage shown = guidePage(page);
    if (!shown.disabledButton.empty())
        setWindowDisabled(shown.disabledButton);
    setWindowText("GuideMain/TopicsList/txtHeader", shown.title);
    // The library finds lists by the hash of their name. A page without a list ID, or a guide
    // without a library, leaves this null and the list box empty.
    topicList = library && !shown.listID.empty() ? library->getGuideTopicList(hashString(shown.listID)) : nullptr;
    fillTopicList();
    // Hash 0 stands for no particular topic and makes selectTopic take the first one.
    selectTopic(shown.firstTopic.empty() ? 0 : hashString(shown.firstTopic));
}

void GuideState::enableTopicButtons()
{
    for (const std::string& button : guideTopicButtons())
        setWindowEnabled(button);
}

void GuideState::fillTopicList()
{
    // The box is emptied before the null check, so a page without a list does not keep the topics
    // of the page before.
    resetListboxList(topicListBox);
    if (!topicList)
        return;
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(topicListBox));
    for (std::uint32_t id : topicList->topicIDs) {
        // An ID the library cannot resolve is skipped, so list positions may differ from positions
        // in topicIDs.
        GuideTopic_LibraryObject* topic = library->getGuideTopic(id);
        if (!topic)
            continue;
        // The item carries the topic pointer as its user data; selectTopic compares it and
        // onTopicClicked reads it back, so no lookup by text or position is needed.
        auto* item = new CEGUI::ListboxTextItem(CEGUI::String(topic->topicName), 0, topic);
        styleListboxItem(item);
        list->addItem(item);
    }
}

// Falls back to the first topic when the hash is 0 or the library does not know it. A topic that
// is known but not in the current list leaves the selection and the text as they are.
void GuideState::selectTopic(std::uint32_t topicHash)
{
    const GuideTopic_LibraryObject* topic = library && topicHash != 0 ? library->getGuideTopic(topicHash) : nullptr;
    if (!topic) {
        selectFirstTopic();
        return;
    }
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(topicListBox));
    for (std::size_t i = 0; i < list->getItemCount(); ++i) {
        CEGUI::ListboxItem* item = list->getListboxItemFromIndex(i);
        if (item->getUserData() == topic) {
            // Selecting an item from code raises no mouse click, so onTopicClicked does not run
            // and the topic is shown directly.
            list->setItemSelectState(item, true);
            showTopic(topic);
            return;
        }
    }
}

void GuideState::selectFirstTopic()
{
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(topicListBox));
    if (list->getItemCount() == 0)
        return;
    CEGUI::ListboxItem* first = list->getListboxItemFromIndex(0);
    list->setItemSelectState(first, true);
    showTopic(static_cast<const GuideTopic_LibraryObject*>(first->getUserData()));
}

void GuideState::onTopicClicked()
{
    const CEGUI::ListboxItem* item = static_cast<CEGUI::Listbox*>(getWindow(topicListBox))->getFirstSelectedItem();
    // A click on the empty part of the box can leave no item selected; the shown topic then stays.
    if (item && item->getUserData())
        showTopic(static_cast<const GuideTopic_LibraryObject*>(item->getUserData()));
}

void GuideState::showTopic(const GuideTopic_LibraryObject* topic)
{
    // Set first, because showTopicText and showTopicImage read the topic from this field. The
    // window is cleared before they run, since the text is appended and a topic without a given
    // picture sets nothing, which would leave the old one standing.
    currentTopic = topic;
    clearTopicWindow();
    showTopicText();
    for (int number = 1; number <= 4; ++number)
        showTopicImage(number);
}

void GuideState::clearTopicWindow()
{
    setWindowText(mainText, "");
    for (const char* window : imageWindows)
        getWindow(window)->setProperty("Image", "");
}

void GuideState::showTopicText()
{
    std::vector<std::string> keys;
    // Type and name form a pair by position, so the shorter list sets the count: three types and
    // two names give two keys.
    const std::size_t pairs = std::min(currentTopic->commandTypeName.size(), currentTopic->commandIDName.size());
    // An empty key is pushed too when there is no control mapping, which keeps keys and lines in
    // step and leaves those lines plain.
    for (std::size_t i = 0; i < pairs; ++i)
        keys.push_back(controlMapping ? controlMapping->getCommandKeyText(currentTopic->commandTypeName[i],
                                                                          currentTopic->commandIDName[i])
                                      : std::string());
    appendWindowText(mainText, decorateGuideText(currentTopic->mainText, keys));
}

void GuideState::showTopicImage(int number)
{
    // Numbers run from 1 to 4 and index both arrays as number - 1, so anything else would read
    // outside them.
    if (number < 1 || number > 4)
        return;
    const GuideImage* images[] = {&currentTopic->imageOne, &currentTopic->imageTwo, &currentTopic->imageThree,
                                  &currentTopic->mainImage};
    const std::string& image = images[number - 1]->image;
    if (!image.empty())
        setImage(imageWindows[number - 1], image);
}

void GuideState::close()
{
    // Closing is not immediate: update has to keep running until fadeOutStep pops the guide.
    beginFadeOut();
}

void GuideState::update(double elapsedMilliseconds)
{
    frameEvent.timeSinceLastFrame = static_cast<float>(elapsedMilliseconds);
    if (framework && framework->trayManager)
        framework->trayManager->frameRendered(frameEvent);
    // Kept in a field because the fade steps below and the wheel scaling in mouseMoved both use
    // the length of the latest frame.
    deltaSeconds = static_cast<float>(elapsedMilliseconds / 1000.0);
    injectGuiTimePulse(deltaSeconds);
    // The fade runs last in update, since the step that ends the fade-out leaves the guide.
    if (fadeMode == fadingIn)
        fadeInStep();
    else if (fadeMode == fadingOut)
        fadeOutStep();
}

bool GuideState::keyPressed(const OIS::KeyEvent& event)
{
    // Escape returns here and is not handed on to the framework's own key handling.
    if (event.key == OIS::KC_ESCAPE) {
        close();
        return true;
    }
    if (!framework)
        return true;
    if (event.key == OIS::KC_SYSRQ)
        framework->takeScreenshot();
    framework->keyPressed(event);
    return true;
}

// The pointer is not grabbed: the GUI cursor stays on it.
bool GuideState::mouseMoved(const OIS::MouseEvent& event)
{
    const OIS::MouseState& state = event.state;
    // The wheel is scaled by the last frame's length: a change of 120 in a 0.02 s frame gives 120
    // * 0.25 * 0.02 = 0.6.
    guiContext().injectMouseWheelChange(static_cast<float>(state.Z.rel) * 0.25f * deltaSeconds);
    guiContext().injectMousePosition(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    return true;
}

bool GuideState::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (button == OIS::MB_Left)
        injectGuiMouseButtonAt(event, button, true);
    return true;
}

bool GuideState::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (button == OIS::MB_Left)
        injectGuiMouseButtonAt(event, button, false);
    return true;
}

void GuideState::createFadeOverlay()
{
    // Without a scene manager the overlay pointers stay null, which the other overlay methods test
    // for, while the fade's timing goes on.
    if (!sceneManager)
        return;
    // The material has a fixed name, and Ogre throws on creating a second one under it, so an
    // earlier overlay must be removed before this runs.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
        fadeMaterialName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthCheckEnabled(true);
    pass->setDepthWriteEnabled(false);
    // Alpha blending lets the scene show through the black texture by the amount applyFadeAlpha
    // sets.
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    fadeTextureUnit = pass->createTextureUnitState();
    fadeTextureUnit->setName("GuideCustomState");
    fadeTextureUnit->setTextureName("Black.png", Ogre::TEX_TYPE_2D);
    fadeTextureUnit->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
    fadeTextureUnit->setTextureAnisotropy(8);
    material->load();
    fadeNode = sceneManager->createSceneNode();
    // The quad refers to the material by name, so the material is made first.
    fadeQuad = createScreenQuadManualObject(sceneManager, "GuideFadeInRect", fadeMaterialName);
    fadeNode->attachObject(fadeQuad);
    setupScreenManualObject(fadeQuad);
}

void GuideState::attachFadeOverlay()
{
    // The parent test keeps the node from being added to the root twice. A null node ends the
    // condition before sceneManager, which may then be null as well, is used.
    if (fadeNode && fadeNode->getParent() != sceneManager->getRootSceneNode())
        sceneManager->getRootSceneNode()->addChild(fadeNode);
}

// Undoes createFadeOverlay and attachFadeOverlay; calling it with no overlay does nothing. The
// scene manager must still be the one that made the overlay, as the quad and node are destroyed
// through it.
void GuideState::removeFadeOverlay()
{
    if (!fadeNode)
        return;
    // The quad leaves its node before it is destroyed, and the node leaves its parent before its
    // own turn, so neither holds a pointer to a destroyed object. The material goes last, after
    // the quad that used it.
    fadeNode->detachObject(fadeQuad);
    sceneManager->destroyManualObject(fadeQuad);
    if (fadeNode->getParent())
        fadeNode->getParent()->removeChild(fadeNode);
    sceneManager->destroySceneNode(fadeNode);
    Ogre::MaterialManager::getSingleton().remove(fadeMaterialName,
                                                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    // Clearing the pointers marks the overlay as gone: fadeNode guards removal and attachment,
    // fadeTextureUnit guards applyFadeAlpha.
    fadeNode = nullptr;
    fadeQuad = nullptr;
    fadeTextureUnit = nullptr;
}

void GuideState::beginFadeIn()
{
    // An overlay left by a guide that was opened again before its fade-out ended goes first.
    removeFadeOverlay();
    createFadeOverlay();
    fadeDuration = fadeSeconds;
    fadeAlpha = 0.0f;
    fadeElapsed = 0.0f;
    attachFadeOverlay();
    fadeMode = fadingIn;
}

void GuideState::beginFadeOut()
{
    // The fade-out counts fadeElapsed down from the full duration, so the alpha is the same
    // quotient as in the fade-in. It reuses the overlay that beginFadeIn made.
    fadeDuration = fadeSeconds;
    fadeAlpha = 1.0f;
    fadeElapsed = fadeSeconds;
    fadeMode = fadingOut;
}

// The alpha shown in a frame is the one computed in the frame before.
void GuideState::applyFadeAlpha()
{
    if (fadeTextureUnit)
        fadeTextureUnit->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE, fadeAlpha);
}

void GuideState::fadeInStep()
{
    applyFadeAlpha();
    fadeElapsed += deltaSeconds;
    // With 0.1 s frames and a duration of 0.25 s this gives 0.4, 0.8 and then 1.2, which ends the
    // fade.
    fadeAlpha = fadeElapsed / fadeDuration;
    if (fadeAlpha > 1.0f)
        stopFade();
}

void GuideState::fadeOutStep()
{
    applyFadeAlpha();
    fadeElapsed -= deltaSeconds;
    fadeAlpha = fadeElapsed / fadeDuration;
    // With 0.1 s frames the alpha goes 0.6, 0.2, -0.2, and the third frame ends the fade. A value
    // of exactly 0 runs one more frame.
    if (fadeAlpha >= 0.0f)
        return;
    // The overlay is removed while the guide is still the running state, and popState comes last
    // so that nothing here follows it.
    stopFade();
    removeFadeOverlay();
    parent->popState();
}

void GuideState::stopFade()
{
    fadeMode = noFade;
}
