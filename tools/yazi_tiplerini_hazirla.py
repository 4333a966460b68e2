#!/usr/bin/python3
# Rebuilds the game's font files under kaynaklar/diller/fontlar/ from Debian's Noto font packages.
#
# Needs (only to regenerate, not to build or run the game):
#   apt-get install fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji python3-fonttools
# Run with Debian's python3 (the one that sees python3-fonttools): /usr/bin/python3 tools/yazi_tiplerini_hazirla.py
import os
import shutil
import sys

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto"
CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CJK_SC_INDEX = 2  # faces in the collection: JP, KR, SC, TC, HK, then the mono ones
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "kaynaklar", "diller", "fontlar")

# Signs the symbol and emoji fonts draw; kept out of the Chinese subset so that a star looks the same whatever
# language font comes first.
SYMBOL_RANGES = [(0x2600, 0x27BF), (0x2B00, 0x2BFF), (0x1F000, 0x1FAFF)]


def in_symbol_ranges(cp):
    return any(lo <= cp <= hi for lo, hi in SYMBOL_RANGES)


def gb2312_chars():
    chars = set()
    for hi in range(0xA1, 0xF8):
        for lo in range(0xA1, 0xFF):
            try:
                chars.add(ord(bytes([hi, lo]).decode("gb2312")))
            except UnicodeDecodeError:
                pass
    return chars


def run_subset(src, dst, unicodes, font_number=0):
    options = subset.Options()
    options.font_number = font_number
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(src, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    subset.save_font(font, dst, options)


def write_licence(path):
    # The OFL 1.1 text as Debian's fonts-noto-cjk copyright file carries it, unfolded from its Debian layout.
    lines = open("/usr/share/doc/fonts-noto-cjk/copyright", encoding="utf-8").read().splitlines()
    start = len(lines) - lines[::-1].index("License: SIL-1.1")
    body = []
    for line in lines[start:]:
        if not line.startswith(" "):
            break
        body.append("" if line == " ." else line[1:])
    header = [
        "Copyright 2010-2020 Google Inc. and Google LLC (Noto Sans, Noto Sans Arabic, Noto Sans CJK SC,",
        "Noto Sans Symbols, Noto Sans Symbols 2, Noto Color Emoji).",
        "NotoSansSC.ttf, NotoSansSymbols.ttf and NotoColorEmoji.ttf are subsets or merges of those fonts,",
        "made by tools/yazi_tiplerini_hazirla.py.",
        "",
        "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
        "",
    ]
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(header + body) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write_licence(os.path.join(OUT, "OFL.txt"))

    shutil.copyfile(os.path.join(NOTO, "NotoSans-Regular.ttf"), os.path.join(OUT, "NotoSans.ttf"))
    shutil.copyfile(os.path.join(NOTO, "NotoSansArabic-Regular.ttf"), os.path.join(OUT, "NotoSansArabic.ttf"))

    # Simplified Chinese: GB2312 (about 7000 common characters), CJK punctuation, full-width forms, ASCII.
    wanted = gb2312_chars()
    wanted |= set(range(0x3000, 0x3040)) | set(range(0xFF00, 0xFFF0)) | set(range(0x20, 0x7F))
    wanted = {cp for cp in wanted if not in_symbol_ranges(cp)}
    run_subset(CJK, os.path.join(OUT, "NotoSansSC.ttf"), wanted, font_number=CJK_SC_INDEX)

    # Monochrome signs: Symbols2 first so its glyphs win where both fonts have one.
    merged = Merger().merge(
        [os.path.join(NOTO, "NotoSansSymbols2-Regular.ttf"), os.path.join(NOTO, "NotoSansSymbols-Regular.ttf")]
    )
    # Keep the source's date so that regenerating gives the same bytes.
    merged.recalcTimestamp = False
    source_head = TTFont(os.path.join(NOTO, "NotoSansSymbols2-Regular.ttf"))["head"]
    merged["head"].created = source_head.created
    merged["head"].modified = source_head.modified
    merged.save(os.path.join(OUT, "NotoSansSymbols.ttf"))

    # Colour emoji: every single-code-point emoji; skin tones, flags and joined sequences are left out.
    emoji_src = os.path.join(NOTO, "NotoColorEmoji.ttf")
    cmap = TTFont(emoji_src).getBestCmap()
    skip = set(range(0x1F3FB, 0x1F400)) | set(range(0x1F1E6, 0x1F200)) | {0x200D, 0xFE0F, 0x20E3}
    emoji = {cp for cp in cmap if cp >= 0x2000 and cp not in skip}
    run_subset(emoji_src, os.path.join(OUT, "NotoColorEmoji.ttf"), emoji)

    for name in sorted(os.listdir(OUT)):
        print(f"{name}: {os.path.getsize(os.path.join(OUT, name)) // 1024} KB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
