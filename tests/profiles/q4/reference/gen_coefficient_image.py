#!/usr/bin/python3
"""Reference coefficient images of the q4 correction upload, built from the
format description alone (struct packing, a bitwise CRC and plain float
arithmetic) so that the program's table-driven code is checked against an
independent construction.

Two set-ups are built from seeded random filters:
- "full": model type 3 (19 channels, four framed profile blocks of 32768
  bytes and four zero bytes). Height 1 is a Dolby location, so its channels
  carry 13 own sections and get the two elevation sections of each rate.
  Profile 2 is disabled and profile 4 has no enable flag: both carry profile
  1's data. Profile 3 has a filter for the centre only.
- "compact": model type 5 (six channels, bare records, one checksum at the
  end). Height 1 is "Front Dolby". Profile 1 measured no surrounds (its
  height channels are sent), profile 2 did (the surround channels are sent,
  right before left); profiles 3 and 4 carry profile 1's data.
Every filter is used unchanged at all seven rates.

Run from this folder: ./gen_coefficient_image.py > coefficient_image_reference.h
"""
import struct

import numpy as np

N = 15
RATES = ["32 kHz", "44.1 kHz", "48 kHz", "88.2 kHz", "96 kHz", "176.4 kHz", "192 kHz"]

# The receivers' elevation sections (b0, b1, b2, a1, a2 twice) of the rates the image uses.
ELEVATION = {
    "48 kHz": [0.9495188263, -1.0842109408, 0.5415192233, -1.0564061362, 0.5224899958,
               0.6879167214, -0.0820442113, 0.0024462455, 0.2889172385, 0.0602320585],
    "44.1 kHz": [0.9435036767, -0.9907897774, 0.5064111533, -0.9574367585, 0.4838624039,
                 0.6724903832, -0.1224908577, 0.0055777787, 0.2107386427, 0.0111026939],
    "32 kHz": [0.924056617, -0.5393241969, 0.3981350095, -0.4750548142, 0.3919133511,
               0.7062042628, 0.1718152017, 0.0104503984, 0.5258924105, 0.0691407069],
    "96 kHz": [0.8222839357, -1.1773970587, 0.460912128, -1.1073516596, 0.3532414628,
               0.990241171, -0.6240377278, 0.5173394743, -0.5902846683, 0.5413337048],
    "88.2 kHz": [0.9697693161, -1.5444247177, 0.7213382838, -1.5472756305, 0.7151171499,
                 0.8352794966, -0.6350291087, 0.1588933066, -0.4196463243, 0.1961417774],
    "192 kHz": [0.8980681019, -1.5370116109, 0.6722646669, -1.5141687834, 0.5931755962,
                1.0031053586, -1.4434432674, 0.7259556059, -1.4351466631, 0.7373575688],
    "176.4 kHz": [0.8901323314, -1.5009612705, 0.6494370936, -1.4745092504, 0.5660214452,
                  1.0028456607, -1.3759287888, 0.7057132206, -1.3662171888, 0.7182704813],
}

FULL_ORDER = ["Front Left", "Center", "Front Right", "Right Wide", "Surround Right", "Back Right", "Back Left",
              "Surround Left", "Left Wide", "Height 1 Left", "Height 1 Right", "Height 2 Right", "Height 3 Right",
              "Height 3 Left", "Height 2 Left", "Subwoofer 1", "Subwoofer 2", "Subwoofer 3", "Subwoofer 4"]


def compact_order(surrounds_measured):
    middle = ["Surround Right", "Surround Left"] if surrounds_measured else ["Height 1 Left", "Height 1 Right"]
    return ["Front Left", "Center", "Front Right"] + middle + ["Subwoofer 1"]


def normalised_elevation(rate):
    """Unit gain at 0 Hz: the last numerator takes the inverse of the cascade's DC gain."""
    values = list(ELEVATION[rate])
    product = 1.0
    for i in range(0, len(values), 5):
        b0, b1, b2, a1, a2 = values[i:i + 5]
        product *= (b0 + b1 + b2) / (1.0 + a1 + a2)
    scale = 1.0 / product
    for k in range(3):
        values[len(values) - 5 + k] *= scale
    return [values[i:i + 5] for i in range(0, len(values), 5)]


