# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

"""What a screen reader sees of a running application: an accessibility bus on a desktop's private
session bus (at-spi2-core's bus launcher, which starts the registry on it), and the application's
tree and focus events read through pyatspi (python3-pyatspi), as an assistive technology reads
them."""

import os

from desktop import wait_for

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
BUS_NAME = "org.a11y.Bus"


def start_accessibility_bus(desktop):
    """Starts the accessibility bus for `desktop` (an XDesktop with its session bus) and returns
    its address, once the launcher answers on the session bus. Applications find it there; this
    process is pointed at it before pyatspi is first imported, which reads the address once."""
    if not os.access(BUS_LAUNCHER, os.X_OK):
        raise AssertionError(f"not installed: {BUS_LAUNCHER} (at-spi2-core; `./scripts/setup.sh test` installs it)")
    desktop.spawn([BUS_LAUNCHER, "--launch-immediately", "--a11y=1"], stdout=desktop.log_file("atspi.log"),
                  stderr=desktop.log_file("atspi-errors.log"))
    wait_for(lambda: desktop.has_name(BUS_NAME), "the accessibility bus launcher",
             said=lambda: desktop.log("atspi-errors.log"))
    launcher = desktop.bus.get_object(BUS_NAME, "/org/a11y/bus")
    address = str(launcher.GetAddress(dbus_interface=BUS_NAME))
    os.environ["AT_SPI_BUS_ADDRESS"] = address
    return address


class Node:
    """One accessible object as read at one moment: its role (AT-SPI's name for it), name,
    description, states (AT-SPI's names, e.g. "focused"), action names in order, and depth."""

    __slots__ = ("role", "name", "description", "states", "actions", "depth", "path")

    def __init__(self, role, name, description, states, actions, depth, path):
        self.role, self.name, self.description = role, name, description
        self.states, self.actions, self.depth, self.path = states, actions, depth, path

    def key(self):
        return self.role, self.name

    def row(self):
        """The node as a line of the tree's table."""
        return (f"{'  ' * self.depth}{self.role} | {self.name!r} | {self.description!r} | "
                f"{' '.join(sorted(self.states))} | {' '.join(self.actions)}")

    def __repr__(self):
        return f"{self.role} {self.name!r}"


class Accessible:
    """The accessibility tree of the application whose process is `pid`, and the focus events it
    sends, on the bus `start_accessibility_bus` started. Made before the application starts: an
    application learns at its start which events someone listens for, and later only in time."""

    def __init__(self, pid=None):
        import pyatspi
        from gi.repository import GLib
        self._pyatspi = pyatspi
        self._context = GLib.MainContext.default()
        self.pid = pid
        # (role, name) of each node that said it took focus, in order, since `forget_focus`.
        self.focus_events = []
        self._listener = self._heard
        pyatspi.Registry.registerEventListener(self._listener, "object:state-changed:focused")

    def close(self):
        self._pyatspi.Registry.deregisterEventListener(self._listener, "object:state-changed:focused")
        self._pump()

    def _heard(self, event):
        if event.detail1 != 1 or event.source is None:
            return
        try:
            if event.source.get_process_id() != self.pid:
                return
            self.focus_events.append((event.source.getRoleName(), event.source.name))
        except Exception:  # noqa: BLE001 - the object is gone already (a screen replaced)
            self.focus_events.append(("(gone)", ""))

    def _pump(self):
        """Delivers the events that have arrived: pyatspi hands them over on GLib's main loop."""
        while self._context.iteration(False):
            pass

    def follow(self, pid):
        """From now on, the application whose process is `pid`."""
        self.pid = pid
        self.forget_focus()

    def forget_focus(self):
        self._pump()
        self.focus_events = []

    def heard_focus(self):
        self._pump()
        return list(self.focus_events)

    def application(self):
        for application in self._pyatspi.Registry.getDesktop(0):
            try:
                if application is not None and application.get_process_id() == self.pid:
                    return application
            except Exception:  # noqa: BLE001 - an application that left the bus meanwhile
                continue
        return None

    def tree(self):
        """The nodes under the application's window named `Solvane` (the popover), depth first;
        empty while it has none, or when a node went away while it was read (a screen replaced
        half way), so that a wait reads it again."""
        application = self.application()
        if application is None:
            return []
        nodes = []
        try:
            for window in application:
                if window is not None and window.name == "Solvane":
                    self._read(window, 0, nodes)
        except Exception:  # noqa: BLE001 - read again on the next poll
            return []
        return nodes

    def act(self, key, action):
        """Does the action named `action` of the node whose (role, name) is `key`, as a screen
        reader's command does; the call returns once the application has run it. False when there
        is no such node or action."""
        application = self.application()
        found = []

        def look(accessible):
            if (accessible.getRoleName(), accessible.name) == key:
                found.append(accessible)
            for child in accessible:
                if child is not None and not found:
                    look(child)
        if application is not None:
            look(application)
        if not found:
            return False
        actions = found[0].queryAction()
        for index in range(actions.nActions):
            if actions.getName(index) == action:
                return bool(actions.doAction(index))
        return False

    def _read(self, accessible, depth, nodes):
        pyatspi = self._pyatspi
        states = {pyatspi.stateToString(state).replace("_", " ") for state in accessible.getState().getStates()}
        try:
            action = accessible.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            actions = []
        nodes.append(Node(accessible.getRoleName(), accessible.name or "", accessible.description or "", states,
                          actions, depth, accessible.path))
        for child in accessible:
            if child is not None:
                self._read(child, depth + 1, nodes)


def table(title, nodes):
    """The tree as a text table under `title`: role | name | description | states | actions."""
    return "\n".join([f"## {title}", "role | name | description | states | actions"] + [n.row() for n in nodes])
