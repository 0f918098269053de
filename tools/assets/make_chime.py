#!/usr/bin/env python3
"""Writes the new-message chime: two soft bell-like notes, a fifth apart, 16-bit mono WAV.

Usage: make_chime.py OUTPUT.wav
"""
import math
import struct
import sys
import wave

RATE = 44100
NOTES = ((0.00, 880.0), (0.11, 1318.5))   # start in seconds, frequency in hertz
LENGTH = 0.55
VOLUME = 0.45


def sample(t):
    value = 0.0
    for start, frequency in NOTES:
        local = t - start
        if local < 0:
            continue
        attack = min(1.0, local / 0.005)
        decay = math.exp(-local * 7.0)
        tone = math.sin(2 * math.pi * frequency * local)
        tone += 0.25 * math.sin(2 * math.pi * 2 * frequency * local) * math.exp(-local * 12.0)
        value += attack * decay * tone
    return value * VOLUME / len(NOTES)


def main():
    frames = bytearray()
    for index in range(int(RATE * LENGTH)):
        value = max(-1.0, min(1.0, sample(index / RATE)))
        frames += struct.pack('<h', int(value * 32767))
    with wave.open(sys.argv[1], 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == '__main__':
    main()
