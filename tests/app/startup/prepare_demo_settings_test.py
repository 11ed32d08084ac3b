#!/usr/bin/env python3
"""scripts/prepare_demo_settings.py against a fake USB bus and settings folder."""
import json
import os
import subprocess
import sys
import tempfile

repository = sys.argv[1]
script = os.path.join(repository, "scripts/prepare_demo_settings.py")
failures = []


def run(settings, sysfs):
    done = subprocess.run([sys.executable, script, repository, settings, sysfs], capture_output=True, text=True)
    check("the script exits cleanly", done.returncode == 0 and not done.stderr)
    return done.stdout


def device(sysfs, name, vendor, product):
    os.makedirs(os.path.join(sysfs, name))
    with open(os.path.join(sysfs, name, "idVendor"), "w") as f:
        f.write(vendor + "\n")
    with open(os.path.join(sysfs, name, "idProduct"), "w") as f:
        f.write(product + "\n")


def check(name, condition):
    if not condition:
        failures.append(name)


with tempfile.TemporaryDirectory() as home:
    sysfs = os.path.join(home, "usb")
    os.makedirs(sysfs)
    device(sysfs, "1-1", "1d6b", "0002")  # a hub: not ours
    settings = os.path.join(home, "config", "VYK Solvane", "app_settings.json")

    out = run(settings, sysfs)
    written = json.load(open(settings))
    check("a created file says so", "demo mode turned on" in out)
    check("a created file has demo mode on", written["is_demo_mode"] is True)
    check("a created file leaves the first launch to come", written["is_first_time_launch"] is True)
    check("a created file has the other defaults",
          written["language_code"] == 0 and written["grid_zoom"] == 100 and written["version"] == "0.0.0")

    json.dump(dict(written, is_demo_mode=False, is_first_time_launch=False, language_code=3), open(settings, "w"))
    run(settings, sysfs)
    kept = json.load(open(settings))
    check("an existing file keeps its other values",
          kept["is_demo_mode"] is True and kept["is_first_time_launch"] is False and kept["language_code"] == 3)

    # Files the program would take for corrupt stay as they are, and the
    # script says so instead of claiming demo mode.
    good = dict(kept, is_demo_mode=False)
    unreadable = {
        "a list": json.dumps([1, 2]),
        "not JSON": "{\"is_demo_mode\": fal",
        "a string for a flag": json.dumps(dict(good, is_demo_mode="yes")),
        "a number for the version": json.dumps(dict(good, version=3)),
        "a flag for the mode": json.dumps(dict(good, is_professional_app_mode=True)),
        "a fraction for the language": json.dumps(dict(good, language_code=2.5)),
        "a flag missing": json.dumps({k: v for k, v in good.items() if k != "is_first_time_launch"}),
        "demo on beside a wrong member": json.dumps(dict(good, is_demo_mode=True, last_used_file_path=7)),
    }
    for name, text in unreadable.items():
        with open(settings, "w") as f:
            f.write(text)
        out = run(settings, sysfs)
        check(name + ": left as it is", open(settings).read() == text)
        check(name + ": said so", "cannot be read" in out and "demo mode is not turned on" in out)
        check(name + ": demo mode not claimed", "demo mode turned on" not in out and "already on" not in out)

    # What the program reads although it looks odd: the first JSON value only,
    # whole numbers written as fractions, a flag for the zoom, a byte-order mark.
    readable = {
        "text after the object": json.dumps(good) + "\ntrailing",
        "a whole fraction": json.dumps(dict(good, is_professional_app_mode=1.0)),
        "a flag for the zoom": json.dumps(dict(good, grid_zoom=True)),
        "a byte-order mark": "\ufeff" + json.dumps(good),
    }
    for name, text in readable.items():
        with open(settings, "w", encoding="utf-8") as f:
            f.write(text)
        out = run(settings, sysfs)
        after = json.load(open(settings))
        check(name + ": demo mode turned on", "demo mode turned on" in out and after["is_demo_mode"] is True)
        check(name + ": other values kept", after["language_code"] == 3 and after["is_first_time_launch"] is False)

    json.dump(dict(kept, is_demo_mode=False), open(settings, "w"))
    device(sysfs, "1-2", "3a7d", "0101")  # a supported subwoofer
    out = run(settings, sysfs)
    check("an attached device leaves demo mode off", json.load(open(settings))["is_demo_mode"] is False)
    check("an attached device is reported", "device is attached" in out)

if failures:
    print("failed: " + "; ".join(failures))
    sys.exit(1)
print("all passed")
