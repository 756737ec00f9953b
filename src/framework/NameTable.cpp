/*
 * Searches the table linearly in code order, so of equal texts the lowest code is returned.
 */
#include "framework/NameTable.h"

int NameTable::codeOf(std::string_view text) const
{
    for (int code = 0; code < count; ++code) {
        if (text == texts[code])
            return code;
    }
    return fallbackCode;
}

std::string NameTable::textOf(int code) const
{
    if (!holds(code))
        return outsideText;
    return texts[code];
}
