"""What a screen reader sees of a running program, through AT-SPI's D-Bus interfaces (asked
with gdbus, so that no AT-SPI library is needed).

  atspi.py tree APP              prints the program's tree, one object a line:
                                 role|name[|actions=A,B][|value=V/MIN..MAX], indented by depth
  atspi.py press APP NAME        does the Press action of the push button NAME
  atspi.py set-value APP NAME V  sets the value of the object NAME (a bar, a spin button)
  atspi.py focused APP           prints role|name|bus name|path of the innermost object that has
                                 the focus

Ends with status 1 when the accessibility bus, the program or the object is not there (yet)."""
import ast
import re
import subprocess
import sys

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
VALUE = "org.a11y.atspi.Value"
STATE_FOCUSED = 12
# AT-SPI's names of its roles, by number, as screen readers say them (GetRoleName answers with
# the toolkit's own words, such as "spin box").
ROLES = (
    "invalid", "accelerator label", "alert", "animation", "arrow", "calendar", "canvas", "check box",
    "check menu item", "color chooser", "column header", "combo box", "date editor", "desktop icon",
    "desktop frame", "dial", "dialog", "directory pane", "drawing area", "file chooser", "filler",
    "focus traversable", "font chooser", "frame", "glass pane", "html container", "icon", "image",
    "internal frame", "label", "layered pane", "list", "list item", "menu", "menu bar", "menu item",
    "option pane", "page tab", "page tab list", "panel", "password text", "popup menu", "progress bar",
    "push button", "radio button", "radio menu item", "root pane", "row header", "scroll bar",
    "scroll pane", "separator", "slider", "spin button", "split pane", "status bar", "table",
    "table cell", "table column header", "table row header", "tearoff menu item", "terminal", "text",
    "toggle button", "tool bar", "tool tip", "tree", "tree table", "unknown", "viewport", "window",
    "extended", "header", "footer", "paragraph", "ruler", "application",
)


def gdbus(*arguments):
    done = subprocess.run(["gdbus", "call", *arguments], capture_output=True, text=True, timeout=10)
    if done.returncode != 0:
        sys.exit(f"gdbus {' '.join(arguments)}: {done.stderr.strip()}")
    return done.stdout.strip()


def literal(text):
    """A value of gdbus's output as Python: the tuple of results, variants and types dropped."""
    original = text
    text = re.sub(r"objectpath (?=')", "", text)
    text = re.sub(r"\b(?:byte|int16|uint16|int32|uint32|int64|uint64|handle|double) (?=-?\d)", "", text)
    text = re.sub(r"@[^ ]+ ", "", text)
    text = re.sub(r"<(.*?)>", r"\1", text)
    text = re.sub(r"\btrue\b", "True", re.sub(r"\bfalse\b", "False", text))
    try:
        return ast.literal_eval(text)
    except (SyntaxError, ValueError):
        sys.exit(f"cannot read {original!r}")


def accessibility_bus():
    return literal(gdbus("--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                         "--method", "org.a11y.Bus.GetAddress"))[0]


class Accessible:
    def __init__(self, bus, service, path):
        self.bus, self.service, self.path = bus, service, path

    def call(self, method, *arguments):
        results = literal(gdbus("--address", self.bus, "--dest", self.service, "--object-path", self.path,
                                "--method", method, *arguments))
        return results[0] if results else None

    def get(self, interface, name):
        return self.call("org.freedesktop.DBus.Properties.Get", interface, name)

    def children(self):
        found = []
        for i in range(self.get(ACCESSIBLE, "ChildCount")):
            service, path = self.call(ACCESSIBLE + ".GetChildAtIndex", str(i))
            if path != "/org/a11y/atspi/null":
                found.append(Accessible(self.bus, service, path))
        return found

    def name(self):
        return self.get(ACCESSIBLE, "Name")

    def role(self):
        number = self.call(ACCESSIBLE + ".GetRole")
        return ROLES[number] if number < len(ROLES) else f"role {number}"

    def interfaces(self):
        return self.call(ACCESSIBLE + ".GetInterfaces")

    def focused(self):
        states = self.call(ACCESSIBLE + ".GetState")
        return bool(states[STATE_FOCUSED // 32] & (1 << STATE_FOCUSED % 32))

    def actions(self):
        if ACTION not in self.interfaces():
            return []
        return [self.call(ACTION + ".GetName", str(i)) for i in range(self.get(ACTION, "NActions"))]


def application(name):
    desktop = Accessible(accessibility_bus(), "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    for app in desktop.children():
        if app.name().lower() == name.lower():
            return app
    sys.exit(f"no application {name}")


def objects(accessible, depth=0):
    yield accessible, depth
    for child in accessible.children():
        yield from objects(child, depth + 1)


def describe(accessible):
    line = f"{accessible.role()}|{accessible.name()}"
    actions = accessible.actions()
    if actions:
        line += "|actions=" + ",".join(actions)
    if VALUE in accessible.interfaces():
        current, low, high = (accessible.get(VALUE, name) for name in ("CurrentValue", "MinimumValue", "MaximumValue"))
        line += f"|value={current:g}/{low:g}..{high:g}"
    return line


def find(app, name, roles):
    for accessible, _ in objects(app):
        if accessible.name() == name and accessible.role() in roles:
            return accessible
    sys.exit(f"no object {name}")


def main():
    command, app = sys.argv[1], application(sys.argv[2])
    if command == "tree":
        for accessible, depth in objects(app):
            print("  " * depth + describe(accessible))
    elif command == "press":
        button = find(app, sys.argv[3], {"push button"})
        button.call(ACTION + ".DoAction", str(button.actions().index("Press")))
    elif command == "set-value":
        target = find(app, sys.argv[3], {"scroll bar", "spin button"})
        target.call("org.freedesktop.DBus.Properties.Set", VALUE, "CurrentValue", f"<{float(sys.argv[4])}>")
    elif command == "focused":
        # The innermost one: a list that has the focus holds the entry that has it.
        focused = [accessible for accessible, _ in objects(app) if accessible.focused()]
        if not focused:
            sys.exit("nothing has the focus")
        print(f"{focused[-1].role()}|{focused[-1].name()}|{focused[-1].service}|{focused[-1].path}")
    else:
        sys.exit(f"unknown command {command}")


main()
