#!/usr/bin/python3
"""Writes the room drawing's pictures: four room layers, one picture per
speaker place and ten position markers. Every picture has the same canvas, so
the view can stack them all at its full size. Beside them it writes the part
of the canvas each picture draws on (views/components/room_pictures.js), so
that the view renders only that part of a picture. Run it from this folder."""
import os

W, H = 800, 600
HEAD = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'

# The front wall, seen from behind the listener.
FL, FR, FT, FB = 250, 550, 110, 310


def write(path, body):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w") as f:
        f.write(HEAD + body + "</svg>\n")


def poly(points, fill, stroke="none", extra=""):
    p = " ".join(f"{x},{y}" for x, y in points)
    return f'  <polygon points="{p}" fill="{fill}" stroke="{stroke}" {extra}/>\n'


# The part of the canvas each picture draws on, strokes included, as
# (x, y, width, height); pictures missing here cover the whole canvas.
BOUNDS = {}


def room_layers():
    write("background.svg",
          f'  <rect width="{W}" height="{H}" fill="#f4f4f6"/>\n'
          + poly([(0, H), (W, H), (FR, FB), (FL, FB)], "#d9d2c5")           # floor
          + poly([(0, 0), (W, 0), (FR, FT), (FL, FT)], "#fbfbfc")           # ceiling
          + poly([(0, 0), (FL, FT), (FL, FB), (0, H)], "#e6e8ee")           # left wall
          + poly([(W, 0), (FR, FT), (FR, FB), (W, H)], "#e6e8ee")           # right wall
          + f'  <rect x="{FL}" y="{FT}" width="{FR - FL}" height="{FB - FT}" fill="#eef0f4"/>\n')
    edges = "".join(f'  <line x1="{a}" y1="{b}" x2="{c}" y2="{d}" stroke="#9aa0ab" stroke-width="2"/>\n'
                    for a, b, c, d in [(0, 0, FL, FT), (W, 0, FR, FT), (0, H, FL, FB), (W, H, FR, FB)])
    write("walls_transparent.svg",
          edges + f'  <rect x="{FL}" y="{FT}" width="{FR - FL}" height="{FB - FT}" fill="none" '
          'stroke="#9aa0ab" stroke-width="2"/>\n'
          # a screen on the front wall
          + f'  <rect x="330" y="170" width="140" height="80" rx="3" fill="#3a3f4a" opacity="0.35"/>\n')
    BOUNDS["couch"] = (275 - 2, 430 - 2, 250 + 4, 100 + 4)
    write("couch.svg",
          '  <rect x="290" y="455" width="220" height="70" rx="16" fill="#7d8697"/>\n'
          '  <rect x="300" y="430" width="200" height="40" rx="12" fill="#939bab"/>\n'
          '  <rect x="275" y="440" width="32" height="90" rx="12" fill="#6e7788"/>\n'
          '  <rect x="493" y="440" width="32" height="90" rx="12" fill="#6e7788"/>\n')
    BOUNDS["table"] = (330 - 2, 385 - 2, 140 + 4, 44 + 4)
    write("table.svg",
          poly([(345, 385), (455, 385), (470, 415), (330, 415)], "#b08a62")
          + '  <rect x="335" y="415" width="6" height="14" fill="#8a6a4a"/>\n'
          '  <rect x="459" y="415" width="6" height="14" fill="#8a6a4a"/>\n')


def box(cx, cy, w, h, kind):
    """A speaker: cabinet and drivers, `kind` one of floor, sub, small, ceiling."""
    x, y = cx - w / 2, cy - h / 2
    s = f'  <rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{min(w, h) * 0.15:.1f}" ' \
        'fill="#2f333b" stroke="#15171b" stroke-width="1.5"/>\n'
    if kind == "ceiling":
        return f'  <circle cx="{cx}" cy="{cy}" r="{w / 2:.1f}" fill="#2f333b" stroke="#15171b" stroke-width="1.5"/>\n' \
               f'  <circle cx="{cx}" cy="{cy}" r="{w / 3.2:.1f}" fill="#5b6170"/>\n'
    if kind == "sub":
        return s + f'  <circle cx="{cx}" cy="{cy}" r="{min(w, h) * 0.36:.1f}" fill="#5b6170"/>\n'
    if kind == "small":
        return s + f'  <circle cx="{cx}" cy="{cy}" r="{min(w, h) * 0.3:.1f}" fill="#5b6170"/>\n'
    # a floor-standing speaker: tweeter and two woofers
    return s + f'  <circle cx="{cx}" cy="{y + h * 0.16:.1f}" r="{w * 0.14:.1f}" fill="#8c93a3"/>\n' \
               f'  <circle cx="{cx}" cy="{y + h * 0.42:.1f}" r="{w * 0.3:.1f}" fill="#5b6170"/>\n' \
               f'  <circle cx="{cx}" cy="{y + h * 0.72:.1f}" r="{w * 0.3:.1f}" fill="#5b6170"/>\n'


