"""Makes the fly and the spider pictures: placeable Windows metafiles.

    python3 tools/make_pictures.py assets

Both pictures share one frame of 69.85 x 53.97 mm. The game stretches the fly
into 57 x 77 pixels and the spider into 105 x 105, so each drawing is laid out
on a grid of those proportions (ten grid units to a drawn pixel for the fly)
and squeezed into the frame here; stretched back, it shows as drawn. The output
is the same on every run.
"""

import math
import pathlib
import struct
import sys

UNITS_PER_INCH = 2540  # hundredths of a millimetre
FRAME = (6985, 5397)  # 69.85 x 53.97 mm

PLACEABLE_KEY = 0x9AC6CDD7
SET_BK_MODE = 0x0102
SET_POLY_FILL_MODE = 0x0106
SELECT_OBJECT = 0x012D
DELETE_OBJECT = 0x01F0
SET_WINDOW_ORG = 0x020B
SET_WINDOW_EXT = 0x020C
CREATE_PEN_INDIRECT = 0x02FA
CREATE_BRUSH_INDIRECT = 0x02FC
POLYGON = 0x0324
POLYLINE = 0x0325
ELLIPSE = 0x0418
END_OF_FILE = 0x0000

TRANSPARENT = 1
WINDING = 2
PS_SOLID, PS_NULL = 0, 5
BS_SOLID, BS_NULL = 0, 1

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (96, 96, 96)
LIGHT_GREY = (200, 200, 200)
YELLOW = (255, 230, 0)
RED = (220, 0, 0)
DARK_GREY = (60, 60, 60)


