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

namespace {

// Records what the preview asks of its render texture.
class RecordingTarget : public RttTarget
{
public:
    explicit RecordingTarget(std::vector<std::string>& calls) : calls(calls) {}
    void create(const std::string& name, Ogre::Camera*, const std::vector<std::string>& windows) override
    {
        calls.push_back("create " + name + " in " + (windows.empty() ? "" : windows.front()));
    }
    CompositorHost& compositors() override { return chain; }
    void render() override { calls.push_back("render"); }
    void release() override { calls.push_back("release"); }

    std::vector<std::string>& calls;
    RecordingCompositors chain;
};

class EditorPreviewTest : public InstantEditorFixture
{
protected:
    EditorPreviewTest()
    {
        InstantEditor::Services services{cues, library, nullptr, nullptr, environment};
        services.createPreview = [this] {
            const RttServices previewServices{*Ogre::Root::getSingletonPtr(), library, framework, environment};
            return std::make_unique<RttImageHandler>("EditorInfo",
                                                     std::vector<std::string>{"InstantEditor/ObjectInfo/rttImage"},
                                                     previewServices, std::make_unique<RecordingTarget>(calls));
        };
        editor.reset();
        editor = std::make_unique<InstantEditor>(headless::scene(), services);
    }

    OgreFramework framework; // the outline names' pool
    std::vector<std::string> calls;
};

TEST_F(EditorPreviewTest, TheInfoPanelShowsTheDefinitionsModelUntilTheEditorGoes)
{
    ASSERT_NE(editor->preview(), nullptr);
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

    editor.reset();
    EXPECT_EQ(calls.back(), "release");
}

TEST_F(InstantEditorFixture, WithoutAPreviewTheInfoPanelStillShowsTheDefinition)
{
    EXPECT_EQ(editor->preview(), nullptr);
    editor->palette().showObjectInfo(library.getShip(hashString("raider")));
    EXPECT_EQ(text("InstantEditor/ObjectInfo"), "Object: Ship");
}

} // namespace
