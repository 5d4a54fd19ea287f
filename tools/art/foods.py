"""The 31 foods a mouse pulls, each drawn once in a 100-unit square.

Every food has its own silhouette so that a chain reads by shape before
colour: long and bent, round, pointed, ringed, boxy, clustered.
The list order is the food number: FOODS[0] is food 0 (Snake1).
"""

NS = 'stroke="none"'
HL = f'fill="#fff" fill-opacity="0.55" {NS}'          # highlight
DK = f'fill="#3b2418" fill-opacity="0.18" {NS}'        # soft shade


def shadow(rx=30, cy=88):
    return f'<ellipse cx="50" cy="{cy}" rx="{rx}" ry="5" {DK}/>'


def sausage():
    p = "M20 66 Q50 28 82 54"
    return (shadow(32) +
            f'<path d="{p}" fill="none" stroke-width="30"/>'
            f'<path d="{p}" fill="none" stroke="#c9563c" stroke-width="22"/>'
            '<path d="M30 54 Q50 34 70 44" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="5"/>'
            '<path d="M12 71 L6 74 M90 56 L96 58" fill="none"/>')


def fish():
    return (shadow(34) +
            '<path d="M14 50 Q40 20 70 44 L90 28 L85 50 L90 72 L70 56 Q40 80 14 50 Z" fill="#8fb9d9"/>'
            '<path d="M36 32 Q46 22 56 30" fill="#6a97bd"/>'
            '<path d="M44 38 Q50 50 44 62" fill="none"/>'
            '<circle cx="27" cy="46" r="4.5" fill="#3b2418" stroke="none"/>'
            f'<path d="M24 60 Q40 66 58 60" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="3"/>')


def drumstick():
    return (shadow(32) +
            '<path d="M56 60 L74 78" fill="none" stroke-width="14"/>'
            '<path d="M56 60 L74 78" fill="none" stroke="#f7eedb" stroke-width="7"/>'
            '<circle cx="80" cy="76" r="7" fill="#f7eedb"/><circle cx="72" cy="84" r="7" fill="#f7eedb"/>'
            '<path d="M72 80 L78 74" fill="none" stroke="#f7eedb" stroke-width="8"/>'
            '<path d="M20 40 Q18 14 44 14 Q72 16 66 48 Q62 66 42 66 Q22 64 20 40 Z" fill="#c8783a"/>'
            f'<path d="M30 28 Q36 20 46 21" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="5"/>')


def steak():
    return (shadow(34) +
            '<path d="M18 44 Q20 18 52 18 Q86 20 84 50 Q82 80 50 80 Q26 80 24 64 Q12 58 18 44 Z" fill="#f0cfae"/>'
            '<path d="M26 46 Q28 26 52 26 Q76 28 76 50 Q74 72 50 72 Q34 72 32 60 Q22 56 26 46 Z" fill="#b8473a" stroke="none"/>'
            '<path d="M40 40 Q50 46 62 38 M44 58 Q54 52 66 58" fill="none" stroke="#e98d7b" stroke-width="3"/>'
            '<circle cx="64" cy="48" r="6" fill="#f7eedb" stroke-width="3"/>')


def fried_egg():
    return (shadow(34) +
            '<path d="M16 52 Q12 28 34 24 Q46 12 62 22 Q88 22 84 48 Q92 70 66 76 Q50 90 34 78 Q12 76 16 52 Z" fill="#fffaf0"/>'
            '<circle cx="48" cy="48" r="15" fill="#ffb52e"/>'
            f'<circle cx="43" cy="43" r="5" {HL}/>')


def milk_bottle():
    return (shadow(20) +
            '<path d="M40 10 H60 V24 Q72 34 72 48 V80 Q72 86 66 86 H34 Q28 86 28 80 V48 Q28 34 40 24 Z" fill="#fffaf0"/>'
            '<rect x="38" y="6" width="24" height="9" rx="3" fill="#4a8fd0"/>'
            '<rect x="28" y="50" width="44" height="22" fill="#4a8fd0"/>'
            '<path d="M40 62 Q50 54 60 62" fill="none" stroke="#fff" stroke-width="4"/>'
            f'<rect x="33" y="30" width="5" height="16" rx="2" {HL}/>')


