#!/usr/bin/env python3
"""Turns demo mode on in the user's settings when no supported device is attached.

A supported device is one whose USB vendor and product ids are in the program's
USB device table (lib/pals/common/usb_devices/usb_device_table.cpp); HID devices
are USB devices too, so looking at the USB bus finds both.

Usage: prepare_demo_settings.py <repository> <settings file> <sysfs usb devices folder>
Prints one line saying what it did; exit code 0 unless the settings cannot be written.
"""
import json
import os
import re
import sys


def supported_ids(repository):
    folder = os.path.join(repository, "lib/pals/common/usb_devices")
    with open(os.path.join(folder, "usb_device_table.h"), encoding="utf-8") as f:
        header = f.read()
    vendors = {m.group(1): int(m.group(2), 16)
               for m in re.finditer(r"(\w+)_usb_vendor_id\s*=\s*0x([0-9A-Fa-f]+)", header)}
    with open(os.path.join(folder, "usb_device_table.cpp"), encoding="utf-8") as f:
        table = f.read()
    ids = set()
    for m in re.finditer(r"\{\"\{[0-9A-F-]+\}\",[^{}]*?,\s*(\w+),\s*0x([0-9A-Fa-f]+)\}", table):
        brand, product = m.group(1), int(m.group(2), 16)
        if brand in vendors:
            ids.add((vendors[brand], product))
    if not ids:
        raise SystemExit("prepare_demo_settings: no ids found in the USB device table")
    return ids


def attached_ids(sysfs):
    found = set()
    if not os.path.isdir(sysfs):
        return found
    for entry in os.listdir(sysfs):
        try:
            with open(os.path.join(sysfs, entry, "idVendor")) as v, open(os.path.join(sysfs, entry, "idProduct")) as p:
                found.add((int(v.read().strip(), 16), int(p.read().strip(), 16)))
        except (OSError, ValueError):
            continue
    return found


# The settings' defaults, as the program writes them.
DEFAULTS = {
    "beta_update": False,
    "grid_zoom": 100,
    "is_demo_mode": False,
    "is_first_time_launch": True,
    "is_opted_in_for_analytics": False,
    "is_professional_app_mode": 0,
    "language_code": 0,
    "last_used_export_pdf_file_path": "",
    "last_used_file_path": "",
    "version": "0.0.0",
}


def main():
    repository, settings_file, sysfs = sys.argv[1:4]
    if supported_ids(repository) & attached_ids(sysfs):
        print("run: a supported device is attached; the settings stay as they are")
        return
    settings = dict(DEFAULTS)
    if os.path.exists(settings_file):
        try:
            with open(settings_file, encoding="utf-8") as f:
                settings.update(json.load(f))
        except (OSError, ValueError):
            pass  # a broken file is replaced by the defaults, as the program does
    if settings.get("is_demo_mode") is True:
        print("run: no supported device is attached; demo mode is already on")
        return
    settings["is_demo_mode"] = True
    os.makedirs(os.path.dirname(settings_file), exist_ok=True)
    with open(settings_file, "w", encoding="utf-8") as f:
        json.dump(settings, f, sort_keys=True, separators=(",", ":"))
    print("run: no supported USB or HID device is attached: demo mode turned on in " + settings_file)


if __name__ == "__main__":
    main()
