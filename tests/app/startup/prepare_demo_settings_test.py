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
    return subprocess.run([sys.executable, script, repository, settings, sysfs],
                          check=True, capture_output=True, text=True).stdout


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

    json.dump(dict(kept, is_demo_mode=False), open(settings, "w"))
    device(sysfs, "1-2", "3a7d", "0101")  # a supported subwoofer
    out = run(settings, sysfs)
    check("an attached device leaves demo mode off", json.load(open(settings))["is_demo_mode"] is False)
    check("an attached device is reported", "device is attached" in out)

if failures:
    print("failed: " + "; ".join(failures))
    sys.exit(1)
print("all passed")
