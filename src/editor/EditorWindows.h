/*
 * Holds the window paths as plain string constants, so that the parts of the editor look up the
 * same window by the same text. A path names the windows from the root down, separated by slashes,
 * and must match the loaded layout exactly.
 */
#pragma once
// The paths of the editor's windows that more than one of its parts use.

namespace editorwindows {

// Every path below is written out in full instead of being built from this one, so renaming a
// window means changing each constant that passes through it.
inline constexpr const char* root = "InstantEditor";
inline constexpr const char* main = "InstantEditor/Main";
inline constexpr const char* objectInfo = "InstantEditor/ObjectInfo";
inline constexpr const char* objectInfoAdd = "InstantEditor/ObjectInfo/btnAdd";
inline constexpr const char* objectInfoDescription = "InstantEditor/ObjectInfo/multiDesc";
inline constexpr const char* selectedObjects = "InstantEditor/SelectedObjects";
inline constexpr const char* moveApart = "InstantEditor/SelectedObjects/btnMoveApart";
inline constexpr const char* duplicate = "InstantEditor/SelectedObjects/btnDuplicate";
inline constexpr const char* remove = "InstantEditor/SelectedObjects/btnRemove";
inline constexpr const char* preserveOnDuplicate = "InstantEditor/SelectedObjects/chkPreserveOnDup";
inline constexpr const char* startingShip = "InstantEditor/SelectedObjects/chkStartingShip";
inline constexpr const char* side = "InstantEditor/SelectedObjects/comSide";
// EnvironmentPanel.cpp spells the InstantEditor/Main/tabMain/ prefix itself, so a change to it is
// needed there too.
inline constexpr const char* paletteList = "InstantEditor/Main/tabMain/Objects/ButtonsFrame/ListBox";
inline constexpr const char* message = "InstantEditor/txtMessage";
inline constexpr const char* mouseOver = "InstantEditor/txtMouseOver";
inline constexpr const char* shipCount = "InstantEditor/txtShipCount";
inline constexpr const char* savePanel = "InstantEditor/Save";
inline constexpr const char* loadPanel = "InstantEditor/Load";
inline constexpr const char* exitPanel = "InstantEditor/Exit";

} // namespace editorwindows
