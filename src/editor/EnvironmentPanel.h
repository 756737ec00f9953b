#pragma once
// The environment and option tabs of the editor: three generated fields (asteroids, debris, mines) that
// follow their density, area and spin sliders; their clear, select and unlink buttons; the battle option
// boxes and the difficulty, which sets the resources, crew and defences of the asteroid bases.
//
// A field holds the objects its density slider asks for (0 to 100), spread at random within a radius of
// area x base x count around the origin (base 500 for asteroids, 50 for debris, 5 for mines; three times
// as far for arena battles). Trimming or clearing a field releases each object first (selection, camera,
// links) before deleting it. Unlinking makes a field's objects ordinary placed objects. A field without
// candidate definitions stays empty; buttons on an empty field are refused.

#include "editor/ScenarioEnvironment.h"
#include "game/GameMode.h"

#include <functional>
#include <string>
#include <vector>

class DataLibrary;
class EditorObjects;
class EditorSelection;
class InterfaceCuePlayer;
class Object;
class PhysicalObject_LibraryObject;
class GuiConnections;

enum class FieldKind : int {
    Asteroids = 0,
    Debris = 1,
    Mines = 2,
};

enum class Difficulty : int {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

class EnvironmentPanel
{
public:
    // Takes an object out of the selection, off the camera and out of every link before it is deleted.
    using Release = std::function<void(Object*)>;

    struct Links
    {
        EditorObjects& objects;
        EditorSelection& selection;
        InterfaceCuePlayer& cues;
        const DataLibrary& library;
        Release release;
        StartKind startKind = StartKind::MainGame;
    };

    explicit EnvironmentPanel(const Links& links);

    // Sliders, labels and the dust and music boxes to their start state.
    void reset();
    void bind(GuiConnections& connections);

    // Brings the field to n objects: generates the missing ones or trims from its end.
    void setCount(FieldKind field, int count);
    void trimField(FieldKind field, int count);
    void clearField(FieldKind field);
    void selectField(FieldKind field);
    void unlinkField(FieldKind field);
    void unlinkAll();
    void applySpin(float position, FieldKind field);
    float radius(FieldKind field) const;
    std::vector<const PhysicalObject_LibraryObject*> candidates(FieldKind field) const;

    void setDifficulty(Difficulty level);
    Difficulty difficulty() const { return level; }
    void applyDifficulty(Object& base) const;
    void applyDifficultyToBases() const;

    ScenarioEnvironment& settings() { return environment; }
    // Shows the settings (after a load) on the boxes, without their handlers.
    void showSettings();

private:
    struct FieldWindows
    {
        const char* density;
        const char* densityLabel;
        const char* densityReset;
        const char* area;
        const char* areaLabel;
        const char* spin; // null: the field has no spin
        const char* spinLabel;
        const char* clear;
        const char* select;
        const char* unlink;
    };
    static const FieldWindows& windowsOf(FieldKind field);
    std::vector<Object*>& list(FieldKind field) const;
    void generate(FieldKind field, int count);
    void densityChanged(FieldKind field);
    void areaChanged(FieldKind field);
    void spinChanged(FieldKind field);
    void bindField(GuiConnections& connections, FieldKind field);
    void bindOptions(GuiConnections& connections);

    Links links;
    ScenarioEnvironment environment;
    Difficulty level = Difficulty::Medium;
};
