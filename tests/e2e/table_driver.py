"""Drives the real game in a window under Xvfb the way a person does: it reads what is on screen
from the game's widget dump (--ui-dump) and taps at the centre of what it lists, with real pointer
events (xdotool). Screenshots of the whole display go into the build folder.

Run inside an X server (xvfb-run); DISPLAY must be set."""

import json
import os
import signal
import subprocess
import time


class GameFailure(Exception):
    pass


class Node:
    def __init__(self, record):
        self.path = record["path"]
        self.text = record["text"]
        self.rect = record["rect"]
        self.interactable = record["interactable"]

    @property
    def centre(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2

    def __repr__(self):
        return f"{self.path} {self.text!r} {self.rect}{' tappable' if self.interactable else ''}"


class Screen:
    """One widget dump: what the game listed as on screen at the end of one frame."""

    def __init__(self, frame, nodes):
        self.frame = frame
        self.nodes = nodes

    def find(self, predicate):
        return [node for node in self.nodes if predicate(node)]

    def has_path(self, fragment):
        return any(fragment in node.path for node in self.nodes)

    def tappable(self, fragment):
        return [node for node in self.nodes if node.interactable and fragment in node.path]

    def texts(self, fragment):
        return [node.text for node in self.nodes if fragment in node.path]


class Game:
    """The belote executable started in a window of the X server, with its own preferences folder."""

    def __init__(self, binary, work, prefs, log_name, think="0,40", time_scale="3", size=(1280, 720)):
        self.binary = binary
        self.work = work
        self.prefs = prefs
        self.dump = os.path.join(work, "ui-dump.json")
        self.log_path = os.path.join(work, log_name)
        self.think = think
        self.time_scale = time_scale
        self.size = size
        self.process = None
        self.window = None
        self.last_screen = None

    def start(self):
        if os.path.exists(self.dump):
            os.remove(self.dump)
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)
        # Xvfb has no graphics card: SDL's software renderer draws the window; sound goes nowhere.
        env["SDL_RENDER_DRIVER"] = "software"
        env["SDL_AUDIODRIVER"] = "dummy"
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen(
            [self.binary, "--windowed", f"{self.size[0]},{self.size[1]}", "--ui-dump", self.dump,
             "--prefs", self.prefs, "--think", self.think, "--time-scale", self.time_scale],
            stdout=self.log, stderr=subprocess.STDOUT, env=env)
        self.wait_for(lambda screen: len(screen.nodes) > 0, 30, "the first frame")
        self.window = self._find_window()

    def _find_window(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True)
            ids = found.stdout.split()
            if ids:
                return ids[0]
            time.sleep(0.1)
        raise GameFailure("the game's window was not found")

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def screen(self):
        """The latest dump; the game rewrites it a few times a second."""
        if not self.alive():
            raise GameFailure(f"the game ended with code {self.process.returncode}; log:\n{self.log_text()}")
        for _ in range(20):
            try:
                with open(self.dump, encoding="utf-8") as file:
                    data = json.load(file)
                self.last_screen = Screen(data["frame"], [Node(record) for record in data["nodes"]])
                return self.last_screen
            except (FileNotFoundError, json.JSONDecodeError):
                time.sleep(0.05)
        return Screen(-1, [])

    def wait_for(self, condition, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            screen = self.screen()
            if condition(screen):
                return screen
            time.sleep(0.1)
        listed = "\n".join(map(repr, self.last_screen.nodes)) if self.last_screen else "(nothing)"
        raise GameFailure(f"waited {seconds} s for {what}; on screen:\n{listed}")

    def settled(self, find, seconds, what):
        """Waits for what find lists to stop moving (the same first rectangle in two dumps a little
        apart), so that a tap is not aimed at a widget still sliding into place; returns it."""
        deadline = time.monotonic() + seconds
        previous = None
        while time.monotonic() < deadline:
            found = find(self.screen())
            current = found[0] if found else None
            if current is not None and previous is not None and current.path == previous.path \
                    and current.rect == previous.rect:
                return current
            previous = current
            time.sleep(0.3)
        listed = "\n".join(map(repr, self.last_screen.nodes)) if self.last_screen else "(nothing)"
        raise GameFailure(f"waited {seconds} s for {what} to settle; on screen:\n{listed}")

    def tap(self, node):
        x, y = node.centre
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"], check=True)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], check=False, capture_output=True)

    def quit(self, sig=signal.SIGTERM, seconds=10):
        """Closes the game as a desktop does and returns its exit code."""
        self.process.send_signal(sig)
        try:
            code = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise GameFailure(f"the game did not exit within {seconds} s of the close request")
        self.log.close()
        return code

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()

    def log_text(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as file:
                return file.read()[-4000:]
        except OSError:
            return ""


def read_preferences(prefs):
    path = os.path.join(prefs, "preferences.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as file:
        return json.load(file)
