/*
 * Keeps one process-wide table from root window names to layout roots and resolves slash-separated
 * paths against it. The table holds plain pointers and owns no window, so a root has to leave it
 * before its window is destroyed.
 */
#include "framework/WindowPath.h"

#include <CEGUI/Exceptions.h>
#include <CEGUI/Window.h>

#include <map>

namespace {

std::map<std::string, CEGUI::Window*>& layoutRoots()
{
    static std::map<std::string, CEGUI::Window*> roots;
    return roots;
}

} // namespace

void registerLayoutRoot(CEGUI::Window* root)
{
    // The key is the name at this moment; renaming the window later does not move its entry.
    layoutRoots()[root->getName().c_str()] = root;
}

void unregisterLayoutRoot(const std::string& rootName)
{
    layoutRoots().erase(rootName);
}

void clearLayoutRoots()
{
    layoutRoots().clear();
}

CEGUI::Window* findLayoutRoot(const std::string& rootName)
{
    const auto found = layoutRoots().find(rootName);
    return found == layoutRoots().end() ? nullptr : found->second;
}

CEGUI::Window* findWindowByPath(const std::string& path)
{
    const std::string::size_type slash = path.find('/');
    // Without a slash, substr(0, npos) takes the whole path, so "Options" gives the root itself.
    CEGUI::Window* root = findLayoutRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos)
        return root;
    const CEGUI::String childPath(path.substr(slash + 1));
    // getChild throws for an unknown path, so isChild asks first to keep the null result.
    return root->isChild(childPath) ? root->getChild(childPath) : nullptr;
}

CEGUI::Window* resolveWindowPath(const std::string& path)
{
    if (CEGUI::Window* window = findWindowByPath(path))
        return window;
    CEGUI_THROW(CEGUI::UnknownObjectException("No window at the path '" + CEGUI::String(path) + "'."));
}
