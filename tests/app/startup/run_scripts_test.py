#!/usr/bin/env python3
"""scripts/run and scripts/screenshots, each copied into a stand-in repository
whose set-up, build, demo preparation and program are small recorders."""
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile

repository = sys.argv[1]
failures = []


def check(name, condition):
    if not condition:
        failures.append(name)


def write(path, text, executable=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    if executable:
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def stand_in(root, script, log):
    os.makedirs(os.path.join(root, "scripts"))
    shutil.copy(os.path.join(repository, "scripts", script), os.path.join(root, "scripts", script))
    for name in ("setup", "build"):
        write(os.path.join(root, "scripts", name), "#!/bin/sh\nexit 0\n", executable=True)
    write(os.path.join(root, "scripts/prepare_demo_settings.py"),
          "import json, sys\n"
          f"open({log!r}, 'a').write(json.dumps({{'demo': sys.argv[1:]}}) + '\\n')\n")
    write(os.path.join(root, "build/app/vyk3"),
          "#!/usr/bin/env python3\nimport json, os, sys\n"
          f"open({log!r}, 'a').write(json.dumps({{'cwd': os.getcwd(), 'args': sys.argv[1:]}}) + '\\n')\n",
          executable=True)


def records(log):
    if not os.path.exists(log):
        return []
    with open(log) as f:
        return [json.loads(line) for line in f]


def run_script(args, caller, home):
    root = os.path.join(home, "repository")
    log = os.path.join(home, "log")
    if os.path.exists(log):
        os.remove(log)
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"))
    subprocess.run([os.path.join(root, "scripts/run")] + args, cwd=caller, env=env, check=True,
                   capture_output=True, text=True)
    got = records(log)
    program = [r for r in got if "cwd" in r]
    return [r for r in got if "demo" in r], program[0] if program else None


with tempfile.TemporaryDirectory() as home:
    home = os.path.realpath(home)
    stand_in(os.path.join(home, "repository"), "run", os.path.join(home, "log"))
    caller = os.path.join(home, "rooms")
    os.makedirs(caller)

    demo, program = run_script(["den.vyk3"], caller, home)
    check("the program starts in the caller's folder", program and program["cwd"] == caller)
    check("a relative project reaches the program as given", program and program["args"] == ["den.vyk3"])
    check("demo mode is prepared by default", len(demo) == 1)

    for args in (["--no-demo", "den.vyk3"], ["den.vyk3", "--no-demo"]):
        demo, program = run_script(args, caller, home)
        check("--no-demo is recognised at %d" % args.index("--no-demo"), demo == [])
        check("--no-demo is not passed on from %d" % args.index("--no-demo"),
              program and program["args"] == ["den.vyk3"])

    demo, program = run_script(["--", "--no-demo"], caller, home)
    check("after -- every argument goes to the program", program and program["args"] == ["--no-demo"] and demo)

with tempfile.TemporaryDirectory() as home:
    root = os.path.join(home, "repository")
    stand_in(root, "screenshots", os.path.join(home, "log"))
    # A build without the screenshot test, as when no virtual display was found.
    write(os.path.join(root, "build/CTestTestfile.cmake"), "add_test(other.test /bin/true)\n")
    done = subprocess.run([os.path.join(root, "scripts/screenshots")], capture_output=True, text=True)
    check("screenshots fail when no screenshot test ran", done.returncode != 0)
    check("screenshots claim nothing when no screenshot test ran", "written" not in done.stdout)

with tempfile.TemporaryDirectory() as home:
    root = os.path.join(home, "repository")
    log = os.path.join(home, "log")
    stand_in(root, "screenshots", log)
    # Each screenshot test records its name and what it was handed.
    recorder = os.path.join(home, "record.py")
    write(recorder, "import json, os, sys\n"
          f"open({log!r}, 'a').write(json.dumps([sys.argv[1]] + [os.environ.get(k) for k in "
          "('VYK_SCREENSHOT_CHOSEN_SIZE', 'VYK_SCREENSHOT_CHOSEN_LANGUAGE')]) + '\\n')\n")
    write(os.path.join(root, "build/CTestTestfile.cmake"),
          f'add_test(screenshots.xvfb "{sys.executable}" "{recorder}" xvfb)\n'
          f'add_test(screenshots.chosen "{sys.executable}" "{recorder}" chosen)\n')
    script = os.path.join(root, "scripts/screenshots")
    # The caller's shell asks for something else: only the switches count.
    env = dict(os.environ, VYK_SCREENSHOT_CHOSEN_LANGUAGE="fr", VYK_SCREENSHOT_CHOSEN_SIZE="1000x700")

    done = subprocess.run([script, "--size", "850x500", "--language", "de"], capture_output=True, text=True,
                          env=env)
    check("screenshots with switches run the chosen walk alone, with the size and the language",
          done.returncode == 0 and records(log) == [["chosen", "850x500", "de"]])
    check("screenshots name the folder of that size and language",
          "build/screenshots/850x500-de/" in done.stdout)

    os.remove(log)
    done = subprocess.run([script, "--language", "en"], capture_output=True, text=True, env=env)
    check("screenshots in English at the default size write to the walks' own folder",
          done.returncode == 0 and records(log) == [["chosen", "", "en"]]
          and "written to build/screenshots/\n" in done.stdout)

    os.remove(log)
    done = subprocess.run([script], capture_output=True, text=True, env=env)
    check("screenshots without switches run every walk and choose nothing",
          done.returncode == 0 and sorted(records(log)) == [["chosen", "", ""], ["xvfb", "", ""]]
          and "written to build/screenshots/\n" in done.stdout)

    os.remove(log)
    for bad in (["--size", "850"], ["--language", "german"], ["--colour", "red"]):
        done = subprocess.run([script] + bad, capture_output=True, text=True)
        check("screenshots refuse %s" % " ".join(bad), done.returncode != 0 and not os.path.exists(log))

if failures:
    print("failed: " + "; ".join(failures))
    sys.exit(1)
print("all passed")
