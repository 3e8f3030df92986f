#!/usr/bin/env python3
"""A person plays Belote in the real window, only by taps where the widget dump lists things.

  whole-game: from the lobby through every bid and every card of a game to 201 until the game
    result, then replay, one more round, leave to the lobby; the profile has counted both tables,
    and no saved game remains.
  resume: quits in the middle of a trick; the restart offers to continue, and the hand holds the
    same cards as before the quit.

Usage: play_whole_game.py BELOTE_BINARY OUTPUT_DIR {whole-game|resume}
Run under an X server (xvfb-run). Screenshots of key moments go into OUTPUT_DIR."""

import os
import random
import shutil
import signal
import sys
import tempfile
import time

from table_driver import Game, GameFailure, read_preferences

# Where things are in the widget dump (view class and field names joined by "/").
LOBBY_FIRST_TABLE = "LobbyScreen/_lobbyItems[0]/_button"
GAMEPLAY_SCREEN = "GameplayScreen/"
HAND_CARD = "PlayerHandView/_handPanel/_hand["
BIDDING_POPUPS = ("TakeTrumpSinglePopup/", "TakeTrumpPopup/")
ROUND_RESULT = "RoundResultPopup/"
GAME_RESULT = "GameResultPopup/"
GAME_RESULT_REPLAY = "/_replayButton"
GAME_RESULT_LEAVE = "GameResultPopup/_strip/_replayPanel/_leaveButton"
SETTINGS_BUTTON = "GameplayScreen/_container/_settingsButton"
LEAVE_BUTTON = "GameplayScreen/_settingsPanel/_leaveButton"
LEAVE_POPUP_YES = "LeaveGamePopup/_yesButton"
CONTINUE_POPUP_YES = "ContinueGamePopup/_continueButton"

# A whole game to 201 takes a few rounds; each round a minute at the most at this pace.
GAME_SECONDS = 600


def buttons(screen, fragment):
    return [node for node in screen.tappable(fragment) if node.path.endswith("Button") or "Button" in node.path.rsplit("/", 1)[-1]]


