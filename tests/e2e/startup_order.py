#!/usr/bin/env python3
"""The game's start-up forks nothing once it runs a second thread.

SDL's start may fork a helper (the video start launches a D-Bus helper, for one). A child forked
while another thread holds a lock, the allocator's for one, waits on it forever, and the game
hangs before its first frame. The game is started in a real window under strace, up to its first
frame; every fork (a clone without CLONE_THREAD, fork or vfork) of the game's own process must come
before the first thread it starts.

Usage: startup_order.py BELOTE_BINARY
Run under an X server (xvfb-run) with strace installed."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

LINE = re.compile(r"^(\d+)\s+(clone3?|fork|vfork)\((.*)\)\s+=\s+(\d+)")


def start_up_calls(trace_path):
    """The thread starts and forks of the game's process, in order: (kind, pid, text)."""
    calls = []
    children = set()
    with open(trace_path, encoding="utf-8", errors="replace") as trace:
        for line in trace:
            match = LINE.match(line)
            if not match:
                continue
            pid, call, arguments, result = int(match[1]), match[2], match[3], int(match[4])
            if pid in children:
                continue
            thread = call.startswith("clone") and "CLONE_THREAD" in arguments
            if not thread:
                children.add(result)
            calls.append(("thread" if thread else "fork", pid, line.strip()))
    return calls


def main():
    binary = sys.argv[1]
    work = tempfile.mkdtemp(prefix="belote-startup-")
    trace_path = os.path.join(work, "trace")
    dump = os.path.join(work, "ui-dump.json")
    env = dict(os.environ)
    env.pop("SDL_VIDEODRIVER", None)
    env["SDL_RENDER_DRIVER"] = "software"
    env["SDL_AUDIODRIVER"] = "dummy"
    game = subprocess.Popen(
        ["strace", "-f", "-e", "trace=clone,clone3,fork,vfork", "-e", "signal=none", "-o", trace_path,
         binary, "--windowed", "640,360", "--prefs", os.path.join(work, "prefs"), "--ui-dump", dump],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        deadline = time.monotonic() + 60
        while not (os.path.exists(dump) and os.path.getsize(dump) > 0):
            if game.poll() is not None or time.monotonic() > deadline:
                print("start-up order: the game showed no first frame", file=sys.stderr)
                return 1
            time.sleep(0.1)
        calls = start_up_calls(trace_path)
        first_thread = next((index for index, call in enumerate(calls) if call[0] == "thread"), None)
        late_forks = [call for index, call in enumerate(calls)
                      if call[0] == "fork" and first_thread is not None and index > first_thread]
        forks = sum(1 for call in calls if call[0] == "fork")
        if late_forks:
            print("start-up order: forked after a thread had started:\n  " + calls[first_thread][2] +
                  "\n  then " + "\n  then ".join(call[2] for call in late_forks), file=sys.stderr)
            return 1
        print(f"start-up order: {forks} fork(s), all before the first of "
              f"{sum(1 for call in calls if call[0] == 'thread')} thread(s)")
        return 0
    finally:
        game.terminate()
        try:
            game.wait(15)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
