#!/usr/bin/env python3
"""Works out the arrays that fixed seeds give, from the rules alone: the
64-bit Mersenne Twister (mt19937_64, as the C++ standard defines it) and the
project's mapping of its outputs to 1..250 (an output at or above the largest
multiple of 250 not above 2^64 is drawn again; the value is 1 plus its
remainder by 250). Usage: tests/seedtable.py SEED..."""
import sys

W, N, M, R = 64, 312, 156, 31
A = 0xB5026F5AA96619E9
U, D = 29, 0x5555555555555555
S, B = 17, 0x71D67FFFEDA60000
T, C = 37, 0xFFF7EEE000000000
L = 43
F = 6364136223846793005
MASK = (1 << W) - 1
LOWER = (1 << R) - 1
UPPER = MASK & ~LOWER


class MT19937_64:
    def __init__(self, seed):
        self.x = [seed & MASK]
        for i in range(1, N):
            prev = self.x[-1]
            self.x.append((F * (prev ^ (prev >> (W - 2))) + i) & MASK)
        self.i = N

    def twist(self):
        for k in range(N):
            y = (self.x[k] & UPPER) | (self.x[(k + 1) % N] & LOWER)
            self.x[k] = self.x[(k + M) % N] ^ (y >> 1) ^ (A if y & 1 else 0)
        self.i = 0

    def __call__(self):
        if self.i >= N:
            self.twist()
        z = self.x[self.i]
        self.i += 1
        z ^= (z >> U) & D
        z ^= (z << S) & B
        z ^= (z << T) & C
        z ^= z >> L
        return z & MASK


def array(seed):
    g = MT19937_64(seed)
    limit = (1 << 64) - (1 << 64) % 250
    values = []
    while len(values) < 15:
        draw = g()
        if draw < limit:
            values.append(1 + draw % 250)
    return values


if __name__ == "__main__":
    # The standard's own check: the 10000th output of a default-seeded generator.
    g = MT19937_64(5489)
    for _ in range(9999):
        g()
    assert g() == 9981545732273789042
    for seed in sys.argv[1:]:
        print(seed, " ".join(map(str, array(int(seed)))))
