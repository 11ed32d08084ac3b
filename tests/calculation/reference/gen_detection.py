#!/usr/bin/python3
"""Expected proposals of the roll-off, crossover, top-octave and room-gain
detectors for a few measured curves, computed by a separate implementation of
their comparisons: every target section evaluated with scipy.signal.freqz
from its impulse-invariant poles (z = e^(s / fs)), every mean and search
written out plainly.

The measured curves are closed forms on `detection_axis`; the tests build the
same curves from the parameters of each case.

Run from this folder: ./gen_detection.py > detection_reference.h
"""
import os
import sys

import numpy as np
from scipy import signal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

FS = 48000.0
NYQ = FS / 2
BUTTERWORTH_Q = 1 / np.sqrt(2)
QUARTER_OCTAVE_UP = 1.189207115002721
QUARTER_OCTAVE_DOWN = 0.8408964152537146


# Twelve points an octave from 10 Hz to 23.4 kHz; every twelfth one (20, 40,
# 80 ... Hz) exact.
AXIS = np.array([10.0 * 2.0 ** (n / 12.0) for n in range(135)])


# ------------------------------------------------------------------ sections
def resonance_poly(f0, q, fs=FS):
    w0 = 2 * np.pi * f0
    s = -w0 / (2 * q) + 1j * w0 * np.sqrt(1 - 1 / (4 * q * q))
    z = np.exp(s / fs)
    return np.poly([z, np.conj(z)]).real


def response(section, f):
    b, a = section
    return signal.freqz(b, a, worN=np.atleast_1d(np.asarray(f, dtype=float)), fs=FS)[1]


def mag(section, f):
    return np.abs(response(section, f))


def db(x):
    return 20 * np.log10(np.abs(x))


def shelf(f, g):
    return resonance_poly(f * 10 ** (g / 80), BUTTERWORTH_Q), resonance_poly(f * 10 ** (-g / 80), BUTTERWORTH_Q)


def highpass(f):
    return [1.0, -2.0, 1.0], resonance_poly(f, BUTTERWORTH_Q)


def lowpass(f):
    return [1.0, 2.0, 1.0], resonance_poly(f, BUTTERWORTH_Q)


def top_octave(q):
    return [1.0, 2.0, 1.0], resonance_poly(24000.0, q, 48000.0)


def tilt_db(f, ft, gt):
    b = max(ft, f[0], 1.0)
    if b >= 20000:
        return np.zeros(len(f))
    return np.where(f >= b, np.log10(np.maximum(f, b) / b) * gt / np.log10(20000 / b), 0.0)


def butterworth_db(f, fc, n):
    return -10 * np.log10((fc / np.asarray(f, dtype=float)) ** (2 * n) + 1)


def value_at(f, level, x):
    """Linear in ln f between the points around x, held at the ends."""
    return float(np.interp(np.log(x), np.log(f), level))


def frequency_below_level(f, level, at, floor):
    i = 0
    if at > f[0]:
        while i < len(f) - 1 and f[i] < at:
            i += 1
    while i > 0 and level[i] >= floor:
        i -= 1
    return f[i]


def walk_band(f, target, measured, lo, hi, target_floor, measured_floor, skip_limit, clamp=12.0):
    """The differences one curve adds to a roll-off order's totals, and the band's bottom after it."""
    kept = []
    for i in range(len(f)):
        if f[i] < lo or f[i] > hi:
            continue
        if i > 0 and f[i - 1] < lo:
            lo = f[i - 1]
        weak = target[i] < target_floor and measured[i] < measured_floor
        if weak and i > 0 and lo == f[i - 1] and lo < skip_limit:
            lo = f[i]
            continue
        kept.append(min(target[i] - measured[i], clamp))
    taken = []
    for i in range(len(f)):
        if lo <= f[i] <= hi:
            taken.append(kept[len(taken)] if len(taken) < len(kept) else 0.0)
    return taken, lo


def nearest(candidates, target):
    best = candidates[0]
    for c in candidates:
        if abs(c - target) < abs(best - target):
            best = c
    return best


