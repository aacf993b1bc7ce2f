#!/usr/bin/python3
"""What a screen reader hears of Tavu, read through the desktop's accessibility bus.

Run by run_atspi_check.sh on a display with a window manager and inside a session bus.
Starts Tavu, then checks through AT-SPI, as Orca reads it: every tool opens through its
toolbar button's action; each opening's roll is told as an alert carrying the result in
words, a repeated one too; sliders and spin boxes report the number the window shows and
step it the right way; Tab leaves every text pane; no control on screen is unnamed; no
window is a bare filler.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return ok


def wait_for(condition, seconds=10.0):
    """Runs the main loop (so events arrive) until the condition holds or time is up."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return condition()


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def window_named(app, name):
    """The open tool window of that name; its title may add the program's name."""
    for window in windows(app):
        title = window.name or ""
        if (title == name or title.startswith(name + " ")) and showing(window):
            return window
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    return action.doAction(index)


def value_of(node):
    return node.queryValue().currentValue


def label_text(node):
    return node.name or ""


def spin_text(spin):
    try:
        text = spin.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_named_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    return False


class Alerts:
    """Every alert that comes into view, with its words, as a screen reader sees it."""

    def __init__(self):
        self.said = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:showing")

    def on_event(self, event):
        try:
            if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_ALERT:
                self.said.append(event.source.name)
        except Exception:
            pass


INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_IMAGE,
}


def check_names(window):
    for node in walk(window):
        if not showing(node):
            continue
        role = node.getRole()
        if role in INTERACTIVE:
            check(bool((node.name or "").strip()) or role == pyatspi.ROLE_TEXT and node.parent.getRole()
                  in (pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX),
                  "%s: a %s without a name" % (window.name, node.getRoleName()))
        # A list's rows and a combo box's own list are named by their control.
        if role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
            continue


def mark_beside(window, slider):
    """The number the window shows beside a slider's thumb: the nearest numeric label
    to the right of the bar, within its height."""
    box = slider.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    best = None
    for node in walk(window):
        if node.getRole() != pyatspi.ROLE_LABEL or not showing(node) or not re.fullmatch(r"\D?-?\d+", node.name or ""):
            continue
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        middle = extents.y + extents.height // 2
        if extents.x >= box.x + box.width - 2 and box.y <= middle <= box.y + box.height:
            if best is None or extents.x < best[0]:
                best = (extents.x, node)
    return best[1] if best else None


def check_sliders(window):
    for slider in walk(window):
        if slider.getRole() != pyatspi.ROLE_SLIDER or not showing(slider):
            continue
        if not slider.getState().contains(pyatspi.STATE_FOCUSABLE):
            continue  # a display-only scale
        mark = mark_beside(window, slider)
        if not check(mark is not None, "%s: no number beside the slider %s" % (window.name, slider.name)):
            continue
        value = value_of(slider)
        shown = lambda: float(re.search(r"-?\d+", mark.name).group())
        check(value == shown(), "%s: slider %s reports %s, shows %s" % (window.name, slider.name, value,
                                                                              mark.name))
        do_named_action(slider, "Increase")
        wait_for(lambda: value_of(slider) != value, 3)
        check(value_of(slider) == value + 1, "%s: Increase took slider %s from %s to %s" % (
            window.name, slider.name, value, value_of(slider)))
        check(wait_for(lambda: shown() == value + 1, 3),
              "%s: after Increase the window shows %s" % (window.name, mark.name))
        do_named_action(slider, "Decrease")
        wait_for(lambda: value_of(slider) == value, 3)


