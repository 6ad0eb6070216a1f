#!/usr/bin/python3
"""Reads the app's accessibility tree the way a screen reader does, over AT-SPI.

Runs the real app on a private X server (Xvfb) with Qt's xcb platform, the only one that builds
Qt's AT-SPI bridge, inside the private session bus that dbus-run-session gives it (the AT-SPI bus
launcher is started on it on demand). Checks that every focusable control of Home, the tab bar and
the quick-log sheet has a role and a name, and that a screen reader can choose a tab and open the
sheet through the controls' press action. Every offending control is listed with its place in the
tree, and any of them fails the test.

    dbus-run-session -- /usr/bin/python3 tst_accessibility.py build/src/app/tivanel

Debian's own /usr/bin/python3 is meant: pyatspi comes from python3-pyatspi.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STEP_SECONDS = 30  # for each thing awaited; the app's first appearance gets three times as long
POLL_SECONDS = 0.2


class Failure(Exception):
    pass


def start_xvfb():
    """A private X server on a display number it picks itself, so that parallel runs never meet."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b''
    deadline = time.monotonic() + STEP_SECONDS
    try:
        while not number.endswith(b'\n'):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            if not ready:
                raise Failure('Xvfb did not report its display within %d s' % STEP_SECONDS)
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure('Xvfb ended before reporting its display (exit status %s)' % xvfb.poll())
            number += chunk
    except BaseException:
        stop(xvfb)
        raise
    finally:
        os.close(read_end)
    return xvfb, ':' + number.decode().strip()


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(10)


def wait_for(what, probe, seconds=STEP_SECONDS, app=None):
    """Polls `probe` until it returns something other than None, up to a deadline."""
    deadline = time.monotonic() + seconds
    while True:
        if app is not None and app.poll() is not None:
            raise Failure('the app ended (exit status %s) while waiting for %s' % (app.returncode, what))
        result = probe()
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise Failure('gave up after %d s waiting for %s' % (seconds, what))
        time.sleep(POLL_SECONDS)


class Node:
    def __init__(self, accessible, path, role, name, states, extents):
        self.accessible = accessible
        self.path = path  # [(index, role, name), ...] from the window down
        self.role = role
        self.name = name
        self.states = states
        self.extents = extents

    def key(self):
        return tuple(self.path)

    def focusable(self):
        return self.states.contains(pyatspi.STATE_FOCUSABLE)

    def shown(self):
        return self.states.contains(pyatspi.STATE_SHOWING)

    def where(self):
        steps = []
        for index, role, name in self.path:
            steps.append('[%d] %s%s' % (index, role, " '%s'" % name if name else ''))
        return ' / '.join(steps)


def snapshot(application):
    """Every node under the app as it is now, in tree order; None when the tree changed meanwhile."""
    nodes = []

    def walk(accessible, path):
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is None:
                raise LookupError('a child went away')
            role = child.getRoleName()
            name = child.name or ''
            here = path + [(index, role, name)]
            try:
                box = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                extents = (box.x, box.y, box.width, box.height)
            except NotImplementedError:
                extents = None
            nodes.append(Node(child, here, role, name, child.getState(), extents))
            walk(child, here)

    try:
        application.clear_cache()
        walk(application, [])
    except Exception:  # an object gone in the middle of the walk: look again
        return None
    return nodes


def settled(application, what, condition, app):
    """The tree once `condition` holds and two looks in a row see the same tree in the same places
    (a sheet that is still sliding in has not settled)."""
    previous = [None]

    def probe():
        nodes = snapshot(application)
        if nodes is None or not condition(nodes):
            previous[0] = None
            return None
        keys = [(n.key(), n.extents) for n in nodes]
        if keys == previous[0]:
            return nodes
        previous[0] = keys
        return None

    return wait_for(what, probe, app=app)


def control_named(nodes, name, roles):
    for node in nodes:
        if node.name == name and node.role in roles and node.focusable():
            return node
    return None


def press(node, label):
    try:
        action = node.accessible.queryAction()
    except NotImplementedError:
        raise Failure('%s offers no actions to a screen reader' % label)
    names = [action.getName(i) for i in range(action.nActions)]
    if 'Press' not in names:
        raise Failure('%s has no Press action (only %s)' % (label, names))
    if not action.doAction(names.index('Press')):
        raise Failure('%s refused its Press action' % label)


NO_ROLE = {'invalid', 'unknown', 'filler', 'redundant object'}
BUTTON_ROLES = {'push button', 'page tab', 'toggle button'}


def offenders(nodes):
    """Focusable controls a screen reader cannot tell apart: no name, or no role of a control."""
    found = []
    previous_name = None
    for node in nodes:
        if not node.focusable():
            continue
        problems = []
        if node.role in NO_ROLE:
            problems.append('no role')
        if not node.name.strip():
            problems.append('no name')
        if problems:
            found.append((node, problems, previous_name))
        if node.name.strip():
            previous_name = node.name
    return found


def describe(entry):
    node, problems, previous_name = entry
    text = '%s: %s' % (node.role, ' and '.join(problems))
    if not node.shown():
        text += ' (hidden now)'
    text += '\n        at %s' % node.where()
    if node.extents and node.shown():
        text += '\n        window rectangle x=%d y=%d w=%d h=%d' % node.extents
    if previous_name:
        text += "\n        next after the control '%s'" % previous_name
    return text


