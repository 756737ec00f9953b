#pragma once
// The load-game screen object, kept in the framework's slot by the first state that opens the
// screen and deleted by the framework at shutdown. It has no screen operations yet.
class SaveAndLoad
{
public:
    SaveAndLoad() = default;
    virtual ~SaveAndLoad() = default;

    SaveAndLoad(const SaveAndLoad&) = delete;
    SaveAndLoad& operator=(const SaveAndLoad&) = delete;
};