# ------------------------------------------------------------------ speaker, full range
def speaker_rolloff(curves, candidates, level, room, partner=0):
    """(fx, ordinal) of the full-range analysis. room: (bass f, bass dB, gain f, gain dB, tilt f, tilt dB)."""
    bass_f, bass_db, gain_f, gain_db, tilt_f, tilt_g = room
    margin = 3 - gain_db
    m = w = 0
    for f, level_db in curves:
        v = u = max(candidates)
        for s in candidates:
            x = value_at(f, level_db, s)
            if x + margin > level and s < v:
                v = s
            if x > level and s < u:
                u = s
        m, w = max(m, v), max(w, u)
    if m == 15 and w < m * QUARTER_OCTAVE_UP:
        return candidates[0], 1
    fx = nearest(candidates, np.sqrt(partner * m)) if partner else m
    rg, bb = shelf(gain_f, gain_db), shelf(bass_f, bass_db)
    scale_db = level - db(response(rg, NYQ))[0] - db(response(bb, NYQ))[0]
    hi = min(NYQ, 1000.0, 2 * fx)
    best = smallest = np.inf
    ordinal = 2
    taken_any = False
    smallest_order = 0
    for k in range(1, 7):
        lo = max(fx / np.sqrt(2), 15.0)
        squares = largest = 0.0
        count = 0
        for f, level_db in curves:
            target = butterworth_db(f, fx, k) + db(response(rg, f)) + db(response(bb, f)) + tilt_db(f, tilt_f, tilt_g)
            taken, lo = walk_band(f, target + scale_db, level_db, lo, hi, level - 5, level - 4, m / np.sqrt(2))
            squares += sum(d * d for d in taken)
            largest = max([largest] + taken)
            count += len(taken)
        mean = squares / count
        if mean < best and largest <= 12:
            best, ordinal, taken_any = mean, k + 1, True
        if mean < smallest:
            smallest, smallest_order = mean, k
    if not taken_any:
        ordinal = smallest_order + 1
    return fx, ordinal


# ------------------------------------------------------------------ speaker, top octave
def top_octave_q(curves, q_table, level):
    upper = min(NYQ - 1, 21000.0)
    best_accepted = best_rejected = np.inf
    accepted, fallback = None, q_table[0]
    for q in q_table:
        lp = top_octave(q)
        b = db(response(lp, 0.0))[0]
        t = s = boost = 0.0
        for f, level_db in curves:
            target = db(response(lp, f))
            first = next(i for i in range(len(f)) if f[i] > 3000)
            last = next((i for i in range(len(f)) if f[i] > NYQ - 1), len(f) - 1)
            peak = last
            for i in range(first, last):
                if level_db[i] > level_db[peak]:
                    peak = i
            r = level_db[peak]
            for i in range(len(f)):
                if 3000 <= f[i] < upper:
                    v = level - b + target[i] - level_db[i]
                    w = 10 ** ((level_db[i] - r) / 20)
                    t += w * v * v
                    s += w
                    boost = max(boost, v)
        t /= s
        if t < best_accepted and boost <= 6:
            accepted, best_accepted = q, t
        elif t < best_rejected:
            fallback, best_rejected = q, t
    return accepted if accepted is not None else fallback


# ------------------------------------------------------------------ subwoofer
def linkwitz_riley_db(f, fc, level):
    lp = lowpass(fc)
    return 2 * db(response(lp, f)) - 2 * db(response(lp, 0.0))[0] + level


