#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/<target>/seed_*.

Each seed is a valid example of what the reader gets in use. Inputs that the
fuzzers found are kept beside the seeds under their own names; this script
leaves them alone.
"""
import json
import pathlib
import struct

here = pathlib.Path(__file__).resolve().parent
corpus = here / "corpus"
reference = here.parent / "transport" / "demo" / "reference"
golden_project = (
    '{"delays_ms":[{"key":"Profile 1","value":[{"key":"Front Left","value":2.5}]}],'
    '"info":{"brand_name":"Pellorwinde","friendly_name":"Den","model_name":"Test Receiver","serial_number":"SN-7"},'
    '"levels":[{"key":"Profile 1","value":{"reference_level":{"db_offset":0.0,"db_spl":75.0},"speaker_level":[]}}],'
    '"measure_delays_ms":true,'
    '"measurement_metadata":{"measurement_context":{"plan":[["Profile 1","Front Left","Position 1"]],"version":1},'
    '"measurement_date":1700000000123,"mic_eq_range":{"first":5.0,"second":20000.0},"model_name":"KVR-T1"},'
    '"measurements":[{"key":"Profile 1","value":[{"key":"Front Left","value":[{"key":"Position 1","value":'
    '{"m_Text":"Front Left","m_cvData":{"ImagVect":[0.5,0.0],"RealVect":[-3.5,0.0],"format":2},'
    '"m_ivIndex":{"domain":0,"values":[20.0,40.0]}}}]}]}],'
    '"phase_filters":[],'
    '"profile_progress":[{"key":"Profile 1","value":"customizing_levels"}],'
    '"speaker_mapping":{"profile_enables":[{"key":"Profile 1","value":true}],'
    '"profile_names":[{"key":"Profile 1","value":"Movies"}],'
    '"source_measurements":[{"key":"Profile 1","value":"Profile 1"}],'
    '"spkr_enables":[{"key":"Profile 1","value":[{"key":"Fronts","value":true}]}]},'
    '"target_customizations_map":[{"key":"Profile 1","value":{"room_curve":{"deep_bass_boost_fmid":50,'
    '"deep_bass_boost_level":0.0,"high_freq_tilt_freq":100,"high_freq_tilt_level":0.0,"room_gain_f_mid":200,'
    '"room_gain_level":0.0},"speaker_combination_infos":[],"subwoofer_combination_infos":[]}}]}'
)


# The whole-program targets start from the seeds of the readers they begin with.
mirrors = {"project_file": "project_open", "calibration_file": "calibrated_measurement"}


def put(target, name, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    for t in [target] + ([mirrors[target]] if target in mirrors else []):
        folder = corpus / t
        folder.mkdir(parents=True, exist_ok=True)
        (folder / ("seed_" + name)).write_bytes(data)


def text16(s):
    return s.encode("ascii").ljust(16, b"\0")[:16]


def datagram(query=0, withdrawn=0, version=1, port=8080, name="Living room", model="AVR-X", serial="SN0042"):
    return (b"PVYK" + bytes([0, 0, query, withdrawn]) + struct.pack(">II", version, port)
            + text16(name) + text16(model) + text16(serial))


put("discovery_datagram", "answer", datagram())
put("discovery_datagram", "withdrawn_answer", datagram(withdrawn=1, name="  Den\n", model="KVR-T1          "))
put("discovery_datagram", "request", datagram(query=1, port=0, name="", model="", serial=""))
put("discovery_datagram", "short", datagram()[:63])

# Engine: flags, command count - 1, two bytes per command, then the device's stream
# with 0xFF between read chunks. Command byte 1: kind << 2 | reply mode; byte 2:
# timeout << 2 | word (0 "Z1VOL" -20, 1 "IDS" 1.2.3, 2 "PW" ON, 3 "Z1MUT" 0).
def engine(flags, commands, chunks):
    head = bytes([flags, len(commands) - 1]) + b"".join(bytes(c) for c in commands)
    return head + b"\xff".join(chunks)


put("engine", "setter_confirmed_and_read_back", engine(0x03, [(0 << 2 | 0, 5 << 2 | 0)], [b"Z1VOL-20;", b"Z1VOL-20;"]))
put("engine", "query_and_number", engine(0x01, [(2 << 2 | 1, 5 << 2 | 1), (4 << 2 | 1, 5 << 2 | 0)],
                                         [b"IDS1.2.3;", b"Z1V", b"OL-20;"]))
put("engine", "setter_rejected", engine(0x00, [(0 << 2 | 2, 5 << 2 | 0)], [b"!Z1VOL-20;"]))
put("engine", "session_and_noise", engine(0x1E, [(3 << 2 | 2, 5 << 2 | 2), (7 << 2 | 0, 5 << 2 | 3)],
                                          [b"PWON;", b"", b"Z1MUT1;\nZ1MUT0;", b"Z1MUT0;", b"PWON;Z1MUT0;Z1MUT0;"]))
put("engine", "skip_and_restart", engine(0x01, [(5 << 2 | 1, 5 << 2 | 1), (6 << 2 | 1, 5 << 2 | 1), (1 << 2 | 0, 5 << 2 | 0)],
                                         [b"IDS1.2.3;", b"IDS1;", b"IDS1;", b"Z1VOL-20;", b"Z1VOL-2;Z1VOL-20;"]))

put("project_file", "golden", golden_project)
older = json.loads(golden_project)
older["profile_progress"][0]["value"] = 3
put("project_file", "numeric_progress", json.dumps(older, separators=(",", ":")))


def q4_entry(profile, **changes):
    value = {"backs": False, "centers": True, "ch1_type": 3, "ch2": False, "ch2_type": 3, "enabled": True,
             "front_left_distance": 312.5, "heights_1": True, "heights_2": False, "heights_3": False,
             "name": "Movies", "num_pos": 6, "subwoofers_count": 2, "surrounds": True, "wides": False}
    value.update(changes)
    return {"key": profile, "value": value}


def q4_project(model, context):
    project = json.loads(golden_project)
    project["measurement_metadata"]["model_name"] = model
    project["measurement_metadata"]["measurement_context"] = context
    return json.dumps(project, separators=(",", ":"))


# The q4 measurement context in projects of the demo processor and compact
# receiver and of the two-channel unit.
put("project_file", "q4_processor", q4_project("TVP-E7", {"type": 3, "version": 1, "values": {
    "chirp_level_offset": -6.0, "units": 0,
    "sound3DHeight1Selection": "Middle Dolby", "sound3DHeight2Selection": "Back On-Wall",
    "sound3DHeight3Selection": "Off",
    "profiles": [q4_entry("Profile 1"), q4_entry("Profile 2", enabled=False, backs=True, heights_3=True),
                 q4_entry("Profile 1", num_pos=10)]}}))
def older_q4_entry(profile):
    return {"key": profile, "value": {"backs": False, "centers": False, "enabled": profile == "Profile 1",
                                      "heights_1": True, "heights_2": False, "heights_3": False, "num_pos": 5,
                                      "subwoofers_count": 1, "surrounds": False, "wides": False}}


put("project_file", "q4_compact_older_file", q4_project("MNI-11", {"type": 5, "version": 1, "values": {
    "chirp_level_offset": 0.0, "sound3DHeightSelection_1H_mni": "Front Dolby", "frontAmpSelection_c7": "zone 2",
    "profiles": [older_q4_entry("Profile %d" % n) for n in range(1, 5)]}}))
put("project_file", "q4_two_channel", q4_project("STR-2CH", {"type": 6, "version": 1, "values": {
    "chirp_level_offset": -1.5, "units": 1,
    "profiles": [q4_entry("Profile 3"), q4_entry("Profile 1", ch1_type=1, ch2=True, ch2_type=2)]}}))
put("project_file", "q4_before_first_version", q4_project("KVR-C7", {"type": 1, "version": 0}))
# Projects without a device configuration, of every family that stores one.
for model in ["KVR-C7", "KVR-C11B", "VENPRE01", "RZN4", "Hx Aria", "MNI-11"]:
    put("project_file", "no_configuration_" + model.replace(" ", "_"), q4_project(model, None))


# Files a reader refuses: what the code behind it could not work with.
def golden_with(change):
    project = json.loads(golden_project)
    change(project)
    return json.dumps(project, separators=(",", ":"))


def stored_curve(project):
    return project["measurements"][0]["value"][0]["value"][0]["value"]


def set_points(f, re, im):
    def change(project):
        curve = stored_curve(project)
        curve["m_ivIndex"]["values"] = f
        curve["m_cvData"]["RealVect"] = re
        curve["m_cvData"]["ImagVect"] = im
    return change


put("project_file", "curve_without_points", golden_with(set_points([], [], [])))
put("project_file", "curve_out_of_order", golden_with(set_points([40.0, 20.0], [0.0, 0.0], [0.0, 0.0])))
put("project_file", "curve_two_points_at_0_hz", golden_with(set_points([0.0, 0.0, 20.0], [0.0] * 3, [0.0] * 3)))
put("project_file", "curve_level_above_3000_db", golden_with(set_points([20.0, 40.0], [0.0, 3001.0], [0.0, 0.0])))
put("project_file", "friendly_name_too_long",
    golden_with(lambda p: p["info"].update(friendly_name="n" * 257)))
put("project_file", "q4_without_profile_1", q4_project("TVP-E7", {"type": 3, "version": 1, "values": {
    "chirp_level_offset": -6.0, "profiles": [q4_entry("Profile %d" % n) for n in range(2, 5)]}}))
put("project_file", "q4_no_positions", q4_project("TVP-E7", {"type": 3, "version": 1, "values": {
    "chirp_level_offset": -6.0, "profiles": [q4_entry("Profile %d" % n, num_pos=0) for n in range(1, 5)]}}))

put("settings_files", "settings_defaults",
    '{"beta_update":false,"grid_zoom":100,"is_demo_mode":false,"is_first_time_launch":true,'
    '"is_opted_in_for_analytics":false,"is_professional_app_mode":0,"language_code":0,'
    '"last_used_export_pdf_file_path":"","last_used_file_path":"","version":"0.0.0"}')
put("settings_files", "settings_changed",
    '{"beta_update":true,"grid_zoom":140,"is_demo_mode":true,"is_first_time_launch":false,'
    '"is_opted_in_for_analytics":true,"is_professional_app_mode":1,"language_code":3,'
    '"last_used_export_pdf_file_path":"/pdf","last_used_file_path":"/proj","version":"1.2.3"}')
put("settings_files", "settings_beyond_the_steps",
    '{"beta_update":true,"grid_zoom":2147483647,"is_demo_mode":true,"is_first_time_launch":false,'
    '"is_opted_in_for_analytics":true,"is_professional_app_mode":5,"language_code":3,'
    '"last_used_export_pdf_file_path":"/pdf","last_used_file_path":"/proj","version":"1.2.3"}')
put("settings_files", "settings_version_too_long",
    '{"beta_update":true,"grid_zoom":140,"is_demo_mode":true,"is_first_time_launch":false,'
    '"is_opted_in_for_analytics":true,"is_professional_app_mode":1,"language_code":3,'
    '"last_used_export_pdf_file_path":"/pdf","last_used_file_path":"/proj","version":"' + "9" * 257 + '"}')
put("settings_files", "recent_files_name_too_long",
    '[{"file_name":"Living","file_path":"/r/Living.vyk3","info":{"brand_name":"B","friendly_name":"'
    + "F" * 257 + '","model_name":"M","serial_number":"S"},"last_access":17000000123}]')
put("settings_files", "recent_files",
    '[{"file_name":"Living","file_path":"/r/Living.vyk3","info":{"brand_name":"B","friendly_name":"F",'
    '"model_name":"M","serial_number":"S"},"last_access":17000000123},'
    '{"file_name":"a","file_path":"/a","info":{"brand_name":"","friendly_name":"","model_name":"",'
    '"serial_number":""},"last_access":1}]')

# Demo configurations: variant byte (0-4 subwoofer types, 5 receiver, 6 processor,
# 7 compact receiver, 8 amplifier), then the file. The larger defaults are cut to a
# part of their keys; the loader fills in the rest.
variants = ["dqs_type0", "dqs_type1", "dqs_type2", "dqs_type3", "dqs_type4",
            "kvr_receiver", "kvr_processor", "kvr_compact", "ven_ia"]
for number, name in enumerate(variants):
    config = json.loads((reference / (name + ".json")).read_text())
    if len(json.dumps(config)) > 1500:
        config = dict(list(config.items())[:40])
    put("demo_config", name, bytes([number]) + json.dumps(config, separators=(",", ":")).encode())
put("demo_config", "not_a_text", bytes([1]) + b'{"VOL":40}')

# Demo commands: variant byte, clock step (x 20 ms), then command texts.
def block(start, pattern):
    words = "".join("%08X" % (((j + 1) * 0x01020304) & 0xFFFFFFFF if pattern else 0) for j in range(32))
    return "VYKBLK%04X%s;" % (start, words)


put("demo_commands", "subwoofer_passcode_and_tone",
    bytes([1, 30]) + b"CPC?;SPC?;SPC4821;CPC?;CPC14821;TSS1;TSF?;VOL-12;FAC?;")
put("demo_commands", "subwoofer_factory", bytes([2, 0]) + b"VOL-12;TSF55;SPC1111;FAC1;FAC2;VOL?;")
put("demo_commands", "receiver_block_upload",
    bytes([5, 0]) + (block(0, True) + block(992, False) + "VYKBCK?;VYKBWR00000013;VYKFCK00000013?;PRGS01;PRGF0;").encode())
put("demo_commands", "processor_queries", bytes([6, 0]) + b"Z1VOL?;Z1VOL-25;Z1VOL?;GCDN?;SSSP10?;Z1VYKVAL?;IDS?;")
put("demo_commands", "amplifier_upload_flags", bytes([8, 0]) + b"PRGS11;VYKVAL?;PRGF11;VYKVAL?;ISN01?;")

put("curve_json", "complex_curve",
    '{"m_Text":"Front Left","m_cvData":{"ImagVect":[0.5,0.0],"RealVect":[-3.5,0.0],"format":2},'
    '"m_ivIndex":{"domain":0,"values":[20.0,40.0]}}')
put("curve_json", "magnitude_curve",
    '{"m_Text":"Sub","m_cvData":{"ImagVect":[0,0,0],"RealVect":[1.5,-2.25,3e-3],"format":1},'
    '"m_ivIndex":{"domain":1,"values":[10,100,1000]}}')

for name, text in [("version", "1.1.102"), ("version_literal", "1.3.0\0"), ("int_blank", " 42abc"),
                   ("int_min", "-2147483648"), ("real", "-12.5e-1dB"), ("flag", "1")]:
    put("device_text", name, text)

put("firmware_file", "header_and_blocks", b"VYKFW\x01\x00\x10" + bytes(range(200)))
put("firmware_file", "text", b"0123456789abcdefXYZ")
put("firmware_file", "empty", b"")


def update_file(variant, product, subs):
    head = struct.pack("<III", variant, 1, product)
    if variant == 4:
        head += struct.pack("<I", len(subs)) + b"".join(struct.pack("<I", len(s)) for s in subs)
    return head + b"".join(subs)


def sub_payload(first_word, body):
    return struct.pack("<II", first_word, 8 + len(body)) + bytes(body)


# Option byte: block size - 1 in the low four bits, batched in bit 4, blocks per
# sync above; then the length and bytes of the device's resume reply.
put("firmware_update", "plain", bytes([0x43, 16]) + b"00000000FFFFFFFF"
    + update_file(1, 0x1234, [sub_payload(0xA1B2C3D4, range(30))]))
put("firmware_update", "tabled_batched", bytes([0x13, 0]) + update_file(
    4, 0x42, [sub_payload(0x01020304, range(12)), sub_payload(0xCAFEBABE, range(7))]))
put("firmware_update", "tabled_single", bytes([0x02, 16]) + b"0000000312345678"
    + update_file(4, 7, [sub_payload(0x0BADF00D, range(5))]))

# The name of a chosen update file after the build number its header holds
# (four bytes, little-endian).
put("firmware_file_name", "accepted", struct.pack("<I", 345) + b"C:/Firmware/Unit v1.2.345.upd")
put("firmware_file_name", "other_build", struct.pack("<I", 345) + b"/fw/Unit v1.2.1345.upd")
put("firmware_file_name", "no_version", struct.pack("<I", 7) + b"fw7.upd")
put("firmware_file_name", "leading_zero", struct.pack("<I", 0) + b"x v01.2.0.upd")


def string_descriptor(text):
    units = text.encode("utf-16-le")
    return bytes([2 + len(units), 3]) + units


def report(payload, length=None):
    r = bytes([1, len(payload) if length is None else length]) + payload
    return r.ljust(64, b"\0")


put("usb_hid", "string_descriptor", bytes([0, 64]) + string_descriptor("Basement Sub"))
put("usb_hid", "string_descriptor_surrogates", bytes([0, 40]) + string_descriptor("Sub \U0001F50A") + b"\x00\xd8")
put("usb_hid", "report", bytes([1, 64]) + report(b"\x16\x00PTQ10"))
put("usb_hid", "command_texts", bytes([2]) + b"0102A0FF;")
put("usb_hid", "raw_send", bytes([2]) + b"0003A0B1C2;")
put("usb_hid", "finder_replies", bytes([3, 255]) + report(b"\x18\x00Basement") + report(b"\x16\x00PTQ12"))
put("usb_hid", "connection_replies", bytes([4, 9]) + report(b"\x18\x00Basement") + report(b"\x01\x02\x03", 2) + report(b"", 0))

# Calibration files: option byte (bit 0: the rest is a plain file that the harness
# seals, bit 1: read from disk), serial numbers a and b, then the file.
import sys  # noqa: E402
sys.path.insert(0, str(here.parent / "audio" / "reference"))
import cal_file  # noqa: E402


def serials(a, b):
    return struct.pack("<II", a, b)


cal_freqs = [20.0, 200.0, 2000.0, 20000.0]
cal_re = [1.0, 0.5, -0.25, 2.0]
cal_im = [0.0, 0.5, 1.0, -1.0]
put("calibration_file", "version_3", bytes([0]) + serials(1234, 5678)
    + cal_file.calibration_file(3, cal_freqs, cal_re, cal_im, 1234, 5678))
put("calibration_file", "version_1_from_disk", bytes([2]) + serials(0, 123456)
    + cal_file.calibration_file(1, cal_freqs, cal_re, cal_im, 0, 123456))
put("calibration_file", "plain_version_2", bytes([1]) + serials(7, 8)
    + cal_file.plain_file(2, cal_freqs, cal_re, cal_im, 7, 8))
put("calibration_file", "plain_two_points", bytes([1]) + serials(0, 0)
    + cal_file.plain_file(3, [100.0, 1000.0], [1.0, 1.0], [0.0, 0.0], 0, 0))
put("calibration_file", "other_serials", bytes([0]) + serials(1234, 5679)
    + cal_file.calibration_file(3, cal_freqs, cal_re, cal_im, 1234, 5678))
put("calibration_file", "newer_version", bytes([0]) + serials(1, 2)
    + struct.pack("<II", 4, 28) + bytes(20))
put("calibration_file", "serial_text", bytes([0]) + serials(0, 0) + b"1234_5678Velqor.cal")
# Files of a sound form whose response no measurement microphone has.
put("calibration_file", "zero_response", bytes([0]) + serials(1234, 5678)
    + cal_file.calibration_file(3, cal_freqs, [0.0] * 4, [0.0] * 4, 1234, 5678))
put("calibration_file", "huge_response", bytes([0]) + serials(1234, 5678)
    + cal_file.calibration_file(3, cal_freqs, [1e15] * 4, [0.0] * 4, 1234, 5678))


# Real microphones' responses, 1/12 octave apart from `start` to `stop` Hz: a
# Butterworth roll-off of `order` below `low` Hz and, with `high`, a 2nd-order
# fall above it.
def microphone(start, stop, low, order, high=None):
    freqs, re = [], []
    f = start
    while f <= stop * 1.0001:
        r = (f / low) ** order
        m = r / (1.0 + r * r) ** 0.5
        if high:
            m /= (1.0 + (f / high) ** 4) ** 0.5
        freqs.append(f)
        re.append(m)
        f *= 2.0 ** (1.0 / 12.0)
    return cal_file.calibration_file(3, freqs, re, [0.0] * len(freqs), 1234, 5678)


# Responses that rise toward the end of the file's range: outside it a take
# must not be divided by the slope carried on (down to nothing, +800 dB).
put("calibration_file", "roll_off_above_100_hz", bytes([0]) + serials(1234, 5678)
    + microphone(100.0, 20000.0, 200.0, 2))
put("calibration_file", "falling_above_5_khz_up_to_10_khz", bytes([0]) + serials(1234, 5678)
    + microphone(20.0, 10000.0, 20.0, 2, 5000.0))
# A steep roll-off below 25 Hz with points down to 5 Hz: a real microphone.
put("calibration_file", "steep_roll_off_below_25_hz", bytes([0]) + serials(1234, 5678)
    + microphone(5.0, 20000.0, 25.0, 6))
# Files of a sound form that would move every level or bend the takes beyond
# any microphone, and one whose own points all lie outside 15 Hz to 20 kHz.
def shaped(level_db, start=10.0, stop=20000.0):
    freqs = []
    f = start
    while f <= stop * 1.0001:
        freqs.append(f)
        f *= 2.0 ** (1.0 / 12.0)
    re = [10.0 ** (level_db(f) / 20.0) for f in freqs]
    return cal_file.plain_file(3, freqs, re, [0.0] * len(freqs), 1234, 5678)


put("calibration_file", "plain_170_db_below", bytes([1]) + serials(1234, 5678) + shaped(lambda f: -170.0))
put("calibration_file", "plain_58_db_dip_from_20_to_200_hz", bytes([1]) + serials(1234, 5678)
    + shaped(lambda f: -58.0 if 20.0 <= f <= 200.0 else 0.0))
put("calibration_file", "plain_30_db_dip_from_20_to_200_hz", bytes([1]) + serials(1234, 5678)
    + shaped(lambda f: -30.0 if 20.0 <= f <= 200.0 else 0.0))
put("calibration_file", "plain_falling_90_db_above_6_khz", bytes([1]) + serials(1234, 5678)
    + shaped(lambda f: -90.0 if f > 6000.0 else 0.0, 2.0, 24000.0))
put("calibration_file", "plain_no_own_point_in_band", bytes([1]) + serials(1234, 5678)
    + cal_file.plain_file(3, [2.0, 5.0, 10.0, 14.0, 20500.0, 22000.0, 24000.0], [1.0] * 7, [0.0] * 7, 1234, 5678))
# Files in the absolute form, carrying their microphone's sensitivity: a USB
# microphone's points near -112 dB, an XLR capsule's near -40 dB, and a file
# whose correction is a built-in table's (-116.6 dB) with version 2's gain
# undone; and a file that rises over its first points, whose slope versions 1
# and 2 must not carry on below them.
def listed(version, rows, sensitivity_db, a=1234, b=5678):
    freqs = [f for f, _ in rows]
    re = [10.0 ** ((db + sensitivity_db) / 20.0) for _, db in rows]
    return cal_file.plain_file(version, freqs, re, [0.0] * len(freqs), a, b)


usb_microphone = [(10.0, -2.8), (16.0, -1.2), (25.0, -0.5), (40.0, -0.2), (63.0, -0.05), (100.0, 0.0),
                  (250.0, 0.0), (630.0, 0.0), (1600.0, 0.1), (3150.0, 0.5), (6300.0, 1.6), (10000.0, 3.1),
                  (16000.0, 2.4), (20000.0, -0.8)]
xlr_microphone = [(82.0, 0.97), (86.9, 1.23), (92.0, 1.28), (97.5, 1.21), (130.0, 0.82), (200.0, 0.35),
                  (420.0, 0.02), (1000.0, 0.0), (2200.0, 0.25), (4400.0, 0.88), (8200.0, 1.82), (12100.0, 2.12),
                  (16400.0, 0.58), (19400.0, -1.72)]
put("calibration_file", "plain_absolute_usb_microphone_version_1", bytes([1]) + serials(1234, 5678)
    + listed(1, usb_microphone, -112.0))
put("calibration_file", "plain_absolute_usb_microphone_version_3", bytes([1]) + serials(1234, 5678)
    + listed(3, usb_microphone, -112.0))
put("calibration_file", "plain_absolute_xlr_microphone_version_2", bytes([1]) + serials(1234, 5678)
    + listed(2, xlr_microphone, -41.0))
put("calibration_file", "plain_absolute_at_table_level_version_2", bytes([1]) + serials(1234, 5678)
    + listed(2, [(5.0 * 2.0 ** (k / 3.0), 0.0) for k in range(37)], -116.6 - 26.13))
put("calibration_file", "plain_xlr_microphone_version_1", bytes([1]) + serials(1234, 5678)
    + listed(1, xlr_microphone, 0.0))
put("calibration_file", "plain_150_db_above", bytes([1]) + serials(1234, 5678) + shaped(lambda f: 150.0))
# Sound in the band, its points under 12 Hz so far below it that its
# correction would lift a take there by 250 dB above its band.
put("calibration_file", "plain_250_db_below_under_12_hz", bytes([1]) + serials(1234, 5678)
    + shaped(lambda f: -250.0 if f < 12.0 else 0.0, 2.0))
# The text form measurement microphones ship with.
put("calibration_file", "text_form", bytes([0]) + serials(0, 7012345)
    + b'"Sens Factor =-1.2dB, SERNO: 7012345"\r\n20.00\t-2.10\r\n25.00\t-1.40\r\n1000.00\t0.00\r\n'
    + b"20000.00\t1.30\r\n")

# A sound card's USB id text, as the kernel writes it, and some it never should.
for name, text in [("usb_microphone", "7c4e:1005\n"), ("upper_case", "7C4E:100F"), ("cut_short", "7c4e:10\n"),
                   ("not_usb", "")]:
    put("usb_id_text", name, text)

# q4 device replies other than the configuration queries (option bit 2): chirp
# levels, versions, power states and property values, one per line.
put("q4_replies", "device_replies_processor", bytes([3, 4]) + b"\n".join([
    b"-46.5", b"-3", b"-3dB", b"  -40.0", b"nan", b"2.4.0", b"1.2.3x", b"1", b"1 ", b"0", b"2.5",
    b"496E707574", b"41ZZ", b"-2147483648", b"1.103.116"]))
put("q4_replies", "device_replies_compact", bytes([5, 6]) + b"\n".join([
    b"-15.0", b"1e400", b"", b"4", b"C3A9", b"01.2.3", b"1.2.3.", b"Z1POW1"]))
# Host version replies ("IDS") and the quick measurement's reference levels and
# validity, among them the forms the version check accepts and refuses.
put("q4_replies", "host_versions_and_quick_replies", bytes([2, 4]) + b"\n".join([
    b"00.99", b"1.0.67", b"1.0.66", b"AB-56X", b"AB-5X", b"AB-567", b"1.67", b"1.0.4294967363", b"abc-7x",
    b"abc 7x", b"75.5", b"75.5dB", b"A"]))

# A q4 network module's replies to the self-update queries (version, first-time
# setup, states, new version, percentages), then reused for the upload check.
put("q4_manager_replies", "update_found_and_installed", bytes([3, 1]) + b"\n".join([
    b"2.4.0", b"0", b"0", b"1", b"1", b"2", b"2.5.0", b"2", b"3", b"0", b"40", b"100", b"4", b"5"]))
put("q4_manager_replies", "compact_malformed_replies", bytes([5, 0]) + b"\n".join([
    b"1.3.1000091", b" 0", b"1", b"0", b"2.5", b"A", b"-1", b"x", b"4O", b"99999999999", b"0x10"]))
put("q4_manager_replies", "pre_release_module", bytes([0, 0]) + b"\n".join([b"2.3.9", b"1", b"0", b"1", b""]))
put("q4_manager_replies", "download_never_completes", bytes([4, 1]) + b"\n".join(
    [b"2.4.0", b"0", b"1", b"0", b"2.4.0", b"3"] + [b"-7", b"250", b"99"] * 110))

# The speaker pair's replies to its pairing queries: flag, channel letter and
# name, one per line (option bit 0: whole replies, mnemonic included; bit 1:
# write the right side).
put("k90t_replies", "right_speaker_paired", bytes([2]) + b"\n".join([b"1", b"R", b"       Kitchen"]))
put("k90t_replies", "left_speaker_alone", bytes([0]) + b"\n".join([b"0", b"L", b"k90t", b"0", b"L", b"k90t"]))
put("k90t_replies", "whole_replies", bytes([1]) + b"\n".join([b"BTPAIR0x1", b"CHANR", b"IDF  Den  "]))
put("k90t_replies", "refused_replies", bytes([3]) + b"\n".join([b"yes", b"LR", b"", b"!BTPAIR?", b"", b""]))
put("k90t_replies", "name_with_commands", bytes([0]) + b"\n".join([
    b"1", b"X", b"Den;BTRST;CHANL?\x01\x7f", b"FFFFFFFFFFFF", b"R", b"Twenty characters!!!"]))
# The profile (option bit 2): replies to "VYKVAL", the "BTPAIR" check and the
# four "BTPAIR" skips, then a stored measurement context.
put("k90t_replies", "quick_paired", bytes([4]) + b"\n".join([
    b"1", b"1", b"1", b"1", b"1", b"1", b'{"version":1,"num_pos":7,"pair":true}']))
put("k90t_replies", "quick_pairing_changes_between_skips", bytes([4]) + b"\n".join([
    b"A", b"0", b"0", b"1", b"0", b"0", b'{"num_pos":3}']))
put("k90t_replies", "quick_refused_replies", bytes([4]) + b"\n".join([
    b"1x", b"", b"10", b"00", b"?", b"", b'{"num_pos":-1,"pair":1}']))
put("k90t_replies", "quick_whole_replies", bytes([5]) + b"\n".join([
    b"VYKVAL0", b"BTPAIR1", b"BTPAIR1", b"!BTPAIR?", b"BTPAIR", b"BTPAIR0", b'{"num_pos":2.5}']))
put("k90t_replies", "stored_context_edges", bytes([4]) + b"\n".join([
    b"", b"", b"", b"", b"", b"", b'{"num_pos":1e400,"pair":false}']))
put("k90t_replies", "stored_context_huge_count", bytes([4]) + b"\n".join([
    b"0", b"0", b"0", b"0", b"0", b"0", b'{"num_pos":18446744073709551616}']))

# Version texts from the update server: release, describe form, leftovers,
# wrapping components and refused forms.
for name, text in [("release", "1.11.3"), ("describe", "1.11.4-7-g1a2b3c"), ("build", "1.11.3.1"),
                   ("leftover", "1.11.3.1.2"), ("wrapping", "4294967297.4294967307.3"),
                   ("trailing_dot", "1.11.3."), ("empty", ""), ("pre_release", "1.11.3-rc1"),
                   ("empty_component", "1..3")]:
    put("version_text", name, text)

# Version files as downloaded: with line breaks of either kind, split over two
# lines, empty, not text at all.
put("downloaded_text", "release_line", "1.11.4\n")
put("downloaded_text", "crlf_lines", "1.11\r\n4\r\n")
put("downloaded_text", "empty", "")
put("downloaded_text", "html_page", "<html><body>Not found</body></html>\n")
put("downloaded_text", "binary", bytes([0xff, 0xfe, 0x31, 0x00, 0x2e, 0x0d, 0x0a, 0xc3, 0x28]))


# PDF documents in the form Qt's PDF writer gives them, reduced to what the
# report's text-layer correction reads: Type0 fonts of the installed CJK fonts
# with their ToUnicode maps, other objects before, between and after them, and
# one cross-reference table. A map names radicals in a range (corrected into a
# longer list), in a list with wide gaps (corrected into a shorter one) or none.
def pdf_document(objects, inner=None, entry_off=None):
    """`objects` (number, body) in this order and a table of one section. An
    object numbered `inner` is the first such one inside another's body; the
    entry of `entry_off` points one byte past its object."""
    out = b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"
    offsets = {}
    for number, body in objects:
        offsets[number] = len(out)
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    if inner is not None:
        offsets[inner] = out.index(b"\n%d 0 obj\n" % inner) + 1
    if entry_off is not None:
        offsets[entry_off] += 1
    count = max(offsets) + 1
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % count
    for number in range(1, count):
        out += b"%010d 00000 n \n" % offsets[number] if number in offsets else b"0000000000 65535 f \n"
    return out + b"trailer\n<<\n/Size %d \n/Root 1 0 R\n>>\nstartxref\n%d \n%%%%EOF\n" % (count, xref)


def to_unicode(ranges):
    content = b"\n".join([
        b"/CIDInit /ProcSet findresource begin", b"12 dict begin", b"begincmap",
        b"/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def",
        b"/CMapName /Adobe-Identity-UCS def", b"/CMapType 2 def", b"1 begincodespacerange", b"<0000> <FFFF>",
        b"endcodespacerange", b"%d beginbfrange" % (len(ranges) + 1), b"<0000> <0000> <0000>"] + ranges + [
        b"endbfrange", b"endcmap", b"CMapName currentdict /CMap defineresource pop", b"end", b"end", b""])
    return b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream"


def type0_font(name, descendant, to_unicode_number):
    return (b"<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + name + b"\n/Encoding /Identity-H\n"
            b"/DescendantFonts [%d 0 R]\n/ToUnicode %d 0 R>>" % (descendant, to_unicode_number))


def cid_font(name, descriptor):
    return (b"<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /" + name + b"\n"
            b"/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>\n"
            b"/FontDescriptor %d 0 R\n/CIDToGIDMap /Identity\n/W [0 [1000 ]\n1 45 1000 \n]\n>>" % descriptor)


def descriptor(name):
    return (b"<< /Type /FontDescriptor\n/FontName /" + name + b"\n/Flags 4\n/FontBBox [-1000 -1000 3000 1500]\n"
            b"/ItalicAngle 0\n/Ascent 1160\n/Descent -288\n/CapHeight 733\n/StemV 80\n>>")


japanese_font = b"NotoSansCJKjp-Regular"
chinese_font = b"NotoSansCJKsc-Regular"
radical_range = b"<0001> <002D> <2F00>"
wide_list = b"<0001> <0005> [" + b"".join(b"<%s>%s" % (c, b" " * 120) for c in
                                          [b"0031", b"0032", b"2F49", b"0036", b"2F47"]) + b"]"


def report_objects(first_map, second_map, second_font_shares_the_first_map=False):
    second_map_number = 6 if second_font_shares_the_first_map else 11
    return [
        (1, b"<<\n/Type /Catalog\n/Pages 2 0 R\n>>"),
        (2, b"<<\n/Type /Pages\n/Kids \n[\n3 0 R\n]\n/Count 1\n>>"),
        (3, b"<<\n/Type /Page\n/Parent 2 0 R\n/Resources << /Font << /F7 7 0 R /F12 12 0 R >> >>\n>>"),
        (4, descriptor(chinese_font)),
        (5, cid_font(chinese_font, 4)),
        (6, to_unicode(first_map)),
        (7, type0_font(chinese_font, 5, 6)),
        (8, b"3881"),
        (9, descriptor(japanese_font)),
        (10, cid_font(japanese_font, 9)),
        (11, to_unicode(second_map)),
        (12, type0_font(japanese_font, 10, second_map_number)),
        (13, b"<<\n/Length 6\n>>\nstream\n\x00\x01\x00\x02\x00\x03\nendstream"),
    ]


def report_pdf(first_map, second_map, second_font_shares_the_first_map=False, **layout):
    return pdf_document(report_objects(first_map, second_map, second_font_shares_the_first_map), **layout)


def table_inside_the_last_map(first_map, second_map):
    """The second map written last, its stream holding the table and the trailer."""
    objects = [o for o in report_objects(first_map, second_map) if o[0] != 11]
    content = to_unicode(second_map).split(b"stream\n", 1)[1][:-len(b"\nendstream")]
    written = pdf_document(objects)
    out = written[:written.rindex(b"xref\n0 ")]
    map_at = len(out)
    head = b"11 0 obj\n<< /Length %06d >>\nstream\n"
    xref = map_at + len(head % 0) + len(content) + 1
    entries = written[written.rindex(b"xref\n0 "):written.rindex(b"startxref\n")].split(b"\n")
    entries[2 + 11] = b"%010d 00000 n " % map_at
    inside = content + b"\n" + b"\n".join(entries)
    return out + head % len(inside) + inside + b"\nendstream\nendobj\nstartxref\n%d \n%%%%EOF\n" % xref


def table_starting_inside_the_last_map(first_map):
    """The second map written last, its stream running on into the table: the
    table's head and a first entry that reads as a range of radicals stand
    inside the map, the entries in use after its end."""
    written = pdf_document([o for o in report_objects(first_map, []) if o[0] not in (1, 2, 11)])
    out = written[:written.rindex(b"xref\n0 ")]
    content = to_unicode([]).split(b"stream\n", 1)[1]
    content = content[:content.index(b"endbfrange")]
    lines = written[written.rindex(b"xref\n0 "):written.rindex(b"trailer\n")].split(b"\n")
    map_at = len(out)
    lines[2 + 11] = b"%010d 00000 n " % map_at
    table_head = lines[0] + b"\n" + lines[1] + b"\n"
    range_entry = b"<0001> <0001> <2F00>"
    head = b"11 0 obj\n<< /Length %d >>\nstream\n" % (len(content) + len(table_head) + len(range_entry))
    xref = map_at + len(head) + len(content)
    trailer = written[written.rindex(b"trailer\n"):written.rindex(b"startxref\n")]
    return (out + head + content + table_head + range_entry + b"\nendstream\nendobj\n \n" + b"\n".join(lines[4:]) +
            trailer + b"startxref\n%d \n%%%%EOF\n" % xref)


put("text_layer", "two_maps_growing", report_pdf([radical_range], [radical_range]))
put("text_layer", "first_map_shrinking", report_pdf([wide_list], [radical_range]))
put("text_layer", "second_map_shrinking", report_pdf([radical_range], [wide_list]))
put("text_layer", "no_radicals", report_pdf([b"<0001> <0004> <0032>"], [b"<0001> <0002> [<0041> <0042> ]"]))
put("text_layer", "one_map_two_fonts", report_pdf([radical_range], [], second_font_shares_the_first_map=True))
# Documents whose table the correction cannot follow: they come back as they were.
put("text_layer", "entry_off_its_object", report_pdf([radical_range], [radical_range], entry_off=8))
put("text_layer", "object_inside_a_map", report_pdf([b"%\n14 0 obj\n<< >>", radical_range], [radical_range], inner=14))
put("text_layer", "table_inside_a_map", table_inside_the_last_map([radical_range], [radical_range]))
put("text_layer", "table_starting_inside_a_map", table_starting_inside_the_last_map([radical_range]))

put("hx_replies", "regular_speaker", bytes([0]) + b"\n".join([
    b"SUB1", b"LSR2", b"VYK1", b"VYK0", b'{"version":1,"num_pos":7,"hassub":true,"left":false,"right":true}']))
put("hx_replies", "single_unit", bytes([1]) + b"\n".join([
    b"SUB0", b"LSR0", b"VYKEN0", b"VYKEN0", b'{"hassub":true,"left":false,"right":false}']))
put("hx_replies", "refused_replies", bytes([0]) + b"\n".join([
    b"SUB2", b"LSR12", b"IDS1.2.3", b"VYKEN1", b'{"num_pos":5,"left":true}']))
# Counts of positions that no count type holds exactly refuse the stored context.
put("hx_replies", "negative_positions", bytes([0]) + b"\n".join([
    b"SUB1", b"LSR0", b"VYKEN1", b"VYKEN0", b'{"version":1,"num_pos":-1,"hassub":true,"left":true,"right":true}']))
put("hx_replies", "fractional_positions", bytes([0]) + b"\n".join([
    b"SUB0", b"LSR3", b"VYK1", b"VYK0", b'{"version":1,"num_pos":2.9,"hassub":false,"left":true,"right":true}']))
put("hx_replies", "huge_positions", bytes([1]) + b"\n".join([
    b"SUB1", b"LSR1", b"VYKEN0", b"VYKEN0", b'{"num_pos":1e300,"hassub":true,"left":false,"right":false}']))

# Multi-zone amplifiers: one value per zone query (BSUB only for odd zone
# numbers, VYKVAL last of each zone, then the identity), the chirp level and
# validity values, then a stored context.
def rzn_zone(bridged, bsub, mode, sub, name, offset, valid):
    values = [bridged] + ([bsub] if bsub is not None else []) + [mode, sub, name, offset, valid]
    return [v.encode() for v in values]
rzn_context = {"version": 1, "z8": False, "measured_zone_index": 2, "number_of_positions": 5,
               "user_measured_mode": 0, "zones": [
                   {"bridged": True, "bridged_sub": False, "mode": 0, "sub": False, "name": "Hall",
                    "chirp_level_offset": -2.5, "zone_index": 0},
                   {"bridged": False, "bridged_sub": False, "mode": 1, "sub": True, "name": "Bar",
                    "chirp_level_offset": 0.0, "zone_index": 1},
                   {"bridged": False, "bridged_sub": False, "mode": 3, "sub": True, "name": "Deck",
                    "chirp_level_offset": 1.0, "zone_index": 2}]}
put("rzn_replies", "bridged_first_zone", bytes([0]) + b"\n".join(
    rzn_zone("1", "0", "s", "0", "Hall", "-2.5", "1") + rzn_zone("0", None, "m", "1", "Bar", "0.0", "0")
    + rzn_zone("0", "1", "l", "1", "Deck", "3", "A") + rzn_zone("0", None, "r", "0", "Gym", "1e1", "0")
    + [b"1.2.3", b"-4.5", b"1", json.dumps(rzn_context).encode()]))
put("rzn_replies", "refused_replies", bytes([1]) + b"\n".join(
    rzn_zone("x", "2", "S", "-", "", "loud", "zz") + [b"", b"", b"", json.dumps(dict(rzn_context, z8=True)).encode()]))
put("rzn_replies", "zone_index_past_the_model", bytes([0]) + b"\n".join(
    [b""] * 28 + [json.dumps(dict(rzn_context, zones=[dict(rzn_context["zones"][0], zone_index=2**64 - 1)],
                                   measured_zone_index=0)).encode()]))
# Stereo amplifiers: one value per preparation query (each memory's subwoofer
# arrangement and raw front-left distance, then the units and the reference
# level), the identity and validity values, then a stored context.
stereo_amp_and_preamp_entry = {"enabled": True, "num_pos": 6, "front_left_distance": 250.0, "centers": 2, "name": "Den"}
stereo_amp_and_preamp_context = {"version": 3, "chirp_level_offset": -1.5, "units": 1, "profiles": [
    {"key": "Profile %d" % n, "value": dict(stereo_amp_and_preamp_entry, centers=n - 1)} for n in range(1, 5)]}
put("stereo_amp_and_preamp_replies", "two_mono_metric", bytes([0]) + b"\n".join(
    [b"2", b"100", b"3", b"50", b"1", b"0", b"0", b"177", b"1", b"-2.5", b"1.8.30", b"1",
     json.dumps(stereo_amp_and_preamp_context).encode()]))
put("stereo_amp_and_preamp_replies", "refused_replies", bytes([1]) + b"\n".join(
    [b"4", b"far", b"12", b"", b"x", b"1e400", b"", b"-1", b"A", b"loud", b"1.8", b"yes",
     json.dumps(dict(stereo_amp_and_preamp_context, units=2)).encode()]))
put("stereo_amp_and_preamp_replies", "older_file", bytes([0]) + b"\n".join(
    [b""] * 12 + [json.dumps({"version": 2, "chirp_level_offset": 0.0}).encode()]))
# Powered subwoofers: the correction check, the level read-back, the passcode
# state, then a stored context; option bit 0 picks a model with the extended DSP.
put("dqs_subs_replies", "extended", bytes([1]) + b"\n".join([
    b"VYKVAL1", b"VYKCLS-7.5", b"CPC0", b'{"version":1,"num_pos":7,"level":-7.5}']))
put("dqs_subs_replies", "plain", bytes([0]) + b"\n".join([b"VYKVAL0", b"VYKCLS0", b"CPC1", b'{"num_pos":5}']))
put("dqs_subs_replies", "refused_replies", bytes([1]) + b"\n".join([
    b"VYKVAL1x", b"VYKCLS-7.5dB", b"CPC10", b'{"num_pos":-1,"level":"loud"}']))
# Electrostatic speakers: the mode reply, the second speaker's and the
# primary's version, then a stored context; option bit 0 picks a pair.
put("pe_esl_replies", "pair", bytes([1]) + b"\n".join([
    b"VYKREQ1", b"F1IDS0.1.9434", b"IDS0.1.9433", b'{"version":1,"num_pos":7}']))
put("pe_esl_replies", "single", bytes([0]) + b"\n".join([b"VYKREQ", b"IDS9.9.9", b"IDS0.1.9434", b'{"version":1}']))
put("pe_esl_replies", "refused_replies", bytes([1]) + b"\n".join([
    b"VYKREQ?", b"F1IDSx", b"IDS1.2", b'{"num_pos":-1}']))
put("pe_esl_replies", "fractional_positions", bytes([0]) + b"\n".join([b"VYKREQ0", b"", b"", b'{"num_pos":2.5}']))

# q2 receivers: replies to the preparation list, to the quick measurement's list
# and to the sweep start, then after an empty line a stored context.
put("kvr_q2_replies", "compact_through_the_sweep_start", bytes([5]) + b"\n".join([
    b"Z1POW1", b"VYKREQ1", b"VYKSES07x1", b"VYKSES02x0", b"VYKREQ0",
    b"Z1POW1", b"VYKREQ1", b"IDS1.5.0", b"VYKCLS0-2.5",
    b"VYKCRP0001", b"", b'{"version": 2, "type": 5, "values": {}}']))


def kvr_q2_file(**changes):
    entry = {"enabled": True, "num_pos": 5, "centers": True, "surrounds": True, "backs": True,
             "heights_1": True, "heights_2": False, "subwoofers": True, "name": ""}
    values = {"mcu_version": "1.5.0", "chirp_level_offset": -2.5, "backAmpSelection": 0,
              "height2AmpSelection": 1, "height1Selection": 0, "height2Selection": 3,
              "profiles": [{"key": "Profile %d" % i, "value": dict(entry)} for i in range(1, 5)]}
    top = {"version": 2, "type": 2}
    for key, value in changes.items():
        if key in top:
            top[key] = value
        elif key == "num_pos":
            values["profiles"][0]["value"]["num_pos"] = value
        else:
            values[key] = value
    top["values"] = values
    return bytes([2]) + b"\n\n" + json.dumps(top).encode("ascii")


# Numbers no field holds exactly refuse the stored context as a whole.
put("kvr_q2_replies", "boolean_type", kvr_q2_file(type=True))
put("kvr_q2_replies", "fractional_type", kvr_q2_file(type=2.9))
put("kvr_q2_replies", "type_that_wraps_to_2", kvr_q2_file(type=-4294967294))
put("kvr_q2_replies", "boolean_version", kvr_q2_file(version=True))
put("kvr_q2_replies", "negative_positions", kvr_q2_file(num_pos=-1))
put("kvr_q2_replies", "huge_positions", kvr_q2_file(num_pos=1e300))
put("kvr_q2_replies", "boolean_offset", kvr_q2_file(chirp_level_offset=True))
put("kvr_q2_replies", "selection_that_wraps", kvr_q2_file(height2AmpSelection=-4294967294))


# A device session: byte 0 the model (its index among every model the program
# knows), byte 1 the options (4: no connecting, 1: answers as sent); the rest
# one answer per line. The answers of the reply targets' seeds start them, a
# run of plain answers follows.
def session(model, options, answers, padding=b"0", count=200):
    return bytes([model, options]) + answers + b"\n" + b"\n".join([padding] * count)


def answers_of(target, name, skip):
    return (corpus / target / ("seed_" + name)).read_bytes()[skip:]


models = {"hx_aria": 0, "pre_amplifier": 8, "integrated_amplifier": 9, "q2_receiver": 10, "q2_a7": 12,
          "q2_c11b": 15, "q4_compact": 17, "q4_c5": 19, "q4_c7": 20, "q4_c11": 21, "q4_e7": 22, "q4_e9": 23,
          "multi_zone_4": 24, "multi_zone_8": 25, "firmware_only": 26, "q2_compact": 30, "esl_single": 34,
          "esl_pair": 35, "usb_sub": 42, "hid_sub": 64, "speaker_pair": 66, "q4_two_channel": 67,
          "powered_sub": 69, "powered_sub_x": 74}
for name, target, seed, skip, model, options in [
        ("q4_c5", "q4_replies", "c5_units_refused", 2, "q4_c5", 4),
        ("q4_c7", "q4_replies", "c7_metric", 2, "q4_c7", 4),
        ("q4_c11", "q4_replies", "c11_imperial_back_dolby", 2, "q4_c11", 4),
        ("q4_compact", "q4_replies", "compact_front_dolby", 2, "q4_compact", 4),
        ("q4_two_channel", "q4_replies", "two_channel", 2, "q4_two_channel", 4),
        ("q4_e9_as_sent", "q4_replies", "e9_raw_replies", 2, "q4_e9", 5),
        ("q2_as_sent", "kvr_q2_replies", "second_series", 2, "q2_a7", 5),
        ("q2_compact_as_sent", "kvr_q2_replies", "compact_through_the_sweep_start", 2, "q2_compact", 5),
        ("multi_zone", "rzn_replies", "bridged_first_zone", 2, "multi_zone_4", 4),
        ("integrated_amplifier", "stereo_amp_and_preamp_replies", "two_mono_metric", 1, "integrated_amplifier", 4),
        ("wireless_speaker_as_sent", "hx_replies", "regular_speaker", 1, "hx_aria", 5)]:
    put("device_session", name, session(models[model], options, answers_of(target, seed, skip)))
for name in ["hx_aria", "pre_amplifier", "integrated_amplifier", "q2_receiver", "q2_c11b", "q4_compact", "q4_e7",
             "multi_zone_4", "multi_zone_8", "firmware_only", "q2_compact", "esl_single", "esl_pair", "usb_sub",
             "hid_sub", "speaker_pair", "q4_two_channel", "powered_sub", "powered_sub_x"]:
    put("device_session", name + "_zeros", session(models[name], 4, b"0"))
    put("device_session", name + "_connecting_and_ones", session(models[name], 0, b"1"))
