# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

"""The countdown dialog as a screen reader meets it, read through AT-SPI.

Usage: countdown_dialog_tree.py walk

Opens the dialog from the main window with Ctrl+N, reads its controls, walks
it with Tab, refuses an empty title and cancels with Escape; one line a
check, exit 1 when any failed.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessible_tree as at  # noqa: E402


def walk():
    app = at.wait_for(at.application)
    at.check("the program is on the accessibility bus", app)
    if not app:
        return 1
    at.wait_for(lambda: at.showing_window(app, None, "Tempovane"))
    at.press("ctrl+n")
    dialog = at.wait_for(lambda: at.showing_window(app, "dialog", "New countdown"))
    at.check("Ctrl+N opens the countdown dialog", dialog, ", ".join(at.name(w) for w in at.children(app)))
    if not dialog:
        return 1
    at.check_no_stray_fillers(dialog, "countdown dialog")
    for role, name in [("text", "Title:"), ("radio button", "Count down to:"), ("radio button", "Count down for:"),
                       ("spin button", "Hours"), ("spin button", "Minutes"), ("spin button", "Seconds"),
                       ("push button", "5 min"), ("push button", "1 h"), ("check box", "Start at login"),
                       ("push button", "OK"), ("push button", "Cancel")]:
        at.check(f"a {role} named {name!r}", at.find(dialog, role, name))
    title = at.find(dialog, "text", "Title:")
    at.check_eq("the title has the focus", "Title:", at.wait_for(lambda: at.focused_name(dialog)))
    order = []
    for _ in range(6):
        at.press("Tab")
        previous = order[-1] if order else "Title:"
        order.append(at.wait_for(lambda: (lambda n: n if n != previous else None)(at.focused_name(dialog)), 3))
    # The two kinds are one stop, at the one chosen; the arrows choose the other.
    at.check_eq("Tab goes down the form",
                ["Count down for:", "Count down to", "Hours", "Minutes", "Seconds", "1 min"], order)
    at.press("shift+Tab")
    # OK with no title: the refusal is read with the field.
    at.press("alt+t", "ctrl+a", "BackSpace", "Return")
    described = at.wait_for(lambda: at.fresh(title).get_description() if title else None, 5)
    at.check_eq("a refused title is described by its refusal", "Give the countdown a title.", described)
    at.press("Escape")
    gone = at.wait_for(lambda: not at.showing_window(app, "dialog", "New countdown"), 5)
    at.check("Escape closes the dialog", gone)
    return 1 if at.failures else 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["walk"]:
        sys.exit(walk())
    print(__doc__, file=sys.stderr)
    sys.exit(2)
