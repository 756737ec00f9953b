#!/usr/bin/env bash
# Plays the flight school in the test program MissionsTest (the shipped mode factory: the shipped missions,
# cutscene player and HUD), which enters space and then changes the map to the school's sector, so the game
# state loads the sector's mission file and starts its first mission with the intro cutscene. Checks on
# screenshots: the cutscene's heading and body are typed over the scene; one Escape shows the skip note, a
# second skips the shot and the next shot types its own line; two more skip it and ship mode comes back with
# the first lesson's text on the HUD and the beacon marked; held thrust flies the fighter to the beacon
# (its distance from the program's log), the lesson is done and the HUD shows the next one; the mission
# screen opened over ship mode shows that next lesson; closed again, pressing r passes the targeting lesson and
# the firing lesson comes up, naming the mouse button that fires (primary fire has no key by default).
# Usage: missions_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"
source "$here/../support/mission_texts.sh"

test_program=MissionsTest
enter_flight_test_copy "$run_dir"
fail() {
  echo "--- missions.log (last lines)" >&2
  tail -5 missions.log >&2 || true
  fail_with_game_output "$1"
}
steady_intro
trap 'xdotool keyup w r 2>/dev/null || true; "$work/key_repeat" on; leave_run_copy' EXIT
shot() {
  grab "$build_dir/missions_e2e_$1.png"
  echo "$build_dir/missions_e2e_$1.png"
}
# The beacon's objective mark (green) anywhere in the middle of the screen.
green_mark() { count_where "$1" 0.2 0.15 0.6 0.6 "g>0.6" "r<0.4" "b<0.4"; }
last_log() { grep "^$1 " missions.log 2>/dev/null | tail -1 | cut -d' ' -f2-; }
# wait_log LABEL TEXT SECONDS: until the latest line of the label starts with the text.
wait_log() {
  local i
  for ((i = 0; i < $3 * 10; i++)); do
    [[ "$(last_log "$1")" == "$2"* ]] && return 0
    kill -0 "$game" 2>/dev/null || fail "the test program ended"
    sleep 0.1
  done
  return 1
}

start_flight_test tutorialSector tutorialSector Beacon

# The intro's first shot types its heading and body over the scene.
intro=$(wait_shot intro cutscene_text 150 240)
xdotool key --window "$window" Escape
echo "intro: heading $(heading "$intro"), body $(body "$intro"), skip note $(skip_note "$intro")"
above "$(heading "$intro")" 100 || fail "no cutscene heading"
above "$(body "$intro")" 150 || fail "no cutscene body text"
above "$(skip_note "$intro")" 50 && fail "the skip note shows before Escape"
above "$(hud_text "$intro")" 100 && fail "the mission text shows on the HUD during the cutscene"

# The cutscene logs each shot it starts and each shot whose texts are all typed out; the screenshots of a shot's
# text wait for that, as the typing runs on the game's frames, which a loaded machine draws slowly.
shots_started() { grep -c ": Cutscene: shot started$" OgreLogfile.log || true; }
# typed_out N: the N-th shot started has all its texts on screen.
typed_out() {
  grep -E ": Cutscene: shot (started|typed)$" OgreLogfile.log |
    awk -v n="$1" '/started$/ { s++ } /typed$/ && s == n { found = 1 } END { exit !found }'
}
# wait_typed N SECONDS: until the N-th shot's texts are typed out.
wait_typed() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    typed_out "$1" && return 0
    kill -0 "$game" 2>/dev/null || fail "the test program ended"
    sleep 0.1
  done
  return 1
}
first=$(shots_started)
wait_typed "$first" 60 || fail "the first shot's text was not typed out"

# One Escape shows the note and nothing else changes; a second skips to the next shot, which clears the
# body and types its own line while the heading stays.
armed=$(wait_shot armed skip_note 100 20)
xdotool key --window "$window" Escape
echo "armed: skip note $(skip_note "$armed"), heading $(heading "$armed"), body $(body "$armed")"
above "$(skip_note "$armed")" 100 || fail "one Escape shows no skip note"
above "$(heading "$armed")" 100 || fail "one Escape ended the cutscene"
above "$(body "$armed")" 150 || fail "one Escape dropped the shot's text"
# The armed screenshot holds the first shot's whole line: a change there is the next shot's line.
new_body() { changed "$armed" "$1" 0.1 0.61 0.4 0.04; }
wait_typed $((first + 1)) 60 || fail "the second shot typed no body"
second=$(wait_shot second new_body 50 20)
# Two more skip the last shot. The cutscene logs each Escape it takes (the skip armed, the next shot started,
# the cutscene ended), and each press waits for the one before to be taken: on a loaded machine two presses
# can land in one frame, where the second skips nothing. A press is made again only when no step follows it.
cutscene_steps() { grep -cE ": Cutscene: (skip armed|shot started|ended)$" OgreLogfile.log || true; }
cutscene_ended() { grep -qF ": Cutscene: ended" OgreLogfile.log; }
skip_press() {
  local before press i
  before=$(cutscene_steps)
  for ((press = 0; press < 3; press++)); do
    xdotool key --window "$window" Escape
    for ((i = 0; i < 200; i++)); do
      (($(cutscene_steps) > before)) && return 0
      kill -0 "$game" 2>/dev/null || fail "the test program ended"
      sleep 0.1
    done
  done
  fail "the cutscene took no Escape"
}
for ((press = 0; press < 4; press++)); do
  cutscene_ended && break
  skip_press
