#pragma once
// The pilot call signs of one sector world, drawn at random without repetition from the 196 entries of
// the pilot call-sign table. A name that arrives with a ship is reserved by its hash so that it is not
// handed out twice. There is no refill: an empty pool hands out empty texts.

#include <cstdint>
#include <string>
#include <vector>

class CallSignPool
{
public:
    CallSignPool();

    std::string takeRandomCallSign();
    void reserveCallSign(std::uint32_t hash);
    size_t available() const { return entries.size(); }

private:
    struct Entry
    {
        std::string callSign;
        std::uint32_t hash;
    };
    std::vector<Entry> entries;
};
