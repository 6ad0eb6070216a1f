#!/usr/bin/python3
"""Walks every screen and sheet of the real app the way a screen reader user does, over AT-SPI.

The same setting as tst_accessibility.py (a private X server, Qt's xcb platform, a private session
bus with its own AT-SPI bus), in two profiles: a new user (the five onboarding pages, then Home,
History and Insights with nothing logged, Settings, the quick-log sheet and the first reading saved
from Home's first-run card) and the demo's month of readings (Home, History and Insights full, the
report, the reminders and the reminder editor). On each screen it checks that:

- no node a screen reader would read as showing is without a name, and nothing closed (a sheet, the
  share sheet, another onboarding page) is read as showing;
- the texts the screen shows are in the tree with their words, headings as headings;
- Tab walks only controls that are showing, each named, and comes round again.

Besides, where focus lands (after onboarding, after a sheet whose opener went away, after a tab
switch by key) and how tabs, segments and switches read (page tabs in one page-tab list with their
selected state, radio buttons with their checked state, toggle buttons with theirs).

    dbus-run-session -- /usr/bin/python3 tst_accessibility_walk.py build/src/app/tivanel
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_accessibility as shared  # noqa: E402
from tst_accessibility import Failure, wait_for, start_xvfb, stop, STEP_SECONDS  # noqa: E402

pyatspi = None

# Nodes that group others and are named by what they hold, not by a name of their own.
CONTAINER_ROLES = {'filler', 'panel', 'frame', 'scroll pane', 'viewport', 'layered pane', 'canvas'}
TEXT_ROLES = {'label', 'static', 'heading', 'text'}


class App:
    """One run of the app on a profile of its own, with its accessible application."""

    def __init__(self, binary, scratch, name, extra_env):
        self.scratch = scratch
        env = dict(os.environ)
        env.update({
            'QT_QPA_PLATFORM': 'xcb',
            'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
            'QT_QUICK_BACKEND': 'software',
        })
        env.pop('SEED_DEMO', None)
        env.pop('SCREENSHOT_TAB', None)
        env.update(extra_env)
        base = os.path.join(scratch, name)
        for variable, folder in (('XDG_DATA_HOME', 'data'), ('XDG_CONFIG_HOME', 'config'),
                                 ('XDG_CACHE_HOME', 'cache'), ('XDG_STATE_HOME', 'state'),
                                 ('XDG_RUNTIME_DIR', 'runtime')):
            env[variable] = os.path.join(base, folder)
            os.makedirs(env[variable], 0o700)
        self.reload_marker = os.path.join(env['XDG_DATA_HOME'], 'group.com.vorn.tivanel', 'reload-marker')
        self.process = subprocess.Popen([binary], env=env)
        self.application = wait_for('the app in the accessibility tree', self.find, 3 * STEP_SECONDS,
                                    self.process)
        from gi.repository import Atspi
        Atspi.Accessible.set_cache_mask(self.application, Atspi.Cache.NONE)
        self.window = None

    def find(self):
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                candidate = desktop.getChildAtIndex(index)
                if candidate is not None and candidate.get_process_id() == self.process.pid:
                    return candidate
        except Exception:  # the registry is still starting, or an app went away meanwhile
            pass
        return None

    def stop(self):
        stop(self.process)

    def tree(self, what, condition=lambda nodes: True):
        return shared.settled(self.application, what, condition, self.process)

    def key(self, *keys):
        """Real key presses through the X server, to the app's window."""
        if self.window is None:
            found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(self.process.pid)],
                                   capture_output=True, text=True).stdout.split()
            if not found:
                raise Failure('no window of the app to send keys to')
            self.window = found[0]
            subprocess.run(['xdotool', 'windowfocus', '--sync', self.window], check=True)
        subprocess.run(['xdotool', 'key', '--delay', '80'] + list(keys), check=True)

    def focused(self, what):
        """The focused node once focus has settled."""
        def probe():
            nodes = shared.snapshot(self.application)
            if nodes is None:
                return None
            found = [n for n in nodes if n.states.contains(pyatspi.STATE_FOCUSED)]
            return found[-1] if found else None
        return wait_for(what, probe, app=self.process)


