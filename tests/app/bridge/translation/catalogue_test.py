#!/usr/bin/env python3
"""The shipped catalogues against the sources.

lupdate, run over app/ into a fresh file, must find no text that one of the
seven catalogues lacks: such a text would show untranslated in every
language. Every catalogue must render every placeholder text ("<...>"), every
translation must keep its source's paragraphs and sentences, and
the English one the texts whose English display differs from their key. Every
catalogue but the English one must hold a finished translation of every text
of the sources, with the same place markers ("%1", "%n") as its source, and the
Chinese and Japanese ones must write their translations in their own script.
A choice that deletes the user's work must not read as leaving it be.
On failure the count of each kind per catalogue is given, with its first
entries; scripts/update_translations adds missing texts."""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["en", "zh", "es", "de", "fr", "it", "jv"]
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt5/bin/lupdate")
# How many entries of one kind a failure names; the count says how many there are.
SHOWN = 8

# The catalogues written in Chinese or Japanese characters ("jv" holds the
# Japanese texts), and the words such a translation may keep in Latin letters:
# names of the program, of makers and models, and units.
CJK_LANGUAGES = ["zh", "jv"]
LATIN_WORDS = {"VYK", "VYK3", "Solvane", "Velqor", "Keelson", "90T", "Pellorwinde", "Strandel", "Dolby", "Atmos",
               "Demo", "Classic", "Basic", "Pro",  # the microphones' model names
               "OK", "Hz", "kHz", "dB", "SPL", "EQ", "Q", "PDF", "USB", "HID", "k", "m", "ms"}
CJK = re.compile("[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff66-\uff9f]")
MARKERS = re.compile(r"%(?:L?\d+|n)")

# Keys whose English display is not the key itself: (context, source) -> text.
# "OK" of the general prompt stays "OK"; only the review's upload prompt says
# "Upload Now".
ENGLISH_RENDERINGS = {
    ("vyk3_qml_cpp::qreview_screen", "OK"): "Upload Now",
    ("qprompt", "OK"): "OK",
    ("vyk3_qml_cpp::qquick_measure_screen", "Pin"): "Take a Snapshot",
    ("QuickMeasure", "Apply Processing"): "Use VYK Corrections",
    ("QuickMeasure", "Level: %1 db SPL"): "Level: %1 dB SPL",
    ("LegendTr", "Measurement"): "Combined Measurement\n(with level adjustment)",
    ("LegendTr", "Target"): "Target Curve",
    ("LegendTr", "EQ Curve"): "VYK Adjustment\n(equalization curve)",
    ("vyk3_qml_cpp::qphase_adjust_screen", "Automatic Phase Adjust"):
        "Automatic Phase Adjustment:\nmatching the phase of your subwoofer(s) to the front left and right speakers",
}


# Texts of a choice that deletes the user's work (the recovery prompt's
# "Discard" removes the recovered file), and per language the words that read
# as leaving a thing be for now: such a text must say it deletes.
DELETING = [("vyk3_qml_cpp::back_end", "Discard"), ("vyk3_qml_cpp::back_end", "Save or discard progress?")]
LEAVING_WORDS = {
    "zh": ["忽略", "稍后", "跳过"],
    "es": ["ignorar", "más tarde", "omitir"],
    "de": ["ignorieren", "später", "überspringen"],
    "fr": ["ignorer", "plus tard", "passer"],
    "it": ["ignora", "più tardi", "salta"],
    "jv": ["無視", "後で", "スキップ"],
}


def whole_text(element):
    """The element's text with the characters the catalogue writes as
    <byte value="xd"/> elements (a carriage return, for example)."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def entries(path):
    """{(context, source, comment): (translation text, type attribute)}."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = (translation.text or "", translation.get("type", ""))
    return found


def whole_texts(path):
    """[(context, source, translation)] of the finished entries, each text whole."""
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type", "") == "" and translation.text:
                found.append((name, whole_text(message.find("source")), whole_text(translation)))
    return found


def paragraphs(text):
    return len([p for p in re.split(r"(?:\r?\n[ \t]*){2,}", text.strip()) if p.strip()])


def sentences(text):
    """Sentence ends: ".", "!" or "?" before a blank, a quote or the end, and
    the full-width ends of Chinese and Japanese."""
    return len(re.findall(r"[.!?](?=[\s\"\u300d)]|$)|[\u3002\uff01\uff1f]", text))


def live(found):
    return {key for key, (_, kind) in found.items() if kind not in ("vanished", "obsolete")}


def shown(found, context, source):
    """What the program shows for the key: its translation when finished,
    else the key itself."""
    text, kind = found.get((context, source, ""), ("", "unfinished"))
    return text if kind == "" and text else source


def markers(text):
    return sorted(MARKERS.findall(text))


def foreign_script(text):
    """Whether a text meant to be Chinese or Japanese is in Latin letters: it
    has words, none in CJK characters, and some beyond the names and units
    that stay Latin."""
    if CJK.search(text):
        return False
    words = [w for w in re.findall(r"[^\W_]+", MARKERS.sub(" ", text)) if not w.isdigit()]
    return any(word not in LATIN_WORDS for word in words)


def listing(title, lines):
    """A failure's text: the title with the count, then the first entries."""
    more = "\n  ... and %d more" % (len(lines) - SHOWN) if len(lines) > SHOWN else ""
    return "%s (%d):\n%s%s" % (title, len(lines), "\n".join(lines[:SHOWN]), more)


def describe(key):
    context, source, comment = key
    return "  [%s] %r%s" % (context, source, " (%s)" % comment if comment else "")


