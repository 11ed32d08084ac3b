#!/usr/bin/env python3
"""Writes the expected default configurations of the demo devices as compact JSON
(keys in ascending byte order, no blanks), one file per device variant.
Run from this folder: python3 gen_default_configs.py"""
import json

# The model codes of the catalog (lib/device/models/model_codes.h).
MODELS = {
    "sub0": "PWS12", "sub1": "DQ10", "sub2": "DQ12X", "sub3": "PWS15R", "sub4": "DQ15X",
    "amp": "VENINT01", "receiver": "KVR-C11B", "processor": "TVP-E7", "compact": "MNI-11",
}


def dqs(t):
    brand, model, vol = {
        1: ("Strandel", MODELS["sub1"], "-30"),
        2: ("Strandel", MODELS["sub2"], "40"),
        3: ("Pellorwinde", MODELS["sub3"], "40"),
        4: ("Strandel", MODELS["sub4"], "40"),
    }.get(t, ("Pellorwinde", MODELS["sub0"], "-30"))
    c = {
        "__style": "dqs_subs", "__friendly_name": "Demo", "VOL": vol, "__brand_name": brand,
        "__model_name": model, "__serial_number": "DEMO", "IDS": "42.0.0", "Z1POW": "1", "CTRL": "0",
        "VYKMEN": "0", "VYKPRC": "0", "VYKCRP": "0", "VYKEN": "1", "VYKVAL": "1", "TSS": "0", "TSF": "20",
        "LMD": "0", "LPS": "1", "LPF": "120", "LPO": "3", "PHA": "0", "POL": "0", "SLO": "0", "LBS": "0",
        "IDF": "Demo", "SPC": "7351", "FAC": "0", "IDN": "DEMO", "PRGS1": "0", "PRGB1": "", "PRGF1": "",
        "VYKCLS": "0",
    }
    c["CPC"] = "1" if c["SPC"] in ("", "7351") else "0"
    return c


def ven_ia():
    c = {
        "__style": "ven_pre", "__friendly_name": "Demo", "__brand_name": "Velqor",
        "__model_name": MODELS["amp"], "__serial_number": "DEMO", "IDS": "42.0.0", "Z1POW": "0",
        "VYKVAL": "1", "VYKEN": "0", "Z1VOL": "-30", "Z1MUT": "0", "Z1INP": "1", "Z1ALM": "7", "Z1SMD": "0",
        "Z1TON0": "0.0", "Z1TON1": "0.0", "Z1LEV0": "0.0", "ICN": "3", "ISN01": "Phono(MM)", "ISN02": "USB",
        "ISN03": "Link", "Z1SIM": "00", "IDF": "Demo", "IDN": "DEMO", "VYKCLS": "0",
    }
    for n in range(4):
        c["VYKSM%d" % n] = "0"
        c["VYKPNM%d" % n] = "Profile%d" % (n + 1)
    for a in range(4):
        for b in range(4):
            c["VYKSLS%d%d" % (a, b)] = "0.0"
            c["VYKSDS%d%d" % (a, b)] = "0"
    c["VYKSUMS"] = "0"
    for a in range(4):
        for b in range(3):
            c["VYKXOS%d%d" % (a, b)] = "80"
    # Each memory's subwoofer phase and polarity, per subwoofer output, which
    # the phase adjustment and an upload with phases set.
    for a in range(4):
        for b in range(2):
            c["VYKSPH%d%d" % (a, b)] = "0"
            c["VYKSPO%d%d" % (a, b)] = "0"
    c["VYKUPL"] = ""
    c["VYKNAM"] = ""
    for k in ("CTRL", "VYKSAV", "VYKENS", "VYKMEN", "VYKPRC", "VYKCRP", "PRGS1", "VYKCLS"):
        c[k] = "0"
    c["PRGB1"] = ""
    c["PRGF1"] = ""
    return c