def showing(node):
    return node.shown()


def names_of(nodes):
    """Every word a screen reader can reach on the showing nodes: names and descriptions."""
    words = []
    for node in nodes:
        if not showing(node):
            continue
        words.append(node.name)
        try:
            description = node.accessible.description
        except Exception:
            description = ''
        if description:
            words.append(description)
    return words


def problems_on(nodes, expected, headings=()):
    """What a screen reader would get wrong on this screen."""
    found = []
    for node in nodes:
        if not showing(node):
            continue
        if not node.name.strip() and node.role not in CONTAINER_ROLES:
            found.append('a showing %s without a name at %s' % (node.role, node.where()))
        if node.role in TEXT_ROLES and re.search(r'[\ue000-\uf8ff]', node.name):
            found.append('a symbol glyph read as text: %s' % node.where())
    words = names_of(nodes)
    for text in expected:
        if isinstance(text, re.Pattern):
            if not any(text.search(w) for w in words):
                found.append('no showing node says anything like %r' % text.pattern)
        elif not any(text in w for w in words):
            found.append('no showing node says %r' % text)
    for text in headings:
        if not any(n.role == 'heading' and n.name == text and showing(n) for n in nodes):
            found.append('%r is no showing heading' % text)
    return found


def shown_named(nodes, name):
    return [n for n in nodes if showing(n) and n.name == name]


def tab_chain(app, what, limit=60):
    """The controls Tab walks through, from where focus is, until it comes round again."""
    chain = []
    keys = []
    for _ in range(limit):
        app.key('Tab')
        node = app.focused('focus after Tab on %s' % what)
        # A control below the fold is scrolled into view once it has focus.
        deadline = time.monotonic() + 3
        while not on_screen(node) and time.monotonic() < deadline:
            time.sleep(0.2)
            node = app.focused('focus after Tab on %s' % what)
        key = node.key()
        if key in keys:
            return chain
        keys.append(key)
        chain.append(node)
    raise Failure('Tab on %s did not come round within %d presses' % (what, limit))


def on_screen(node):
    """Showing, or with a rectangle inside the window: Qt 6.4 leaves SHOWING and VISIBLE off some
    focused controls (History's filter chips, Settings' last rows) while they are in view, but
    gives a hidden item no rectangle at all."""
    if showing(node):
        return True
    if node.extents is None:
        return False
    x, y, width, height = node.extents
    return width > 0 and height > 0 and x >= 0 and y >= 0 and x + width <= WINDOW[0] and y + height <= WINDOW[1]


WINDOW = (390, 844)


def chain_problems(chain):
    found = []
    for node in chain:
        if not on_screen(node):
            found.append('Tab reaches a %s %r that is not showing, at %s, window rectangle %s'
                         % (node.role, node.name, node.where(), node.extents))
        elif not node.name.strip():
            found.append('Tab reaches a %s without a name, at %s' % (node.role, node.where()))
    return found


class Report:
    def __init__(self):
        self.failures = []

    def screen(self, place, problems):
        print('%s: %s' % (place, 'fine' if not problems else '%d problems' % len(problems)))
        for problem in problems:
            print('    ' + problem)
        self.failures += ['%s: %s' % (place, p) for p in problems]

    def check(self, place, condition, message):
        self.screen(place, [] if condition else [message])


def press(nodes, name, roles, what):
    node = next((n for n in nodes if n.name == name and n.role in roles and showing(n)), None)
    if node is None:
        raise Failure('no showing %s named %r on %s' % ('/'.join(sorted(roles)), name, what))
    shared.press(node, '%s %r' % (node.role, name))
    return node


