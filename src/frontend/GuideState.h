#pragma once
// The guide, registered as "GuideState": in-game help that a state pushes over itself after
// handing it its GUI sheet to return to, its scene manager and a page. A page lists guide topics
// from the definition library; choosing one shows its lines, each decorated with the key of a
// command as the player has bound it, and up to four pictures. While open, the caller's scene
// fades to black behind the guide in a quarter second; closing (Escape or the exit button) fades
// it back and then pops the guide. The layout is loaded and its events bound once, at
// construction. Without a scene manager (tests) no overlay is drawn but the fade keeps its timing.
#include "framework/AppState.h"
#include "frontend/GuiConnections.h"

#include <OGRE/OgreFrameListener.h>

namespace CEGUI {
class Window;
}
namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
class TextureUnitState;
} // namespace Ogre

class ControlMapping;
class DataLibrary;
class OgreFramework;
class GuideTopicList_LibraryObject;
class GuideTopic_LibraryObject;

class GuideState : public AppState
{
public:
    // Registers a guide that reads the framework's definition library and control mapping and shows its
    // sheets through it; the framework outlives the guide.
    static void create(AppStateListener* listener, std::string name, OgreFramework& framework);

    // Without a framework (tests) the guide shows no sheet, cursor or screenshot of its own.
    GuideState(const DataLibrary* library, const ControlMapping* controlMapping, OgreFramework* framework = nullptr);

    void setReturnSheet(CEGUI::Window* sheet) { returnSheet = sheet; }
    void setCallerContext(Ogre::SceneManager* manager) { sceneManager = manager; }
    void setPage(int number) { page = number; }

    void enter() override;
    void exit() override;
    bool pause() override;
    void resume() override;
    void update(double elapsedMilliseconds) override;
    // Fades the caller's scene back in, then leaves.
    void close();

    bool keyPressed(const OIS::KeyEvent& event) override;
    bool mouseMoved(const OIS::MouseEvent& event) override;
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;

    void showPage();
    void selectTopic(std::uint32_t topicHash);
    void onTopicClicked();
    void showTopic(const GuideTopic_LibraryObject* topic);

    int getPage() const { return page; }
    const GuideTopic_LibraryObject* getCurrentTopic() const { return currentTopic; }
    float getFadeAlpha() const { return fadeAlpha; }
    bool isFading() const { return fadeMode != noFade; }

private:
    enum FadeMode { fadingIn = 0, fadingOut = 1, noFade = 2 };

    void bindGuideEvents();
    void show();
    void hide();
    void enableTopicButtons();
    void fillTopicList();
    void selectFirstTopic();
    void clearTopicWindow();
    void showTopicText();
    void showTopicImage(int number);
    void createFadeOverlay();
    void attachFadeOverlay();
    void removeFadeOverlay();
    void beginFadeIn();
    void beginFadeOut();
    void fadeInStep();
    void fadeOutStep();
    void applyFadeAlpha();
    void stopFade();

    const DataLibrary* library;
    const ControlMapping* controlMapping;
    OgreFramework* framework;
    float deltaSeconds = 0.0f;
    Ogre::FrameEvent frameEvent{};
    Ogre::SceneManager* sceneManager = nullptr;
    CEGUI::Window* guideRoot = nullptr;
    CEGUI::Window* returnSheet = nullptr;
    const GuideTopicList_LibraryObject* topicList = nullptr;
    const GuideTopic_LibraryObject* currentTopic = nullptr;
    int page = 0;
    int fadeMode = noFade;
    Ogre::SceneNode* fadeNode = nullptr;
    Ogre::ManualObject* fadeQuad = nullptr;
    Ogre::TextureUnitState* fadeTextureUnit = nullptr;
    float fadeDuration = 0.0f;
    float fadeElapsed = 0.0f;
    float fadeAlpha = 0.0f;
    GuiConnections connections;
};
