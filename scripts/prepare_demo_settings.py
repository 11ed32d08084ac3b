#!/usr/bin/env python3
"""Turns demo mode on in the user's settings when no supported device is attached.

A supported device is one whose USB vendor and product ids are in the program's
USB device table (lib/device/models/usb_device_table.cpp); HID devices
are USB devices too, so looking at the USB bus finds both.

Usage: prepare_demo_settings.py <repository> <settings file> <sysfs usb devices folder>
Prints one line saying what it did; exit code 0 unless the settings cannot be written.
"""
import json
import math
import os
import re
import sys


def supported_ids(repository):
    folder = os.path.join(repository, "lib/device/models")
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


def readable_settings(text):
    """The settings object in `text` when the program can read it, else the
    reason it cannot: the program takes the first JSON value, which must be an
    object whose members have the types below, and otherwise starts from its
    defaults as if the file were corrupt."""
    def no_constant(name):
        raise ValueError("not a JSON number: " + name)

    try:
        value, _ = json.JSONDecoder(parse_constant=no_constant).raw_decode(text.lstrip(" \t\r\n"))
    except ValueError as error:
        return None, "not JSON: %s" % error
    if not isinstance(value, dict):
        return None, "not a JSON object"
    for name in REQUIRED:
        if name not in value:
            return None, "no member " + name
    for name, accepts in MEMBER_TYPES.items():
        if name in value and not accepts(value[name]):
            return None, "member %s has the wrong type" % name
    return value, None


def is_bool(value):
    return isinstance(value, bool)


def is_int32(value):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return False
    if isinstance(value, float) and not (math.isfinite(value) and value == math.trunc(value)):
        return False
    return -2**31 <= value < 2**31


def is_string(value):
    return isinstance(value, str)


# What the program accepts in each member (lib/file_management/app_settings.cpp).
MEMBER_TYPES = {
    "is_demo_mode": is_bool,
    "is_opted_in_for_analytics": is_bool,
    "is_first_time_launch": is_bool,
    "is_professional_app_mode": is_int32,
    "version": is_string,
    "language_code": is_int32,
    "grid_zoom": lambda value: is_bool(value) or is_int32(value),
    "last_used_file_path": is_string,
    "last_used_export_pdf_file_path": is_string,
    "beta_update": is_bool,
}
REQUIRED = ("is_demo_mode", "is_opted_in_for_analytics", "is_first_time_launch", "is_professional_app_mode",
            "version")


def write_settings(settings_file, settings):
    # Replaced whole, so that a failed write leaves the old file, not half a new one.
    target = os.path.realpath(settings_file)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    temporary = target + ".tmp"
    try:
        with open(temporary, "w", encoding="utf-8") as f:
            json.dump(settings, f, sort_keys=True, separators=(",", ":"))
        os.replace(temporary, target)
    finally:
        if os.path.exists(temporary):
            os.remove(temporary)


def main():
    repository, settings_file, sysfs = sys.argv[1:4]
    if supported_ids(repository) & attached_ids(sysfs):
        print("run: a supported device is attached; the settings stay as they are")
        return
    settings = dict(DEFAULTS)
    if os.path.lexists(settings_file):
        try:
            with open(settings_file, encoding="utf-8-sig") as f:
                text = f.read()
        except (OSError, ValueError) as error:
            text, reason = None, str(error)
        if text is not None:
            loaded, reason = readable_settings(text)
        if text is None or loaded is None:
            # The program starts from its defaults over such a file; what the
            # user had there is theirs to look at, not ours to overwrite.
            print("run: the settings file %s cannot be read (%s); it is left as it is and demo mode is "
                  "not turned on" % (settings_file, reason))
            return
        settings.update(loaded)
    if settings["is_demo_mode"] is True:
        print("run: no supported device is attached; demo mode is already on")
        return
    settings["is_demo_mode"] = True
    try:
        write_settings(settings_file, settings)
    except OSError as error:
        print("run: demo mode could not be turned on in %s: %s" % (settings_file, error))
        sys.exit(1)
    print("run: no supported USB or HID device is attached: demo mode turned on in " + settings_file)


if __name__ == "__main__":
    main()
