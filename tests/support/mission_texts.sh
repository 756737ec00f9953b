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

# steady_cutscene FILE: in the run copy, every shot of the cutscene FILE (under Data/MainGame/Cutscenes) that lasts
# whole seconds lasts 120 s instead, so that a loaded machine's slow screenshots still see each shot and only
# Escape ends one (a shot run by its trigger alone, or a short fade, keeps its time); and the display repeats no
# key while the test runs (a loaded machine may hold a key long enough for the X server to repeat it, and every
# repeat of Escape skips a shot). The script's exit trap runs "$work/key_repeat" on.
steady_cutscene() {
  local cutscene=Data/MainGame/Cutscenes/$1
  sed -i 's/<duration attr1="[1-9][0-9]*"\/>/<duration attr1="120"\/>/' "$cutscene"
  grep -q 'attr1="120"' "$cutscene" || fail "the shots of $1 were not lengthened"
  [[ -x "$work/key_repeat" ]] || cc -o "$work/key_repeat" "$(dirname "${BASH_SOURCE[0]}")/key_repeat.c" -lX11
  "$work/key_repeat" off
}

# steady_intro: steady_cutscene for the flight school's intro, whose shots last 8 s.
steady_intro() { steady_cutscene tutorialIntro.xml; }

# skip_cutscene NAME: Escape skips the running cutscene to its end. The cutscene logs each Escape it takes: the
# first press on a shot arms the skip (its note shows, in the screenshot saved as NAME), the second ends the shot,
# and the next shot starts or the cutscene ends. A cutscene whose last shot fades into the cockpit ends with that
# fade instead, with the HUD back and nothing logged. Each press waits for the one before to be taken: on a loaded
# machine two presses can land in one frame, where the second falls between shots and skips nothing. Counts of
# earlier cutscenes (a launch plays one of its own) are taken before the first press.
skip_cutscene() {
  local armed press
  ended_before=$(logged "Cutscene: ended")
  armed_before=$(logged "Cutscene: skip armed")
  skip_press
  logged_at_least "Cutscene: skip armed" $((armed_before + 1)) || fail "the first Escape did not arm the skip"
  armed=$(wait_shot "$1" skip_note 100 10)
  above "$(skip_note "$armed")" 100 || fail "Escape shows no skip note"
  for ((press = 0; press < 12; press++)); do
    cutscene_over && return 0
    skip_press
  done
  cutscene_over || fail "Escape did not end the cutscene"
}
cutscene_steps() {
  echo $(($(logged "Cutscene: skip armed") + $(logged "Cutscene: shot started") + $(logged "Cutscene: ended")))
}
# The contact's yellow text typed in the comms window.
dialog_text() { count_where "$1" 0.23 0.6 0.5 0.12 "r>0.7" "g>0.6" "b<0.3"; }
# cutscene_over: whether the cutscene logged its end since skip_cutscene began, or the HUD shows a mission's text
# again, or a mission's dialog came at once after it.
cutscene_over() {
  local file
  logged_at_least "Cutscene: ended" $((ended_before + 1)) && return 0
  file=$(shot skipping)
  above "$(hud_text "$file")" 300 || above "$(dialog_text "$file")" 100
}
# step_taken STEPS: whether the cutscene logged a step beyond the count STEPS, or is over.
step_taken() { (($(cutscene_steps) > $1)) || cutscene_over; }
# skip_press: one Escape, made again (three times at most) until the cutscene takes a step.
skip_press() {
  local before press
  before=$(cutscene_steps)
  for ((press = 0; press < 3; press++)); do
    xdotool key --window "$window" Escape
    wait_until 20 step_taken "$before" && return 0
  done
  fail "the cutscene took no Escape"
}
