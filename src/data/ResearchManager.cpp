/*
 * Moves research items from waiting to current to completed. startResearch() fills the current
 * slot or the queue, addPoints() feeds the current item, and update() takes one step per call: it
 * either promotes the next queued item or finishes the current one. Finished items gather in a
 * list until takeCompleted() empties it. The slot, the queue and that list hold plain pointers to
 * the owned items, so an item must not be destroyed while one of them still refers to it.
 */
#include "data/ResearchManager.h"

#include <algorithm>

#include "data/DataLibrary.h"
#include "data/DataTables.h"
#include "data/ResearchCue.h"
#include "data/Research_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"

namespace {

const std::string noName = "N/A";

} // namespace

ResearchManager::ResearchManager(std::uint32_t owner, const Services& services) : owner(owner), services(services) {}

// The lists only refer to the items; the items go in order of addition.
ResearchManager::~ResearchManager()
{
    queue.clear();
    completed.clear();
    current_ = nullptr;
    // Resetting one by one fixes the order of destruction, which the vector's own destructor does
    // not promise.
    for (std::unique_ptr<Research>& item : items)
        item.reset();
}

bool ResearchManager::update(float /*seconds*/)
{
    // Starting and finishing take separate calls. If a queued item already has enough points, the
    // first call makes it current and returns false, and the second finishes it and returns true.
    if (!current_) {
        if (!queue.empty()) {
            current_ = queue.front();
            queue.pop_front();
        }
        return false;
    }
    if (!current_->checkComplete())
        return false;
    finishCurrent(true);
    return true;
}

void ResearchManager::addPoints(float amount)
{
    // Points that arrive while nothing is current are dropped, not saved for the next item.
    if (current_)
        current_->addPoints(amount);
}

void ResearchManager::startResearch(Research& item)
{
    if (item.isComplete())
        return;
    if (!current_) {
        current_ = &item;
        return;
    }
    // An item queued twice would finish again on its second turn, because its flag stays set, and
    // would be reported and cued twice.
    if (current_ == &item || std::find(queue.begin(), queue.end(), &item) != queue.end())
        return;
    queue.push_back(&item);
}

void ResearchManager::dropLastQueued()
{
    if (queue.empty()) {
        current_ = nullptr;
        return;
    }
    queue.pop_back();
}

void ResearchManager::clearQueue()
{
    while (!queue.empty())
        dropLastQueued();
    // The queue is empty by now, so this last call stops the current research.
    dropLastQueued();
}

std::string ResearchManager::currentName() const
{
    return current_ ? current_->name() : "IDLE";
}

int ResearchManager::currentPercent() const
{
    return current_ ? current_->percentComplete() : 0;
}

Research* ResearchManager::findResearch(std::uint32_t researchId) const
{
    for (const std::unique_ptr<Research>& item : items)
        if (item->researchId() == researchId)
            return item.get();
    return nullptr;
}

Research* ResearchManager::addResearch(const Research_LibraryObject* definition)
{
    if (!definition)
        return nullptr;
    // A known definition gives back its existing item with the points gathered so far, so research
    // lists may overlap.
    if (Research* known = findResearch(definition->objectIDHash))
        return known;
    items.push_back(std::make_unique<Research>(*definition));
    if (definition->bUnlockForInstant)
        services.unlocks.unlockResearch(definition->objectIDHash);
    return items.back().get();
}

void ResearchManager::loadResearchList(const std::string& name)
{
    const std::string path = mainGameFilePath(services.startKind, "Research", name, ".xml");
    if (path.empty())
        return;
    XmlDocument document;
    try {
        // Nothing is added before the whole file has loaded, so a parse error leaves the items as
        // they were.
        document.load("", path);
    } catch (const XmlParseError&) {
        return;
    }
    for (const std::string& identifier : readChildXmlStringList(&document.document(), "researchID"))
        addResearch(services.library.getResearch(hashString(identifier)));
}

void ResearchManager::addUnlockedResearch()
{
    for (const auto& unlocked : services.unlocks.researchItems)
        if (unlocked->isUnlocked())
            addResearch(services.library.getResearch(unlocked->itemID));
    for (Research* item : completedItems()) {
        // finishCurrent() takes its item from current_, so each complete item has to pass through
        // that slot.
        current_ = item;
        finishCurrent(false);
    }
}

void ResearchManager::completeMatching(std::uint32_t objectId, ResearchType type)
{
    // completeInstantly() neither adds nor removes items, so the loop over them stays valid.
    for (const std::unique_ptr<Research>& item : items)
        if (!item->isComplete() && item->researchType() == type && item->researchedObjectId() == objectId)
            completeInstantly(*item);
}

void ResearchManager::completeInstantly(Research& item)
{
    // Research that was in progress loses the slot to this item. It keeps its points but is not
    // put back in the queue.
    current_ = &item;
    item.completeInstantly();
    finishCurrent(false);
}

std::vector<Research*> ResearchManager::takeCompleted()
{
    std::vector<Research*> taken;
    // Swapping with an empty vector hands over the list and clears the member in one step, so each
    // entry is delivered once.
    taken.swap(completed);
    return taken;
}

bool ResearchManager::isObjectResearched(std::uint32_t objectId) const
{
    // A definition without a required object keeps hash 0, which makes its item available from the
    // start.
    if (objectId == 0)
        return true;
    for (Research* item : completedItems())
        if (item->researchedObjectId() == objectId)
            return true;
    return false;
}

std::vector<Research*> ResearchManager::availableResearch() const
{
    std::vector<Research*> available;
    // Complete items are not filtered out. Each test may walk the items again, so 40 items can
    // cost up to 1600 completion checks.
    for (const std::unique_ptr<Research>& item : items)
        if (isObjectResearched(item->requiredObjectId()))
            available.push_back(item.get());
    return available;
}

std::string ResearchManager::nameForRequiredObject(std::uint32_t objectId) const
{
    for (const std::unique_ptr<Research>& item : items)
        if (item->requiredObjectId() == objectId)
            return item->name();
    return noName;
}

std::string ResearchManager::nameForResearchId(std::uint32_t researchId) const
{
    const Research* item = findResearch(researchId);
    return item ? item->name() : noName;
}

std::string ResearchManager::nameForResearchedObject(std::uint32_t objectId) const
{
    for (const std::unique_ptr<Research>& item : items)
        if (item->researchedObjectId() == objectId)
            return item->name();
    return nameForResearchId(objectId);
}

std::vector<Research*> ResearchManager::completedItems() const
{
    std::vector<Research*> complete;
    // checkComplete() also sets the flag of an item that has enough points. This const method can
    // therefore change items, which it reaches through pointers.
    for (const std::unique_ptr<Research>& item : items)
        if (item->checkComplete())
            complete.push_back(item.get());
    return complete;
}

void ResearchManager::finishCurrent(bool withCue)
{
    // current_ must be set here, as the pointer is stored without a test.
    completed.push_back(current_);
    if (withCue)
        services.cue.playResearchComplete();
    current_ = nullptr;
}
