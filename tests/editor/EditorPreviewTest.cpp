// The info panel's model preview: showing a definition in the panel puts its model into the preview, and
// the preview goes with the editor.
#include "InstantEditorFixture.h"

#include "framework/OgreFramework.h"
#include "view/EffectDoubles.h"
#include "view/RttImageHandler.h"
#include "view/RttTarget.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreRoot.h>

#include <functional>
#include <utility>

namespace {

// Records what the preview asks of its render texture.
class RecordingTarget : public RttTarget
{
public:
    // The list is held by reference and release() still writes to it, so the fixture that owns it
    // must outlive the target.
    explicit RecordingTarget(std::vector<std::string>& calls) : calls(calls) {}
    void create(const std::string& name, Ogre::Camera*, const std::vector<std::string>& windows) override
    {
        // Only the first window name is recorded, and an empty list leaves nothing after "in". A
        // single string lets a test compare both the name and the window at once.
        calls.push_back("create " + name + " in " + (windows.empty() ? "" : windows.front()));
    }
    CompositorHost& compositors() override { return chain; }
    void render() override { calls.push_back("render"); }
    void release() override { calls.push_back("release"); }

    std::vector<std::string>& calls;
    RecordingCompositors chain;
};

// Replaces the base fixture's editor with one that has a preview factory, so the real
// RttImageHandler runs while its target only logs the calls it gets.
class EditorPreviewTest : public InstantEditorFixture
{
protected:
    // The framework, the outline names' pool, lives for the suite: its teardown forgets the GUI's layouts, which
    // the GUI test system registers once per suite.
    static void SetUpTestSuite()
    {
        InstantEditorFixture::SetUpTestSuite();
        framework = new OgreFramework;
    }
    static void TearDownTestSuite()
    {
        delete framework;
        InstantEditorFixture::TearDownTestSuite();
    }

    EditorPreviewTest()
    {
        InstantEditor::Services services{cues, library, nullptr, nullptr, environment};
        services.createPreview = [this] {
            // The factory reads framework and calls through the fixture when the editor invokes
            // it, so the suite's set-up must already have created the framework.
            const RttServices previewServices{*Ogre::Root::getSingletonPtr(), library, *framework, environment};
            return std::make_unique<RttImageHandler>("EditorInfo",
                                                     std::vector<std::string>{"InstantEditor/ObjectInfo/rttImage"},
                                                     previewServices, std::make_unique<RecordingTarget>(calls));
        };
        // Destroys the base fixture's editor first. Assignment alone would build the new editor
        // while the old one was still alive, because make_unique runs before the old pointer is
        // freed.
        editor.reset();
        editor = std::make_unique<InstantEditor>(headless::scene(), services);
    }
    // The preview releases its target into the call list, which goes before the base fixture's editor.
    ~EditorPreviewTest() override { editor.reset(); }

    static OgreFramework* framework;
    std::vector<std::string> calls;
};

OgreFramework* EditorPreviewTest::framework = nullptr;

TEST_F(EditorPreviewTest, TheInfoPanelShowsTheDefinitionsModelUntilTheEditorGoes)
{
    ASSERT_NE(editor->preview(), nullptr);
    // front() on an empty vector is undefined, so this stops the test before the next line.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "create EditorInfo in InstantEditor/ObjectInfo/rttImage");
    EXPECT_EQ(editor->preview()->getModelEntity(), nullptr) << "nothing is shown before a line is chosen";

    const Ship_LibraryObject* raider = library.getShip(hashString("raider"));
    editor->palette().showObjectInfo(raider);
    Ogre::Entity* model = editor->preview()->getModelEntity();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getMesh()->getName(), raider->meshName);
    EXPECT_TRUE(visible("InstantEditor/ObjectInfo"));

    editor->update(0.1f);
    EXPECT_EQ(calls.back(), "render") << "the preview is drawn every frame";

    // Resetting here, while the list can still be read, makes the release visible. The
    // destructor's own reset then finds an empty pointer and does nothing.
    editor.reset();
    EXPECT_EQ(calls.back(), "release");
}

TEST_F(EditorPreviewTest, ThePreviewOutlivesResetAndLoad)
{
    const Ship_LibraryObject* raider = library.getShip(hashString("raider"));
    const Scenario empty;
    // Both actions run in turn on the same editor, so the load case meets a preview that has
    // already been through a reset.
    const std::pair<const char*, std::function<void()>> clearings[] = {
        {"reset", [this] { editor->resetAndClear(); }},
        {"load", [this, &empty] { editor->applyScenario(empty); }},
    };
    for (const auto& [name, clear] : clearings) {
        editor->palette().showObjectInfo(raider);
        clear();
        ASSERT_NE(editor->preview(), nullptr) << name;
        EXPECT_EQ(editor->preview()->getModelEntity(), nullptr) << name << " leaves no stale model";
        // Showing the definition again proves that the surviving preview still works, which a
        // non-null pointer alone would not.
        editor->palette().showObjectInfo(raider);
        ASSERT_NE(editor->preview()->getModelEntity(), nullptr) << name;
        EXPECT_EQ(editor->preview()->getModelEntity()->getMesh()->getName(), raider->meshName) << name;
    }
}

// Uses the base fixture directly, so the factory installed by EditorPreviewTest plays no part
// here.
TEST_F(InstantEditorFixture, WithoutAPreviewTheInfoPanelStillShowsTheDefinition)
{
    EXPECT_EQ(editor->preview(), nullptr);
    editor->palette().showObjectInfo(library.getShip(hashString("raider")));
    EXPECT_EQ(text("InstantEditor/ObjectInfo"), "Object: Ship");
}

} // namespace