SPEAKERS = {
    "front_left": (300, 262, 26, 78, "floor"),
    "front_right": (500, 262, 26, 78, "floor"),
    "center": (400, 282, 70, 24, "small"),
    "front_left_wide": (175, 360, 32, 92, "floor"),
    "front_right_wide": (625, 360, 32, 92, "floor"),
    "subwoofer_left": (245, 330, 44, 44, "sub"),
    "subwoofer_right": (555, 330, 44, 44, "sub"),
    "subwoofer_back_left": (95, 555, 64, 64, "sub"),
    "subwoofer_back_right": (705, 555, 64, 64, "sub"),
    "surround_left": (120, 400, 26, 44, "small"),
    "surround_right": (680, 400, 26, 44, "small"),
    "surround_left_shifted": (65, 455, 30, 50, "small"),
    "surround_right_shifted": (735, 455, 30, 50, "small"),
    "back_left": (255, 565, 36, 50, "small"),
    "back_right": (545, 565, 36, 50, "small"),
    "height_front_left": (285, 140, 28, 22, "small"),
    "height_front_right": (515, 140, 28, 22, "small"),
    "height_surround_left": (150, 150, 26, 36, "small"),
    "height_surround_right": (650, 150, 26, 36, "small"),
    "height_surround_left_shifted": (100, 120, 28, 40, "small"),
    "height_surround_right_shifted": (700, 120, 28, 40, "small"),
    "height_back_left": (45, 60, 32, 46, "small"),
    "height_back_right": (755, 60, 32, 46, "small"),
    "ceiling_front_left": (330, 95, 24, 24, "ceiling"),
    "ceiling_front_right": (470, 95, 24, 24, "ceiling"),
    "ceiling_surround_left": (285, 55, 30, 30, "ceiling"),
    "ceiling_surround_right": (515, 55, 30, 30, "ceiling"),
    "ceiling_back_left": (240, 18, 34, 34, "ceiling"),
    "ceiling_back_right": (560, 18, 34, 34, "ceiling"),
    "wall_front_left": (205, 215, 22, 40, "small"),
    "wall_front_right": (595, 215, 22, 40, "small"),
    "wall_back_left": (55, 290, 30, 54, "small"),
    "wall_back_right": (745, 290, 30, 54, "small"),
}

# Listening positions on and around the couch: 1 in the middle seat.
POSITIONS = [(400, 470), (345, 470), (455, 470), (400, 435), (345, 435), (455, 435),
             (300, 495), (500, 495), (400, 520), (400, 395)]


def main():
    room_layers()
    for name, (cx, cy, w, h, kind) in SPEAKERS.items():
        BOUNDS[f"speakers/{name}"] = (cx - w / 2 - 2, cy - h / 2 - 2, w + 4, h + 4)
        write(f"speakers/{name}.svg", box(cx, cy, w, h, kind))
    for k, (cx, cy) in enumerate(POSITIONS, start=1):
        BOUNDS[f"positions/{k}"] = (cx - 17, cy - 17, 34, 34)
        write(f"positions/{k}.svg",
              f'  <circle cx="{cx}" cy="{cy}" r="14" fill="#0066ff" stroke="white" stroke-width="2"/>\n'
              f'  <text x="{cx}" y="{cy + 5}" font-family="sans-serif" font-size="14" font-weight="bold" '
              f'text-anchor="middle" fill="white">{k}</text>\n')
    with open("../../views/components/room_pictures.js", "w") as f:
        f.write("// Written by app/imgs/room/make_room_svgs.py: the part of the 800 x 600 canvas\n"
                "// each room picture draws on, [x, y, width, height]; the others cover it all.\n"
                ".pragma library\n\n"
                f"var canvas = [{W}, {H}]\n\n"
                "var bounds = {\n"
                + ",\n".join(f'    "{name}": [{", ".join(f"{v:g}" for v in b)}]' for name, b in BOUNDS.items())
                + "\n}\n")


if __name__ == "__main__":
    main()
