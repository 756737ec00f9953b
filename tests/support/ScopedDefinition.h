#pragma once
// ScopedDefinition: a shipped definition of the shared test library changed for one test and put back when the
// scope ends, so the other tests see it as shipped. Ships made from it keep pointing at the library's record.

template <class Definition>
class ScopedDefinition
{
public:
    explicit ScopedDefinition(Definition* definition) : definition(definition), saved(*definition) {}
    ~ScopedDefinition() { *definition = saved; }
    ScopedDefinition(const ScopedDefinition&) = delete;
    ScopedDefinition& operator=(const ScopedDefinition&) = delete;
    Definition* operator->() const { return definition; }

private:
    Definition* definition;
    Definition saved;
};
