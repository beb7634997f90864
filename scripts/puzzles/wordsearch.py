"""The word-search content: the word lists of every language and the quest
level table, shared by scripts/make-wordsearch (which writes them) and
scripts/check-puzzles (which checks them).

A word list holds the words of one length in letter units, one JSON object
a word: {"AnswerWords": units joined by ",", "GameID": place in the list
from 1}. The game takes words from the front of each list to its last word
and wraps round to the first.
"""

import os
import xml.etree.ElementTree as ET

import letters
import wordlist

LENGTHS = (2, 3, 4, 5, 6)

# File stem of each language's lists; PUNJABI has none.
STEM = {
    "ENGLISH": "English", "HINDI": "Hindi", "KANNADA": "Kannada", "TELUGU": "Telugu",
    "TAMIL": "Tamil", "ODIA": "Odia", "BANGLA": "Bangla", "BANGLADESH": "Bangladesh",
    "GUJARATI": "Gujarati", "MALAYALAM": "Malayalam", "MARATHI": "Marathi",
}

# How many words of each length (2 to 6 units) a list takes when it is
# drawn from a dictionary rather than a reviewed list: the depth the game's
# first lists had.
READ_SIZE = {
    "ENGLISH": (14, 149, 251, 299, 256),
    "HINDI": (480, 563, 379, 154, 20),
    "KANNADA": (242, 391, 504, 191, 51),
    "TELUGU": (341, 872, 1010, 266, 30),
    "TAMIL": (137, 230, 268, 198, 99),
    "ODIA": (483, 496, 198, 348, 48),
    "BANGLA": (147, 415, 431, 275, 130),
    "BANGLADESH": (147, 415, 431, 275, 130),
    "GUJARATI": (242, 379, 209, 126, 53),
    "MALAYALAM": (344, 546, 467, 440, 164),
    "MARATHI": (481, 670, 441, 255, 63),
}

# The boards the game builds besides the quest levels, as word counts of 2
# to 6 units: the challenge grid, the three match sets and the first guided
# board.
CHALLENGE = (2, 2, 3, 3, 2)
MATCH_SETS = ((1, 3, 4, 0, 3), (2, 1, 3, 3, 2), (1, 4, 4, 2, 0))
GUIDED = (0, 3, 0, 0, 0)

# The cell pitch of each grid side the board lays out.
GRID_SIDES = (7, 8, 9, 10)
LEVELS = 100
ATTRS = ("Two", "Three", "Four", "Five", "Six")

LEVEL_TABLE = os.path.join("WS_LevelData", "WS_LevelData.xml")


def list_name(language, length):
    return os.path.join("WS_LevelData", "%s_%d.json" % (STEM[language], length))


def level_rows():
    """The quest levels: (level, grid side, counts of 2 to 6 units). Boards
    grow from three short words on a 7 x 7 grid to eight words on a 10 x 10
    one; the longest word of a grid of side n has at most n - 1 units, since
    a word needs a cell of room beyond its last letter."""
    plan = [
        # (first level, grid, counts)
        (1, 7, (0, 2, 1, 0, 0)),
        (6, 7, (1, 1, 2, 0, 0)),
        (11, 8, (0, 2, 2, 0, 0)),
        (16, 8, (1, 1, 2, 1, 0)),
        (21, 8, (0, 2, 2, 1, 0)),
        (31, 9, (1, 2, 2, 1, 0)),
        (41, 9, (0, 2, 2, 1, 1)),
        (51, 9, (1, 2, 2, 1, 1)),
        (61, 10, (1, 2, 2, 2, 0)),
        (71, 10, (1, 2, 2, 1, 1)),
        (81, 10, (1, 2, 2, 2, 1)),
        (91, 10, (1, 2, 3, 1, 1)),
    ]
    rows = []
    for level in range(1, LEVELS + 1):
        grid, counts = None, None
        for first, g, c in plan:
            if level >= first:
                grid, counts = g, c
        rows.append((level, grid, counts))
    return rows


def write_level_table(rows):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<WordSearchLevels>"]
    for level, grid, counts in rows:
        attrs = " ".join('%s="%d"' % (a, c) for a, c in zip(ATTRS, counts))
        lines.append('  <LevelInfo Level="%d" Grid="%d" %s Seven="0" Eight="0"/>' % (level, grid, attrs))
    lines.append("</WordSearchLevels>")
    return "\n".join(lines) + "\n"