BUTTONS = {'push button'}
TABS = {'page tab'}


def check_tab_bar(report, nodes, selected):
    lists = [n for n in nodes if n.role == 'page tab list' and showing(n)]
    if len(lists) != 1:
        report.screen('tab bar', ['%d showing page-tab lists, not one' % len(lists)])
        return
    tab_list = lists[0]
    children = [n for n in nodes if n.path[:-1] == tab_list.path]
    problems = []
    if [n.role for n in children] != ['page tab'] * 4:
        problems.append('the page-tab list holds %s, not four page tabs'
                        % ', '.join('%s %r' % (n.role, n.name) for n in children))
    for node in children:
        is_selected = node.states.contains(pyatspi.STATE_SELECTED)
        if is_selected != (node.name == selected):
            problems.append('tab %r reads as %sselected' % (node.name, '' if is_selected else 'not '))
    if any(n.name == 'Log a reading' for n in children):
        problems.append('the log button is inside the page-tab list')
    report.screen('tab bar with %s selected' % selected, problems)


def check_radio_group(report, nodes, group_name, chosen):
    groups = [n for n in nodes if showing(n) and n.name == group_name and n.role not in BUTTONS | TEXT_ROLES]
    if not groups:
        report.screen('segments %r' % group_name, ['no showing group named %r' % group_name])
        return
    group = groups[0]
    radios = [n for n in nodes if n.path[:len(group.path)] == group.path and n.role == 'radio button']
    problems = []
    if len(radios) < 2:
        problems.append('the group holds %d radio buttons' % len(radios))
    checked = [n.name for n in radios if n.states.contains(pyatspi.STATE_CHECKED)]
    if len(checked) != 1 or (chosen is not None and checked != [chosen]):
        problems.append('checked: %s, not %r' % (checked, chosen or 'one'))
    report.screen('segments %r (%s)' % (group_name, group.role), problems)


