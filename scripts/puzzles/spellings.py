"""One spelling per word across a language's dealt content, checked by
scripts/check-puzzles.

A language's games deal words from its reviewed list, its Quilo table, its
word-hunt answers and its word-connect levels. When one of them spells a
word one way and another (or the same one) spells it another way (ODIA
ଓରାଙ୍ଗୁଟାନ and ଓରାଙ୍ଗଉଟାନ, HINDI गरमी and गर्मी, ENGLISH COLOUR and COLOR),
a player meets two standards in one game. Each word is folded to a key that
drops the differences writers make in one word: a nukta, a long or a short
vowel sign, a vowel letter or a vowel sign after a consonant, an anusvara
or a half nasal, a candrabindu, a virama a writer may leave out, ୟ/ଯ and
ୱ/ବ, a Malayalam chillu or its consonant and virama; in ENGLISH the British
and American endings. Two different words with one key are a fault, unless
spellings-allowed.txt names them as two words with a reason; a pair
spellings-pending.txt names waits for its language's editor and is printed,
not failed.

The folds that would join real words are kept to the languages that spell
so: a Dravidian language tells a short vowel from a long one and a final
virama from none (TAMIL பல் "tooth", பல "many"), so those folds are not
made there.
"""

import os
import re
import unicodedata

import britishspelling
import letters
import wordlist

HERE = os.path.dirname(os.path.abspath(__file__))
ALLOWED = os.path.join(HERE, "spellings-allowed.txt")
PENDING = os.path.join(HERE, "spellings-pending.txt")
QUILO_DIR = os.path.join(HERE, "quilo")

# Offsets in each Indic block (the blocks share one layout).
_CANDRABINDU, _ANUSVARA, _NUKTA, _VIRAMA = 0x01, 0x02, 0x3C, 0x4D
_NASALS = {0x19, 0x1E, 0x23, 0x28, 0x2E}          # ङ ञ ण न म
_CONSONANTS = set(range(0x15, 0x3A)) | set(range(0x58, 0x60)) | {0x71}
# A long vowel's letter and sign -> the short one's.
_SHORT = {0x08: 0x07, 0x0A: 0x09, 0x40: 0x3F, 0x42: 0x41}
# A vowel letter after a consonant -> its sign (ଙ୍ଗଉ and ଙ୍ଗୁ).
_SIGN_OF = {0x06: 0x3E, 0x07: 0x3F, 0x08: 0x40, 0x09: 0x41, 0x0A: 0x42, 0x0F: 0x47, 0x10: 0x48,
            0x13: 0x4B, 0x14: 0x4C}

# Where a short and a long vowel, a final virama and none, are spelled
# either way in one word.
_LOOSE_VOWELS = {"HINDI", "MARATHI", "GUJARATI", "BANGLA", "BANGLADESH", "ODIA", "PUNJABI"}
# Letters one writer uses where another uses the other (ODIA ୟ/ଯ, ୱ/ଵ/ବ;
# BANGLA য় is য with a nukta and folds with it).
_SAME_LETTER = {"\u0b5f": "\u0b2f", "\u0b71": "\u0b2c", "\u0b35": "\u0b2c"}
_CHILLU = {"\u0d7a": "\u0d23\u0d4d", "\u0d7b": "\u0d28\u0d4d", "\u0d7c": "\u0d30\u0d4d",
           "\u0d7d": "\u0d32\u0d4d", "\u0d7e": "\u0d33\u0d4d", "\u0d7f": "\u0d15\u0d4d",
           "\u0d54": "\u0d2e\u0d4d"}

