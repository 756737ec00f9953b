/*
 * Forwards research calls to the manager and turns its Research items into definition pointers on
 * the way out. The completion cue travels the other way: it comes in through the private
 * ResearchCue base and goes on to the host.
 */
#include "game/PlayerResearch.h"

#include "game/ModeHost.h"

namespace {

// Keeps the order of the items; the pointers lead to the definitions the items refer to, so no
// definition is copied.
std::vector<const Research_LibraryObject*> definitionsOf(const std::vector<Research*>& items)
{
    std::vector<const Research_LibraryObject*> definitions;
    definitions.reserve(items.size());
    for (const Research* item : items)
        definitions.push_back(&item->getDefinition());
    return definitions;
}

} // namespace

// The manager is handed this object as its cue while the object is still being constructed. host
// is declared before manager, so the reference is already bound when the manager's constructor
// runs.
PlayerResearch::PlayerResearch(ModeHost& host, std::uint32_t factionHash, const Services& services)
    : host(host), manager(factionHash, {services.library, services.unlocks, *this, services.startKind})
{}

bool PlayerResearch::isResearching() const
{
    return manager.isResearching();
}

void PlayerResearch::addResearchPoints(float points)
{
    manager.addPoints(points);
}

std::string PlayerResearch::getCurrentResearchName() const
{
    return manager.currentName();
}

int PlayerResearch::getCurrentResearchPercent() const
{
    return manager.currentPercent();
}

std::string PlayerResearch::getFirstQueuedResearchName() const
{
    // Calling front on an empty queue would be undefined, hence the empty text.
    return manager.queued().empty() ? std::string() : manager.queued().front()->name();
}

std::uint32_t PlayerResearch::getFactionHash() const
{
    return manager.getOwner();
}

bool PlayerResearch::update(float scaledSeconds)
{
    return manager.update(scaledSeconds);
}

void PlayerResearch::loadResearchList(const std::string& name)
{
    manager.loadResearchList(name);
}

void PlayerResearch::addUnlockedResearch()
{
    manager.addUnlockedResearch();
}

void PlayerResearch::addResearch(const std::vector<const Research_LibraryObject*>& items)
{
    for (const Research_LibraryObject* definition : items)
        manager.addResearch(definition);
}

void PlayerResearch::completeItems(const std::vector<const Research_LibraryObject*>& items)
{
    // A definition has to become an item of the manager before it can be completed; one for which
    // addResearch returns null is skipped.
    for (const Research_LibraryObject* definition : items)
        if (Research* item = manager.addResearch(definition))
            manager.completeInstantly(*item);
}

// Kinds other than ship and station research complete nothing.
void PlayerResearch::notifyResearch(std::uint32_t definitionHash, int kind)
{
    // The number is compared, not cast to the enum, so an unknown kind matches neither branch.
    if (kind == static_cast<int>(ResearchType::Ship))
        manager.completeMatching(definitionHash, ResearchType::Ship);
    else if (kind == static_cast<int>(ResearchType::Station))
        manager.completeMatching(definitionHash, ResearchType::Station);
}

std::vector<const Research_LibraryObject*> PlayerResearch::getCompletedResearch() const
{
    return definitionsOf(manager.completedItems());
}

std::vector<const Research_LibraryObject*> PlayerResearch::takeCompletedResearch()
{
    return definitionsOf(manager.takeCompleted());
}

void PlayerResearch::playResearchComplete()
{
    host.playCue(InterfaceSoundCues::Cue::ResearchComplete);
}