def f32(value):
    return struct.pack("<f", value)


def crc32_mpeg2(data, crc=0xFFFFFFFF):
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def crc_finished(data):
    return crc32_mpeg2(data) ^ 0x04C11DB7


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for byte in data:
        h ^= byte
        h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def random_filter(rng, count, gain, zero_a=False):
    sections = []
    for _ in range(count):
        b0 = float(rng.uniform(0.25, 2.0))
        b1 = float(rng.uniform(-2.0, 2.0))
        b2 = float(rng.uniform(-1.0, 1.0))
        a1 = 0.0 if zero_a else float(rng.uniform(-1.9, 1.9))
        a2 = 0.0 if zero_a else float(rng.uniform(-0.9, 0.9))
        sections.append([b0, b1, b2, a1, a2])
    return {"gain": gain, "sections": sections}


def channel_record(filters, channel, rate, reassigned, compact):
    f = filters.get(channel)
    if f is None:
        gain, sections = 1.0, [[1.0, 0.0, 0.0, 0.0, 0.0] for _ in range(N)]
    else:
        gain = f["gain"]
        sections = [list(s) for s in f["sections"]]
        if channel in reassigned:
            sections += normalised_elevation(rate)
    assert len(sections) == N, (channel, rate)
    out = b""
    if compact:
        for k in range(3):
            sections[-1][k] *= gain
        for b0, b1, b2, a1, a2 in sections:
            out += f32(b0) + f32(b1) + f32(b2) + f32(-a1) + f32(-a2)
        return out
    for s in sections:
        reciprocal = 1.0 / s[0]
        s[1] *= reciprocal
        s[2] *= reciprocal
        gain *= s[0]
        s[0] = 1.0
    out += f32(gain)
    for _, b1, b2, a1, a2 in sections:
        out += f32(b1) + f32(b2) + f32(-a1) + f32(-a2)
    return out


def full_image(profiles, enables, reassigned):
    image = bytearray()
    for number in (1, 2, 3, 4):
        source = number if enables.get(number, False) else 1
        filters = profiles.get(source, {})
        records = b"".join(channel_record(filters, ch, rate, reassigned, False)
                           for rate in RATES for ch in FULL_ORDER)
        body = records + bytes(range(0x1A, 0x22))
        block = bytes(range(0x0A, 0x12)) + struct.pack("<II", crc_finished(body), 1) + body
        assert len(block) == 32476
        image += block + bytes(32768 - len(block))
    image += bytes(4)
    assert len(image) == 131076
    return bytes(image)


def compact_image(profiles, enables, reassigned):
    image = bytearray()
    for number in (1, 2, 3, 4):
        source = number if enables.get(number, False) else 1
        filters = profiles.get(source, {})
        order = compact_order("Surround Left" in filters)
        block = b"".join(channel_record(filters, ch, rate, reassigned, True) for rate in RATES for ch in order)
        assert len(block) == 12600
        image += block
    image += struct.pack("<I", crc_finished(bytes(image)))
    assert len(image) == 50404
    return bytes(image)


def cpp_doubles(values):
    return ", ".join(f"{float(v):.17g}" for v in values)


def cpp_filters(name, profiles):
    lines = [f"inline const reference_filter {name}[] = {{"]
    for number, filters in sorted(profiles.items()):
        for channel, f in filters.items():
            flat = [v for s in f["sections"] for v in s]
            lines.append(f'    {{{number}, "{channel}", {f["gain"]:.17g}, {{{cpp_doubles(flat)}}}}},')
    lines.append("};")
    return "\n".join(lines) + "\n"


def words(data, offset, count):
    return [struct.unpack_from("<I", data, offset + 4 * i)[0] for i in range(count)]


def cpp_words(name, values):
    body = ",\n".join("    " + ", ".join(f"0x{v:08X}u" for v in values[i:i + 6]) for i in range(0, len(values), 6))
    return f"inline constexpr std::uint32_t {name}[] = {{\n{body},\n}};\n"


assert crc32_mpeg2(b"123456789") == 0x0376E6E7