def read_level_table(path):
    """(level, grid, counts) of every LevelInfo row, as the game reads them:
    a missing attribute is 0."""
    rows = []
    for node in ET.parse(path).getroot().iter("LevelInfo"):
        def num(name):
            text = node.get(name, "0")
            return int(text) if text.strip().lstrip("-").isdigit() else None
        rows.append((node.get("Level"), num("Grid"), tuple(num(a) for a in ATTRS),
                     (num("Seven"), num("Eight"))))
    return rows


def needs(rows):
    """The most words of each length one board takes: the level table's rows,
    the challenge grid, the match sets and the guided board."""
    boards = [c for _, _, c, *_ in rows] + [CHALLENGE, GUIDED] + list(MATCH_SETS)
    return tuple(max((b[i] or 0) for b in boards) for i in range(len(LENGTHS)))


def quest_takes(rows):
    """How many words of each length (2 to 6 units) the quest's levels take
    from the lists in one pass of the level table: the part of each list a
    player meets while the levels rise from 1 to 100."""
    return tuple(sum((c[i] or 0) for _, _, c, *_ in rows) for i in range(len(LENGTHS)))


def spread(items, bands, size, pass_size):
    """At most size of items (in their list's order, each of the band at
    the same place of bands), laid out so that the quest, which reads a
    list from its front pass_size words a pass of its levels, rises in each
    pass from band 1 to band 3: every pass holds its share of each band,
    commonest first. A list longer than the game reads gives each band its
    share of the words read, so that the least common band is not cut off
    the end."""
    groups = {}
    for item, band in zip(items, bands):
        groups.setdefault(band, []).append(item)
    order = sorted(groups)
    total = len(items)
    n = min(size, total)
    if n == total:
        quota = {b: len(groups[b]) for b in order}
    else:
        exact = {b: n * len(groups[b]) / total for b in order}
        quota = {b: int(exact[b]) for b in order}
        for b in sorted(order, key=lambda b: (-(exact[b] - quota[b]), b))[:n - sum(quota.values())]:
            quota[b] += 1
    # The band of each place: the band furthest behind its share so far.
    taken = {b: 0 for b in order}
    labels = []
    for p in range(n):
        b = max(order, key=lambda b: (quota[b] * (p + 1) / n - taken[b], -b))
        taken[b] += 1
        labels.append(b)
    out = []
    next_of = {b: 0 for b in order}
    step = max(1, pass_size)
    for start in range(0, n, step):
        for b in sorted(labels[start:start + step]):
            out.append(groups[b][next_of[b]])
            next_of[b] += 1
    return out


def begins(longer, shorter):
    """Whether the units of longer start with all the units of shorter, a
    shorter word (CARPET and CAR, THERE and THE)."""
    return len(shorter) < len(longer) and tuple(longer[:len(shorter)]) == tuple(shorter)


def keep_places(order, previous):
    """The words of order (units, laid out as spread lays them) with each
    word of previous (the list as it was packaged) left in its place where
    that place still takes a word of its band: a player who met a word there
    meets it there again. A place whose word went, or now lies in another
    band's stretch, takes the next word of that band that has no place.
    order: [(units, band)]; previous: [units]."""
    band = {tuple(u): b for u, b in order}
    labels = [b for _, b in order]
    out = [None] * len(order)
    placed = set()
    for i, old in enumerate(previous[:len(order)]):
        old = tuple(old)
        if band.get(old) == labels[i] and old not in placed:
            out[i] = old
            placed.add(old)
    waiting = {}
    for u, b in order:
        if tuple(u) not in placed:
            waiting.setdefault(b, []).append(tuple(u))
    for i, b in enumerate(labels):
        if out[i] is None:
            out[i] = waiting[b].pop(0)
    return [list(u) for u in out]


def nests(word, board):
    """Whether word (units) begins a word of board (units of each) or one
    of them begins it: the game takes a stroke that runs on past a word's
    end as that word, so on a board with CAR and CARPET a stroke of CARPET
    finds CAR."""
    return any(begins(held, word) or begins(word, held) for held in board)


def deal(lists, counter, counts, skip=True):
    """The words (units) of one board as the game's level manager deals
    them: for each length, shortest first, the counts' words from the
    counter's place round the list (the word after its last is its first),
    each word that nests with one the board holds passed over for the next
    (with skip), and the counter moved to the place after the last word
    taken. lists: {length: [units]}; counter: {length: place}, changed."""
    board = []
    for L, c in zip(LENGTHS, counts):
        c = c or 0
        if c <= 0:
            continue
        words = lists.get(L, [])
        n = len(words)
        place = counter.get(L, 0)
        f = place
        for _ in range(c):
            f = place % n if n else place
            passed = 0
            while skip and n and passed < n - 1 and nests(tuple(words[f]), board):
                place += 1
                passed += 1
                f = place % n
            if n:
                board.append(tuple(words[f]))
            place += 1
        counter[L] = f + 1
    return board