def kvr(z, m):
    name = "Demo_MNI" if m else ("Demo_TVPe7" if z else "Demo_KVRc11b")
    model = MODELS["compact"] if m else (MODELS["processor"] if z else MODELS["receiver"])
    ids = "00.88" if m else ("00.99" if z else "42.0.0")
    c = {"__style": "ven_pre", "__friendly_name": name}
    if z or m:
        c["GCDN"] = name.encode("ascii").hex().upper()
    c.update({"__brand_name": "Velqor", "__model_name": model, "__serial_number": "DEMO", "IDS": ids})
    for k in ("Z1POW", "Z1MUT", "Z2POW", "Z2MUT"):
        c[k] = "0"
    c["Z1VYKVAL" if z else "VYKVAL"] = "1"
    c.update({"Z1VOL": "-30", "Z1PVOL": "30", "GCMVS": "0", "Z1INP": "1", "Z1ALM": "00",
              "Z1SMD": "0", "Z1TON0": "0", "Z1TON1": "0"})
    for ch in "0123456789ABCDEFGHIJ":
        c["Z1LEV" + ch] = "0"
    c.update({"Z2VOL": "-40", "Z2PVOL": "20", "Z2INP": "1"})
    c["Z1VYKVAL" if z else "Z1VYK"] = "0"
    if m:
        c.update({"Z1BAL": "3.5", "FTSC": "1", "FTST": "mnibay", "FTGH": "0"})
    c.update({"GCDU": "1", "Z1VYKCLO": "-6.0"})
    if z:
        for k in ("SS3DH1", "SS3DH2", "SS3DH3", "SS3DHL", "SSAMH2", "SSAMH1", "SSAMB", "SSAMS", "SSAMF"):
            c[k] = "0"
        for p in range(1, 5):
            c["SSSP%d0" % p] = "Profile %d" % p
            for ch in "16789ABC":
                c["SSSP%d%s" % (p, ch)] = "0"
            for i in range(16):
                for prefix in ("BMSP", "LCSP", "LPSP"):
                    c["%s%d%X" % (prefix, p, i)] = "0"
        for k in ("PRGS0", "PRGF0", "PRGB0"):
            c[k] = "0"
    c.update({"NMSVER": "1.103.116", "ICN": "3", "ISN01": "HDMI 1", "ILN01": "HDMI 1", "ISN02": "HDMI 2",
              "ILN02": "HDMI 2", "ISN03": "Play-Fi", "ILN03": "Play-Fi", "Z1SIM": "00", "SIP": "1", "FPB": "1",
              "IDF": name, "IDN": "DEMO"})
    for n in range(4):
        c["VYKPNM%d" % n] = "Profile%d" % (n + 1)
    for i in range(1, 31):
        c["IS%dVYK" % i] = "1"
        c["IS%dIN" % i] = ("Input " + chr(48 + i)).encode("latin-1").hex().upper() if m else "Input %d" % i
    for n in range(4):
        c["VYKCLS%d" % n] = "0"
    c.update({"VYKBAS": "0", "VYKH2A": "0", "VYKH1S": "0", "VYKH2S": "3"})
    for a in range(4):
        for b in range(7):
            c["VYKSES%d%d" % (a, b)] = "1"
            c["VYKXOS%d%d" % (a, b)] = "80"
        c["VYKSM0%d" % a] = "0"
        for ch in "0123456789AB":
            c["VYKSLS%d%s" % (a, ch)] = "0.0"
    c["Z1VYKUPL" if z else "VYKUPL"] = ""
    c["Z1VYKNAM" if z else "VYKNAM"] = ""
    c["CTRL0" if z else "VYKREQ"] = "0"
    c["VYKENS"] = "0"
    for k in ("VYKMEN", "VYKPRC", "VYKCRP"):
        c[("Z1" + k) if z else k] = "0"
    for k in ("VYKBLK", "VYKBCK", "VYKFCK", "VYKBWR"):
        c[k] = ""
    c["Z1VYKCLS" if z else "VYKCLS"] = "0"
    return c


def write(name, config):
    assert all(isinstance(v, str) for v in config.values())
    with open(name, "w", encoding="ascii", newline="") as f:
        f.write(json.dumps(config, sort_keys=True, separators=(",", ":")))


for t in range(5):
    write("dqs_type%d.json" % t, dqs(t))
write("ven_ia.json", ven_ia())
write("kvr_receiver.json", kvr(False, False))
write("kvr_processor.json", kvr(True, False))
write("kvr_compact.json", kvr(True, True))