def shrimp():
    p = "M70 26 Q88 46 70 68 Q50 84 30 70"
    return (shadow(30) +
            f'<path d="{p}" fill="none" stroke-width="26"/>'
            f'<path d="{p}" fill="none" stroke="#f58a65" stroke-width="18"/>'
            '<path d="M68 40 L82 36 M74 52 L88 54 M66 64 L76 74 M52 70 L54 82" fill="none" stroke-width="3"/>'
            '<path d="M30 70 L12 60 L16 76 L10 86 L30 78 Z" fill="#f58a65"/>'
            '<circle cx="70" cy="26" r="4" fill="#3b2418" stroke="none"/>'
            '<path d="M66 18 Q50 8 34 14 M70 18 Q60 4 44 6" fill="none" stroke-width="2.5"/>')


def acorn():
    hatch = "".join(f'<path d="M{x} 30 l10 18" />' for x in (24, 36, 48, 60, 72))
    return (shadow(24) +
            '<path d="M26 46 Q24 76 50 90 Q76 76 74 46 Z" fill="#d99a52"/>'
            f'<path d="M34 54 Q34 72 46 80" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="5"/>'
            '<path d="M50 22 Q50 14 56 10" fill="none" stroke-width="5"/>'
            '<path d="M18 46 Q16 24 50 22 Q84 24 82 46 Q50 54 18 46 Z" fill="#8a5a33"/>'
            f'<g fill="none" stroke="#6b4224" stroke-width="2.5">{hatch}</g>'
            '<path d="M18 46 Q16 24 50 22 Q84 24 82 46 Q50 54 18 46 Z" fill="none"/>')


def carrot():
    return (shadow(20) +
            '<path d="M40 20 Q34 8 26 11 M50 18 Q50 6 58 8 M46 20 Q40 10 46 6" fill="none" stroke="#4f9a3a" stroke-width="7"/>'
            '<path d="M30 24 Q50 14 70 24 L52 90 Q50 94 48 90 Z" fill="#f28a2e"/>'
            '<path d="M38 36 L48 38 M44 54 L54 52 M46 72 L52 70" fill="none" stroke-width="3"/>')


def apple():
    return (shadow(30) +
            '<path d="M50 30 Q30 16 18 36 Q8 62 30 82 Q40 90 50 84 Q60 90 70 82 Q92 62 82 36 Q70 16 50 30 Z" fill="#d9423a"/>'
            '<path d="M50 30 Q50 18 56 10" fill="none" stroke-width="5"/>'
            '<path d="M56 20 Q68 8 80 14 Q70 26 56 20 Z" fill="#6bb04a"/>'
            f'<path d="M28 44 Q30 34 38 32" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="5"/>')


def pear():
    return (shadow(26) +
            '<path d="M50 16 Q62 16 62 32 Q62 44 72 56 Q82 74 66 86 Q50 94 34 86 Q18 74 28 56 Q38 44 38 32 Q38 16 50 16 Z" fill="#c9d65a"/>'
            '<path d="M50 16 Q48 8 52 4" fill="none" stroke-width="5"/>'
            '<path d="M52 12 Q62 2 70 8 Q62 16 52 12 Z" fill="#6bb04a"/>'
            f'<path d="M36 62 Q36 54 42 50" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="5"/>')


def cherries():
    return (shadow(30) +
            '<path d="M30 66 Q38 36 58 12 Q62 40 70 62" fill="none" stroke="#5a8a2c" stroke-width="4"/>'
            '<path d="M58 12 Q70 6 80 12 Q70 22 58 12 Z" fill="#6bb04a"/>'
            '<circle cx="30" cy="70" r="15" fill="#c7263a"/><circle cx="70" cy="68" r="15" fill="#c7263a"/>'
            f'<circle cx="25" cy="65" r="4" {HL}/><circle cx="65" cy="63" r="4" {HL}/>')


def banana():
    return (shadow(34) +
            '<path d="M14 40 Q22 80 60 78 Q82 76 90 56 Q70 66 52 62 Q30 56 22 36 Z" fill="#ffd84a"/>'
            '<path d="M22 36 L16 30 L12 36 L14 40" fill="#7a4d26"/>'
            '<path d="M88 58 L92 54" fill="none" stroke-width="6"/>'
            '<path d="M26 50 Q40 66 62 70" fill="none" stroke="#e0a81c" stroke-width="3"/>')