def played_boards(lists, rows, skip=True):
    """(name, words) of the boards the game deals from fresh counters: the
    guided first board, then the quest's levels (rows as level_rows gives
    them) from 1 to the last, each pass followed by a challenge board and
    the three match sets, pass after pass until every list has come round
    once. lists: {length: [units]}."""
    counter = {L: 0 for L in LENGTHS}
    yield "the guided board", deal(lists, counter, GUIDED, skip)
    rounds = {L: 0 for L in LENGTHS}
    sizes = {L: len(lists.get(L, [])) for L in LENGTHS}
    taken = {L: 0 for L in LENGTHS}
    for p in range(1, 200):
        shapes = [("quest level %s" % level, counts) for level, _, counts, *_ in rows]
        shapes += [("a challenge", CHALLENGE)] + [("match set %d" % k, m) for k, m in enumerate(MATCH_SETS)]
        for name, counts in shapes:
            before = dict(counter)
            board = deal(lists, counter, counts, skip)
            for L in LENGTHS:
                taken[L] += (counter[L] - before[L]) % sizes[L] if sizes[L] else 0
            yield "%s, pass %d" % (name, p), board
        if all(taken[L] >= sizes[L] for L in LENGTHS if sizes[L]):
            break


def nested_boards(lists, rows, skip=True):
    """Faults where a board the game deals (played_boards) holds a word and
    a longer word it begins. lists: {length: [units]}."""
    faults = []
    for name, board in played_boards(lists, rows, skip):
        for i, w in enumerate(board):
            for held in board[:i]:
                if begins(w, held) or begins(held, w):
                    faults.append("%s deals %s beside %s, which begins it"
                                  % (name, "".join(max(w, held, key=len)), "".join(min(w, held, key=len))))
    return faults[:20]


def last_units(language):
    """(length, units) of the words of grammar the language's lists deal
    after their other words (wordlist.last_words), in their order; the words
    of lengths no list holds are left out."""
    out = []
    for word in wordlist.last_words(language):
        units = letters.units_of_word(word, language)
        if len(units) in LENGTHS:
            out.append((len(units), units))
    return out


def fits(grid, counts):
    """Whether a board of these counts leaves room on a grid of that side:
    the longest word at most side - 1 units and at most half the cells
    taken by words."""
    longest = max((LENGTHS[i] for i, c in enumerate(counts) if c), default=0)
    units = sum(L * c for L, c in zip(LENGTHS, counts))
    return longest <= grid - 1 and units * 2 <= grid * grid


def unit_is_letter(unit):
    """A unit starts with a letter of its script: a consonant or an
    independent vowel, never a sign or a joiner on its own."""
    if "A" <= unit[0] <= "Z":
        return len(unit) == 1
    return letters.classify(unit[0]) in (letters.CONSONANT, letters.VOWEL, letters.LETTER)


# -- checks -----------------------------------------------------------------

def _list_and_place(where):
    name, _, place = where.partition(" word ")
    return name, int(place) if place.isdigit() else 0


