"""Letter units of the word-hunt puzzles, shared by scripts/make-puzzles and
scripts/check-puzzles.

A puzzle stores each answer word as its letter units joined by commas; the
game cuts them apart again with a plain comma split and shows one tile per
unit. In ENGLISH a unit is one letter. In the Indic scripts a unit is an
akshara: a consonant (or an independent vowel) with everything that is drawn
with it: its vowel signs, a nukta, anusvara, visarga or candrabindu, and the
consonants it joins through a virama into a conjunct. Tamil writes a
consonant with pulli as a letter of its own, so there the virama ends the
unit; Malayalam's virama followed by a zero-width joiner is an old spelling
of a chillu, which also ends the unit. A dead consonant (a Malayalam
chillu; in Kannada and Telugu a consonant with a virama before no
consonant) joins the unit before it, the syllable it closes.
"""

import unicodedata

# The eleven word-hunt languages, with the stem of their file names and the
# language whose script and filler letters they use.
LANGUAGES = [
    "BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
    "MALAYALAM", "MARATHI", "ODIA", "TAMIL", "TELUGU",
]

# The languages of Quilo and of the reviewed word lists: the word-hunt
# languages and PUNJABI, which plays Quilo only (it has no word hunt, word
# search or word connect).
LIST_LANGUAGES = LANGUAGES + ["PUNJABI"]

# Filler letters the game adds when a puzzle brings too few extra units.
# BANGLADESH has none of its own; its puzzles draw extras from Bengali's.
FILLER_LETTERS = {
    "BANGLA": "ভা,খ,টা,ফা,জ্ঞ,জং,রু,ঢে,ক্রু,ন্না,তু,স্লু,পু,উ,তং,দে",
    "BANGLADESH": "",
    "ENGLISH": "A,S,F,G,H,Y,T,R,E,Y,U,O,P,D,K,L",
    "GUJARATI": "ચ,તુ,ર્વે,દી,વે,દી,નો,ડી,યા,ઉ,પે,ત્રિ,વે,દી,બૂ,ચ,દા,ડ",
    "HINDI": "जा,च,कि,खां,घू,ते,ला,वे,शे,वि,का,ल,सा,ग्रा,को,ई",
    "KANNADA": "ಜೆ,ಕೆ,ಹೊ,ನಾ,ಜೋ,ಶೇ,ನೇ,ವೇ,ರೇ,ಟಿ,ರೇ,ಟಿ",
    "MALAYALAM": "പെ,പ്ര,ന,ന്,ചോ,ള,ടു,വ,ണ്ടി,ബു,പു,ത",
    "MARATHI": "द,की,ह,क,र,य,ट,ई,नु,ला,स,ब्रि,स,जा,च,वे",
    "ODIA": "ଉ,ଞ,ଣ,ଜ,ଥ,ଉଃ,ୟୁ,ଙୁ,ଊ,ଆ,ଈ,ୱେ,ଡ଼,ଙ,ଚ,ତୂ",
    "TAMIL": "ரு,ல,த்,தை,தி,யு,யா,க,ப,ர,த,ற்,வ,இ,ங்,ச்,ம",
    "TELUGU": "గి,ని,వ,మా,క,లో,త,చి,లు,పు,డ",
}

# The script every language's answers are written in (Unicode block start).
SCRIPT_OF = {
    "BANGLA": 0x0980, "BANGLADESH": 0x0980, "ENGLISH": None,
    "GUJARATI": 0x0A80, "HINDI": 0x0900, "KANNADA": 0x0C80,
    "MALAYALAM": 0x0D00, "MARATHI": 0x0900, "ODIA": 0x0B00,
    "TAMIL": 0x0B80, "TELUGU": 0x0C00, "PUNJABI": 0x0A00,
}

ZWNJ = "\u200c"
ZWJ = "\u200d"

_INDIC_FIRST = 0x0900
_INDIC_LAST = 0x0D7F
_TAMIL = 0x0B80
_MALAYALAM = 0x0D00

# Classes of a code point.
OTHER, CONSONANT, VOWEL, SIGN, VIRAMA, JOINER, NONJOINER, LETTER = range(8)

# Code points that stand alone as a unit although they sit among the
# consonants' neighbours: Bengali khanda ta, Tamil aytham, Malayalam chillus.
_STANDALONE = {0x09CE, 0x0B83} | set(range(0x0D7A, 0x0D80))

# Consonant pairs that Tamil joins through pulli into one letter (ksha, sri).
_TAMIL_CONJUNCTS = {(0x0B95, 0x0BB7), (0x0BB8, 0x0BB0)}


def script_block(ch):
    """Start of the Indic block of ch (0x0900, 0x0980, ...), or None."""
    cp = ord(ch)
    if _INDIC_FIRST <= cp <= _INDIC_LAST:
        return cp & ~0x7F
    return None


