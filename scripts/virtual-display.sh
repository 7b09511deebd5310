# Shell functions for the scripts that run the real game on a virtual X server (sourced).
#   start_virtual_display WORK_FOLDER   Xvfb at 1920x1080 with openbox; sets DISPLAY
#   wait_for_window                     prints the id of the game's window once it is mapped
#   shows_title WINDOW                  whether the window shows the title screen
#   request_close WINDOW                the window's close button
# The programs started are added to the array `background`, to be ended by the caller.

start_virtual_display() {
  local work=$1 number=""
  # Xvfb picks a free display and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3> "$work/display" \
    > /dev/null 2>&1 &
  background+=($!)
  for _ in $(seq 200); do
    number=$(head -n 1 "$work/display")
    [[ -n $number ]] && break
    sleep 0.1
  done
  [[ -n $number ]] || return 1
  export DISPLAY=:$number
  # openbox runs its startup command once it handles events; a window mapped before that is
  # not managed. It keeps its own files out of the caller's HOME.
  mkdir -p "$work/openbox-home"
  HOME=$work/openbox-home openbox --sm-disable \
    --startup "xprop -root -f PARVOLT_WM_READY 8s -set PARVOLT_WM_READY yes" \
    > /dev/null 2>&1 &
  background+=($!)
  for _ in $(seq 300); do
    xprop -root PARVOLT_WM_READY 2> /dev/null | grep -q yes && return 0
    sleep 0.1
  done
  return 1
}

wait_for_window() {
  local window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Parvolt$' 2> /dev/null | head -n 1) || true
    if [[ -n $window ]]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The percentage of a region's pixels (WxH+X+Y) in a colour: yellow, cyan, green or red.
colour_share() {
  import -window "$1" -crop "$2" +repage -depth 8 txt:- 2> /dev/null | awk -F'[(),]+' \
    -v colour="$3" 'NR > 1 {
      r = $3; g = $4; b = $5; n++
      if (colour == "yellow") hit += r > 200 && g > 140 && b < 120
      if (colour == "cyan") hit += r < 150 && g > 180 && b > 200
      if (colour == "green") hit += g > 180 && r < 150 && b < 170
      if (colour == "red") hit += r > 100 && g < 40 && b < 40
    }
    END { print n ? int(100 * hit / n) : 0 }'
}

# The title screen in a 640x480 window: the sun behind the name, the name in cyan tubes, the
# green start button. Waits up to ten seconds for it (loading, the slide-in).
shows_title() {
  for _ in $(seq 100); do
    if [[ $(colour_share "$1" 100x30+205+50 yellow) -ge 50 &&
      $(colour_share "$1" 440x80+30+85 cyan) -ge 5 &&
      $(colour_share "$1" 90x56+212+308 green) -ge 4 ]]; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

request_close() {
  /usr/bin/python3 - "$1" << 'PY'
import sys
from Xlib import display, X, protocol
d = display.Display(); w = d.create_resource_object('window', int(sys.argv[1]))
ev = protocol.event.ClientMessage(window=w, client_type=d.intern_atom('WM_PROTOCOLS'),
     data=(32, [d.intern_atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0]))
w.send_event(ev, event_mask=X.NoEventMask); d.flush()
PY
}
