#!/usr/bin/env python3
"""Reference checksums of coefficient buffers as the demo receiver reports them:
CRC-32/MPEG-2 (poly 0x04C11DB7, MSB first, init 0xFFFFFFFF, no reflection, no final
XOR) of the 1024 words' little-endian bytes, XORed with 0x04C11DB7.
Pattern word j of a block is (j + 1) * 0x01020304 modulo 2^32."""
import struct


def crc32_mpeg2(data):
    crc = 0xFFFFFFFF
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def checksum(words):
    return crc32_mpeg2(struct.pack("<1024I", *words)) ^ 0x04C11DB7


def pattern(j):
    return ((j + 1) * 0x01020304) & 0xFFFFFFFF


def buffer_with(start, count):
    words = [0] * 1024
    for j in range(count):
        words[start + j] = pattern(j)
    return words


print("crc32_mpeg2('123456789')   = %08X" % crc32_mpeg2(b"123456789"))
print("all zero                   = %08X" % checksum([0] * 1024))
print("pattern block at 0         = %08X" % checksum(buffer_with(0, 32)))
print("pattern block at 992       = %08X" % checksum(buffer_with(992, 32)))
print("first 5 pattern words at 0 = %08X" % checksum(buffer_with(0, 5)))