def key(word, language):
    """The word with every difference of spelling the language's writers
    make in one word taken out: two words with one key are one word in two
    spellings, or two words the allow-list names."""
    word = unicodedata.normalize("NFD", word)
    if language == "ENGLISH":
        word = britishspelling.FOLD_WORDS.get(word.upper(), word.upper())
        for pattern, repl in britishspelling.FOLDS:
            word = pattern.sub(repl, word)
        return word
    word = "".join(_CHILLU.get(c, _SAME_LETTER.get(c, c)) for c in word
                   if c not in (letters.ZWJ, letters.ZWNJ))
    loose = language in _LOOSE_VOWELS
    out = []
    for i, c in enumerate(word):
        o = ord(c)
        if not 0x0900 <= o < 0x0D80:
            out.append(c)
            continue
        base, off = o & ~0x7F, o & 0x7F
        nxt = ord(word[i + 1]) & 0x7F if i + 1 < len(word) and 0x0900 <= ord(word[i + 1]) < 0x0D80 else None
        after = ord(word[i + 2]) & 0x7F if i + 2 < len(word) and 0x0900 <= ord(word[i + 2]) < 0x0D80 else None
        if off == _NUKTA:
            continue
        if off == _CANDRABINDU:
            off = _ANUSVARA
        elif off in _NASALS and nxt == _VIRAMA and after in _CONSONANTS:
            off = _ANUSVARA
        elif off == _VIRAMA and out and out[-1] == chr(base + _ANUSVARA):
            continue
        elif off == _VIRAMA and loose:
            continue
        if loose:
            off = _SHORT.get(off, off)
        out.append(chr(base + off))
    return unicodedata.normalize("NFC", "".join(out))


# A long word of a language that spells loosely also counts as one with
# another that differs from it in the vowel signs of a loan word's first
# syllables (ଚକୋଲେଟ and ଚକଲେଟ, ବାଇନାକୁଲାର and ବାଇନୋକୁଲାର), a vowel letter
# written for its sign (ଓରାଙ୍ଗଉଟାନ, ଟିଉବଲାଇଟ and ଟ୍ୟୁବଲାଇଟ) or in one
# aspirate (ଖରଭୁଜ and ଖରବୁଜ). A short word is not: ଚଉଡ଼ା "breadth" and
# ଚୁଡ଼ା "flattened rice", HINDI कमल and कमाल are different words, and so are
# the last two units' vowels, a verb and its causative (समझना, समझाना).
NEAR_UNITS = 4
_ASPIRATE = {0x16: 0x15, 0x18: 0x17, 0x1B: 0x1A, 0x1D: 0x1C, 0x20: 0x1F, 0x22: 0x21, 0x25: 0x24,
             0x27: 0x26, 0x2B: 0x2A, 0x2D: 0x2C}
_AA, _O, _YA, _YYA, _I = 0x3E, 0x4B, 0x2F, 0x5F, 0x3F
# Letters that a language's loan words take either way (ODIA ରସମାଳାଇ, ରସମଲାଇ).
_LOAN_LETTERS = {"ODIA": {"\u0b33": "\u0b32"}}


def near_key(word, language):
    """The key of a long word with the differences of a loan word's
    spelling taken out too, or None where they count (a short word, a
    language that tells them apart)."""
    units = letters.units_of_word(word, language)
    if language not in _LOOSE_VOWELS or len(units) < NEAR_UNITS:
        return None
    out = ""
    for i, unit in enumerate(units):
        unit = unicodedata.normalize("NFD", unit)
        # A ya-phala with a u sign is the i sign a writer puts before the u
        # vowel letter: ଟ୍ୟୁ and ଟିଉ (a ya-phala alone is not: सहकार्य and
        # सहकारी are two words).
        if len(unit) >= 4 and _is_indic(unit[-1]) and ord(unit[-1]) & 0x7F in (0x41, 0x42) \
                and ord(unit[-2]) & 0x7F in (_YA, _YYA) and ord(unit[-3]) & 0x7F == _VIRAMA:
            unit = unit[:-3] + chr((ord(unit[-1]) & ~0x7F) + _I) + unit[-1]
        k = key(unit, language)
        if out and len(k) == 1 and _is_indic(k) and ord(k) & 0x7F in _SIGN_OF:
            k = chr((ord(k) & ~0x7F) + _SHORT.get(_SIGN_OF[ord(k) & 0x7F], _SIGN_OF[ord(k) & 0x7F]))
        if i < len(units) - 2:
            k = "".join(c for c in k if not (_is_indic(c) and ord(c) & 0x7F in (_AA, _O)))
        out += k
    return "".join(_LOAN_LETTERS.get(language, {}).get(c, c) for c in out)


