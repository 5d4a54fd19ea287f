"""The level as the generator sees it, and the pack file writer.

No rule of the board is repeated here: which cells neighbour a cell, in the
order the game tries them, and what steps do (legal targets, pushes, cheese
eaten, jars passed, the win) are asked of `gnawbright-levels replay`, and
whether a level is solvable, and how well, of `gnawbright-levels solve`
(search.Tool).
"""
from dataclasses import dataclass, field


@dataclass
class Level:
    grid: str  # "sq" or "hex"
    cols: int
    rows: int
    mice: list  # each a list of (row, col), head first
    exit: tuple
    pots: list = field(default_factory=list)
    bags: list = field(default_factory=list)
    cheese: list = field(default_factory=list)
    jars: list = field(default_factory=list)  # (mouse id, row, col)
    help: bool = False
    help_index: int = -1
    note: str = ""

    def cells(self):
        return [(r, c) for r in range(self.rows) for c in range(self.cols)]

    def occupied(self):
        """Every cell that holds a piece or a segment."""
        out = set(self.pots) | set(self.bags) | set(self.cheese) | {(r, c) for _, r, c in self.jars}
        for m in self.mice:
            out |= set(m)
        return out

    def signature(self):
        return (self.grid, self.cols, self.rows, tuple(tuple(m) for m in self.mice), self.exit,
                tuple(sorted(self.pots)), tuple(sorted(self.bags)), tuple(sorted(self.cheese)),
                tuple(sorted(self.jars)))

    def copy(self):
        return Level(self.grid, self.cols, self.rows, [list(m) for m in self.mice], self.exit, list(self.pots),
                     list(self.bags), list(self.cheese), list(self.jars), self.help, self.help_index, self.note)


def runs(steps):
    """Moves as the game counts them: runs of steps of one mouse."""
    n, last = 0, None
    for s in steps:
        if s[0] != last:
            n, last = n + 1, s[0]
    return n


COLOURS = ["0xE8B04A", "0x7FB3D5", "0xC39BD3", "0x82E0AA", "0xF1948A", "0xF7DC6F"]


def cells_text(cells):
    return ";".join(f"{r},{c}" for r, c in cells)


def level_xml(level, steps, indent="  "):
    attrs = ""
    if level.help:
        attrs = f' help="1" helpIndex="{level.help_index}"'
    i2 = indent * 2
    lines = [f"{indent}<level{attrs}>",
             f'{i2}<type value="{level.grid}"/>' + (
                 f'<fsize value="{level.cols}"/>' if level.cols == level.rows else
                 f'<fsizeX value="{level.cols}"/><fsizeY value="{level.rows}"/>') +
             f'<number value="{len(level.mice)}"/>',
             f'{i2}<pos value="{"&amp;".join(cells_text(m) for m in level.mice)}"/>',
             f'{i2}<col value="{",".join(COLOURS[i % len(COLOURS)] for i in range(len(level.mice)))}"/>',
             f'{i2}<expos value="{level.exit[0]},{level.exit[1]}"/><stpos value="{cells_text(level.pots)}"/>'
             f'<lstpos value="{cells_text(level.bags)}"/><sbpos value="{cells_text(level.cheese)}"/>'
             f'<gtpos value="{";".join(f"{i},{r},{c}" for i, r, c in level.jars)}"/>',
             f"{i2}<record>"]
    for k in range(0, len(steps), 4):
        chunk = steps[k:k + 4]
        lines.append(indent * 3 + "".join(f'<moveTo snakeId="{m}" toX="{r}" toY="{c}"/>' for m, r, c in chunk))
    lines.append(f"{i2}</record>")
    lines.append(f"{indent}</level>")
    return "\n".join(lines)


HEADER = ("<!-- format 5. Every setting is an empty element with its data in `value`. The keys keep their\n"
          "     first names: pos = the mice, head first, cells \"row,col\" joined by \";\", mice by \"&\";\n"
          "     col = mouse colours (unused); expos = the fridge door; stpos = saucepots (once \"stones\");\n"
          "     lstpos = bags (once \"little stones\"); sbpos = cheese (once \"berries\"); gtpos = jars as\n"
          "     \"mouse,row,col\" (once \"gates\"); fsize = a square board's side, else fsizeX columns and\n"
          "     fsizeY rows; record/moveTo = the solution, one head step each, toX the row, toY the column. -->")


def pack_xml(unlock, food, name, levels):
    """levels: list of (Level, steps, note)."""
    out = ["\ufeff" + HEADER, f'<pack unlockStars="{unlock}" indexImage="{food}" name="{name}">']
    for lv, steps, note in levels:
        out.append(f"  <!-- {note} -->")
        out.append(level_xml(lv, steps))
    out.append("</pack>")
    return "\n".join(out) + "\n"