def falling_bands(words, band, passes=None):
    """Faults where a word list goes back to a commoner band within a pass
    of the quest's levels: the boards read each list from its front, so in
    each pass its bands must rise from 1 to 3. words: (word, where) with
    where naming the list first ("<list> word <n>", n from 0); band: word ->
    band (a word it lacks counts as band 1, as a word-hunt answer does);
    passes: list name -> the words one pass takes (quest_takes), the whole
    list when not given."""
    faults = []
    highest = {}
    for word, where in words:
        name, place = _list_and_place(where)
        size = (passes or {}).get(name)
        key = (name, place // size if size else 0)
        b = band.get(word, 1)
        top = highest.get(key)
        if top and b < top[0]:
            faults.append("%s: %s of band %d comes after %s of band %d" % (where, word, b, top[1], top[0]))
        if not top or b > top[0]:
            highest[key] = (b, word)
    return faults[:20]


def unmet_bands(words, band, passes, listed):
    """Faults where the first pass of the quest's levels over a list does not
    hold each band's share of the reviewed list's words of that length: a
    list laid out commonest band first, or cut short of its last band,
    leaves the least common words to boards no quest level reaches.
    words, band, passes: as falling_bands; listed: list name -> {band: the
    reviewed list's words of that length and band}. A share is met within
    a word of rounding."""
    faults = []
    firsts = {}
    for word, where in words:
        name, place = _list_and_place(where)
        if place < passes.get(name, 0):
            firsts.setdefault(name, []).append(band.get(word, 1))
    for name, counts in sorted(listed.items()):
        total = sum(counts.values())
        # A word of a band the list's share leaves out (the words of
        # grammar dealt after all others) takes no band's place.
        first = [b for b in firsts.get(name, []) if b in counts]
        for b in sorted(counts):
            share = len(first) * counts[b] // total if total else 0
            have = first.count(b)
            if have < share - 1:
                faults.append("%s: the first %d words, which the quest's levels take, hold %d of band %d, "
                              "where the list's share is %d" % (name, len(first), have, b, share))
    return faults


def twice_spelled(words, key):
    """Faults where a language's lists hold one word in two spellings
    (बाज़ार and बाजार): a player finds the same word twice. key: word ->
    the spelling both share (wordlist.spelling_key)."""
    faults = []
    first = {}
    for word, where in words:
        other = first.setdefault(key(word), (word, where))
        if other[0] != word:
            faults.append("%s: %s spells %s (%s) again" % (where, word, other[0], other[1]))
    return faults[:20]


def check_level_table(assets):
    """Faults of the quest level table."""
    path = os.path.join(assets, LEVEL_TABLE)
    try:
        rows = read_level_table(path)
    except (OSError, ET.ParseError) as e:
        return ["%s: %s" % (LEVEL_TABLE, e)], []
    faults = []
    levels = {}
    for level, grid, counts, longer in rows:
        where = "%s level %s" % (LEVEL_TABLE, level)
        if level in levels:
            faults.append("%s: the level stands twice" % where)
        levels[level] = (grid, counts)
        if grid not in GRID_SIDES:
            faults.append("%s: Grid %r is not one of %s" % (where, grid, GRID_SIDES))
            continue
        if any(c is None or c < 0 for c in counts) or not any(counts):
            faults.append("%s: word counts %r" % (where, counts))
            continue
        if any(longer):
            faults.append("%s: asks for words of 7 or 8 units, which no list holds" % where)
        if not fits(grid, counts):
            faults.append("%s: %r does not leave room on a %d x %d grid" % (where, counts, grid, grid))
    for level in range(1, LEVELS + 1):
        if str(level) not in levels:
            faults.append("%s: no row for level %d (written without leading zeros)" % (LEVEL_TABLE, level))
    extra = sorted(set(levels) - {str(level) for level in range(1, LEVELS + 1)})
    if extra:
        faults.append("%s: rows the game never reads: %s" % (LEVEL_TABLE, ", ".join(map(str, extra))))
    return faults, rows


def check_lists(assets, language, need):
    """Faults of one language's word lists and the (units) of every word."""
    import json
    import unicodedata
    faults = []
    words = []
    for i, L in enumerate(LENGTHS):
        name = list_name(language, L)
        try:
            with open(os.path.join(assets, name), encoding="utf-8") as f:
                records = json.load(f)
        except (OSError, ValueError) as e:
            faults.append("%s: %s" % (name, e))
            continue
        if not isinstance(records, list):
            faults.append("%s: the root is not an array" % name)
            continue
        if len(records) < need[i]:
            faults.append("%s: %d words, a board takes up to %d" % (name, len(records), need[i]))
        seen = set()
        for k, record in enumerate(records):
            where = "%s word %d" % (name, k)
            if not isinstance(record, dict) or not isinstance(record.get("AnswerWords"), str) \
                    or not isinstance(record.get("GameID"), int) or isinstance(record.get("GameID"), bool):
                faults.append("%s: not an object with a text AnswerWords and an integer GameID" % where)
                continue
            units = letters.split(record["AnswerWords"])
            word = "".join(units)
            if len(units) != L:
                faults.append("%s: %s has %d units, not %d" % (where, word, len(units), L))
            if unicodedata.normalize("NFC", word) != word:
                faults.append("%s: %r is not in composed form (NFC)" % (where, word))
            if letters.units_of_word(word, language) != units or not all(u and unit_is_letter(u) for u in units):
                faults.append("%s: %r is not cut into letter units" % (where, record["AnswerWords"]))
            if word in seen:
                faults.append("%s: %s stands twice" % (where, word))
            seen.add(word)
            words.append((word, where))
    return faults, words