def subwoofer(curves, candidates, level):
    """(fx, ordinal, high_pass_freq, min_eq_freq)."""
    z, fz = -np.inf, None
    for f, level_db in curves:
        for i in range(len(f)):
            if f[i] > 20 and level_db[i] > z:
                z, fz = level_db[i], f[i]
    if fz is None:
        fz = np.sqrt(20 * NYQ)
    g, u = 20.0, NYQ
    for f, level_db in curves:
        g = max(g, frequency_below_level(f, level_db, fz, z - 18))
        i = max(k for k in range(len(f)) if f[k] <= fz) if f[0] <= fz else 0
        while i < len(f) and not level_db[i] < z - 18:
            i += 1
        u = min(u, f[i] if i < len(f) else f[-1])
    n0 = min(np.sqrt(u * g), fz * QUARTER_OCTAVE_DOWN)

    d, fallback, taken = 120, 120, False
    best = smallest = np.inf
    for c in candidates:
        lo, hi = min(c / 2, n0), max(2 * c, n0)
        h = i_max = total_pq = total_q = 0.0
        for f, level_db in curves:
            target = linkwitz_riley_db(f, c, level)
            for k in range(len(f)):
                if lo <= f[k] <= hi:
                    p = min(target[k] - level_db[k], 10.0)
                    q = 10 ** (target[k] / 40)
                    h, i_max = max(h, p), max(i_max, p * q)
                    total_pq += p * q * p
                    total_q += q
        mean = total_pq / total_q
        if mean < best and not (h > 10 and i_max > 5):
            best, d, taken = mean, c, True
        if mean < smallest:
            smallest, fallback = mean, c
    if not taken:
        d = fallback

    half = d / 2
    e = g = 0.0
    for f, level_db in curves:
        j = i = max(half, 25.0)
        if half > 15:
            k = 15.0
            while k < half:
                x = value_at(f, level_db, k)
                if x + 3 > level and k < j:
                    j = k
                if x > level and k < i:
                    i = k
                k += 1
        e, g = max(e, j), max(g, i)
    if e == 15 and g < e * QUARTER_OCTAVE_UP:
        return d, 0, 15, int(g + 0.5)

    r = int(e + 0.5)
    best = smallest = np.inf
    order = fallback_order = 0
    for n in range(1, 16):
        lo = max(r / np.sqrt(2), 15.0)
        magnitudes = largest = 0.0
        count = 0
        for f, level_db in curves:
            target = linkwitz_riley_db(f, d, level) + butterworth_db(f, r, n)
            taken, lo = walk_band(f, target, level_db, lo, d, level - 6, level - 4, r / np.sqrt(2))
            magnitudes += sum(abs(x) for x in taken)
            largest = max([largest] + taken)
            count += len(taken)
        mean = magnitudes / count
        if mean < best and largest <= 12:
            best, order = mean, n
        if mean < smallest:
            smallest, fallback_order = mean, n
    return d, order or fallback_order, r, int(max(r * QUARTER_OCTAVE_DOWN, 15) + 0.5)


