"""A writer of microphone calibration files of its own, for the references and the
fuzz seeds: XTEA over the payload keyed from the two serial numbers, then the
CRC-32/MPEG-2 check value exclusive-or 0x04C11DB7.

Layout (little-endian): u32 version, u32 size = 24 n + 28, then enciphered from
offset 8: u32 n, n doubles of frequency, n real, n imaginary, u32 a, u32 b,
u32 reserved; last the u32 check value over everything before it.
"""
import struct

DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF


def key_words(a, b):
    return [a & MASK, b & MASK, (a ^ 0xA5A5A5A5) & MASK, (b ^ 0x5A5A5A5A) & MASK]


def xtea_encipher(v0, v1, k):
    s = 0
    for _ in range(32):
        v0 = (v0 + ((((v1 << 4) ^ (v1 >> 5)) + v1) ^ (s + k[s & 3]))) & MASK
        s = (s + DELTA) & MASK
        v1 = (v1 + ((((v0 << 4) ^ (v0 >> 5)) + v0) ^ (s + k[(s >> 11) & 3]))) & MASK
    return v0, v1


def xtea_decipher(v0, v1, k):
    s = (DELTA * 32) & MASK
    for _ in range(32):
        v1 = (v1 - ((((v0 << 4) ^ (v0 >> 5)) + v0) ^ (s + k[(s >> 11) & 3]))) & MASK
        s = (s - DELTA) & MASK
        v0 = (v0 - ((((v1 << 4) ^ (v1 >> 5)) + v1) ^ (s + k[s & 3]))) & MASK
    return v0, v1


def crc32_mpeg2(data):
    r = 0xFFFFFFFF
    for c in data:
        r ^= c << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) & MASK if r & 0x80000000 else (r << 1) & MASK
    return r


def check_value(data):
    return crc32_mpeg2(data) ^ 0x04C11DB7


def plain_file(version, freqs, re, im, a, b):
    """The file before enciphering, its check value not yet appended."""
    n = len(freqs)
    body = struct.pack("<I", n)
    body += struct.pack(f"<{n}d", *freqs) + struct.pack(f"<{n}d", *re) + struct.pack(f"<{n}d", *im)
    body += struct.pack("<III", a, b, 0)
    return struct.pack("<II", version, 8 + len(body) + 4) + body


def seal(plain, a, b):
    """Enciphers bytes 8 .. end in 8-byte blocks and appends the check value;
    the size field is set to the final length."""
    out = bytearray(plain)
    struct.pack_into("<I", out, 4, len(out) + 4)
    k = key_words(a, b)
    for off in range(8, len(out) - 7, 8):
        v0, v1 = struct.unpack_from("<II", out, off)
        struct.pack_into("<II", out, off, *xtea_encipher(v0, v1, k))
    return bytes(out) + struct.pack("<I", check_value(out))


def calibration_file(version, freqs, re, im, a, b):
    return seal(plain_file(version, freqs, re, im, a, b), a, b)