def walk_new_user(binary, scratch, report):
    app = App(binary, scratch, 'new', {})
    try:
        # Onboarding: each page alone is showing, and Tab reaches only its controls and the button.
        pages = [
            ('Your blood sugar, finally calm.', 'Track every reading in seconds', ['Get Started']),
            ("Let's set you up.", 'You can change any of this later in Settings.', ['mg/dL', 'Type 1']),
            ('Logging takes one tap.', 'Tap the button and watch a reading land on your line.', ['Try it →']),
            ('Insights you can trust.', "Tivanel is not a medical device and doesn't provide medical advice.",
             ['No account. No cloud. Your data never leaves your device.']),
            ('Reminders & health sync, optional.', 'Turn them on whenever you like',
             ['Check reminders. Get gentle nudges to check at your best times.']),
        ]
        other_titles = [title for title, _, _ in pages]
        for number, (title, subtitle, extra) in enumerate(pages):
            nodes = app.tree('onboarding page %d' % (number + 1),
                             lambda nodes, t=title: any(n.name == t and showing(n) for n in nodes))
            problems = problems_on(nodes, [subtitle] + extra + ['Page %d of 5' % (number + 1)], [title])
            for other in other_titles:
                if other != title and shown_named(nodes, other):
                    problems.append('the title of another page, %r, reads as showing' % other)
            if number == 0 and shown_named(nodes, 'Try it →'):
                problems.append('"Try it →" of a page not shown reads as showing')
            report.screen('onboarding page %d' % (number + 1), problems)
            if number == 1:
                check_radio_group(report, nodes, 'Units', 'mg/dL')
            chain = tab_chain(app, 'onboarding page %d' % (number + 1))
            names = [n.name for n in chain]
            problems = chain_problems(chain)
            if number == 0 and names != ['Get Started']:
                problems.append('Tab walks %s on the welcome page, not only "Get Started"' % names)
            if number == 2 and 'Try it →' not in names:
                problems.append('Tab does not reach "Try it →" on its own page')
            if number != 2 and 'Try it →' in names:
                problems.append('Tab reaches "Try it →" from page %d' % (number + 1))
            report.screen('Tab on onboarding page %d: %s' % (number + 1, ' → '.join(names)), problems)
            button = 'Get Started' if number == 0 else ('Love it, continue' if number == 2 else 'Continue')
            press(nodes, button, BUTTONS, 'onboarding page %d' % (number + 1))

        # Home of a new user, with focus on its first control.
        nodes = app.tree('Home after onboarding',
                         lambda nodes: any(n.name == 'Add reading' and showing(n) for n in nodes))
        focus = app.focused('focus after onboarding')
        report.check('focus after onboarding', focus.name == 'Add reading' and showing(focus),
                     'focus is on %s %r, not on "Add reading"' % (focus.role, focus.name))
        report.screen('Home, empty', problems_on(nodes, [
            'Log your first reading to see your line come alive.', 'No readings in this range yet.',
            'Time in range, —', 'Readings today, 0', re.compile(r'^Good (morning|afternoon|evening|night)$'),
            re.compile(r'\d')], []))
        if any(n.role == 'dialog' and showing(n) for n in nodes):
            report.screen('Home, empty', ['a closed sheet reads as a showing dialog'])
        check_tab_bar(report, nodes, 'Home')
        check_radio_group(report, nodes, 'Chart range', 'Day')
        chain = tab_chain(app, 'Home, empty')
        report.screen('Tab on Home, empty: %s' % ' → '.join(n.name for n in chain), chain_problems(chain))

        # Tab switches by key, and focus stays on the new tab.
        for _ in range(40):
            focus = app.focused('focus on Home')
            if focus.role == 'page tab':
                break
            app.key('Tab')
        app.key('Right')
        nodes = app.tree('History by key', lambda nodes: any(n.name == 'History' and n.role == 'heading'
                                                             and showing(n) for n in nodes))
        focus = app.focused('focus after Right on the tab bar')
        report.check('focus after a tab switch by key', focus.role == 'page tab' and focus.name == 'History',
                     'focus is on %s %r, not on the History tab' % (focus.role, focus.name))
        report.screen('History, empty', problems_on(nodes, ['Your logged readings will appear here.',
                                                            'Search readings', 'All'], ['History']))
        check_tab_bar(report, nodes, 'History')
        chain = tab_chain(app, 'History, empty')
        report.screen('Tab on History, empty', chain_problems(chain))

        press(nodes, 'Insights', TABS, 'History')
        nodes = app.tree('Insights, empty', lambda nodes: any(n.name == 'Insights' and n.role == 'heading'
                                                              and showing(n) for n in nodes))
        report.screen('Insights, empty', problems_on(nodes, [
            'Log a few more readings and your patterns will appear here (we need at least 3).'], ['Insights']))
        check_radio_group(report, nodes, 'Time window', None)
        chain = tab_chain(app, 'Insights, empty')
        report.screen('Tab on Insights, empty', chain_problems(chain))

        press(nodes, 'Settings', TABS, 'Insights')
        nodes = app.tree('Settings', lambda nodes: any(n.name == 'Settings' and n.role == 'heading'
                                                       and showing(n) for n in nodes))
        report.screen('Settings', problems_on(nodes, ['Units', 'Target range', 'Sync with health store'],
                                              ['Settings', 'Preferences']))
        # Qt 6.4 has no toggle-button role for a checkable button (it reads a push button without
        # its state): the switches read as check boxes, with their state.
        toggles = [n for n in nodes if n.name == 'Sync with health store' and showing(n)]
        report.check('Settings switch', toggles and toggles[0].role == 'check box',
                     'the health switch reads as %s' % (toggles[0].role if toggles else 'nothing'))
        chain = tab_chain(app, 'Settings')
        report.screen('Tab on Settings', chain_problems(chain))

        # The first reading, from Home's first-run card; focus lands on the reading in its place.
        press(nodes, 'Home', TABS, 'Settings')
        nodes = app.tree('Home again', lambda nodes: any(n.name == 'Add reading' and showing(n) for n in nodes))
        # As a keyboard user does: focus on the card's button, then press it.
        add = next(n for n in nodes if n.name == 'Add reading' and showing(n))
        add.accessible.queryComponent().grabFocus()
        wait_for('focus on "Add reading"', lambda: True if app.focused('focus').name == 'Add reading' else None,
                 app=app.process)
        press(nodes, 'Add reading', BUTTONS, 'Home')
        home_keys = {n.key() for n in nodes}
        nodes = app.tree('the quick-log sheet', lambda nodes: any(n.name == 'Save' and showing(n)
                                                                  for n in nodes))
        sheet = [n for n in nodes if n.key() not in home_keys]
        report.screen('quick-log sheet', problems_on(sheet, ['Slide or tap to set', 'Time',
                                                             'Add details (optional)', 'Glucose value']))
        if any(showing(n) and n.name == 'Add reading' for n in nodes if n.key() in home_keys):
            pass  # what lies under the sheet is dimmed, not hidden; Tab stays inside (below)
        chain = tab_chain(app, 'the quick-log sheet')
        problems = chain_problems(chain)
        outside = [n.name for n in chain if n.key() in home_keys]
        if outside:
            problems.append('Tab leaves the sheet for %s' % outside)
        report.screen('Tab on the quick-log sheet', problems)
        press(nodes, 'Save', BUTTONS, 'the quick-log sheet')
        app.tree('Home with its first reading',
                 lambda nodes: any(n.name.startswith('Latest reading') and showing(n) for n in nodes))
        focus = app.focused('focus after the first reading')
        report.check('focus after the first reading', focus.name.startswith('Latest reading'),
                     'focus is on %s %r, not on the latest reading' % (focus.role, focus.name))
    finally:
        app.stop()