# ------------------------------------------------------------------ room gain
def room_gain(curves, speakers, level):
    """speakers: (fx, ordinal) per curve."""
    best, found = np.inf, 0.0
    for step in range(49):
        b = step * 0.125
        sh = shelf(200, b)
        top = mag(sh, NYQ)[0]
        total = 0.0
        count = 0
        for (f, level_db), (fx, ordinal) in zip(curves, speakers):
            t = response(sh, f)
            normaliser = 1.0
            bottom = max(float(fx // 2), 15.0)
            if ordinal == 0:
                t = t * response(highpass(fx), f)
                normaliser = mag(highpass(fx), NYQ)[0]
            elif ordinal >= 2:
                t = t / np.sqrt((fx / f) ** (2 * (ordinal - 1)) + 1)
            else:
                bottom = 15.0
            t_db = db(t / (top * normaliser))
            for i in range(len(f)):
                if bottom <= f[i] <= 500 and t_db[i] >= -12:
                    e = t_db[i] + level - level_db[i]
                    total += e * e
                    count += 1
        if count == 0 or total == 0:
            continue
        mean = total / count
        mean *= 1 + (3 - b) * 0.1111111111111111 if b < 3 else 1 + (b - 3) * 0.03333333333333333
        if mean < best:
            best, found = mean, b
    return found


# ------------------------------------------------------------------ measured curves
SPEAKER_LEVEL = 75.0
SPEAKER_CANDIDATES = [15, 20, 25, 30, 40, 60, 80, 100, 150]
SPEAKER_CORNER = 60.0
SUBWOOFER_LEVEL = 72.0
SUBWOOFER_CANDIDATES = [40, 50, 60, 70, 80, 90, 100, 120, 150]
SUBWOOFER_CORNER = 30.0
ROOM_GAIN_LEVEL = 72.0
DEFAULT_ROOM = (50, 0.0, 200, 0.0, 100, 0.0)
Q_TABLE = [32.5, 30, 27.27, 24.79, 22.54, 20.49, 18.63, 16.93, 15.39, 14.0, 12.72, 11.57, 10.51, 9.56, 8.69, 7.9,
           7.18, 6.53, 5.94, 5.4, 4.91, 4.46, 4.05, 3.69, 3.35, 3.05, 2.77, 2.52, 2.29, 2.08, 1.89, 1.72, 1.56, 1.42,
           1.29, 1.17, 1.07, 0.97, 0.88, 0.8, 0.73, 0.66, 0.6, 0.55, 0.5]


def axis_without(gap_lo, gap_hi):
    """The axis without the points strictly between gap_lo and gap_hi."""
    return AXIS[~((AXIS > gap_lo) & (AXIS < gap_hi))]


def rolloff_curves(c):
    """Each position a Butterworth roll-off at 60 Hz, 0.05 dB above the level, through the room curve's shelves and
    tilt; a dip at dip_hz (the points between 60 / sqrt 2 and it left out) and a step of quiet_db above 120 Hz."""
    bass_f, bass_db, gain_f, gain_db, tilt_f, tilt_g = c["room"]
    f = axis_without(SPEAKER_CORNER / np.sqrt(2), c["dip_hz"]) if c["dip_hz"] else AXIS
    rg, bb = shelf(gain_f, gain_db), shelf(bass_f, bass_db)
    room = db(response(rg, f)) + db(response(bb, f)) + tilt_db(f, tilt_f, tilt_g)
    room -= db(response(rg, NYQ))[0] + db(response(bb, NYQ))[0]
    curves = []
    for k in c["orders"]:
        level_db = SPEAKER_LEVEL + 0.05 + butterworth_db(f, SPEAKER_CORNER, k) + room
        level_db -= np.where(f == c["dip_hz"], c["dip_db"], 0.0)
        level_db += np.where(f > 2 * SPEAKER_CORNER, c["quiet_db"], 0.0)
        curves.append((f, level_db))
    return curves


def top_octave_db(f, q):
    lp = top_octave(q)
    return db(response(lp, f)) - db(response(lp, 0.0))[0]


def top_octave_curve(c):
    """The top-octave shape of q_below under split_hz and of q_above from there, at the level; above_21k_db more
    above 21 kHz."""
    level_db = SPEAKER_LEVEL + np.where(AXIS < c["split_hz"], top_octave_db(AXIS, c["q_below"]),
                                        top_octave_db(AXIS, c["q_above"]))
    return [(AXIS, level_db + np.where(AXIS > 21000, c["above_21k_db"], 0.0))]


def subwoofer_curves(c):
    """Each position a fourth-order Linkwitz-Riley low-pass at crossover_hz (analogue), 0.1 dB above the level, with
    a Butterworth roll-off of its order at 30 Hz (none for order 0), a bump of bump_db at bump_hz whose width is
    bump_octaves (the standard deviation in octaves) and a dip at dip_hz (the points between 30 / sqrt 2 and it
    left out)."""
    f = axis_without(SUBWOOFER_CORNER / np.sqrt(2), c["dip_hz"]) if c["dip_hz"] else AXIS
    curves = []
    for n in c["orders"]:
        level_db = SUBWOOFER_LEVEL + 0.1 - 20 * np.log10(1 + (f / c["crossover_hz"]) ** 4)
        if n:
            level_db += butterworth_db(f, SUBWOOFER_CORNER, n)
        if c["bump_db"]:
            level_db += c["bump_db"] * np.exp(-0.5 * (np.log2(f / c["bump_hz"]) / c["bump_octaves"]) ** 2)
        level_db -= np.where(f == c["dip_hz"], c["dip_db"], 0.0)
        curves.append((f, level_db))
    return curves


def analogue_shelf_db(f, g):
    wz, wp = 200 * 10 ** (g / 80), 200 * 10 ** (-g / 80)
    zeros = np.hypot(wz * wz - f * f, f * wz / BUTTERWORTH_Q)
    return 20 * np.log10(zeros / np.hypot(wp * wp - f * f, f * wp / BUTTERWORTH_Q))


def room_gain_curves(c):
    """Per speaker the analogue room-gain shelf at 200 Hz of gain_db and the roll-off or crossover its customization
    names (Butterworth, analogue), at the level; at_40_hz_db more at 40 Hz."""
    curves = []
    for fx, ordinal, gain, at_40 in c["speakers"]:
        level_db = ROOM_GAIN_LEVEL + analogue_shelf_db(AXIS, gain) + np.where(AXIS == 40.0, at_40, 0.0)
        if ordinal == 0:
            level_db += butterworth_db(AXIS, fx, 2)
        elif ordinal >= 2:
            level_db += butterworth_db(AXIS, fx, ordinal - 1)
        curves.append((AXIS, level_db))
    return curves


# ------------------------------------------------------------------ cases
def rolloff_case(what, orders, partner=0, dip_hz=0.0, dip_db=0.0, quiet_db=0.0, room=DEFAULT_ROOM):
    return dict(what=what, orders=orders, partner=partner, dip_hz=dip_hz, dip_db=dip_db, quiet_db=quiet_db, room=room)


ROLLOFF_CASES = [
    rolloff_case("12 dB quieter above twice the roll-off, order 2", [2], quiet_db=-12.0),
    rolloff_case("12 dB quieter above twice the roll-off, order 5", [5], quiet_db=-12.0),
    rolloff_case("positions of orders 2, 2 and 4", [2, 2, 4]),
    rolloff_case("order 3 with a 6 dB dip at the band's first point", [3], dip_hz=AXIS[28], dip_db=6.0),
    rolloff_case("order 3 pulled to 40 Hz by a partner at 30 Hz", [3], partner=30),
    rolloff_case("order 5 through a room curve", [5], room=(40, 4.0, 250, 5.0, 15, 8.0)),
]


def top_octave_case(what, q_below, q_above=None, split_hz=30000.0, above_21k_db=0.0):
    return dict(what=what, q_below=q_below, q_above=q_above or q_below, split_hz=split_hz, above_21k_db=above_21k_db)


TOP_OCTAVE_CASES = [
    top_octave_case("Q 4.05 below 12 kHz, Q 1.29 above", 4.05, 1.29, 12000.0),
    top_octave_case("Q 4.05, 10 dB louder above 21 kHz", 4.05, above_21k_db=10.0),
]


def subwoofer_case(what, crossover_hz, orders=(0,), bump_hz=0.0, bump_db=0.0, bump_octaves=1.0, dip_hz=0.0,
                   dip_db=0.0):
    return dict(what=what, crossover_hz=crossover_hz, orders=list(orders), bump_hz=bump_hz, bump_db=bump_db,
                bump_octaves=bump_octaves, dip_hz=dip_hz, dip_db=dip_db)


SUBWOOFER_CASES = [
    subwoofer_case("crossed at 120 Hz with a broad 20 dB room dip at 200 Hz", 120, bump_hz=200, bump_db=-20,
                   bump_octaves=0.5),
    subwoofer_case("crossed at 100 Hz with a narrow 15 dB room mode at 70 Hz", 100, bump_hz=70, bump_db=15,
                   bump_octaves=0.15),
    subwoofer_case("positions of orders 2, 2 and 6", 150, orders=(2, 2, 6)),
    subwoofer_case("positions of orders 2, 6 and 6", 150, orders=(2, 6, 6)),
    subwoofer_case("order 2 with a 12 dB dip at the band's first point", 150, orders=(2,), dip_hz=AXIS[15],
                   dip_db=12.0),
]

ROOM_GAIN_CASES = [
    dict(what="two full-range speakers showing 0 and 5 dB", speakers=[(50, 1, 0.0, 0.0), (50, 1, 5.0, 0.0)]),
    dict(what="roll-off of order 1 at 81 Hz, 10 dB more at 40 Hz", speakers=[(81, 2, 2.0, 10.0)]),
    dict(what="roll-off of order 4 at 80 Hz, 10 dB more at 40 Hz", speakers=[(80, 5, 2.0, 10.0)]),
]


# ------------------------------------------------------------------ output
def c_double(x):
    return f"{float(x):.17g}"


def main():
    body = "// Twelve points an octave from 10 Hz; 20, 40, 80 ... Hz exact.\n" + cpp_array("detection_axis", AXIS)
    body += "\n// Full-range speakers: level 75 dB, candidates 15 ... 150 Hz, Butterworth roll-offs at 60 Hz.\n"
    body += ("struct rolloff_case {\n    const char* what;\n    int orders[3];\n    int positions;\n"
             "    unsigned partner;  // 0: none\n    double dip_hz;     // 0: no dip\n    double dip_db;\n"
             "    double quiet_db;   // above 120 Hz\n"
             "    double room[6];    // deep bass Hz, dB; room gain Hz, dB; tilt Hz, dB\n"
             "    unsigned fx;\n    int ordinal;\n};\n")
    body += "inline constexpr rolloff_case rolloff_cases[] = {\n"
    for c in ROLLOFF_CASES:
        fx, ordinal = speaker_rolloff(rolloff_curves(c), SPEAKER_CANDIDATES, SPEAKER_LEVEL, c["room"], c["partner"])
        orders = ", ".join(str(k) for k in c["orders"])
        room = ", ".join(c_double(x) for x in c["room"])
        body += (f'    {{"{c["what"]}", {{{orders}}}, {len(c["orders"])}, {c["partner"]}, {c_double(c["dip_hz"])}, '
                 f'{c_double(c["dip_db"])}, {c_double(c["quiet_db"])}, {{{room}}}, {fx}, {ordinal}}},\n')
    body += "};\n"

    body += "\n// The top-octave Q of a speaker at 75 dB from the 45-entry table.\n"
    body += ("struct top_octave_case {\n    const char* what;\n    double q_below;\n    double q_above;\n"
             "    double split_hz;\n    double above_21k_db;\n    double q;\n};\n")
    body += "inline constexpr top_octave_case top_octave_cases[] = {\n"
    for c in TOP_OCTAVE_CASES:
        q = top_octave_q(top_octave_curve(c), Q_TABLE, SPEAKER_LEVEL)
        body += (f'    {{"{c["what"]}", {c_double(c["q_below"])}, {c_double(c["q_above"])}, '
                 f'{c_double(c["split_hz"])}, {c_double(c["above_21k_db"])}, {c_double(q)}}},\n')
    body += "};\n"

    body += "\n// Subwoofers: level 72 dB, candidates 40 ... 150 Hz, infrasonic roll-offs at 30 Hz.\n"
    body += ("struct subwoofer_case {\n    const char* what;\n    double crossover_hz;\n"
             "    int orders[3];  // 0: no roll-off\n    int positions;\n    double bump_hz;\n    double bump_db;\n"
             "    double bump_octaves;\n    double dip_hz;  // 0: no dip\n    double dip_db;\n    unsigned fx;\n"
             "    int ordinal;\n    unsigned high_pass_freq;\n    unsigned min_eq_freq;\n};\n")
    body += "inline constexpr subwoofer_case subwoofer_cases[] = {\n"
    for c in SUBWOOFER_CASES:
        fx, ordinal, hpf, meq = subwoofer(subwoofer_curves(c), SUBWOOFER_CANDIDATES, SUBWOOFER_LEVEL)
        orders = ", ".join(str(k) for k in c["orders"])
        body += (f'    {{"{c["what"]}", {c_double(c["crossover_hz"])}, {{{orders}}}, {len(c["orders"])}, '
                 f'{c_double(c["bump_hz"])}, {c_double(c["bump_db"])}, {c_double(c["bump_octaves"])}, '
                 f'{c_double(c["dip_hz"])}, {c_double(c["dip_db"])}, {fx}, {ordinal}, {hpf}, {meq}}},\n')
    body += "};\n"

    body += "\n// Room gain of speakers at 72 dB.\n"
    body += ("struct room_gain_speaker {\n    unsigned fx;\n    int ordinal;\n    double gain_db;\n"
             "    double at_40_hz_db;\n};\n")
    body += ("struct room_gain_case {\n    const char* what;\n    room_gain_speaker speakers[2];\n"
             "    int count;\n    double room_gain_level;\n};\n")
    body += "inline constexpr room_gain_case room_gain_cases[] = {\n"
    for c in ROOM_GAIN_CASES:
        b = room_gain(room_gain_curves(c), [(fx, o) for fx, o, _, _ in c["speakers"]], ROOM_GAIN_LEVEL)
        speakers = ", ".join(f"{{{fx}, {o}, {c_double(g)}, {c_double(w)}}}" for fx, o, g, w in c["speakers"])
        body += f'    {{"{c["what"]}", {{{speakers}}}, {len(c["speakers"])}, {c_double(b)}}},\n'
    body += "};\n"
    print(header("gen_detection.py", body).replace("tests/dsp/", "tests/calculation/", 1), end="")


if __name__ == "__main__":
    main()
