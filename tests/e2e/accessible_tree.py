# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

"""What a screen reader finds in the running program, read through AT-SPI.

Usage: accessible_tree.py probe
       accessible_tree.py walk MAIN_WINDOW_ID
       accessible_tree.py click BUTTON_NAME

"probe" exits 0 when the accessibility bus answers, 77 when it cannot be
reached. "walk" reads the main window, opens the Configure dialog and the
Information window with the keyboard alone, reads them, and presses "T" and
"B" through their keys, listening for the change of their checked state that
a screen reader tells; it prints one line a check and exits 1 when any failed.
"click" presses a button of any of the program's windows, shown or not, as a
screen reader's user does, through its action; it exits 1 when none is found.
"""

import subprocess
import sys
import time

SKIP = 77

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
except (ImportError, ValueError) as error:
    print(f"SKIP: no AT-SPI client library for Python ({error})")
    sys.exit(SKIP)

S = Atspi.StateType
R = Atspi.RelationType
failures = 0


def check(what, ok, detail=""):
    global failures
    if ok:
        print(f"ok: {what}")
    else:
        failures += 1
        print(f"FAIL: {what}{': ' + str(detail) if detail else ''}", file=sys.stderr)


def check_eq(what, expected, actual):
    check(what, expected == actual, f"expected {expected!r}, got {actual!r}")


def wait_for(condition, seconds=15):
    """Polls until the condition holds; the last value, true or not."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def probe():
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
        address = reply.unpack()[0]
        Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
    except GLib.Error as error:
        print(f"SKIP: the accessibility bus cannot be reached ({error.message})")
        return SKIP
    print(f"ok: accessibility bus at {address}")
    return 0


# Reading the tree. Every read starts from a fresh cache: what the program
# says now, not what an earlier event left behind.

def fresh(node):
    node.clear_cache()
    return node


def children(node):
    fresh(node)
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def states(node):
    fresh(node)
    return node.get_state_set()


def has(node, state):
    return states(node).contains(state)


def role(node):
    return fresh(node).get_role_name()


def name(node):
    return fresh(node).get_name()


def related(node, relation):
    targets = []
    for r in fresh(node).get_relation_set():
        if r.get_relation_type() == relation:
            targets += [r.get_target(i) for i in range(r.get_n_targets())]
    return targets


def related_names(node, relation):
    return sorted(name(t) for t in related(node, relation))


def text_of(node):
    text = fresh(node).get_text_iface()
    return text.get_text(0, -1) if text else None


def value_of(node):
    value = fresh(node).get_value_iface()
    if not value:
        return None
    return (value.get_current_value(), value.get_minimum_value(), value.get_maximum_value())


def key_bindings(node):
    action = fresh(node).get_action_iface()
    if not action:
        return []
    return [action.get_key_binding(i) for i in range(action.get_n_actions())]


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if name(app) == "tempovane":
            return app
    return None


def showing_window(app, window_role, window_name):
    for window in children(app):
        if window_role in (None, role(window)) and name(window) == window_name and has(window, S.SHOWING):
            return window
    return None


def find(window, wanted_role, wanted_name):
    for node in descendants(window):
        if role(node) == wanted_role and name(node) == wanted_name:
            return node
    return None


def focused(window):
    for node in descendants(window):
        if has(node, S.FOCUSED):
            return node
    return None


def focused_name(window):
    node = focused(window)
    return name(node) if node else None


def press(*keys):
    """Real key presses, to whichever window has the keyboard focus."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def x_focus():
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()


# The checks.

def check_no_stray_fillers(window, where):
    # The platform's text box shows its viewport and scroll bar holders as
    # fillers inside itself; no control of ours is one.
    fillers = [name(n) for n in descendants(window) if role(n) == "filler" and role(n.get_parent()) != "text"]
    check_eq(f"{where}: no fillers", [], fillers)
    unnamed = [role(n) for n in descendants(window)
               if not name(n) and role(n) in ("push button", "text", "combo box", "spin button", "label", "link")]
    check_eq(f"{where}: every control is named", [], unnamed)


