#!/bin/sh
# Another program on the same X display that wants the clipboard: one loop
# takes it over and over, another reads whatever is on it, until the file
# named by $1 exists. Each taker waits in the foreground (-quiet) until it
# has served one request or lost the clipboard, then the next one takes it.
set -u
stop=$1

take_over() {
    while [ ! -e "$stop" ]; do
        echo rival | xclip -quiet -selection clipboard -i -loops 1 >/dev/null 2>&1
    done
}

read_back() {
    while [ ! -e "$stop" ]; do
        xclip -selection clipboard -o >/dev/null 2>&1
        sleep 0.01
    done
}

take_over &
read_back
wait
