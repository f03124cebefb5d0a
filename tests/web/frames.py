"""Reference frames from the game's own headless runner, and comparisons with a canvas."""

import os
import struct
import subprocess
import zlib

WIDTH, HEIGHT = 240, 293


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as one bytes object of RGB triples."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB(A) non-interlaced PNGs are read here")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                row[i] = (row[i] + pred) & 0xFF
        rows.append(bytes(row))
        previous = row
    pixels = b"".join(rows)
    if channels == 4:
        pixels = b"".join(pixels[i:i + 3] for i in range(0, len(pixels), 4))
    return width, height, pixels


def headless_frames(redizor, device, workdir, passes, script_lines=()):
    """The screen after each of the given passes, as the headless runner draws it."""
    script = os.path.join(workdir, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(list(script_lines) + [f"{max(passes) + 1} close"]) + "\n")
    shots = os.path.join(workdir, "shots")
    os.makedirs(shots, exist_ok=True)
    subprocess.run([redizor, "--headless", "--device", device, "--script", script,
                    "--screenshot-dir", shots,
                    "--screenshot-at", ",".join(str(p) for p in passes)], check=True)
    frames = []
    for name in sorted(os.listdir(shots)):
        if name.endswith(".png"):
            width, height, pixels = read_png(os.path.join(shots, name))
            assert (width, height) == (WIDTH, HEIGHT), f"{name} is {width} x {height}"
            frames.append(pixels)
        os.remove(os.path.join(shots, name))
    assert len(frames) == len(passes), f"the runner wrote {len(frames)} of {len(passes)} frames"
    return frames


def rgb_of_rgba(rgba):
    return b"".join(rgba[i:i + 3] for i in range(0, len(rgba), 4))


def static_mask(frames):
    """The pixels that are the same in every frame: the scene's still parts."""
    first = frames[0]
    return [i for i in range(0, len(first), 3)
            if all(f[i:i + 3] == first[i:i + 3] for f in frames[1:])]


def share_matching(canvas_rgb, reference, mask):
    same = sum(1 for i in mask if canvas_rgb[i:i + 3] == reference[i:i + 3])
    return same / len(mask) if mask else 0.0


def count_differing(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
