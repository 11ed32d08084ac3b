#!/usr/bin/env python3
"""Configuring a built tree again, as scripts/build does before every start of
scripts/run, must give the build no work. A file of the build tree that the
configure step writes (no build step makes it) and that a build step reads must
keep its time stamp when its text is the same: written anew, it is newer than
what was built from it, and all that is built again before the program starts.

The tree's own build directory is configured again with its cache; every such
file must keep its time stamp. (`ninja -n` cannot tell: with globbed sources it
always lists the re-check of the folders and a new configure.)"""
import os
import subprocess
import sys

source, build = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])


def ninja_lines(*args):
    return subprocess.run(["ninja", "-C", build, *args], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def absolute(path):
    return os.path.normpath(path if os.path.isabs(path) else os.path.join(build, path))


def configured_inputs():
    """{path: time stamp} of the build's inputs that lie in the build tree and
    that no build step writes."""
    made = {absolute(line.rsplit(": ", 1)[0]) for line in ninja_lines("-t", "targets", "all")}
    found = {}
    for line in ninja_lines("-t", "inputs", "all"):
        path = absolute(line)
        if path.startswith(build + os.sep) and path not in made and os.path.isfile(path):
            found[path] = os.stat(path).st_mtime_ns
    return found


before = configured_inputs()
if not before:
    print("found no file of the build tree among the build's inputs")
    sys.exit(1)
configured = subprocess.run(["cmake", "-S", source, "-B", build], capture_output=True, text=True)
if configured.returncode != 0:
    print(configured.stdout + configured.stderr)
    sys.exit(1)
rewritten = sorted(p for p, stamp in before.items() if not os.path.exists(p) or os.stat(p).st_mtime_ns != stamp)
if rewritten:
    print("configuring again wrote inputs of the build anew, so what is built from them is built again:")
    for path in rewritten:
        print("  " + os.path.relpath(path, build))
    sys.exit(1)
print("configuring again left the %d inputs it writes as they were" % len(before))