def classify(ch):
    cp = ord(ch)
    if ch == ZWJ:
        return JOINER
    if ch == ZWNJ:
        return NONJOINER
    block = script_block(ch)
    if block is None:
        # Combining marks of other scripts stay with their base letter.
        return SIGN if unicodedata.category(ch) in ("Mn", "Mc", "Me") else OTHER
    if cp in _STANDALONE:
        return LETTER
    if block == 0x0A00 and cp in (0x0A70, 0x0A71):
        return SIGN          # Gurmukhi tippi and addak
    off = cp - block
    if off <= 0x03:
        return SIGN          # candrabindu, anusvara, visarga
    if off <= 0x14 or 0x60 <= off <= 0x61 or (block == 0x0900 and 0x72 <= off <= 0x77):
        return VOWEL
    if off <= 0x39 or 0x58 <= off <= 0x5F or (block == 0x0900 and off >= 0x78) \
            or (block == 0x0980 and off in (0x70, 0x71)) or (block == 0x0B00 and off == 0x71):
        return CONSONANT
    if off == 0x4D:
        return VIRAMA
    if (0x3A <= off <= 0x4F and off != 0x3D) or 0x51 <= off <= 0x57 or 0x62 <= off <= 0x63:
        return SIGN          # nukta, vowel signs, length marks, accents
    return OTHER             # avagraha, om, danda, digits and the rest


def aksharas(text):
    """The letter units of text, in order."""
    units = []
    cur = ""
    prev = None      # class of the previous code point
    prev2 = None     # class of the one before it
    for ch in text:
        cls = classify(ch)
        join = False
        if cur:
            if cls in (SIGN, JOINER, NONJOINER):
                join = True
            elif cls == VIRAMA:
                join = True
            elif cls == CONSONANT:
                after_virama = prev == VIRAMA or (prev == JOINER and prev2 == VIRAMA)
                if after_virama:
                    block = script_block(ch)
                    if block == _TAMIL:
                        base = _last_consonant(cur)
                        join = base is not None and (base, ord(ch)) in _TAMIL_CONJUNCTS
                    elif block == _MALAYALAM and prev == JOINER:
                        join = False
                    else:
                        join = True
        if join:
            cur += ch
        else:
            if cur:
                units.append(cur)
            cur = ch
        prev2, prev = prev, cls
    if cur:
        units.append(cur)
    return _join_dead_consonants(units)


# Scripts whose dead consonant (a Malayalam chillu; in Kannada and Telugu a
# consonant with a virama that no consonant follows) is drawn and said as
# the end of the syllable before it, so it shares that syllable's tile:
# Malayalam അവൻ is അ, വൻ and Kannada ಬಸ್ is one tile. Tamil writes such a
# consonant as a letter of its own.
_CODA_SCRIPTS = {0x0C00, 0x0C80, 0x0D00}


def _is_coda(unit):
    block = script_block(unit[0])
    if block not in _CODA_SCRIPTS:
        return False
    if ord(unit[0]) in _STANDALONE:
        return len(unit) == 1
    if block == _MALAYALAM:
        # A Malayalam virama at the end of a word is a half-u, a syllable
        # of its own; only the old chillu, with a joiner, closes a syllable.
        return len(unit) == 3 and classify(unit[0]) == CONSONANT and classify(unit[1]) == VIRAMA \
            and unit[2] == ZWJ
    body = unit.rstrip(ZWJ + ZWNJ)
    return len(body) == 2 and classify(body[0]) == CONSONANT and classify(body[1]) == VIRAMA


def _join_dead_consonants(units):
    out = []
    for unit in units:
        if out and _is_coda(unit) and script_block(out[-1][0]) == script_block(unit[0]) \
                and classify(out[-1][-1]) not in (NONJOINER,):
            out[-1] += unit
        else:
            out.append(unit)
    return out


def _last_consonant(unit):
    for ch in reversed(unit):
        if classify(ch) == CONSONANT:
            return ord(ch)
    return None


def split(text, delimiter=","):
    """Fields of text cut at delimiter, the way the game's loader cuts them:
    empty fields between two delimiters count, a trailing delimiter adds no
    field, and an empty text has none."""
    fields = text.split(delimiter)
    if fields[-1] == "":
        fields.pop()
    return fields


def join_units(units):
    return ",".join(units)


def units_of_word(word, language):
    """The letter units of one answer word; ENGLISH letters in upper case."""
    if language == "ENGLISH":
        word = word.upper()
    return aksharas(word)


FIRST_ROW_WIDTH = 10    # units plus gaps the answer grid puts on its first row
SECOND_ROW_WIDTH = 12   # the most the second row shows without running off the board
MAX_GRID = 5


def answer_rows(unit_counts):
    """The answer grid's two rows: (first row width, second row width), each
    the units plus one gap between words, laid out as the game does."""
    first = []
    for u in unit_counts:
        if sum(first) + u + len(first) <= FIRST_ROW_WIDTH and len(first) == len(unit_counts[:len(first)]):
            first.append(u)
        else:
            break
    rest = unit_counts[len(first):]
    w1 = sum(first) + max(0, len(first) - 1)
    w2 = sum(rest) + max(0, len(rest) - 1)
    return w1, w2


def rows_fit(unit_counts):
    return answer_rows(unit_counts)[1] <= SECOND_ROW_WIDTH


def grid_size(units):
    """The smallest N of at least 2 whose N x N grid holds the units."""
    n = 2
    while n * n < units:
        n += 1
    return n
