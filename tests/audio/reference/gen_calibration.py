#!/usr/bin/python3
"""References of the calibration file format, from the writer in cal_file.py.

Run from this folder: ./gen_calibration.py > calibration_reference.h

The XTEA vectors are the published ones (Needham and Wheeler's cipher, key and
plaintext as big-endian words); the writer's cipher is checked against them
before anything is written.
"""
from cal_file import calibration_file, check_value, key_words, xtea_decipher, xtea_encipher
from gen_common import cpp_array, cpp_ints, header

# (key words, plaintext words, ciphertext words)
vectors = [
    ([0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F], (0x41424344, 0x45464748), (0x497DF3D0, 0x72612CB5)),
    ([0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F], (0x41414141, 0x41414141), (0xE78F2D13, 0x744341D8)),
    ([0, 0, 0, 0], (0x41424344, 0x45464748), (0xA0390589, 0xF8B8EFA5)),
    ([0, 0, 0, 0], (0x41414141, 0x41414141), (0xED23375A, 0x821A8C2D)),
]
for k, p, c in vectors:
    assert xtea_encipher(*p, k) == c and xtea_decipher(*c, k) == p
assert check_value(b"abc") == 0x9FB2593B

body = cpp_ints("xtea_key", [w for k, _, _ in vectors for w in k])
body += cpp_ints("xtea_plain", [w for _, p, _ in vectors for w in p])
body += cpp_ints("xtea_cipher", [w for _, _, c in vectors for w in c])

# One microphone's file: serial text "1234_5678.cal", version 3, four points.
a, b = 1234, 5678
freqs = [20.0, 200.0, 2000.0, 20000.0]
re = [1.0, 0.5, -0.25, 2.0]
im = [0.0, 0.5, 1.0, -1.0]
data = calibration_file(3, freqs, re, im, a, b)
body += f"\ninline constexpr std::uint32_t file_a = {a};\ninline constexpr std::uint32_t file_b = {b};\n"
body += f"inline constexpr std::uint32_t file_key_words[] = {{{', '.join(f'0x{w:08X}u' for w in key_words(a, b))}}};\n"
body += cpp_array("file_freqs", freqs) + cpp_array("file_re", re) + cpp_array("file_im", im)
body += cpp_ints("file_bytes", data, ctype="std::uint8_t", per_line=16, fmt="0x{:02X}")

print(header("gen_calibration.py", body), end="")
