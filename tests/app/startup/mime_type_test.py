#!/usr/bin/env python3
"""The project-file type the desktop entry claims is the one the shared-mime-info
definition declares, and that definition matches the project files' extension."""
import configparser
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

NS = "{http://www.freedesktop.org/standards/shared-mime-info}"


def main(root: Path) -> int:
    desktop = configparser.ConfigParser(interpolation=None)
    desktop.optionxform = str
    desktop.read(root / "app" / "vyk3.desktop", encoding="utf-8")
    claimed = [t for t in desktop["Desktop Entry"]["MimeType"].split(";") if t]

    info = ET.parse(root / "app" / "vyk3-mime.xml").getroot()
    failures = []
    if info.tag != NS + "mime-info":
        failures.append(f"root element is {info.tag}")
    declared = {t.get("type"): [g.get("pattern") for g in t.findall(NS + "glob")]
                for t in info.findall(NS + "mime-type")}
    if claimed != ["application/x-vyk3"]:
        failures.append(f"desktop entry claims {claimed}")
    if list(declared) != claimed:
        failures.append(f"definition declares {list(declared)}, desktop entry claims {claimed}")
    if declared.get("application/x-vyk3") != ["*.vyk3"]:
        failures.append(f"globs {declared.get('application/x-vyk3')}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
