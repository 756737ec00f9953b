// Start-up time: the real game from process start to "Main menu shown" (its loading bar finished and the
// menu built) beside a bare
// Ogre + CEGUI start that loads the same resources (the resource groups of "resources.cfg", the 15
// fonts, 12 schemes and 37 layouts) and renders one frame. Both run as child processes in a copy of
// the run folder, timed from the spawn to the moment they are ready. Needs a display (Xvfb).
// The game's figure includes its data, settings, input and sound start and the loading bar, which
// renders about 200 frames with a 5 ms pause each on purpose.

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <Ogre.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "framework/OgreFramework.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const char* const bareStartVariable = "KESTRAVA_BARE_START";

void addResourceLocations(const std::string& fileName)
{
    Ogre::ConfigFile file;
    file.load(fileName, "\t:=", true);
    for (const auto& [section, settings] : file.getSettingsBySection())
        for (const auto& [type, location] : settings)
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(location, type, section);
}

// The bare libraries doing the game's resource work; runs in a child process and exits.
[[noreturn]] void bareStart()
{
    auto* logs = new Ogre::LogManager();
    logs->createLog("BareStart.log", true, false, false);
    auto* root = new Ogre::Root("plugins.cfg", "", "");
    Ogre::RenderSystem* renderSystem = root->getRenderSystemByName("OpenGL Rendering Subsystem");
    root->setRenderSystem(renderSystem);
    renderSystem->setConfigOption("Full Screen", "No");
    renderSystem->setConfigOption("Video Mode", "1280 x  800");
    Ogre::RenderWindow* window = root->initialise(true, "Bare start");
    Ogre::SceneManager* scene = root->createSceneManager();
    Ogre::Camera* camera = scene->createCamera("Camera");
    scene->getRootSceneNode()->attachObject(camera);
    window->addViewport(camera);
    addResourceLocations("splashResources.cfg");
    addResourceLocations("resources.cfg");
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

    CEGUI::OgreRenderer::bootstrapSystem(*window);
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("Imagesets");
    CEGUI::Font::setDefaultResourceGroup("Fonts");
    CEGUI::Scheme::setDefaultResourceGroup("Schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("LookNFeel");
    CEGUI::WindowManager::setDefaultResourceGroup("Layouts");
    for (const std::string& font : OgreFramework::fontFileNames())
        CEGUI::FontManager::getSingleton().createFromFile(font);
    for (const std::string& scheme : OgreFramework::schemeFileNames())
        CEGUI::SchemeManager::getSingleton().createFromFile(scheme);
    CEGUI::Window* sheet = nullptr;
    for (const std::string& layout : OgreFramework::layoutFileNames()) {
        CEGUI::Window* loaded = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(layout);
        if (layout == "LoadingScreen.layout")
            sheet = loaded;
    }
    CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(sheet);
    root->renderOneFrame();
    std::_Exit(0);
}

// A child process started in the bench's copy of the run folder, before main() when asked to.
[[maybe_unused]] const bool bareStartChild = [] {
    if (std::getenv(bareStartVariable))
        bareStart();
    return false;
}();

struct RunCopy
{
    RunCopy()
    {
        folder = fs::temp_directory_path() / ("kestrava-bench-" + std::to_string(getpid()));
        const std::string command = "mkdir -p '" + folder.string() + "' && cp -rs \"$PWD\"/. '" + folder.string() +
                                    "'/ && rm -f '" + folder.string() + "'/Kestrava '" + folder.string() +
                                    "'/ogre.cfg '" + folder.string() + "'/*.log && cp Kestrava ogre.cfg '" +
                                    folder.string() + "'/";
        ok = std::system(command.c_str()) == 0;
    }
    ~RunCopy()
    {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    fs::path folder;
    bool ok = false;
};

pid_t spawn(const std::string& program, const fs::path& folder, bool bare)
{
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    if (bare)
        setenv(bareStartVariable, "1", 1);
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    unsetenv(bareStartVariable);
    fs::current_path(previous);
    return failed ? 0 : child;
}

bool logHolds(const fs::path& log, const std::string& line)
{
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    return text.str().find(line) != std::string::npos;
}

void BM_GameStartToMenu(benchmark::State& state)
{
    RunCopy copy;
    if (!std::getenv("DISPLAY") || !copy.ok) {
        state.SkipWithError("needs a display and the run folder as working folder");
        return;
    }
    const fs::path log = copy.folder / "OgreLogfile.log";
    for (auto _ : state) {
        fs::remove(log);
        const auto start = std::chrono::steady_clock::now();
        const pid_t game = spawn((copy.folder / "Kestrava").string(), copy.folder, false);
        while (game && !logHolds(log, "Main menu shown") && waitpid(game, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto ready = std::chrono::steady_clock::now();
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        state.SetIterationTime(std::chrono::duration<double>(ready - start).count());
    }
}

void BM_BareOgreCeguiStart(benchmark::State& state)
{
    RunCopy copy;
    if (!std::getenv("DISPLAY") || !copy.ok) {
        state.SkipWithError("needs a display and the run folder as working folder");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t bare = spawn(fs::read_symlink("/proc/self/exe").string(), copy.folder, true);
        int status = 0;
        waitpid(bare, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the bare start failed");
    }
}

} // namespace

BENCHMARK(BM_GameStartToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareOgreCeguiStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