def check_main_window(app, window_id):
    window = wait_for(lambda: showing_window(app, None, "Tempovane"))
    check("the main window is named by its title", window,
          ", ".join(f"{role(w)} {name(w)!r}" for w in children(app)))
    if not window:
        return None
    check_eq("the main window is a frame", "frame", role(window))
    check_no_stray_fillers(window, "main window")

    for field_name, caption in (("Days", "Days"), ("Hours", "Hours"), ("Minutes", "Min"), ("Seconds", "Sec")):
        field = find(window, "text", field_name)
        check(f"{field_name}: a text field", field)
        if not field:
            continue
        check(f"{field_name}: read-only, not editable", has(field, S.READ_ONLY) and not has(field, S.EDITABLE),
              [s.value_nick for s in states(field).get_states()])
        check(f"{field_name}: its number can be read", wait_for(lambda: text_of(field).strip().lstrip("-").isdigit()),
              text_of(field))
        check_eq(f"{field_name}: labelled by its caption", [caption], related_names(field, R.LABELLED_BY))
        label = find(window, "label", caption)
        check(f"{caption}: the label for its field", label and related_names(label, R.LABEL_FOR) == [field_name])

    for button_name, key, enabled in (("Configure", "F1", True), ("Always on top", "Ctrl+T", True),
                                      ("Not on top", "Ctrl+B", False)):
        button = find(window, "push button", button_name)
        check(f"{button_name}: a push button", button)
        if not button:
            continue
        check(f"{button_name}: its hint names its key", key in fresh(button).get_description(),
              button.get_description())
        check(f"{button_name}: its key is its action's binding", key in key_bindings(button), key_bindings(button))
        check_eq(f"{button_name}: {'' if enabled else 'not '}enabled", enabled, has(button, S.SENSITIVE))

    check_eq("the main window has the keyboard focus from the start", window_id, x_focus())
    return window


def check_topmost_keys(window):
    on_top = find(window, "push button", "Always on top")
    not_on_top = find(window, "push button", "Not on top")
    if not on_top or not not_on_top:
        check("the buttons \"T\" and \"B\" are found by their names", False)
        return
    check("\"B\" is checked in the ordinary band, \"T\" not",
          not has(on_top, S.CHECKED) and has(not_on_top, S.CHECKED),
          [[s.value_nick for s in states(b).get_states()] for b in (on_top, not_on_top)] + [role(on_top)])
    # What a screen reader hears of: the buttons' checked state changing.
    heard = []
    listener = Atspi.EventListener.new(lambda event: heard.append((name(event.source), event.detail1)))
    listener.register("object:state-changed:checked")

    def heard_of(expected):
        def pump():
            while GLib.MainContext.default().iteration(False):
                pass
            return sorted(heard) == sorted(expected)
        ok = wait_for(pump, 5)
        got = list(heard)
        heard.clear()
        return ok, got

    press("ctrl+t")
    check("Ctrl+T presses \"T\": it is disabled and \"B\" enabled",
          wait_for(lambda: not has(on_top, S.SENSITIVE) and has(not_on_top, S.SENSITIVE)))
    ok, got = heard_of([("Always on top", 1), ("Not on top", 0)])
    check("Ctrl+T is told as the toggles' change: \"T\" checked, \"B\" not", ok, got)
    press("ctrl+b")
    check("Ctrl+B presses \"B\": \"T\" is enabled again and \"B\" disabled",
          wait_for(lambda: has(on_top, S.SENSITIVE) and not has(not_on_top, S.SENSITIVE)))
    ok, got = heard_of([("Always on top", 0), ("Not on top", 1)])
    check("Ctrl+B is told as the toggles' change: \"B\" checked, \"T\" not", ok, got)
    listener.deregister("object:state-changed:checked")


def check_spin(dialog, spin_name, description, expected_value, caption, editable):
    spins = [n for n in descendants(dialog) if role(n) == "spin button" and name(n) == spin_name
             and fresh(n).get_description() == description]
    check(f"{spin_name} {description}: a spin button", spins)
    if not spins:
        return None
    spin = spins[0]
    check_eq(f"{spin_name} {description}: value, minimum and maximum", expected_value, value_of(spin))
    check_eq(f"{spin_name} {description}: {'' if editable else 'not '}editable", editable, has(spin, S.EDITABLE))
    check_eq(f"{spin_name} {description}: labelled by its caption", [caption], related_names(spin, R.LABELLED_BY))
    return spin