def bread():
    return (shadow(36) +
            '<path d="M12 76 V50 Q12 24 50 24 Q88 24 88 50 V76 Q88 82 82 82 H18 Q12 82 12 76 Z" fill="#d9964a"/>'
            '<path d="M30 36 L38 50 M46 32 L54 48 M62 34 L70 50" fill="none" stroke="#f7d49a" stroke-width="5"/>'
            '<path d="M18 60 H82" fill="none" stroke="#b4742f" stroke-width="3"/>')


def croissant():
    return (shadow(36) +
            '<path d="M10 66 Q8 50 22 46 L30 62 Z" fill="#e2a04e"/>'
            '<path d="M90 66 Q92 50 78 46 L70 62 Z" fill="#e2a04e"/>'
            '<path d="M22 46 Q26 32 38 30 L42 62 L30 62 Z" fill="#eab060"/>'
            '<path d="M78 46 Q74 32 62 30 L58 62 L70 62 Z" fill="#eab060"/>'
            '<path d="M38 30 Q50 18 62 30 L58 64 Q50 70 42 64 Z" fill="#f2c070"/>'
            f'<path d="M44 32 Q50 26 56 32" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="4"/>')


def donut():
    sprinkles = "".join(
        f'<rect x="{x}" y="{y}" width="8" height="3" rx="1.5" fill="{c}" stroke="none" transform="rotate({r} {x + 4} {y + 1.5})"/>'
        for x, y, r, c in [(30, 30, 30, "#fff"), (56, 24, -20, "#6fc3e8"), (70, 44, 70, "#ffd84a"),
                           (62, 66, 10, "#fff"), (36, 66, -40, "#6fc3e8"), (22, 50, 80, "#ffd84a")])
    return (shadow(34) +
            '<path d="M50 14 A36 34 0 1 1 49.9 14 Z M50 38 A12 11 0 1 0 50.1 38 Z" fill="#d9964a" fill-rule="evenodd"/>'
            '<path d="M50 20 Q78 18 80 46 Q82 58 72 60 Q66 52 62 56 A12 11 0 1 0 38 52 Q30 60 22 54 Q16 40 26 28 Q36 20 50 20 Z" fill="#f28ab2"/>' +
            sprinkles)


def cupcake():
    return (shadow(28) +
            '<path d="M24 50 H76 L68 88 H32 Z" fill="#6fc3e8"/>'
            '<path d="M36 52 L40 86 M50 52 V86 M64 52 L60 86" fill="none" stroke-width="3"/>'
            '<path d="M20 52 Q14 40 28 34 Q30 20 46 22 Q56 12 66 22 Q84 24 80 40 Q88 50 78 54 Z" fill="#fff0f4"/>'
            '<circle cx="52" cy="16" r="7" fill="#c7263a"/>'
            '<path d="M52 9 Q54 2 60 2" fill="none" stroke-width="3"/>')


def cookie():
    chips = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#5a3420" {NS}/>'
                    for x, y, r in [(36, 36, 5), (60, 32, 4), (66, 54, 5), (44, 62, 5), (30, 52, 3.5), (54, 46, 3.5), (58, 70, 3.5)])
    return (shadow(34) +
            '<path d="M50 14 Q68 12 78 24 Q90 38 84 58 Q78 80 52 84 Q28 86 18 66 Q10 46 20 30 Q32 14 50 14 Z" fill="#dcae6c"/>' +
            chips)


def candy():
    return (shadow(36) +
            '<path d="M30 50 L8 32 L12 50 L8 68 Z" fill="#f25a5a"/>'
            '<path d="M70 50 L92 32 L88 50 L92 68 Z" fill="#f25a5a"/>'
            '<circle cx="50" cy="50" r="22" fill="#f25a5a"/>'
            '<path d="M36 34 Q50 50 40 68 M52 28 Q64 48 56 72" fill="none" stroke="#fff" stroke-width="6"/>'
            '<circle cx="50" cy="50" r="22" fill="none"/>')


def lollipop():
    return (shadow(18) +
            '<path d="M50 60 V92" fill="none" stroke-width="9"/>'
            '<path d="M50 60 V92" fill="none" stroke="#fffaf0" stroke-width="4"/>'
            '<circle cx="50" cy="36" r="28" fill="#9b6fd0"/>'
            '<path d="M50 36 m0 -4 a4 4 0 0 1 4 4 a8 8 0 0 1 -8 8 a12 12 0 0 1 -12 -12 a16 16 0 0 1 16 -16 a20 20 0 0 1 20 20 a24 24 0 0 1 -24 24" '
            'fill="none" stroke="#fff" stroke-width="5"/>'
            '<circle cx="50" cy="36" r="28" fill="none"/>')