def _is_indic(c):
    return 0x0900 <= ord(c) < 0x0D80


def _unaspirated(text):
    return "".join(chr((ord(c) & ~0x7F) + _ASPIRATE[ord(c) & 0x7F]) if _is_indic(c) and ord(c) & 0x7F in _ASPIRATE
                   else c for c in text)


def _buckets(word, language):
    near = near_key(word, language)
    return [key(word, language)] + ([] if near is None else [_unaspirated(near)])


def same_word(a, b, language):
    """True when a and b are one word in two spellings (or two words the
    allow-list must name)."""
    if key(a, language) == key(b, language):
        return True
    na, nb = near_key(a, language), near_key(b, language)
    if na is None or nb is None:
        return False
    if na == nb:
        return True
    return (len(na) == len(nb) and sum(x != y for x, y in zip(na, nb)) == 1
            and _unaspirated(na) == _unaspirated(nb))


def read_allowed(path=ALLOWED):
    """{language: set of frozensets of words} of the pairs a list names (the
    allow-list's different words, the pending list's words awaiting a
    ruling): a line is LANGUAGE<TAB>word<TAB>word<TAB>why; a line without a
    reason is a fault of the list (ValueError)."""
    allowed = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return allowed
    for n, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not all(x.strip() for x in fields):
            raise ValueError("%s:%d: not LANGUAGE<TAB>word<TAB>word<TAB>why" % (path, n))
        words = frozenset(unicodedata.normalize("NFC", w.strip()) for w in fields[1:3])
        allowed.setdefault(fields[0].strip(), set()).add(words)
    return allowed


def twice_spelled(language, words, allowed=frozenset()):
    """[(word, where, other word, its where)] of the words (word, where)
    that spell a word already met another way, each pair once; allowed:
    the frozensets of two words that are different words."""
    buckets = {}
    pairs = []
    seen = set()
    for word, where in words:
        word = unicodedata.normalize("NFC", word)
        met = []
        for k in _buckets(word, language):
            met += buckets.setdefault(k, [])
        for other, other_where in met:
            pair = frozenset((word, other))
            if other != word and pair not in allowed and pair not in seen and same_word(word, other, language):
                seen.add(pair)
                pairs.append((word, where, other, other_where))
        if all(w != word for w, _ in met):
            for k in _buckets(word, language):
                buckets[k].append((word, where))
    return pairs


def quilo_table_words(language, directory=QUILO_DIR):
    """(word, where) of the dealt words of the language's Quilo table."""
    out = []
    try:
        with open(os.path.join(directory, "%s.txt" % language), encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.strip()
                if line and not line.startswith("#"):
                    out.append((line.split()[0], "quilo/%s.txt line %d" % (language, n)))
    except FileNotFoundError:
        pass
    return out


def dealt_content(language, hunt_items=(), connect_items=(), directory=wordlist.WORDS_DIR,
                  quilo_dir=QUILO_DIR):
    """(word, where) of every word the language's games deal: the reviewed
    list, the Quilo table, and the word-hunt and word-connect items
    (answer words, clue, where) the checker read from the packaged files."""
    words = [(e.word, "words/%s.txt line %d" % (language, e.line))
             for e in wordlist.read(language, directory) or []]
    words += quilo_table_words(language, quilo_dir)
    for answers, _, where in list(hunt_items) + list(connect_items):
        words += [(w, where) for w in answers]
    return words


def check(language, words, allowed=None, pending=None):
    """(faults, notes): the checker's lines for the language's words spelled
    two ways, and for the pending pairs it still finds."""
    allowed = read_allowed(ALLOWED) if allowed is None else allowed
    pending = read_allowed(PENDING) if pending is None else pending
    waiting = pending.get(language, set())
    faults, notes = [], []
    for pair in twice_spelled(language, words, allowed.get(language, set())):
        line = "%s (%s) and %s (%s) are one word spelled two ways" % pair
        (notes if frozenset((pair[0], pair[2])) in waiting else faults).append(line)
    return faults, notes
