#!/usr/bin/env python3
"""Each screenshot walk of a build runs in the language and size it names, not
in those of its caller's environment; the chosen walk runs in what
scripts/screenshots chose and is skipped without a choice. Reads the walks from
the build's test list and runs what each runs in front of the walk program,
with a recorder in the program's place."""
import json
import os
import subprocess
import sys
import tempfile

ctest, build = sys.argv[1], sys.argv[2]
failures = []

# What each walk runs in: (language, size), an empty size the default.
named = {
    "screenshots.xvfb": ("en", ""),
    "screenshots.xvfb_en_small": ("en", "850x500"),
    "screenshots.xvfb_de": ("de", "850x500"),
    "screenshots.xvfb_jv": ("jv", "850x500"),
}
# The chosen walk: what scripts/screenshots hands over, and what it runs in
# (None: skipped).
choices = [
    ({}, None),
    ({"VYK_SCREENSHOT_CHOSEN_LANGUAGE": "es"}, ("es", "")),
    ({"VYK_SCREENSHOT_CHOSEN_SIZE": "850x500"}, ("en", "850x500")),
    ({"VYK_SCREENSHOT_CHOSEN_SIZE": "850x500", "VYK_SCREENSHOT_CHOSEN_LANGUAGE": "jv"}, ("jv", "850x500")),
]
skipped = 77
# A developer's shell that asks for other things.
caller = {"VYK_SCREENSHOT_LANGUAGE": "fr", "VYK_SCREENSHOT_SIZE": "1000x700"}


def check(name, condition):
    if not condition:
        failures.append(name)


listed = json.loads(subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                                   capture_output=True, text=True).stdout)
walks = {t["name"]: t for t in listed["tests"] if t["name"].startswith("screenshots.")}
check("the build's walks are %s" % sorted(walks), sorted(walks) == sorted(list(named) + ["screenshots.chosen"]))


def run_walk(test, handed_over, recorder, record):
    env = {k: v for k, v in os.environ.items() if not k.startswith("VYK_SCREENSHOT")}
    env.update(caller)
    env.update(handed_over)
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            for entry in prop["value"]:
                key, _, value = entry.partition("=")
                env[key] = value
    command = test["command"]
    walk = [i for i, part in enumerate(command) if os.path.basename(part) == "xvfb-run"]
    if not walk:
        return None, None
    if os.path.exists(record):
        os.remove(record)
    done = subprocess.run(command[:walk[0]] + [sys.executable, recorder], env=env, capture_output=True, text=True)
    if not os.path.exists(record):
        return done.returncode, None
    with open(record) as f:
        seen = json.load(f)
    return done.returncode, (seen["VYK_SCREENSHOT_LANGUAGE"], seen["VYK_SCREENSHOT_SIZE"])


with tempfile.TemporaryDirectory() as home:
    record = os.path.join(home, "record.json")
    recorder = os.path.join(home, "record.py")
    with open(recorder, "w") as f:
        f.write("import json, os\n"
                f"json.dump({{k: os.environ.get(k) for k in ('VYK_SCREENSHOT_LANGUAGE', 'VYK_SCREENSHOT_SIZE')}}, "
                f"open({record!r}, 'w'))\n")
    for name, setting in named.items():
        if name not in walks:
            continue
        code, seen = run_walk(walks[name], {}, recorder, record)
        check("%s runs in %s, not in the caller's %s (ran in %s)" % (name, setting, caller, seen),
              code == 0 and seen == setting)
    if "screenshots.chosen" in walks:
        chosen = walks["screenshots.chosen"]
        skip = [p["value"] for p in chosen.get("properties", []) if p["name"] == "SKIP_RETURN_CODE"]
        check("the chosen walk counts %d as skipped" % skipped, [int(v) for v in skip] == [skipped])
        for handed_over, setting in choices:
            code, seen = run_walk(chosen, handed_over, recorder, record)
            if setting is None:
                check("the chosen walk without a choice is skipped (%s, ran in %s)" % (code, seen),
                      code == skipped and seen is None)
            else:
                check("the chosen walk with %s runs in %s (ran in %s)" % (handed_over, setting, seen),
                      code == 0 and seen == setting)

if failures:
    print("failed:\n  " + "\n  ".join(failures))
    sys.exit(1)
print("all passed")
