#!/usr/bin/env python3
"""Writes a long seeded session of random play for the headless runner: keys held and let go,
and taps on every screen's buttons and lines or anywhere, never on the title's exit.

  bench/random_session.py PASSES [SEED] > session.txt
"""
import random
import sys

KEYS = [37, 38, 39, 40, 13]  # the arrows and Enter
# Just inside every button and line of every screen (the title's exit left out: it quits).
TARGETS = [(0, 220), (0, 262), (0, 271), (41, 269), (146, 269), (90, 92), (76, 117), (89, 142),
           (118, 206), (107, 231), (119, 253), (7, 273), (206, 273)]


def main():
    passes = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 20261207)
    print(f"# {passes} passes of random play (bench/random_session.py)")
    for p in range(passes):
        roll = rng.randrange(100)
        if roll < 12:
            print(f"{p} {rng.choice(['keydown', 'keyup'])} {rng.choice(KEYS)}")
        elif roll < 16:
            x, y = rng.choice(TARGETS) if rng.randrange(3) else (rng.randrange(240), rng.randrange(293))
            if not (x < 41 and 240 < y < 254):
                print(f"{p} pendown {x} {y}")
                print(f"{p + 1} penup {x} {y}")
    print(f"{passes} close")


if __name__ == "__main__":
    main()