rng = np.random.RandomState(20240925)
full_profiles = {
    1: {
        "Front Left": random_filter(rng, N, 0.8),
        "Height 1 Left": random_filter(rng, N - 2, 1.25),
        "Subwoofer 1": random_filter(rng, N, 0.5, zero_a=True),
    },
    3: {"Center": random_filter(rng, N, 1.5)},
}
full_enables = {1: True, 2: False, 3: True}
full = full_image(full_profiles, full_enables, {"Height 1 Left", "Height 1 Right"})

compact_profiles = {
    1: {
        "Front Left": random_filter(rng, N, 0.7),
        "Height 1 Left": random_filter(rng, N - 2, 1.1),
        "Subwoofer 1": random_filter(rng, N, 0.9, zero_a=True),
    },
    2: {"Surround Left": random_filter(rng, N, 1.3)},
}
compact_enables = {1: True, 2: True, 3: False}
compact = compact_image(compact_profiles, compact_enables, {"Height 1 Left", "Height 1 Right"})

full_record = 4 + 16 * N
compact_record = 20 * N
body = (
    "struct reference_filter {\n"
    "    int profile;\n"
    "    const char* speaker;\n"
    "    double gain;\n"
    "    std::vector<double> sections;  // b0, b1, b2, a1, a2 per section\n"
    "};\n\n"
)
body += "// Model type 3: profile 1 enabled, 2 disabled, 3 enabled, 4 without a flag; Height 1 at a Dolby location.\n"
body += cpp_filters("full_filters", full_profiles)
body += f"inline constexpr std::size_t full_size = {len(full)};\n"
body += f"inline constexpr std::uint64_t full_fnv1a64 = 0x{fnv1a64(full):016X}u;\n"
body += f"inline constexpr std::uint32_t full_crc = 0x{crc_finished(full):08X}u;\n"
body += cpp_words("full_block_checksums", [struct.unpack_from("<I", full, k * 32768 + 8)[0] for k in range(4)])
body += "// Profile 1 at 32 kHz: the Front Left record (gain, then b1, b2, -a1, -a2 per section).\n"
body += cpp_words("full_front_left_32k", words(full, 16, full_record // 4))
body += "// Profile 1 at 48 kHz: the Height 1 Left record, elevation sections last.\n"
at = 16 + (2 * 19 + 9) * full_record
body += f"inline constexpr std::size_t full_height_48k_offset = {at};\n"
body += cpp_words("full_height_48k", words(full, at, full_record // 4))
body += "\n// Model type 5: profiles 1 and 2 enabled, 3 disabled, 4 without a flag; Height 1 \"Front Dolby\".\n"
body += cpp_filters("compact_filters", compact_profiles)
body += f"inline constexpr std::size_t compact_size = {len(compact)};\n"
body += f"inline constexpr std::uint64_t compact_fnv1a64 = 0x{fnv1a64(compact):016X}u;\n"
body += f"inline constexpr std::uint32_t compact_crc = 0x{crc_finished(compact):08X}u;\n"
body += f"inline constexpr std::uint32_t compact_stored_crc = 0x{struct.unpack_from('<I', compact, 50400)[0]:08X}u;\n"
body += "// Profile 1 at 192 kHz: the Height 1 Left record (b0, b1, b2, -a1, -a2 per section).\n"
at = (6 * 6 + 3) * compact_record
body += f"inline constexpr std::size_t compact_height_192k_offset = {at};\n"
body += cpp_words("compact_height_192k", words(compact, at, compact_record // 4))
body += "// Profile 2 at 32 kHz: the Surround Left record, fifth of the channels.\n"
at = 12600 + 4 * compact_record
body += f"inline constexpr std::size_t compact_surround_32k_offset = {at};\n"
body += cpp_words("compact_surround_32k", words(compact, at, compact_record // 4))

print("// Generated by tests/profiles/q4/reference/gen_coefficient_image.py; do not edit by hand.\n"
      "#pragma once\n\n"
      "#include <cstddef>\n#include <cstdint>\n#include <vector>\n\n"
      "namespace q4_reference {\n\n" + body + "\n}  // namespace q4_reference")
