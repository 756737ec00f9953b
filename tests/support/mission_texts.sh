# Measures of the missions' texts on screen (sourced after screen_measures.sh), as counts of pixels brighter
# than 0.7 in a region (x y w h, shares of the screen): many for a line of text, a few for the stars behind it.
bright_pixels() { screen_tool bright "$@"; }
# The cutscene's heading (centred at the top), the start of its body line, its skip note at the bottom, and
# the first line of the flight HUD's mission text at the right. The heading's region holds its glyphs' rows
# only: the white marker that points to a target off the top of the screen ends just above them and, where it
# stands over the heading, is as bright as the whole heading.
heading() { bright_pixels "$1" 0.42 0.0705 0.16 0.02; }
body() { bright_pixels "$1" 0.1 0.61 0.4 0.04; }
skip_note() { bright_pixels "$1" 0.3 0.94 0.4 0.05; }
hud_text() { bright_pixels "$1" 0.72 0.16 0.26 0.08; }
# The body's bright pixels once the heading shows, 0 before: stars and grid lines behind the body line can pass
# its count alone before the cutscene types anything.
cutscene_text() { if above "$(heading "$1")" 100; then body "$1"; else echo 0; fi; }
# The mission screen's frame with its text.
screen_text() { bright_pixels "$1" 0.22 0.2 0.56 0.12; }

# steady_intro: in the run copy, the flight school intro's shots last 120 s instead of 8, so that a loaded
# machine's slow screenshots still see each shot and only Escape ends one; and the display repeats no key
# while the test runs (a loaded machine may hold a key long enough for the X server to repeat it, and every
# repeat of Escape skips a shot). The script's exit trap runs "$work/key_repeat" on.
steady_intro() {
  local intro=Data/MainGame/Cutscenes/tutorialIntro.xml
  sed -i 's/<duration attr1="8"\/>/<duration attr1="120"\/>/' "$intro"
  grep -q 'attr1="120"' "$intro" || fail "the intro's shots were not lengthened"
  cc -o "$work/key_repeat" "$(dirname "${BASH_SOURCE[0]}")/key_repeat.c" -lX11
  "$work/key_repeat" off
}
