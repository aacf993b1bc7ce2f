#!/usr/bin/env python3
"""Draws the About window's animation: a golden die spinning on black.

Writes die_00.png ... die_50.png (40 x 40, RGB) beside this script. Only the Python
standard library is used: each pixel is ray-cast against a rotating cube, 4 x 4
samples per pixel, and the frames are written as plain PNG files.

    python3 draw_die.py
"""
import math
import os
import struct
import zlib

SIZE = 40
SAMPLES = 4
FRAMES = 51
VIEW = 1.9  # half the width of the picture, in cube half-edges

GOLD = (224, 172, 44)
PIP = (70, 40, 8)
LIGHT = (-0.45, 0.6, 0.66)

# Faces by axis and sign, opposite faces summing to seven.
FACE_VALUE = {(2, 1): 1, (2, -1): 6, (0, 1): 2, (0, -1): 5, (1, 1): 3, (1, -1): 4}
PIPS = {
    1: [(0, 0)],
    2: [(-0.5, -0.5), (0.5, 0.5)],
    3: [(-0.5, -0.5), (0, 0), (0.5, 0.5)],
    4: [(-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5)],
    5: [(-0.5, -0.5), (0.5, -0.5), (0, 0), (-0.5, 0.5), (0.5, 0.5)],
    6: [(-0.5, -0.5), (0.5, -0.5), (-0.5, 0), (0.5, 0), (-0.5, 0.5), (0.5, 0.5)],
}
PIP_RADIUS = 0.21


def normalise(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def multiply(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def rotation(axis, angle):
    x, y, z = normalise(axis)
    c, s, t = math.cos(angle), math.sin(angle), 1 - math.cos(angle)
    return [[t * x * x + c, t * x * y - s * z, t * x * z + s * y],
            [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
            [t * x * z - s * y, t * y * z + s * x, t * z * z + c]]


def apply(m, v):
    return tuple(sum(m[i][j] * v[j] for j in range(3)) for i in range(3))


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def hit(origin, direction):
    """The nearest face of the cube [-1, 1]^3 along the ray: (t, axis, sign) or None."""
    near, far, face = -1e9, 1e9, None
    for axis in range(3):
        o, d = origin[axis], direction[axis]
        if abs(d) < 1e-12:
            if abs(o) > 1:
                return None
            continue
        t1, t2 = (-1 - o) / d, (1 - o) / d
        sign = -1
        if t1 > t2:
            t1, t2, sign = t2, t1, 1
        if t1 > near:
            near, face = t1, (axis, sign)
        far = min(far, t2)
        if near > far:
            return None
    return near, face[0], face[1]


def surface(point, axis, sign):
    """Colour factor of the face at a point: pip, bevelled edge or plain gold."""
    u, v = [point[i] for i in range(3) if i != axis]
    for pu, pv in PIPS[FACE_VALUE[(axis, sign)]]:
        distance = math.hypot(u - pu, v - pv)
        if distance < PIP_RADIUS:
            return 'pip', distance / PIP_RADIUS
    edge = 1 - max(abs(u), abs(v))
    return 'gold', min(1.0, 0.55 + edge * 6)


def shade(normal, kind, amount):
    diffuse = max(0.0, sum(n * l for n, l in zip(normal, LIGHT)))
    half = normalise((LIGHT[0], LIGHT[1], LIGHT[2] + 1))
    specular = max(0.0, sum(n * h for n, h in zip(normal, half))) ** 24
    if kind == 'pip':
        base = [p * (0.6 + 0.4 * amount) for p in PIP]
        return [b * (0.5 + 0.6 * diffuse) for b in base]
    light = (0.3 + 0.62 * diffuse) * amount
    return [g * light + 255 * 0.3 * specular * amount for g in GOLD]


def render(frame):
    angle = 2 * math.pi * frame / FRAMES
    spin = multiply(rotation((1, 0, 0), math.radians(-24)), rotation((0.25, 1, 0.35), angle))
    inverse = transpose(spin)
    direction = apply(inverse, (0, 0, -1))
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # PNG filter: none
        for px in range(SIZE):
            total = [0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) / SAMPLES) / SIZE * 2 - 1) * VIEW
                    y = (1 - (py + (sy + 0.5) / SAMPLES) / SIZE * 2) * VIEW
                    origin = apply(inverse, (x, y, 5))
                    found = hit(origin, direction)
                    if found is None:
                        continue
                    t, axis, sign = found
                    point = tuple(o + t * d for o, d in zip(origin, direction))
                    local_normal = tuple(sign if i == axis else 0 for i in range(3))
                    colour = shade(apply(spin, local_normal), *surface(point, axis, sign))
                    total = [a + b for a, b in zip(total, colour)]
            row.extend(max(0, min(255, round(c / SAMPLES ** 2))) for c in total)
        rows.append(bytes(row))
    return b''.join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(pixels, 9)) + chunk(b'IEND', b''))


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for frame in range(FRAMES):
        with open(os.path.join(folder, 'die_%02d.png' % frame), 'wb') as out:
            out.write(png(render(frame)))


if __name__ == '__main__':
    main()
