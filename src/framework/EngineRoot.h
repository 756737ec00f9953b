#pragma once
// The engine's root over a held display connection: the one engine start of the game, its test programs and the
// model tool. The root is made without plug-ins, which are loaded one by one once it exists. A plug-in that fails to
// start (a render system the display refuses, say) throws an exception whose type and text live in the plug-in's own
// library; unwinding the root unloads that library, so the error is copied into an exception of our own while the
// root still lives, and only then does the root go.
#include <memory>
#include <string>

#include "platform/DisplayConnection.h"

namespace Ogre {
class Root;
}

class EngineRoot
{
public:
    // Opens the display, makes the root (settings "ogre.cfg", engine log "Ogre.log") and loads the plug-ins that
    // the plug-in file names under its "PluginFolder". Every failure throws std::runtime_error with the text of
    // the engine's error.
    explicit EngineRoot(const std::string& pluginFile);
    // Deletes the root, and only then lets the display go.
    ~EngineRoot();

    EngineRoot(const EngineRoot&) = delete;
    EngineRoot& operator=(const EngineRoot&) = delete;

    Ogre::Root& root() const { return *engine; }

private:
    void loadPlugins(const std::string& pluginFile);

    platform::DisplayConnection display;
    std::unique_ptr<Ogre::Root> engine;
};