class Metafile:
    """Records drawing calls on a grid of grid_size units and writes them as a
    placeable metafile whose window is the whole frame."""

    def __init__(self, grid_size):
        self.scale = (FRAME[0] / grid_size[0], FRAME[1] / grid_size[1])
        self.middle = grid_size[0] / 2
        self.records = []
        self.objects = {}  # (kind, style) -> slot in the object table
        self.pen = self.brush = None
        self.record(SET_WINDOW_ORG, 0, 0)
        self.record(SET_WINDOW_EXT, FRAME[1], FRAME[0])
        self.record(SET_BK_MODE, TRANSPARENT)
        self.record(SET_POLY_FILL_MODE, WINDING)

    def record(self, function, *words):
        body = struct.pack(f"<{len(words)}h", *words)
        self.records.append(struct.pack("<IH", 3 + len(words), function) + body)

    def point(self, x, y):
        return round(x * self.scale[0]), round(y * self.scale[1])

    def width(self, grid_width):
        # A pen keeps its weight when stretched by the mean of the two stretches.
        return round(grid_width * math.sqrt(self.scale[0] * self.scale[1]))

    def select(self, key, create):
        if key not in self.objects:
            create()
            self.objects[key] = len(self.objects)  # the lowest free slot
        self.record(SELECT_OBJECT, self.objects[key])

    def style(self, fill=None, line=None, line_width=0):
        """Fill colour (None: hollow), line colour (None: no outline) and its
        width in grid units for the calls that follow."""
        pen = ("pen", line, self.width(line_width) if line else 0)
        if pen != self.pen:
            style = PS_SOLID if line else PS_NULL
            self.select(pen, lambda: self.record(CREATE_PEN_INDIRECT, style, pen[2], 0, *colour(line or BLACK)))
            self.pen = pen
        brush = ("brush", fill)
        if brush != self.brush:
            style = BS_SOLID if fill else BS_NULL
            self.select(brush, lambda: self.record(CREATE_BRUSH_INDIRECT, style, *colour(fill or BLACK), 0))
            self.brush = brush

    def points(self, function, points, pair):
        """Draws the points, and with `pair` their mirror image across the
        middle of the grid as well: both sides of a creature."""
        for side in (points, mirrored(points, self.middle))[: 2 if pair else 1]:
            words = [len(side)]
            for x, y in side:
                words += self.point(x, y)
            self.record(function, *words)

    def polygon(self, points, pair=False):
        self.points(POLYGON, points, pair)

    def polyline(self, points, pair=False):
        self.points(POLYLINE, points, pair)

    def ellipse(self, cx, cy, rx, ry, pair=False):
        for x in (cx, 2 * self.middle - cx)[: 2 if pair else 1]:
            left, top = self.point(x - rx, cy - ry)
            right, bottom = self.point(x + rx, cy + ry)
            self.record(ELLIPSE, bottom, right, top, left)

    def image(self):
        for slot in sorted(self.objects.values()):
            self.record(DELETE_OBJECT, slot)
        self.record(END_OF_FILE)
        body = b"".join(self.records)
        largest = max(len(r) for r in self.records) // 2
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, len(self.objects), largest, 0)
        placeable = struct.pack("<IHhhhhHI", PLACEABLE_KEY, 0, 0, 0, FRAME[0], FRAME[1], UNITS_PER_INCH, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", placeable):
            checksum ^= word
        return placeable + struct.pack("<H", checksum) + header + body


def colour(rgb):
    """A colour reference as two signed words: red and green, blue."""
    red, green, blue = rgb
    return struct.unpack("<hh", bytes((red, green, blue, 0)))


def oval(cx, cy, rx, ry, turn=0.0, steps=48):
    """The outline of an ellipse turned by `turn` degrees clockwise."""
    a = math.radians(turn)
    result = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        result.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return result


def mirrored(points, axis):
    return [(2 * axis - x, y) for x, y in points]


def fly():
    """A house fly seen from above, head up, on a grid of 570 x 770 (the
    drawn 57 x 77 pixels)."""
    m = Metafile((570, 770))
    mid = m.middle
    # Legs first, so the body covers their roots: front pair reaching
    # forward, middle pair out to the side, hind pair back.
    legs = [
        [(255, 215), (175, 175), (140, 95), (118, 70)],
        [(250, 255), (150, 262), (78, 330), (56, 352)],
        [(258, 290), (165, 345), (95, 520), (78, 560)],
    ]
    m.style(line=BLACK, line_width=18)
    for leg in legs:
        m.polyline(leg, pair=True)
    # Feelers.
    m.style(line=BLACK, line_width=12)
    feeler = [(268, 82), (246, 44), (222, 26)]
    m.polyline(feeler, pair=True)
    # Abdomen, banded, then the thorax with its stripes.
    m.style(fill=BLACK)
    m.ellipse(mid, 475, 96, 175)
    m.style(fill=GREY)
    for y, half in ((420, 70), (490, 80), (560, 62)):
        m.polygon([(mid - half, y), (mid + half, y), (mid + half - 8, y + 14), (mid - half + 8, y + 14)])
    m.style(fill=BLACK)
    m.ellipse(mid, 245, 92, 88)
    m.style(fill=GREY)
    m.polygon([(248, 185), (262, 185), (262, 300), (248, 300)], pair=True)
    # Wings folded back in a V over the abdomen: white, veined, outlined.
    wing = oval(212, 455, 58, 190, turn=24)
    m.style(fill=WHITE, line=BLACK, line_width=10)
    m.polygon(wing, pair=True)
    veins = [
        [(258, 285), (205, 450), (150, 610)],
        [(252, 300), (185, 420), (150, 520)],
    ]
    m.style(line=LIGHT_GREY, line_width=6)
    for vein in veins:
        m.polyline(vein, pair=True)
    # The head, wider than long, with its big eyes and a glint in each.
    m.style(fill=BLACK)
    m.ellipse(mid, 132, 82, 62)
    m.style(fill=DARK_GREY, line=BLACK, line_width=8)
    eye = oval(236, 124, 40, 54, turn=-15)
    m.polygon(eye, pair=True)
    m.style(fill=WHITE)
    m.ellipse(226, 104, 9, 9, pair=True)
    return m.image()


def spider():
    """A spider seen from above, facing down the wall, on a grid of
    1000 x 1000 (the drawn 105 x 105 pixels)."""
    m = Metafile((1000, 1000))
    mid = m.middle
    # Four legs a side from the front body: knee high, foot far out. The
    # front pair reaches down, the hind pair up.
    legs = [
        [(455, 560), (330, 620), (250, 790), (215, 900)],
        [(445, 540), (260, 520), (140, 640), (80, 740)],
        [(445, 510), (250, 410), (120, 360), (50, 390)],
        [(455, 480), (320, 330), (210, 170), (165, 80)],
    ]
    m.style(line=BLACK, line_width=34)
    for leg in legs:
        m.polyline(leg, pair=True)
    # Palps and fangs at the lower end.
    m.style(line=BLACK, line_width=26)
    palp = [(470, 650), (420, 700), (430, 750)]
    m.polyline(palp, pair=True)
    m.style(fill=BLACK)
    fang = [(455, 680), (490, 690), (478, 760), (462, 740)]
    m.polygon(fang, pair=True)
    # The oval abdomen behind (up the wall) and the front body below it.
    m.ellipse(mid, 310, 150, 200)
    # A pale mark along the back.
    m.style(fill=GREY)
    m.polygon([(mid, 160), (mid + 34, 240), (mid + 18, 320), (mid + 40, 390), (mid, 460),
               (mid - 40, 390), (mid - 18, 320), (mid - 34, 240)])
    # A dark grey rim parts the front body from the abdomen.
    m.style(fill=BLACK, line=DARK_GREY, line_width=12)
    m.ellipse(mid, 565, 95, 112)
    # Eyes near the lower end: two big yellow ones, small red ones above.
    m.style(fill=YELLOW, line=BLACK, line_width=6)
    m.ellipse(462, 628, 30, 26, pair=True)
    m.style(fill=BLACK)
    m.ellipse(462, 636, 12, 12, pair=True)
    m.style(fill=RED, line=BLACK, line_width=4)
    m.ellipse(418, 588, 15, 13, pair=True)
    m.ellipse(472, 580, 15, 13, pair=True)
    return m.image()


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} assets-folder")
    folder = pathlib.Path(sys.argv[1])
    for name, picture in (("fly.wmf", fly), ("spider.wmf", spider)):
        (folder / name).write_bytes(picture())


if __name__ == "__main__":
    main()
