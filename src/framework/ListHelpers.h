#pragma once
// Small operations on the plain lists of object pointers that managers keep.
// eraseFirst: linear in the list's length; an object that is not in the list leaves it as it was, and a null
// object matches only a null entry. The object may be given as any kind the entries convert to or from, so a
// list of ships drops an object handed over as its base kind.

#include <algorithm>
#include <vector>

// Erases the first entry that is the object; true when there was one.
template <class Entry, class Object>
bool eraseFirst(std::vector<Entry*>& list, const Object* object)
{
    const auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}