def check_spin_boxes(window):
    for spin in walk(window):
        if spin.getRole() != pyatspi.ROLE_SPIN_BUTTON or not showing(spin):
            continue
        shown = spin_text(spin)
        value = spin.queryValue()
        check(shown is not None and value.currentValue == float(shown),
              "%s: spin box %s reports %s, shows %r" % (window.name, spin.name, value.currentValue, shown))
        check(value.minimumValue <= value.currentValue <= value.maximumValue and value.maximumValue > value.minimumValue,
              "%s: spin box %s range %s .. %s" % (window.name, spin.name, value.minimumValue, value.maximumValue))
        if value.currentValue < value.maximumValue:
            before = value.currentValue
            do_named_action(spin, "Increase")
            check(wait_for(lambda: spin_text(spin) == "%d" % (before + 1), 3) and value.currentValue == before + 1,
                  "%s: Increase took spin box %s to %s" % (window.name, spin.name, spin_text(spin)))
            do_named_action(spin, "Decrease")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20).stdout


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def check_tab_leaves(window, pid):
    panes = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_TEXT and showing(n)
             and n.getState().contains(pyatspi.STATE_MULTI_LINE)]
    for pane in panes:
        check(not pane.getState().contains(pyatspi.STATE_EDITABLE), "%s: text pane %s is editable" % (
            window.name, pane.name))
        ids = xdotool("search", "--all", "--pid", str(pid), "--name", "^%s$" % re.escape(window.name)).split()
        if not check(bool(ids), "%s: no X window" % window.name):
            continue
        xdotool("windowactivate", "--sync", ids[0])
        pane.queryComponent().grabFocus()
        if not check(wait_for(lambda: focused(pane), 5), "%s: text pane %s takes no focus" % (window.name, pane.name)):
            continue
        before = pane.queryText().getText(0, -1)
        xdotool("key", "--window", ids[0], "Tab")
        check(wait_for(lambda: not focused(pane), 5), "%s: Tab stays in text pane %s" % (window.name, pane.name))
        check(pane.queryText().getText(0, -1) == before, "%s: Tab typed into %s" % (window.name, pane.name))
        print("Tab leaves %s in %s" % (pane.name, window.name), flush=True)
    return len(panes)


def main():
    tavu = sys.argv[1]
    bus = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=30)
    if bus.returncode != 0 or "unix:" not in bus.stdout:
        print("FAIL: the accessibility bus did not start: " + bus.stderr.strip(), flush=True)
        return 1
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([tavu], env=env)
    try:
        app = wait_for(lambda: find_app(program.pid), 30)
        if app is None:
            print("FAIL: Tavu never appeared on the accessibility bus", flush=True)
            return 1
        alerts = Alerts()
        main_window = wait_for(lambda: next((w for w in windows(app) if showing(w)), None), 20)
        check(main_window is not None, "no toolbar window")
        buttons = [b for b in walk(main_window) if b.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)
                   and showing(b)]
        tools = [b for b in buttons if "Toggle" in action_names(b)]
        check(len(tools) == 8, "toolbar: %d tool buttons, not eight" % len(tools))
        panes = 0
        for button in tools:
            check(button.getState().contains(pyatspi.STATE_FOCUSABLE), "toolbar: %s takes no focus" % button.name)
            name = button.name
            said = len(alerts.said)
            press(button)
            window = wait_for(lambda: window_named(app, name), 10)
            if not check(window is not None, "toolbar: %s opened no window" % name):
                continue
            check(wait_for(lambda: button.getState().contains(pyatspi.STATE_CHECKED), 3),
                  "toolbar: %s is not checked with its window open" % name)
            check(window.getRole() in (pyatspi.ROLE_WINDOW, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG),
                  "%s: role %s" % (name, window.getRoleName()))
            check(wait_for(lambda: len(alerts.said) > said, 5), "%s: its roll was not told" % name)
            words = alerts.said[-1] if len(alerts.said) > said else ""
            check(re.search(r": .*\d", words) is not None, "%s: the roll told as %r" % (name, words))
            check_sliders(window)
            check_spin_boxes(window)
            panes += check_tab_leaves(window, program.pid)
            check_names(window)
        # The damage window's wound notes and the reaction's description at least.
        check(panes >= 2, "only %d text panes tried with Tab" % panes)
        # A repeated opening rolls again and is told again, whatever the result.
        roll = tools[0]
        for _ in range(2):
            press(roll)
            wait_for(lambda: window_named(app, roll.name) is None, 5)
            said = len(alerts.said)
            press(roll)
            check(wait_for(lambda: len(alerts.said) > said, 5), "%s: a second roll was not told" % roll.name)
        check_names(main_window)
        for window in windows(app):
            if showing(window):
                check(window.getRole() != pyatspi.ROLE_FILLER, "%s: a window told as filler" % window.name)
        for words in alerts.said:
            print("told: " + words, flush=True)
    finally:
        program.terminate()
        try:
            program.wait(20)
        except subprocess.TimeoutExpired:
            program.kill()
    print("%d passed, %d failed" % (0 if failures else 1, len(failures)), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