class Player:
    """Plays the user's seat: bids by tapping a bidding popup's button, plays by tapping a legal card."""

    def __init__(self, game, output, seed):
        self.game = game
        self.output = output
        self.random = random.Random(seed)
        self.shots = set()
        self.bids = 0
        self.cards = 0

    def shot(self, name):
        if name not in self.shots:
            self.shots.add(name)
            self.game.screenshot(os.path.join(self.output, f"e2e-{name}.png"))

    def step(self, screen):
        """One move if the screen asks for one; returns what was done. A widget is tapped once it
        has stopped moving (a playable card rises as the turn comes, a popup slides in); a tap
        that did not take is simply made again on a later step."""
        for popup in BIDDING_POPUPS:
            choices = buttons(screen, popup)
            if choices:
                self.shot("bidding")
                # Take now and then so that rounds are played out, not only dealt again.
                choice = self.random.choice(choices)
                return self.tap_settled(choice, "bid")
        cards = [node for node in screen.tappable(HAND_CARD)]
        if cards:
            self.shot("users-turn")
            return self.tap_settled(self.random.choice(cards), "played")
        if screen.has_path(ROUND_RESULT):
            self.shot("round-result")
        return None

    def tap_settled(self, chosen, verb):
        def same(screen):
            return [node for node in screen.tappable(chosen.path) if node.path == chosen.path]
        try:
            target = self.game.settled(same, 3, chosen.path)
        except GameFailure:
            return None  # it went away meanwhile: look again
        self.game.tap(target)
        if verb == "bid":
            self.bids += 1
        else:
            self.cards += 1
        time.sleep(0.3)
        return f"{verb} {target.path} {target.text}"

    def play_until(self, done, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            screen = self.game.screen()
            if done(screen):
                return screen
            self.step(screen)
            time.sleep(0.1)
        raise GameFailure(f"no {what} within {seconds} s (bids {self.bids}, cards {self.cards}); on screen:\n"
                          + "\n".join(map(repr, self.game.screen().nodes)))


def replay_button(screen):
    return [node for node in screen.tappable(GAME_RESULT) if node.path.endswith(GAME_RESULT_REPLAY)]


def games_won(screen):
    """1 for the game result's won look (also shown for a tie, which counts as won), 0 for the lost one."""
    banner = screen.texts("GameResultPopup/_gameResultBaner/_mainText")
    if banner not in (["You won!"], ["You lost"]):
        raise GameFailure(f"the game result's banner says {banner}")
    return 1 if banner == ["You won!"] else 0


def sit_at_the_first_table(game):
    lobby = game.wait_for(lambda s: s.tappable(LOBBY_FIRST_TABLE), 30, "the lobby")
    game.tap(lobby.tappable(LOBBY_FIRST_TABLE)[0])
    game.wait_for(lambda s: s.has_path(GAMEPLAY_SCREEN), 15, "the gameplay screen")


def tap_when_there(game, ending, seconds, what):
    """Taps the widget whose path ends so, once it takes taps."""
    def targets(screen):
        return [node for node in screen.tappable(ending) if node.path.endswith(ending)]
    game.tap(game.settled(targets, seconds, what))


def whole_game(binary, output, work):
    prefs = os.path.join(work, "prefs")
    game = Game(binary, work, prefs, "whole-game.log")
    game.start()
    player = Player(game, output, seed=201)
    try:
        sit_at_the_first_table(game)
        started = time.monotonic()
        result = player.play_until(lambda s: replay_button(s), GAME_SECONDS, "game result")
        game.screenshot(os.path.join(output, "e2e-game-result.png"))
        wins = games_won(result)
        print(f"game to 201 played in {time.monotonic() - started:.0f} s: {player.bids} bids, {player.cards} cards")
        assert player.cards >= 8, "a whole game was played with fewer than eight cards of the user"

        game.tap(game.settled(replay_button, 10, "the replay button"))
        cards_before = player.cards
        # One round of the new game (seven taps: the last card plays itself), until its result; a
        # round that reaches 201 by itself ends the game there.
        player.play_until(lambda s: player.cards >= cards_before + 7 and (s.has_path(ROUND_RESULT) or replay_button(s)),
                          180, "round of the replayed game")
        player.play_until(lambda s: not s.has_path(ROUND_RESULT), 30, "the round result to close")
        # Then either the game result (queued behind the round's) or the next deal comes.
        after = game.wait_for(lambda s: s.has_path(GAME_RESULT) or s.has_path(HAND_CARD), 30,
                              "the game result or the next deal")
        if after.has_path(GAME_RESULT):
            game.settled(replay_button, 15, "the game result's question")
            wins += games_won(game.screen())
            # The replayed game ended in its first round (a capot or large declarations reach 201):
            # its result popup leads back to the lobby, and the screen's leave button only clicks.
            tap_when_there(game, GAME_RESULT_LEAVE, 15, "the game result's way to the lobby")
        else:
            tap_when_there(game, SETTINGS_BUTTON, 15, "the settings button")
            tap_when_there(game, LEAVE_BUTTON, 5, "the leave button")
            tap_when_there(game, LEAVE_POPUP_YES, 5, "the leave question")
        game.wait_for(lambda s: s.tappable(LOBBY_FIRST_TABLE), 15, "the lobby after leaving")
        game.screenshot(os.path.join(output, "e2e-back-in-the-lobby.png"))
        code = game.quit()
        if code != 0:
            raise GameFailure(f"the game exited with code {code}")
    finally:
        game.kill()

    stored = read_preferences(prefs)
    print(f"stored: game-count {stored.get('game-count')}, won-count {stored.get('won-count')}")
    if stored.get("game-count") != 2:
        raise GameFailure(f"two tables were played but the profile counts {stored.get('game-count')}")
    if stored.get("won-count", 0) != wins:
        raise GameFailure(f"{wins} of the games ended won but the profile counts {stored.get('won-count')} won")
    if "last-session-progress" in stored:
        raise GameFailure("a game left at the lobby is still stored for resuming")


def resume(binary, output, work):
    prefs = os.path.join(work, "prefs")
    game = Game(binary, work, prefs, "resume-first.log")
    game.start()
    player = Player(game, output, seed=501)
    try:
        sit_at_the_first_table(game)
        # Into the fourth trick: four of the user's cards gone, the trick under way.
        hand = player.play_until(lambda s: len(s.texts(HAND_CARD)) == 4, 300, "the user's fourth card played")
        held = sorted(hand.texts(HAND_CARD))
        game.screenshot(os.path.join(output, "e2e-before-quit.png"))
        code = game.quit()
        if code != 0:
            raise GameFailure(f"the game exited with code {code}")
    finally:
        game.kill()
    if "last-session-progress" not in read_preferences(prefs):
        raise GameFailure("the quit did not store the game")

    game = Game(binary, work, prefs, "resume-second.log")
    game.start()
    try:
        tap_when_there(game, CONTINUE_POPUP_YES, 30, "the continue question")
        # The resumed hand lets go of the cards already played four seconds after the reconnection.
        back = game.wait_for(lambda s: sorted(s.texts(HAND_CARD)) == held, 20,
                             f"the resumed hand to hold {held}")
        game.screenshot(os.path.join(output, "e2e-resumed.png"))
        print(f"resumed with the same hand: {' '.join(held)} (frame {back.frame})")
        game.quit()
    finally:
        game.kill()


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("whole-game", "resume"):
        print(__doc__, file=sys.stderr)
        return 2
    binary, output, scenario = sys.argv[1:]
    os.makedirs(output, exist_ok=True)
    work = tempfile.mkdtemp(prefix="belote-e2e-")
    try:
        (whole_game if scenario == "whole-game" else resume)(binary, output, work)
    except (GameFailure, AssertionError) as failure:
        print(f"{scenario}: FAILED: {failure}", file=sys.stderr)
        for log in sorted(os.listdir(work)):
            if log.endswith(".log"):
                with open(os.path.join(work, log), encoding="utf-8", errors="replace") as file:
                    print(f"--- {log}\n{file.read()[-3000:]}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{scenario}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
