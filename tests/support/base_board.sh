# Helpers for end-to-end scripts that take missions from a base's board in the docked mode (sourced after
# game_run.sh and mission_texts.sh; they click in $window and read the game's log).

# Shares of the window: the navigation bar, the first two rows of the missions list (the flight school, the
# generated mission), the accept button on the mission panel, the list and the panel; the first of the held
# missions' rows on the main screen.
nav_y=0.04
undock_x=0.06
commerce_x=0.708
missions_x=0.6
main_x=0.168
mission_row_x=0.097
school_row_y=0.154
debris_row_y=0.176
accept_x=0.657
accept_y=0.806
list_area="0.02 0.13 0.27 0.1"
panel_area="0.6 0.12 0.39 0.73"
held_area="0.7 0.2 0.29 0.05"
# The brightest point of the missions list; the pixels of an area that differ from the screenshot $before; the
# bright (text) pixels of the mission panel.
# shellcheck disable=SC2086
list_lit() { brightest "$1" $list_area; }
# shellcheck disable=SC2086
list_changed() { changed "$before" "$1" $list_area; }
# shellcheck disable=SC2086
panel_changed() { changed "$before" "$1" $panel_area; }
# shellcheck disable=SC2086
held_changed() { changed "$before" "$1" $held_area; }
# shellcheck disable=SC2086
panel_text() { bright_pixels "$1" $panel_area; }

# The main screen's parts: the navigation bar, the credits frame and the base's name are lit over the hangar, whose
# picture fills the middle; main_drawn is 1 once all of them show, else 0.
nav_bar() { brightest "$1" 0.01 0.015 0.95 0.05; }
credits_frame() { brightest "$1" 0.01 0.89 0.28 0.09; }
base_name() { brightest "$1" 0.005 0.15 0.2 0.04; }
hangar() { mean "$1" 0.3 0.45 0.4 0.3; }
main_drawn() {
  above "$(nav_bar "$1")" 0.5 && above "$(credits_frame "$1")" 0.5 && above "$(base_name "$1")" 0.5 &&
    above "$(hangar "$1")" 0.25 && echo 1 || echo 0
}

# main_screen_drawn: waits until the main screen shows all its parts (main_drawn); fails naming the one missing.
# Sets $main, its screenshot.
main_screen_drawn() {
  main=$(wait_shot main main_drawn 0.5 40)
  above "$(nav_bar "$main")" 0.5 || fail "no navigation bar on the main screen"
  above "$(credits_frame "$main")" 0.5 || fail "no credits frame on the main screen"
  above "$(base_name "$main")" 0.5 || fail "no base name on the main screen"
  above "$(hangar "$main")" 0.25 || fail "no hangar behind the main screen"
}

# open_commerce_screen: from the main screen (its screenshot $main), the navigation bar's commerce button; waits
# until the commerce panel has replaced the right-hand side and stands still; sets $commerce, its screenshot.
open_commerce_screen() {
  click_logged "$commerce_x" "$nav_y" "Docked: screen DockedCommerce shown"
  resync_cursor
  before=$main
  wait_shot commerce panel_changed 2000 20 > /dev/null
  # shellcheck disable=SC2086
  commerce=$(steady_shot commerce $panel_area)
  above "$(panel_changed "$commerce")" 2000 || fail "the commerce panel did not show"
}

# docked_main_screen: after New Game, waits until the base's main screen shows; sets $main, its screenshot.
docked_main_screen() {
  wait_logged "Docked: screen DockedMain shown" 1 120 || fail "New Game did not dock at the base"
  resync_cursor
  # shellcheck disable=SC2086
  main=$(steady_shot main $held_area)
}

# open_missions_screen: the navigation bar's missions button (clicked again while the screen does not open: on a
# loaded machine a click may come in the frame of the pointer's motion and be lost); waits until the screen lists
# the base's offer and its panel stands still.
open_missions_screen() {
  local listed
  click_logged "$missions_x" "$nav_y" "Docked: screen DockedMission shown"
  resync_cursor
  listed=$(wait_shot missions list_lit 0.5 20)
  above "$(list_lit "$listed")" 0.5 || fail "the base's board lists no mission"
}

# take_mission ROW_Y: a click on the row shows its mission on the panel; the accept button takes it and the list
# marks it accepted. Each click is made again while the screen does not change (click_until), as a lost click
# would leave it; the accept button is disabled once the mission is held, so a second click takes nothing more.
# Sets $shown to the screenshot of the panel showing the mission.
take_mission() {
  local missions accepted
  # shellcheck disable=SC2086
  missions=$(steady_shot missions $panel_area)
  before=$missions
  shown=$(click_until "$mission_row_x" "$1" shown panel_changed 500)
  above "$(panel_changed "$shown")" 500 || fail "the mission panel did not show"
  # shellcheck disable=SC2086
  shown=$(steady_shot shown $list_area)
  before=$shown
  accepted=$(click_until "$accept_x" "$accept_y" accepted list_changed 30)
  resync_cursor
  above "$(list_changed "$accepted")" 30 || fail "the list does not mark the mission accepted"
}

# held_missions_listed: the main screen again, which lists the missions the player holds (against $main).
held_missions_listed() {
  local held
  click_logged "$main_x" "$nav_y" "Docked: screen DockedMain shown"
  resync_cursor
  before=$main
  held=$(wait_shot held held_changed 100 20)
  above "$(held_changed "$held")" 100 || fail "the main screen does not list the accepted mission"
}

# undock_from_fort: the undock button launches the player from Fort Halden into the launch's space, which starts
# the accepted missions; the steps came in order.
undock_from_fort() {
  click_logged "$undock_x" "$nav_y" "Docked: launching from Fort Halden"
  wait_logged "Overworld: player ship launched from Fort Halden" 1 30 || fail "the map ship did not leave the base"
  space_shown space > /dev/null
  check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedMission shown" \
    "Docked: launching from Fort Halden" "Overworld: player ship launched from Fort Halden" ||
    fail "the steps came out of order"
}