def ice_cream():
    return (shadow(16) +
            '<path d="M28 46 L50 94 L72 46 Z" fill="#e2a04e"/>'
            '<path d="M36 54 L60 78 M48 50 L66 66 M64 54 L42 78 M52 50 L36 62" fill="none" stroke="#b4742f" stroke-width="3"/>'
            '<circle cx="38" cy="40" r="15" fill="#fff0f4"/>'
            '<circle cx="62" cy="40" r="15" fill="#a8704a"/>'
            '<circle cx="50" cy="24" r="15" fill="#f28ab2"/>'
            f'<circle cx="45" cy="19" r="4" {HL}/>')


def pizza():
    return (shadow(30) +
            '<path d="M14 24 Q50 6 86 24 L50 92 Z" fill="#ffd25a"/>'
            '<path d="M14 24 Q50 6 86 24 L82 32 Q50 16 18 32 Z" fill="#d9964a"/>'
            '<circle cx="40" cy="40" r="7" fill="#c8443a"/><circle cx="60" cy="44" r="7" fill="#c8443a"/>'
            '<circle cx="50" cy="64" r="6" fill="#c8443a"/>'
            '<path d="M30 48 Q34 56 30 62" fill="none" stroke="#fffaf0" stroke-width="3"/>')


def mushroom():
    return (shadow(26) +
            '<path d="M38 54 Q34 80 36 86 H64 Q66 80 62 54 Z" fill="#fff5e0"/>'
            '<path d="M10 56 Q12 16 50 14 Q88 16 90 56 Q70 62 50 60 Q30 62 10 56 Z" fill="#d9423a"/>'
            f'<circle cx="34" cy="36" r="7" fill="#fffaf0" {NS}/><circle cx="60" cy="28" r="6" fill="#fffaf0" {NS}/>'
            f'<circle cx="70" cy="46" r="5" fill="#fffaf0" {NS}/><circle cx="48" cy="48" r="4" fill="#fffaf0" {NS}/>')


def tomato():
    return (shadow(34) +
            '<path d="M50 26 Q86 24 86 56 Q84 86 50 86 Q16 86 14 56 Q14 24 50 26 Z" fill="#e8473a"/>'
            '<path d="M50 30 L40 18 L48 24 L50 12 L54 24 L64 16 L58 28 L70 30 L56 34 L50 40 L44 34 L30 30 Z" fill="#5aa63c"/>'
            f'<path d="M26 52 Q28 40 38 36" fill="none" stroke="#fff" stroke-opacity="0.55" stroke-width="5"/>')


def grapes():
    balls = "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="#8c5bb8"/>'
                    for x, y in [(30, 36), (52, 34), (74, 36), (40, 54), (62, 54), (50, 72), (30, 54)][::-1])
    return (shadow(26) +
            '<path d="M52 24 Q52 10 60 4" fill="none" stroke-width="5"/>'
            '<path d="M56 14 Q72 2 84 12 Q70 24 56 14 Z" fill="#6bb04a"/>' +
            balls +
            f'<circle cx="47" cy="68" r="3" {HL}/><circle cx="37" cy="50" r="3" {HL}/>')


def chili():
    return (shadow(30) +
            '<path d="M70 26 Q80 28 78 40 Q74 70 40 84 Q20 90 14 82 Q40 74 52 52 Q58 32 70 26 Z" fill="#e03a2e"/>'
            '<path d="M70 26 Q72 14 84 10" fill="none" stroke="#4f9a3a" stroke-width="6"/>'
            '<path d="M64 30 Q72 22 80 30 Q74 34 64 30 Z" fill="#5aa63c"/>'
            f'<path d="M60 44 Q56 60 44 70" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="4"/>')


def corn():
    rows = "".join(f'<path d="M{x} 16 Q{x + 2} 50 {x} 84" fill="none" stroke="#e0a81c" stroke-width="2.5"/>' for x in (44, 56))
    cols = "".join(f'<path d="M36 {y} H64" fill="none" stroke="#e0a81c" stroke-width="2.5"/>' for y in (28, 40, 52, 64, 76))
    return (shadow(24) +
            '<path d="M50 8 Q68 10 68 46 Q68 84 50 90 Q32 84 32 46 Q32 10 50 8 Z" fill="#ffd84a"/>' +
            rows + cols +
            '<path d="M50 92 Q20 84 18 46 Q30 66 46 70 Z" fill="#6bb04a"/>'
            '<path d="M50 92 Q80 84 82 46 Q70 66 54 70 Z" fill="#5aa63c"/>')


