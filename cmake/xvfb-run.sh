#!/bin/sh
# Runs a program under xvfb-run. The search for a free display number starts
# at a number spread out from the process id, so runs that start at the same
# moment (several test runs on one machine) seldom race for one display.
exec xvfb-run -a -n $(( ($$ * 37) % 4000 + 100 )) -s "-screen 0 1024x768x24" "$@"
