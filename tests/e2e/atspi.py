"""What a screen reader sees of a running program, through AT-SPI (python3-pyatspi).

  atspi.py tree APP              prints the program's tree, one object a line:
                                 role|name[|actions=A,B][|value=V/MIN..MAX], indented by depth
  atspi.py press APP NAME        does the Press action of the push button NAME
  atspi.py set-value APP NAME V  sets the value of the object NAME (a bar, a spin button)

Ends with status 1 when the program or the object is not there (yet)."""
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == name.lower():
            return app
    sys.exit(f"no application {name}")


def objects(accessible, depth=0):
    yield accessible, depth
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from objects(child, depth + 1)


def describe(accessible):
    line = f"{accessible.getRoleName()}|{accessible.name}"
    try:
        action = accessible.queryAction()
        if action.nActions:
            line += "|actions=" + ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        pass
    try:
        value = accessible.queryValue()
        line += f"|value={value.currentValue:g}/{value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    return line


def find(app, name, roles):
    for accessible, _ in objects(app):
        if accessible.name == name and accessible.getRoleName() in roles:
            return accessible
    sys.exit(f"no object {name}")


def main():
    command, app = sys.argv[1], application(sys.argv[2])
    if command == "tree":
        for accessible, depth in objects(app):
            print("  " * depth + describe(accessible))
    elif command == "press":
        action = find(app, sys.argv[3], {"push button"}).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))
    elif command == "set-value":
        find(app, sys.argv[3], {"scroll bar", "spin button"}).queryValue().currentValue = float(sys.argv[4])
    else:
        sys.exit(f"unknown command {command}")


main()