def print_report(report):
    for place, found in report:
        print('%s: %s' % (place, '%d focusable controls without a role or a name' % len(found)
                          if found else 'every focusable control has a role and a name'))
        for entry in found:
            print('    ' + describe(entry))


def main():
    if len(sys.argv) != 2:
        print('usage: tst_accessibility.py PATH-TO-TIVANEL', file=sys.stderr)
        return 2
    binary = sys.argv[1]
    if not os.environ.get('DBUS_SESSION_BUS_ADDRESS'):
        print('tst_accessibility: run me inside dbus-run-session', file=sys.stderr)
        return 2
    # Ends through the cleanup below when CTest or a user stops the run.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))

    xvfb = app = None
    report = []
    # A profile of its own, so that the start-up task's traces below are this run's.
    scratch = tempfile.mkdtemp(prefix='tivanel-a11y-')
    try:
        xvfb, display = start_xvfb()
        os.environ['DISPLAY'] = display
        # Only the private buses and display: never the desktop's accessibility bus.
        os.environ.pop('AT_SPI_BUS_ADDRESS', None)
        os.environ.pop('WAYLAND_DISPLAY', None)
        from gi.repository import Gio, GLib
        # The AT-SPI bus launcher is started by the session bus on demand: it must see our display
        # (it publishes the accessibility bus on that display's root window), not the desktop's.
        Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
            'org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
            'UpdateActivationEnvironment', GLib.Variant('(a{ss})', ({'DISPLAY': display},)),
            None, Gio.DBusCallFlags.NONE, STEP_SECONDS * 1000, None)
        global pyatspi
        import pyatspi
        from gi.repository import Atspi

        env = dict(os.environ)
        env.update({
            'QT_QPA_PLATFORM': 'xcb',
            'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
            # The tree does not depend on how frames are drawn; this way it does not need a GL driver.
            'QT_QUICK_BACKEND': 'software',
            'SEED_DEMO': '1',
        })
        env.pop('SCREENSHOT_TAB', None)
        for variable, folder in (('XDG_DATA_HOME', 'data'), ('XDG_CONFIG_HOME', 'config'),
                                 ('XDG_CACHE_HOME', 'cache'), ('XDG_STATE_HOME', 'state'),
                                 ('XDG_RUNTIME_DIR', 'runtime')):
            env[variable] = os.path.join(scratch, folder)
            os.mkdir(env[variable], 0o700)
        reload_marker = os.path.join(scratch, 'data', 'group.com.vorn.tivanel', 'reload-marker')
        app = subprocess.Popen([binary], env=env)

        def our_application():
            try:
                desktop = pyatspi.Registry.getDesktop(0)
                for index in range(desktop.childCount):
                    candidate = desktop.getChildAtIndex(index)
                    if candidate is not None and candidate.get_process_id() == app.pid:
                        return candidate
            except Exception:  # the registry is still starting, or an app went away meanwhile
                pass
            return None

        application = wait_for('the app in the accessibility tree', our_application, 3 * STEP_SECONDS, app)
        # Every question goes to the app itself, so that nothing read is stale.
        Atspi.Accessible.set_cache_mask(application, Atspi.Cache.NONE)

        # The main tabs' start-up task picks the tab in demo mode and then asks the widget to reload:
        # once the marker is there, nothing but this test changes the tab.
        wait_for('the start-up task of the main tabs', lambda: True if os.path.exists(reload_marker) else None,
                 app=app)

        def has_controls(nodes):
            return any(n.focusable() and n.shown() for n in nodes)

        home = settled(application, 'Home and the tab bar', has_controls, app)
        home_keys = {n.key() for n in home}
        report.append(('Home and the tab bar', offenders(home)))

        # Choosing a tab the way a screen reader does: its press action.
        history = control_named(home, 'History', BUTTON_ROLES)
        home_tab = control_named(home, 'Home', BUTTON_ROLES)
        if history is None or home_tab is None:
            raise Failure("the tab bar has no focusable controls named 'Home' and 'History'")
        press(history, "the tab 'History'")
        settled(application, 'the History tab after its press action',
                lambda nodes: {n.key() for n in nodes} != home_keys, app)
        press(home_tab, "the tab 'Home'")
        home = settled(application, 'the Home tab after its press action',
                       lambda nodes: {n.key() for n in nodes} == home_keys, app)

        log_button = control_named(home, 'Log a reading', BUTTON_ROLES)
        if log_button is None:
            raise Failure("no focusable button named 'Log a reading'")
        press(log_button, 'the log button')

        def sheet_shown(nodes):
            return any(n.focusable() and n.shown() and n.key() not in home_keys for n in nodes)

        sheet = settled(application, 'the quick-log sheet after the log button', sheet_shown, app)
        sheet_only = [n for n in sheet if n.key() not in home_keys]
        report.append(('quick-log sheet', offenders(sheet_only)))
    except Failure as failure:
        print_report(report)
        print('FAIL: %s' % failure)
        return 1
    finally:
        stop(app)
        stop(xvfb)
        shutil.rmtree(scratch, ignore_errors=True)

    print_report(report)
    total = sum(len(found) for _, found in report)
    if total:
        print('FAIL: %d focusable controls a screen reader cannot name' % total)
        return 1
    print('PASS')
    return 0


if __name__ == '__main__':
    sys.exit(main())
