#pragma once
// The material scheme of the main viewport while the faction highlight is on. The lit materials draw their rim
// pass only in the "FactionRim" scheme, so every other view (flight, docked, cutscenes, the map without the
// highlight) draws each lit object once. The default scheme comes back when the highlight goes off and when the
// switch goes (the mode deleted with the highlight still on). Without a setter (no renderer) nothing is switched.
#include <functional>
#include <string>
#include <utility>

class FactionRimScheme
{
public:
    // Sets the main viewport's material scheme.
    using Setter = std::function<void(const std::string&)>;

    static const std::string name;

    explicit FactionRimScheme(Setter setScheme) : setScheme(std::move(setScheme)) {}
    ~FactionRimScheme();
    FactionRimScheme(const FactionRimScheme&) = delete;
    FactionRimScheme& operator=(const FactionRimScheme&) = delete;

    void show(bool on);

private:
    Setter setScheme;
    bool shown = false;
};
