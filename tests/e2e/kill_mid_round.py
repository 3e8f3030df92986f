#!/usr/bin/env python3
"""The real game killed in the middle of a round, in a real window under Xvfb.

A round is put in the middle of its play: a game played by the simulator through the local
server is stored after 13 cards (three tricks and a card), as the game itself stores it.
  1. The game starts on it: the start offers to continue it (the continue popup over the table).
     Where the table takes taps, the user's seat plays on until at least one more trick is done.
  2. The game is killed (SIGKILL) in the middle of the round: no quit, no pause, nothing stored
     at the last moment. The preferences file is still whole, and its saved game still holds the
     contract and every card of the tricks already played (of the trick played in this run too,
     stored when it ended).
  3. The restart offers to continue it again, and the game is closed as a terminal closing does
     (SIGHUP): it exits cleanly and the game is still stored.

Usage: kill_mid_round.py BELOTE_BINARY BELOTE_SIM_BINARY OUTPUT_DIR
Run under an X server (xvfb-run). Screenshots of key moments go into OUTPUT_DIR."""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from table_driver import Game, GameFailure, read_preferences

SAVED_GAME_KEY = "last-session-progress"
CONTINUE_POPUP = "ContinueGamePopup/"
CONTINUE_BUTTON = "ContinueGamePopup/_continueButton"
HAND_CARD = "PlayerHandView/_handPanel/_hand["
PLAYED_BEFORE_THE_KILL = 13


def saved_game(prefs):
    stored = read_preferences(prefs).get(SAVED_GAME_KEY)
    if not isinstance(stored, str) or not stored:
        raise GameFailure(f"no saved game in the preferences: {read_preferences(prefs)!r}")
    return json.loads(stored)


def played_cards(state):
    return [(card["Card"]["Suit"], card["Card"]["Type"], card["Player"]) for card in state["PlayerPlayedCards"]]


def seed_preferences(sim, work, prefs):
    """A profile with a game stored after 13 cards, as the game would have stored it."""
    saved = os.path.join(work, "saved.json")
    subprocess.run([sim, "--via-server", "--seed", "3", "--think", "0,0", "--save-after",
                    str(PLAYED_BEFORE_THE_KILL), saved], check=True, capture_output=True)
    with open(saved, encoding="utf-8") as file:
        text = file.read().strip()
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "preferences.json"), "w", encoding="utf-8") as file:
        json.dump({"player-service-username": "Killed", "avatar-key": 4, SAVED_GAME_KEY: text}, file)
    return json.loads(text)


def play_one_more_trick(game, prefs, before):
    """Where the table takes taps: plays the user's cards until the stored game has grown by a
    trick. Returns the number of cards stored, or None where the window shows no hand to play."""
    try:
        game.wait_for(lambda screen: screen.has_path(HAND_CARD), 10, "the user's hand")
    except GameFailure:
        return None
    target = (len(before) // 4 + 1) * 4
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        cards = game.screen().tappable(HAND_CARD)
        if cards:
            game.tap(cards[0])
            time.sleep(0.5)
        stored = len(played_cards(saved_game(prefs)))
        if stored >= target:
            return stored
        time.sleep(0.2)
    raise GameFailure(f"no trick was stored within 90 s: {len(played_cards(saved_game(prefs)))} cards")


def main():
    binary, sim, output = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(output, exist_ok=True)
    work = tempfile.mkdtemp(prefix="belote-kill-")
    prefs = os.path.join(work, "prefs")
    game = None
    try:
        seeded = seed_preferences(sim, work, prefs)
        seeded_cards = played_cards(seeded)

        # 1. The start offers to continue the stored round.
        game = Game(binary, work, prefs, "first-run.log")
        game.start()
        game.wait_for(lambda screen: screen.has_path(CONTINUE_POPUP), 60, "the continue popup")
        game.screenshot(os.path.join(output, "e2e-kill-continue-offered.png"))
        continue_button = game.settled(lambda screen: screen.tappable(CONTINUE_BUTTON), 10, "the continue button")
        game.tap(continue_button)
        game.wait_for(lambda screen: not screen.has_path(CONTINUE_POPUP), 10, "the popup to close")
        stored_now = play_one_more_trick(game, prefs, seeded_cards)

        # 2. Killed mid-round: nothing is stored at the last moment.
        game.screenshot(os.path.join(output, "e2e-kill-before.png"))
        game.kill()
        after_kill = saved_game(prefs)
        kept = played_cards(after_kill)
        if kept[:len(seeded_cards)] != seeded_cards:
            raise GameFailure(f"the tricks already played were lost: {kept} instead of {seeded_cards}")
        if stored_now is not None and len(kept) < stored_now:
            raise GameFailure(f"the trick played before the kill was lost: {len(kept)} cards kept")
        if after_kill["Contract"] != seeded["Contract"]:
            raise GameFailure(f"the contract changed: {after_kill['Contract']} instead of {seeded['Contract']}")
        if os.path.exists(os.path.join(prefs, "preferences.json.tmp")):
            raise GameFailure("a temporary file was left beside the preferences")
        if any(name.startswith("preferences.json.corrupt") for name in os.listdir(prefs)):
            raise GameFailure("the preferences were set aside as damaged")

        # 3. The restart offers the same round again; a terminal closing stores it.
        game = Game(binary, work, prefs, "second-run.log")
        game.start()
        game.wait_for(lambda screen: screen.has_path(CONTINUE_POPUP), 60, "the continue popup after the kill")
        game.screenshot(os.path.join(output, "e2e-kill-resumed.png"))
        code = game.quit(signal.SIGHUP)
        if code != 0:
            raise GameFailure(f"the game closed by SIGHUP exited with {code}; log:\n{game.log_text()}")
        if played_cards(saved_game(prefs))[:len(kept)] != kept:
            raise GameFailure("the round stored at the close lost cards already played")
        where = "on the table" if stored_now is not None else "stored (this window has no hand to play)"
        print(f"kill mid-round: {len(kept)} cards kept, {len(kept) - len(seeded_cards)} played {where}; "
              "resumed after the kill; SIGHUP closed cleanly and kept the round")
        return 0
    except GameFailure as failure:
        print(f"kill mid-round failed: {failure}", file=sys.stderr)
        if game is not None:
            print(game.log_text(), file=sys.stderr)
        return 1
    finally:
        if game is not None:
            game.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