def main(root):
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "sources.ts")
        subprocess.run([LUPDATE, "-silent", "-locations", "none", os.path.join(root, "app"),
                        "-extensions", "cpp,h,qml", "-ts", fresh], check=True, stderr=subprocess.DEVNULL)
        in_sources = set(entries(fresh))
    if not in_sources:
        failures.append("lupdate found no texts in the sources")

    catalogues = {code: entries(os.path.join(root, "app", "translations", "vyk3_%s.ts" % code))
                  for code in LANGUAGES}
    lacking = {}
    for code, found in catalogues.items():
        for key in in_sources - live(found):
            lacking.setdefault(key, []).append(code)
    if lacking:
        lines = [describe(key) + ("" if len(codes) == len(LANGUAGES) else "  (missing from %s)" % " ".join(codes))
                 for key, codes in sorted(lacking.items())]
        failures.append(listing("texts of the sources missing from the catalogues (run scripts/update_translations)",
                                lines))

    # Every text the program translates reads translated in every language
    # but English, with the place markers of its source.
    counts = []
    for code in LANGUAGES[1:]:
        found = catalogues[code]
        untranslated = [describe(key) for key in sorted(in_sources & live(found))
                        if found[key][1] != "" or not found[key][0]]
        if untranslated:
            failures.append(listing("vyk3_%s.ts: texts without a finished translation" % code, untranslated))
        unmarked = []
        foreign = []
        for context, source, text in whole_texts(os.path.join(root, "app", "translations", "vyk3_%s.ts" % code)):
            if (context, source, "") not in in_sources:
                continue
            if markers(text) != markers(source):
                unmarked.append("  [%s] %r -> %r" % (context, source[:60], text[:60]))
            if code in CJK_LANGUAGES and foreign_script(text):
                foreign.append("  [%s] %r -> %r" % (context, source[:60], text[:60]))
        if unmarked:
            failures.append(listing("vyk3_%s.ts: translations whose place markers differ from their source's" % code,
                                    unmarked))
        if foreign:
            failures.append(listing("vyk3_%s.ts: translations not written in the language's own script" % code,
                                    foreign))
        counts.append("%s %d untranslated, %d with other place markers%s"
                      % (code, len(untranslated), len(unmarked),
                         ", %d in another script" % len(foreign) if code in CJK_LANGUAGES else ""))

    # The build compiles only finished entries; an unfinished one that holds a
    # text is a guess lupdate made, never checked by a translator.
    for code, found in catalogues.items():
        guessed = [key for key, (text, kind) in found.items() if kind == "unfinished" and text]
        if guessed:
            failures.append("vyk3_%s.ts holds unchecked guesses (unfinished entries with a text):\n%s"
                            % (code, "\n".join(describe(k) for k in sorted(guessed))))

    # A translation says all its source says: it keeps the source's paragraphs
    # and has at least as many sentences. A placeholder's text is the one
    # exception: its source is a name.
    for code in LANGUAGES[1:]:
        shortened = []
        for context, source, text in whole_texts(os.path.join(root, "app", "translations", "vyk3_%s.ts" % code)):
            if source.startswith("<") and source.endswith(">"):
                continue
            if paragraphs(text) != paragraphs(source) or sentences(text) < sentences(source):
                shortened.append("  [%s] %r: %d paragraph(s) and %d sentence(s) for the source's %d and %d"
                                 % (context, source[:60], paragraphs(text), sentences(text),
                                    paragraphs(source), sentences(source)))
        if shortened:
            failures.append("vyk3_%s.ts has translations that leave out part of their source:\n%s"
                            % (code, "\n".join(shortened)))

    leaving = []
    for code, words in LEAVING_WORDS.items():
        for context, source in DELETING:
            text = shown(catalogues[code], context, source)
            if any(word in text.lower() for word in words):
                leaving.append("  vyk3_%s.ts [%s] %r -> %r" % (code, context, source, text))
    if leaving:
        failures.append(listing("texts of a choice that deletes work that read as leaving it be", leaving))

    english = catalogues["en"]
    placeholders = sorted(k for k in in_sources | set(english) if k[1].startswith("<") and k[1].endswith(">"))
    # A placeholder shown as written reads "<...>" on the screen, in any
    # language. Placeholders of screens still to come only need their text
    # waiting.
    for code, found in catalogues.items():
        unrendered = [k for k in placeholders
                      if (shown(found, k[0], k[1]) if k in in_sources else found.get(k, ("", ""))[0]) in ("", k[1])]
        if unrendered:
            failures.append("vyk3_%s.ts has no finished entry for the placeholder text(s):\n%s"
                            % (code, "\n".join(describe(k) for k in unrendered)))
    waiting = []
    for (context, source), wanted in ENGLISH_RENDERINGS.items():
        if (context, source, "") in in_sources:
            got = shown(english, context, source)
            if got != wanted:
                failures.append("vyk3_en.ts shows [%s] %r as %r instead of %r" % (context, source, got, wanted))
        else:
            # A screen still to come: the entry waits in the catalogue (lupdate
            # marks it vanished meanwhile) and comes alive with the screen.
            waiting.append(describe((context, source, "")))
            got = english.get((context, source, ""), ("", ""))[0]
            if got != wanted:
                failures.append("vyk3_en.ts holds [%s] %r as %r instead of %r" % (context, source, got, wanted))
    if waiting:
        print("English renderings waiting for their texts in the sources:\n" + "\n".join(waiting))

    for failure in failures:
        print("FAIL: " + failure)
    print("Per catalogue: " + "; ".join(counts))
    print("%d text(s) in the sources, %d placeholder(s); %s"
          % (len(in_sources), len(placeholders), "failed" if failures else "all present"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../../..")))
