#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what a screen reader reads of one program over the AT-SPI bus: every showing object
# of the application with the given process id, one a line, as
# role<TAB>name<TAB>description<TAB>states<TAB>place<TAB>value (the states as names, comma
# separated; the place as the child indexes from the application down, "2/0/5", so that an
# object's own parts are the lines whose place starts with its place and "/"; the value of an
# object that has one, a progress bar's, else nothing); with "all" after the process id, the
# objects not showing too.
import sys

import pyatspi


def value(node):
    try:
        return "%g" % node.queryValue().currentValue
    except NotImplementedError:  # no value interface
        return ""


def walk(node, out, everything, place, depth=0):
    if node is None or depth > 60:
        return
    try:
        states = node.getState()
        if not everything and not states.contains(pyatspi.STATE_SHOWING):
            return
        names = ",".join(sorted(pyatspi.stateToString(s) for s in states.getStates()))
        fields = [node.getRoleName(), node.name or "", node.description or "", names, place,
                  value(node)]
        out.append("\t".join(f.replace("\t", " ").replace("\n", " ") for f in fields))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), out, everything, "%s/%d" % (place, i), depth + 1)
    except Exception as error:  # an object gone while it is read
        out.append("error\t%s\t\t\t%s\t" % (error, place))


def main():
    pid = int(sys.argv[1])
    everything = sys.argv[2:] == ["all"]
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.get_process_id() != pid:
            continue
        lines = []
        for j in range(application.childCount):
            walk(application.getChildAtIndex(j), lines, everything, str(j))
        print("\n".join(lines))
        return 0
    print("no application with process id %d on the bus" % pid, file=sys.stderr)
    return 1


sys.exit(main())