done
cutscene_ended || fail "Escape did not end the cutscene"
echo "second shot: heading $(heading "$second"), body $(body "$second"), changed $(new_body "$second")"
above "$(heading "$second")" 100 || fail "the heading went with the first shot"
above "$(body "$second")" 150 || fail "the second shot typed no body"
[[ $(new_body "$second") -gt 50 ]] || fail "the second shot's body is the first one's"

# Ship mode comes back with the first lesson on the HUD and the beacon marked.
wait_log hud "Flight: fly to the beacon" 20 || fail "the first lesson's text is not on the HUD"
lesson=$(wait_shot lesson hud_text 300 20)
echo "lesson: HUD text $(hud_text "$lesson"), heading $(heading "$lesson"), green mark $(green_mark "$lesson")"
above "$(hud_text "$lesson")" 300 || fail "no mission text on the HUD after the cutscene"
above "$(heading "$lesson")" 50 && fail "the cutscene heading stays after the cutscene"
[[ $(green_mark "$lesson") -gt 10 ]] || fail "the beacon wears no objective mark"

# Thrust flies the fighter straight on to the beacon ahead; the lesson ends within 250 of it.
start=$(last_log distance)
xdotool keydown --window "$window" w
for ((i = 0; i < 300; i++)); do
  distance=$(last_log distance)
  awk -v d="$distance" 'BEGIN { exit !(d >= 0 && d < 250) }' && break
  kill -0 "$game" 2>/dev/null || fail "the test program ended"
  sleep 0.1
done
xdotool keyup --window "$window" w
flying=$(shot flying)
echo "flown: distance to the beacon from $start to $distance"
awk -v d="$distance" 'BEGIN { exit !(d >= 0 && d < 250) }' || fail "the fighter did not reach the beacon"

# The next lesson comes up on the HUD once the first is done.
wait_log hud "Targeting: lock the training drone" 30 || fail "the next lesson's text did not come to the HUD"
next=$(wait_shot next hud_text 300 20)
echo "next lesson: HUD text $(hud_text "$next"), changed pixels $(changed "$lesson" "$next" 0.72 0.16 0.26 0.2)"
[[ $(changed "$lesson" "$next" 0.72 0.16 0.26 0.2) -gt 50 ]] || fail "the HUD text did not change to the next lesson"

# The mission screen over ship mode shows the next lesson.
touch missionScreen.request
wait_log screen "Targeting: lock the training drone" 20 || fail "the mission screen does not hold the next lesson"
screen=$(wait_shot screen screen_text 200 20)
echo "mission screen: text share $(screen_text "$screen"), log '$(last_log screen)'"
above "$(screen_text "$screen")" 200 || fail "no text on the mission screen"

# Escape closes the screen again; the program's per-frame lines, held while the screen stood, come again.
# Then the targeting lesson is passed by its key: r, held until the firing lesson comes to the HUD, so no
# frame's key report can miss it.
hud_lines() { grep -c "^hud " missions.log || true; }
before=$(hud_lines)
xdotool key --window "$window" Escape
for ((i = 0; i < 200; i++)); do
  (($(hud_lines) > before + 2)) && break
  kill -0 "$game" 2>/dev/null || fail "the test program ended"
  sleep 0.1
done
(($(hud_lines) > before + 2)) || fail "Escape did not close the mission screen"
xdotool keydown --window "$window" r
firing="Firing: shoot the training drone down with"
wait_log hud "$firing" 30 || fail "pressing r did not pass the targeting lesson"
xdotool keyup --window "$window" r
echo "firing lesson: '$(last_log hud)'"
[[ "$(last_log hud)" == "$firing Right mouse button"* ]] || fail "the firing lesson does not name the mouse button"
firing_shot=$(wait_shot firing hud_text 300 20)
above "$(hud_text "$firing_shot")" 300 || fail "no firing lesson text on the HUD"
echo "missions e2e passed"