def watermelon():
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.5" ry="4" fill="#3b2418" {NS}/>'
                    for x, y in [(34, 46), (50, 42), (66, 46), (42, 58), (58, 58)])
    return (shadow(38, 86) +
            '<path d="M8 32 H92 A42 42 0 0 1 8 32 Z" fill="#4f9a3a"/>'
            '<path d="M16 32 H84 A34 34 0 0 1 16 32 Z" fill="#f04e5a" stroke="none"/>'
            '<path d="M16 32 A34 34 0 0 0 84 32" fill="none" stroke="#fffaf0" stroke-width="3"/>' +
            seeds)


def lemon():
    return (shadow(32) +
            '<path d="M12 52 Q22 24 50 22 Q78 24 88 48 Q80 80 50 80 Q20 80 12 52 Z" fill="#ffe14a"/>'
            '<path d="M12 52 L6 54 M88 48 L94 46" fill="none" stroke-width="6"/>'
            f'<path d="M30 40 Q38 32 50 32" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="5"/>'
            '<circle cx="62" cy="62" r="1.5" fill="#e0a81c" stroke="none"/><circle cx="70" cy="56" r="1.5" fill="#e0a81c" stroke="none"/>')


def pretzel():
    p = "M50 40 Q30 10 18 36 Q8 64 36 74 Q52 78 66 56 Q80 28 70 22 Q58 16 44 46 Q34 70 28 84 M50 40 Q70 10 82 36 Q92 64 64 74 Q48 78 34 56 Q26 44 30 36"
    salt = "".join(f'<rect x="{x}" y="{y}" width="3.5" height="3.5" fill="#fffaf0" {NS}/>'
                   for x, y in [(20, 44), (26, 64), (44, 70), (66, 66), (80, 44), (74, 32), (36, 24)])
    return (shadow(34) +
            f'<path d="{p}" fill="none" stroke-width="17"/>'
            f'<path d="{p}" fill="none" stroke="#b5692e" stroke-width="10"/>' + salt)


def tuna_can():
    return (shadow(34) +
            '<path d="M14 40 V70 A36 12 0 0 0 86 70 V40 Z" fill="#c9ccd6"/>'
            '<path d="M14 46 H86 V64 H14 Z" fill="#4a8fd0" stroke="none"/>'
            '<path d="M14 46 H86 M14 64 H86" fill="none" stroke-width="3"/>'
            '<path d="M38 55 Q48 47 58 55 L64 50 L63 55 L64 60 L58 55 Q48 63 38 55 Z" fill="#fffaf0" stroke-width="2"/>'
            '<ellipse cx="50" cy="40" rx="36" ry="12" fill="#e4e6ec"/>'
            '<ellipse cx="50" cy="40" rx="28" ry="8" fill="none" stroke="#9a9eaa" stroke-width="3"/>'
            '<path d="M60 36 Q66 30 72 34" fill="none" stroke-width="3"/>')


FOODS = [
    ("sausage", sausage), ("fish", fish), ("drumstick", drumstick), ("steak", steak),
    ("fried egg", fried_egg), ("milk bottle", milk_bottle), ("shrimp", shrimp), ("acorn", acorn),
    ("carrot", carrot), ("apple", apple), ("pear", pear), ("cherries", cherries),
    ("banana", banana), ("bread", bread), ("croissant", croissant), ("donut", donut),
    ("cupcake", cupcake), ("cookie", cookie), ("candy", candy), ("lollipop", lollipop),
    ("ice cream", ice_cream), ("pizza", pizza), ("mushroom", mushroom), ("tomato", tomato),
    ("grapes", grapes), ("chili", chili), ("corn", corn), ("watermelon", watermelon),
    ("lemon", lemon), ("pretzel", pretzel), ("tuna can", tuna_can),
]

assert len(FOODS) == 31


def food_art(index):
    """The food's drawing in its 100-unit square, with the shared outline."""
    _, draw = FOODS[index]
    return (f'<g stroke="#3b2418" stroke-width="4" stroke-linejoin="round" '
            f'stroke-linecap="round">{draw()}</g>')
