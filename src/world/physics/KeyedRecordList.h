#pragma once
// An ordered list of physics records, each filed under the key of its owner (an object or a volume), whose
// removal by key costs the same however long the list is: a removed record leaves a gap that walks skip, and
// the gaps are closed in one pass once they outnumber the records held, so emptying a whole sector stays
// linear and the records held keep the order in which they were added.
// Edge cases: one key may hold several records, and removal takes the first of them still held (the
// earliest added); removing or finding a key that holds none does nothing and finds nothing.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Record>
class KeyedRecordList
{
public:
    void add(Key key, Record record)
    {
        index.emplace(key, slots.size());
        slots.push_back({key, std::move(record)});
        ++held;
    }

    // The key's first record, or null.
    Record* findFirst(Key key)
    {
        const auto entry = firstEntry(key);
        return entry == index.end() ? nullptr : &*slots[entry->second].record;
    }

    // Takes the key's first record out of the list; empty when the key holds none.
    std::optional<Record> take(Key key)
    {
        const auto entry = firstEntry(key);
        if (entry == index.end())
            return std::nullopt;
        std::optional<Record> taken;
        taken.swap(slots[entry->second].record);
        index.erase(entry);
        --held;
        if (slots.size() - held > held)
            closeGaps();
        return taken;
    }

    // Calls each (record) for every record held, in the order they were added.
    template <class Each>
    void forEach(Each each)
    {
        for (Slot& slot : slots)
            if (slot.record)
                each(*slot.record);
    }

    // Takes every record out, in the order they were added, handing each to each (record).
    template <class Each>
    void drain(Each each)
    {
        std::vector<Slot> taken;
        taken.swap(slots);
        index.clear();
        held = 0;
        for (Slot& slot : taken)
            if (slot.record)
                each(*slot.record);
    }

    size_t size() const { return held; }

private:
    struct Slot
    {
        Key key;
        std::optional<Record> record;
    };
    using Index = std::unordered_multimap<Key, size_t>;

    // Slots keep their order, so the key's entry with the lowest slot is its earliest record.
    typename Index::iterator firstEntry(Key key)
    {
        auto [entry, end] = index.equal_range(key);
        auto first = entry;
        for (; entry != end; ++entry)
            if (entry->second < first->second)
                first = entry;
        return first == end ? index.end() : first;
    }

    // In place: records move down over the gaps and their index entries follow them.
    void closeGaps()
    {
        size_t kept = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].record)
                continue;
            if (i != kept) {
                renumber(slots[i].key, i, kept);
                slots[kept] = std::move(slots[i]);
                slots[i].record.reset();
            }
            ++kept;
        }
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.end());
    }

    void renumber(Key key, size_t from, size_t to)
    {
        auto [entry, end] = index.equal_range(key);
        for (; entry != end; ++entry)
            if (entry->second == from) {
                entry->second = to;
                return;
            }
    }

    std::vector<Slot> slots;
    Index index;
    size_t held = 0;
};
