#pragma once
// Small operations on the plain lists of object pointers that managers keep.
// eraseFirst: linear in the list's length; an object that is not in the list leaves it as it was, and a null
// object matches only a null entry. The object may be given as any kind the entries convert to or from, so a
// list of ships drops an object handed over as its base kind.
// isOneOf: linear in the number of choices; no choices is never a match.

#include <algorithm>
#include <initializer_list>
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

// Whether the value equals one of the choices (kind codes, types, plain numbers).
template <class Value>
bool isOneOf(const Value& value, std::initializer_list<Value> choices)
{
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}
