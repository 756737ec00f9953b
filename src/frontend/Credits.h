#pragma once
// The text of the credits screen: one multi-line window per group of contributors, filled by the
// main menu on entry.

// Sets every credits window's text.
void fillCredits();