def walk_demo(binary, scratch, report):
    app = App(binary, scratch, 'demo', {'SEED_DEMO': '1'})
    try:
        wait_for('the start-up task', lambda: True if os.path.exists(app.reload_marker) else None,
                 app=app.process)
        nodes = app.tree('Home, full', lambda nodes: any(n.name == 'Recent' and showing(n) for n in nodes))
        report.screen('Home, full', problems_on(nodes, [re.compile(r'^Latest reading, '),
                                                        re.compile(r'^Time in range, '), 'Day'], ['Recent']))
        chart = [n for n in nodes if n.role == 'chart' and showing(n)]
        report.check('Home chart', chart and chart[0].name, 'the chart card has no spoken summary')
        chain = tab_chain(app, 'Home, full')
        report.screen('Tab on Home, full', chain_problems(chain))

        press(nodes, 'History', TABS, 'Home')
        nodes = app.tree('History, full', lambda nodes: sum(1 for n in nodes if n.role == 'heading'
                                                           and showing(n)) >= 2)
        rows = [n for n in nodes if showing(n) and re.search(r'mg/dL', n.name) and n.role in ('push button', 'list item')
                and n.focusable()]
        report.screen('History, full', problems_on(nodes, [re.compile(r' · avg ')], ['History'])
                      + ([] if rows else ['no reading rows that take focus']))
        chain = tab_chain(app, 'History, full')
        report.screen('Tab on History, full', chain_problems(chain))

        press(nodes, 'Insights', TABS, 'History')
        nodes = app.tree('Insights, full', lambda nodes: any(n.name == 'Time-of-day pattern' and showing(n)
                                                             for n in nodes))
        report.screen('Insights, full', problems_on(nodes, [
            'Time in range', 'Meal impact', re.compile(r'^Average, '), re.compile(r'^Time in range: '),
            'Export doctor report'], ['Insights']))
        chain = tab_chain(app, 'Insights, full')
        report.screen('Tab on Insights, full', chain_problems(chain))

        press(nodes, 'Export doctor report', BUTTONS, 'Insights')
        insights_keys = {n.key() for n in nodes}
        nodes = app.tree('the report', lambda nodes: any(n.name == 'Export PDF' and showing(n) for n in nodes))
        sheet = [n for n in nodes if n.key() not in insights_keys]
        report.screen('the report', problems_on(sheet, [
            'Tivanel Report', 'Preview reflects what your PDF will contain.'], ['Doctor Report']))
        check_radio_group(report, nodes, 'Range', None)
        chain = tab_chain(app, 'the report')
        report.screen('Tab on the report', chain_problems(chain))
        press(nodes, 'Done', BUTTONS, 'the report')
        nodes = app.tree('Insights after the report',
                         lambda nodes: not any(n.name == 'Export PDF' and showing(n) for n in nodes))

        press(nodes, 'Settings', TABS, 'Insights')
        nodes = app.tree('Settings', lambda nodes: any(n.name == 'Settings' and n.role == 'heading'
                                                       and showing(n) for n in nodes))
        reminders_row = next((n for n in nodes if showing(n) and n.role == 'push button'
                              and n.name == 'Check reminders'), None)
        if reminders_row is None:
            raise Failure('no Reminders row on Settings')
        shared.press(reminders_row, 'the Reminders row')
        settings_keys = {n.key() for n in nodes}
        nodes = app.tree('the reminders', lambda nodes: any(n.name == 'Add reminder' and showing(n)
                                                            for n in nodes))
        sheet = [n for n in nodes if n.key() not in settings_keys]
        report.screen('the reminders', problems_on(sheet, ['Add reminder'], ['Reminders']))
        chain = tab_chain(app, 'the reminders')
        report.screen('Tab on the reminders', chain_problems(chain))

        press(nodes, 'Add reminder', BUTTONS, 'the reminders')
        nodes = app.tree('the reminder editor', lambda nodes: any(n.name == 'Repeat' and showing(n)
                                                                  for n in nodes))
        sheet = [n for n in nodes if n.key() not in settings_keys]
        report.screen('the reminder editor', problems_on(sheet, ['Repeat', 'Label']))
        chain = tab_chain(app, 'the reminder editor')
        report.screen('Tab on the reminder editor', chain_problems(chain))
    finally:
        app.stop()