def check_configure(app, main_window):
    press("ctrl+comma")
    dialog = wait_for(lambda: showing_window(app, "dialog", "Configure"))
    check("Ctrl+, opens the Configure dialog", dialog)
    if not dialog:
        return
    check_eq("OK has the focus at the first opening", "OK", wait_for(lambda: focused_name(dialog)))
    check_no_stray_fillers(dialog, "Configure")

    setup = find(dialog, "panel", "Setup")
    check("Setup is a group", setup)
    if setup:
        labelled_by_setup = [name(n) for n in descendants(dialog) if setup in related(n, R.LABELLED_BY)]
        check_eq("nothing is labelled by Setup", [], labelled_by_setup)
        check_eq("Setup is the label for nothing", [], related_names(setup, R.LABEL_FOR))

    for hms, maximum in (("Hours", 23), ("Minutes", 59), ("Seconds", 59)):
        spin = check_spin(dialog, "Time (h/m/s)", hms, (0.0, 0.0, float(maximum)), "Time (h/m/s):", False)
        if spin:
            check(f"{hms}: disabled", not has(spin, S.SENSITIVE))
    size = check_spin(dialog, "Size", "", (12.0, 8.0, 22.0), "Font:", True)

    date = find(dialog, "text", "Date")
    check("Date: a text field", date)
    if date:
        check("Date: disabled and not editable", not has(date, S.SENSITIVE) and not has(date, S.EDITABLE))
        check_eq("Date: labelled by its caption", ["Date:"], related_names(date, R.LABELLED_BY))
        check("Date: shows the target's date", "2000" in text_of(date) or "00" in text_of(date), text_of(date))
    title = find(dialog, "text", "Title")
    check("Title: a text field", title)
    if title:
        check("Title: editable", has(title, S.EDITABLE))
        check_eq("Title: labelled by its caption", ["Title:"], related_names(title, R.LABELLED_BY))
        check_eq("Title: holds the window's title", "Tempovane", wait_for(lambda: text_of(title)))

    color = find(dialog, "combo box", "Color")
    font = find(dialog, "combo box", "Font")
    check("Color: a list named by its caption", color)
    check("Font: a list named by its caption", font)
    if color:
        check_eq("Color: labelled by its caption", ["Color:"], related_names(color, R.LABELLED_BY))
        check_eq("Color: no entry holds the window's colour", "", text_of(color))
    if font:
        check_eq("Font: labelled by its caption", ["Font:"], related_names(font, R.LABELLED_BY))

    for caption, fields in (("Time (h/m/s):", ["Time (h/m/s)"] * 3), ("Date:", ["Date"]), ("Title:", ["Title"]),
                            ("Color:", ["Color"]), ("Font:", ["Font", "Size"])):
        label = find(dialog, "label", caption)
        check(f"{caption} is the label for its fields", label and related_names(label, R.LABEL_FOR) == fields,
              label and related_names(label, R.LABEL_FOR))

    area = find(dialog, "push button", "Information")
    check("the click area over the time and date is a button named Information", area)
    links = [name(n) for n in descendants(dialog) if role(n) == "link"]
    check("the three About links are links", len(links) == 3 and any(n.startswith("E-Mail:") for n in links), links)

    # Tab walks the controls in their order; disabled ones are passed over.
    order = []
    for _ in range(10):
        before = focused_name(dialog)
        press("Tab")
        wait_for(lambda: focused_name(dialog) != before, 5)
        order.append(focused_name(dialog))
    check_eq("Tab order", ["Title", "Color", "Size", "Reset", "Font", "Click Here For Important Information!"],
             order[:6])
    check_eq("Tab comes back to OK", "OK", order[-1])

    # The colour list keeps its name as its selection moves.
    while focused_name(dialog) != "Color" and len(order) < 30:
        press("Tab")
        wait_for(lambda: focused_name(dialog) == "Color", 2)
        order.append(focused_name(dialog))
    press("Down")
    check("Down picks a colour: the list's text is its selection",
          wait_for(lambda: text_of(color) not in ("", None)), text_of(color))
    check_eq("the colour list keeps its caption as its name", "Color", name(color))
    press("Tab")
    wait_for(lambda: focused_name(dialog) == "Size")
    press("Up")
    check_eq("Up steps the size: the spin button's value follows", (13.0, 8.0, 22.0),
             wait_for(lambda: value_of(size) if value_of(size) and value_of(size)[0] == 13.0 else None))

    # The Information window, from its button, with Space.
    while focused_name(dialog) != "Click Here For Important Information!" and len(order) < 40:
        press("Tab")
        wait_for(lambda: focused_name(dialog) == "Click Here For Important Information!", 2)
        order.append(focused_name(dialog))
    press("space")
    info = wait_for(lambda: showing_window(app, "dialog", "Information"))
    check("Space on the information button opens the Information window", info)
    if info:
        check_no_stray_fillers(info, "Information")
        notice = find(info, "text", "Notice")
        check("the notice is read-only text", notice and has(notice, S.READ_ONLY) and not has(notice, S.EDITABLE))
        check_eq("the notice has the focus at the opening", "Notice", wait_for(lambda: focused_name(info)))
        links = [n for n in descendants(info) if role(n) == "link"]
        check("the link line is a link", links)
        press("Tab")
        check("Tab reaches the link line", links and wait_for(lambda: has(links[0], S.FOCUSED)))


def walk(window_id):
    app = wait_for(application)
    check("the program is on the accessibility bus as tempovane", app)
    if not app:
        return 1
    main_window = check_main_window(app, window_id)
    if main_window:
        check_topmost_keys(main_window)
        check_configure(app, main_window)
    if failures:
        print(f"{failures} AT-SPI check(s) failed", file=sys.stderr)
    return 1 if failures else 0


def click(button_name):
    app = wait_for(application)
    for window in children(app) if app else []:
        button = find(window, "push button", button_name)
        if button:
            fresh(button).get_action_iface().do_action(0)
            print(f"ok: {button_name!r} pressed through its action")
            return 0
    print(f"FAIL: no button {button_name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    if sys.argv[1:2] == ["probe"]:
        sys.exit(probe())
    if sys.argv[1:2] == ["walk"] and len(sys.argv) == 3:
        sys.exit(walk(sys.argv[2]))
    if sys.argv[1:2] == ["click"] and len(sys.argv) == 3:
        sys.exit(click(sys.argv[2]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
