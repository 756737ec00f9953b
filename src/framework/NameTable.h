#pragma once

// Name tables: every enumerated value of the game is a plain int code in memory and a text in every file. A
// NameTable is the fixed, ordered list of the texts of one enumeration; the position of a text is its code.
//
// Contract:
// - A table owns nothing: it views a static array of texts and is constant-initialised, so every table is
//   complete before main() runs and may be used from any other static initialiser. Tables never change.
// - Text to code (`codeOf`, and each table's `...FromText` lookup) matches exactly (same bytes, case counts,
//   nothing trimmed) and answers the table's fixed default when no entry is equal. The default may lie
//   outside the table (one past the end stands for "no value" of many enumerations) and is part of the file
//   formats: a misspelt kind in a hand-written file reads as that default.
// - Code to text (`textOf`, and each table's `...ToText` / `...DisplayName` lookup) never reads outside the
//   table: any code outside 0..size-1 answers the table's outside text ("N/A" unless the table says otherwise).
// - The lookups keep no state; the game's single thread calls them.
//
// Each table's named lookups are small constant function objects declared beside the table, e.g.
//   inline constexpr TextToCode objectTypeFromText{objectTypeNames};
// so callers write `objectTypeFromText(text)` and `objectTypeToText(code)`.

#include <cstddef>
#include <string>
#include <string_view>

class NameTable
{
public:
    // A table of keys, the texts stored in files: `fallbackCode` is what an unknown text reads as.
    template <std::size_t N>
    static constexpr NameTable keys(const char* const (&texts)[N], int fallbackCode, const char* outsideText = "N/A")
    {
        return NameTable(texts, static_cast<int>(N), fallbackCode, outsideText);
    }

    // A table of labels shown on screen (or of image names): never read back from a file, so it may repeat a
    // text or hold empty texts, and it has no text lookup of its own.
    template <std::size_t N>
    static constexpr NameTable labels(const char* const (&texts)[N], const char* outsideText = "N/A")
    {
        return NameTable(texts, static_cast<int>(N), static_cast<int>(N), outsideText);
    }

    int codeOf(std::string_view text) const;
    std::string textOf(int code) const;

    constexpr int size() const { return count; }
    constexpr bool holds(int code) const { return code >= 0 && code < count; }
    constexpr int fallback() const { return fallbackCode; }

    // Entry by entry, in code order (the call-sign pool is read this way).
    constexpr const char* const* begin() const { return texts; }
    constexpr const char* const* end() const { return texts + count; }

private:
    constexpr NameTable(const char* const* texts, int count, int fallbackCode, const char* outsideText)
        : texts(texts), count(count), fallbackCode(fallbackCode), outsideText(outsideText)
    {}

    const char* const* texts;
    int count;
    int fallbackCode;
    const char* outsideText;
};

// A table's text-to-code lookup, callable as `xFromText(text)`.
class TextToCode
{
public:
    constexpr explicit TextToCode(const NameTable& table) : table(&table) {}
    int operator()(std::string_view text) const { return table->codeOf(text); }

private:
    const NameTable* table;
};

// A table's code-to-text lookup, callable as `xToText(code)`.
class CodeToText
{
public:
    constexpr explicit CodeToText(const NameTable& table) : table(&table) {}
    std::string operator()(int code) const { return table->textOf(code); }

private:
    const NameTable* table;
};