def main():
    if len(sys.argv) != 2:
        print('usage: tst_accessibility_walk.py PATH-TO-TIVANEL', file=sys.stderr)
        return 2
    binary = sys.argv[1]
    if not os.environ.get('DBUS_SESSION_BUS_ADDRESS'):
        print('tst_accessibility_walk: run me inside dbus-run-session', file=sys.stderr)
        return 2
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))

    global pyatspi
    xvfb = None
    report = Report()
    scratch = tempfile.mkdtemp(prefix='tivanel-a11y-walk-')
    try:
        xvfb, display = start_xvfb()
        os.environ['DISPLAY'] = display
        os.environ.pop('AT_SPI_BUS_ADDRESS', None)
        os.environ.pop('WAYLAND_DISPLAY', None)
        from gi.repository import Gio, GLib
        Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
            'org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
            'UpdateActivationEnvironment', GLib.Variant('(a{ss})', ({'DISPLAY': display},)),
            None, Gio.DBusCallFlags.NONE, STEP_SECONDS * 1000, None)
        import pyatspi as module
        pyatspi = module
        shared.pyatspi = module
        walk_new_user(binary, scratch, report)
        walk_demo(binary, scratch, report)
    except Failure as failure:
        print('FAIL: %s' % failure)
        return 1
    finally:
        stop(xvfb)
        shutil.rmtree(scratch, ignore_errors=True)

    if report.failures:
        print('FAIL: %d problems' % len(report.failures))
        return 1
    print('PASS')
    return 0


if __name__ == '__main__':
    sys.exit(main())
