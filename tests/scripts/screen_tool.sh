#!/usr/bin/env bash
# The end-to-end scripts' screenshot measures (tests/support/tools/ScreenTool.cpp) on a small drawn picture: each
# measure gives what ImageMagick's convert and compare give on the same region, since the scripts' bounds were set
# with those; regions are cut to the picture; a bad condition or a missing file fails with status 2.
set -euo pipefail
source "$(dirname "$0")/../support/screen_measures.sh"
source "$(dirname "$0")/../support/steering.sh"
source "$(dirname "$0")/../support/mission_texts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"

# 100 x 50: the left half black, the right half white, a 10 x 10 red square at 10,10, a 20 x 10 mid-grey bar
# (128) at 60,30 and a one-pixel blue line along the bottom; the second picture moves the square 5 pixels right,
# darkens the bar to 110 and tints a 5 x 2 patch of the black at 30,40 a tenth red (26).
picture=$work/picture.png
moved=$work/moved.png
convert -size 100x50 xc:black +antialias -fill white -draw 'rectangle 50,0 99,49' -fill 'rgb(255,0,0)' \
  -draw 'rectangle 10,10 19,19' -fill 'rgb(128,128,128)' -draw 'rectangle 60,30 79,39' \
  -fill 'rgb(0,0,255)' -draw 'line 0,49 99,49' PNG24:"$picture"
convert -size 100x50 xc:black +antialias -fill white -draw 'rectangle 50,0 99,49' -fill 'rgb(255,0,0)' \
  -draw 'rectangle 15,10 24,19' -fill 'rgb(110,110,110)' -draw 'rectangle 60,30 79,39' \
  -fill 'rgb(26,0,0)' -draw 'rectangle 30,40 34,41' \
  -fill 'rgb(0,0,255)' -draw 'line 0,49 99,49' PNG24:"$moved"

expect "size" "100 50" "$(screen_tool size "$picture")"
expect "region" "50x25+10+5" "$(region "$picture" 0.1 0.1 0.5 0.5)"
# Grey is the Rec. 709 luma of the stored values in 16-bit steps: red alone is 0.212656, stored as 13936 / 65535.
expect "brightest of the red square" 0.21265 "$(brightest "$picture" 0.1 0.2 0.1 0.2)"
expect "mean of half black, half white" 0.5 "$(mean "$picture" 0.4 0 0.2 0.5)"
expect "lit: 128 is above half" 1 "$(lit "$picture" 0.6 0.6 0.2 0.2)"
expect "white: the bar is not white" 0 "$(white "$picture" 0.6 0.6 0.2 0.2)"
expect "bright: the white half but the bar and the line" 2250 "$(bright_pixels "$picture" 0 0 1 1)"
expect "count: red" 100 "$(count_where "$picture" 0 0 1 1 "r>0.6" "g<0.3")"
expect "count: blue over red" 100 "$(count_where "$picture" 0 0 1 1 "b-r>0.15")"
expect "count: a region past the edge is cut" 50 "$(count_where "$picture" 0.5 0.98 0.9 0.5 "b>0.5")"
# Beside the bar the white rows span columns 50 to 99 (middle 74.5), ten on its left and twenty on its right: mean 77.83.
expect "lean: the white beside the bar, more of it right" 3.33333 "$(screen_tool lean "$picture" 0.5 0.6 0.5 0.2 "g>0.9")"
expect "lean: none" 0 "$(screen_tool lean "$picture" 0 0 0.4 0.4 "b>0.9")"
expect "patch: the red square, not the blue line" "0.1450 0.2900 100" "$(largest_patch "$picture" "r>0.6" "g<0.3")"
expect "patch: the blue line" "0.4950 0.9800 100" "$(largest_patch "$picture" "b-r>0.15")"
expect "patch: none under 20 pixels" "none" "$(largest_patch "$picture" "g>0.3" "g<0.45")"
# A one-pixel line of the square's own colour runs from its right edge to the picture's: joined, square and line fill
# a fifth of their box; the square and the line's first pixel (the one that touches three of the square's) are the
# patch.
lined=$work/lined.png
convert "$picture" +antialias -fill 'rgb(255,0,0)' -draw 'line 20,15 99,15' PNG24:"$lined"
expect "patch: the square, not the line that touches it" "0.1455 0.2901 101" "$(largest_patch "$lined" "r>0.6" "g<0.3")"
# A channel that differs by 18 of 255 (7 %) is a change at 5 %, not at 15 %; one channel alone is enough.
expect "changed: the square's moved edges, the bar and the tinted patch" 310 "$(changed "$picture" "$moved" 0 0 1 1)"
expect "differing: the square's moved edges" 0.0200 "$(differing "$picture" "$moved" 100x50+0+0)"
expect "text_changed: above 0.7 in one only" 0 "$(text_changed "$picture" "$moved" 0 0 1 1)"

# The same measures as ImageMagick's own commands on the same regions.
geometry=$(region "$picture" 0.05 0.1 0.8 0.8)
expect "mean as convert" "$(convert "$picture" -crop "$geometry" +repage -colorspace Gray -format '%[fx:mean]' info:)" \
  "$(mean "$picture" 0.05 0.1 0.8 0.8)"
expect "changed as compare" \
  "$({ compare -metric AE -fuzz 5% -extract "$geometry" "$picture" "$moved" null: 2>&1 || true; })" \
  "$(changed "$picture" "$moved" 0.05 0.1 0.8 0.8)"

status=0
screen_tool count "$picture" 0 0 1 1 "q>0.5" 2>/dev/null || status=$?
expect "a bad condition" 2 "$status"
status=0
screen_tool mean "$work/none.png" 0 0 1 1 2>/dev/null || status=$?
expect "a missing file" 2 "$status"

((failures == 0)) || exit 1
echo "screen measures passed"
