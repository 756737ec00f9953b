#pragma once
// The game's GUI without a window: CEGUI on its NullRenderer, with the resource groups that
// "resources.cfg" gives the game (relative folders under the run folder), and the game's fonts,
// schemes and layouts loaded as the start-up loads them. One system per test program; start it
// from SetUpTestSuite with GuiTestSystem::start() and stop it in TearDownTestSuite.
#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"

class GuiTestSystem
{
public:
    // Folders of each resource group, read from the run folder's "resources.cfg".
    static std::map<std::string, std::vector<std::string>> resourceGroups()
    {
        const std::filesystem::path runDir = KESTRAVA_RUN_DIR;
        std::map<std::string, std::vector<std::string>> groups;
        std::ifstream file(runDir / "resources.cfg");
        std::string line;
        std::string section;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            if (line[0] == '[') {
                section = line.substr(1, line.find(']') - 1);
                continue;
            }
            const std::string::size_type equals = line.find('=');
            if (equals == std::string::npos || line.compare(0, equals, "FileSystem") != 0)
                continue;
            const std::filesystem::path folder = line.substr(equals + 1);
            groups[section].push_back((folder.is_absolute() ? folder : runDir / folder).string());
        }
        return groups;
    }

    // Loads the fonts, the schemes and the start-up layouts, registering each layout root.
    static void start()
    {
        renderer = &CEGUI::NullRenderer::create();
        provider = new MultiFolderResourceProvider(resourceGroups());
        CEGUI::System::create(*renderer, provider);
        CEGUI::ImageManager::setImagesetDefaultResourceGroup("Imagesets");
        CEGUI::Font::setDefaultResourceGroup("Fonts");
        CEGUI::Scheme::setDefaultResourceGroup("Schemes");
        CEGUI::WidgetLookManager::setDefaultResourceGroup("LookNFeel");
        CEGUI::WindowManager::setDefaultResourceGroup("Layouts");
        for (const std::string& font : OgreFramework::fontFileNames())
            CEGUI::FontManager::getSingleton().createFromFile(font, "", CEGUI::XREA_RETURN);
        for (const std::string& scheme : OgreFramework::schemeFileNames())
            CEGUI::SchemeManager::getSingleton().createFromFile(scheme, "", CEGUI::XREA_RETURN);
        for (const std::string& layout : OgreFramework::layoutFileNames())
            registerLayoutRoot(CEGUI::WindowManager::getSingleton().loadLayoutFromFile(layout));
    }

    static void stop()
    {
        clearLayoutRoots();
        // Every window subscribes to the one global event of a font's size change, and a window being
        // destroyed looks for its own subscription from the front of that event's list: destroying the
        // layouts' thousands of windows took most of a GUI suite's time. The event goes first, taking its
        // subscriptions with it, so each window has none left to look for.
        CEGUI::GlobalEventSet::getSingleton().removeEvent(CEGUI::Font::EventNamespace + "/" +
                                                          CEGUI::Font::EventRenderSizeChanged);
        CEGUI::System::destroy();
        CEGUI::NullRenderer::destroy(*renderer);
        delete provider;
        renderer = nullptr;
        provider = nullptr;
    }

private:
    // Like the engine's resource groups, a group may span several folders: the first folder that
    // holds the file wins.
    class MultiFolderResourceProvider : public CEGUI::DefaultResourceProvider
    {
    public:
        explicit MultiFolderResourceProvider(std::map<std::string, std::vector<std::string>> groups)
            : groups(std::move(groups))
        {}

        void loadRawDataContainer(const CEGUI::String& filename, CEGUI::RawDataContainer& output,
                                  const CEGUI::String& resourceGroup) override
        {
            const std::string group = (resourceGroup.empty() ? d_defaultResourceGroup : resourceGroup).c_str();
            for (const std::string& folder : groups[group]) {
                const std::filesystem::path path = std::filesystem::path(folder) / filename.c_str();
                if (std::filesystem::exists(path))
                    return DefaultResourceProvider::loadRawDataContainer(path.string(), output, "");
            }
            CEGUI_THROW(CEGUI::FileIOException("'" + filename + "' is in no folder of the group '" +
                                               CEGUI::String(group) + "'"));
        }

    private:
        std::map<std::string, std::vector<std::string>> groups;
    };

    static inline CEGUI::NullRenderer* renderer = nullptr;
    static inline CEGUI::ResourceProvider* provider = nullptr;
};
