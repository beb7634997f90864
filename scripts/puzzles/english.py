"""The ENGLISH puzzle pool, drawn from the WordNet database.

A puzzle is one WordNet lemma of one to three words of 3 to 10 letters; its
clue is the definition of the lemma's most frequent sense. Lemmas are ranked
by how often their senses were tagged in WordNet's sense-tagged corpus, so
the pool holds the words a player meets most. Everything is sorted, so the
same database gives the same pool on every machine.
"""

import os
import re

POOL_SIZE = 799           # the quest pool of ENGLISH
MAX_CLUE = 90             # characters a clue may take on the board

_POS = ("noun", "verb", "adj")
_WORD = re.compile(r"^[a-z]{3,10}$")
# A lemma with any sense marked so is left out whole.
_UNFIT = re.compile(r"offensive|obscene|vulgar|slur|disparag|derogat|slang|"
                    r"informal term|euphemism|profan|sexual|genital|penis|vagina|"
                    r"urinat|defecat|excrement|copulat|intercourse|masturbat|"
                    r"prostitut|racial|drug|narcotic|kill|murder|suicide|erotic|undress")


# A sense whose definition (or a lemma whose words) touches these is passed
# over: the game is played by families, and faith is nobody's puzzle.
_AVOID = re.compile(r"weapon|\bguns?\b|bullet|\bbombs?\b|ammunition|artillery|cannon|missile|"
                    r"alcohol|liquor|whisk|\bbeer|\bwine|tobacco|cigar|gambl|"
                    r"relig|deity|\bgods?\b|church|clergy|christ|worship|pray|devil|\bhell\b|"
                    r"satan|demon|sacred|holy|slave|death|\bdead\b|\bdie\b|corpse|blood|"
                    r"\bsex|prison|criminal|\bwar\b|military|soldier")


class WordNetMissing(Exception):
    pass


def _read_index(path):
    """lemma -> (tagged sense count, [synset offsets])"""
    entries = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            parts = line.split()
            lemma = parts[0]
            synset_cnt = int(parts[2])
            p_cnt = int(parts[3])
            tagged = int(parts[5 + p_cnt])
            offsets = parts[6 + p_cnt:6 + p_cnt + synset_cnt]
            entries[lemma] = (tagged, offsets)
    return entries


def _synset(data, offset):
    """(lexicographer file, words as written, gloss) of the synset at a byte offset."""
    start = int(offset)
    end = data.index(b"\n", start)
    line = data[start:end].decode("latin-1")
    head, _, gloss = line.partition(" | ")
    fields = head.split()
    w_cnt = int(fields[3], 16)
    words = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]) for i in range(w_cnt)]
    return int(fields[1]), words, gloss.strip()


def _definition(gloss):
    """The first definition of a gloss, without its examples and asides."""
    text = gloss.split(";")[0].strip()
    text = re.sub(r'\s*"[^"]*"\s*', " ", text)
    text = re.sub(r"\s*\([^)]*\)", "", text)         # asides and usage labels
    return re.sub(r"\s+", " ", text).strip().rstrip(":,").strip()


def _stems(word):
    n = len(word)
    return {word[:max(3, n - 2)]} if n >= 5 else {word}


def _mentions(definition, parts):
    """True when the definition names one of the answer's words or a form of it."""
    tokens = re.findall(r"[a-z]+", definition.lower())
    for part in parts:
        for stem in _stems(part):
            if any(t.startswith(stem) or part.startswith(t) and len(t) >= max(3, len(part) - 1)
                   for t in tokens):
                return True
    return False


# Lexicographer files of the nouns a player can picture: animals, artifacts,
# the body, food, places, natural objects, people, plants, substances, time.
_CONCRETE_NOUNS = {3, 5, 6, 8, 13, 15, 17, 18, 19, 20, 27, 28}

# How the pool is shared out: everyday things, actions, qualities, and
# two- and three-word names of things (ice cream, post office).
_QUOTAS = (("noun", 0.60), ("verb", 0.20), ("adj", 0.14), ("compound", 0.06))


def _tag_counts(wordnet_dir):
    """(lemma, part of speech) -> times its senses were tagged in the corpus."""
    pos_of = {"1": "noun", "2": "verb", "3": "adj", "5": "adj"}
    counts = {}
    path = os.path.join(wordnet_dir, "cntlist.rev")
    if os.path.exists(path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                key, _, count = line.split()
                lemma, _, rest = key.partition("%")
                pos = pos_of.get(rest[:1])
                if pos:
                    counts[(lemma, pos)] = counts.get((lemma, pos), 0) + int(count)
    return counts


def load_pool(wordnet_dir):
    """The ENGLISH puzzles: list of (answer words, clue, commonness)."""
    paths = [os.path.join(wordnet_dir, "index." + p) for p in _POS]
    if not all(os.path.exists(p) for p in paths):
        raise WordNetMissing(wordnet_dir)
    tagged = _tag_counts(wordnet_dir)
    candidates = {kind: [] for kind, _ in _QUOTAS}
    used_synsets = set()
    for pos in _POS:
        with open(os.path.join(wordnet_dir, "data." + pos), "rb") as f:
            data = f.read()
        index = _read_index(os.path.join(wordnet_dir, "index." + pos))
        for lemma, (_, offsets) in sorted(index.items()):
            parts = lemma.split("_")
            if not 1 <= len(parts) <= 3 or not all(_WORD.match(p) for p in parts):
                continue
            if len(parts) > 1 and pos != "noun":
                continue
            # Commonness: corpus tags of the lemma's senses, plus its number of
            # senses, since everyday words carry many.
            score = tagged.get((lemma, pos), 0) + len(offsets)
            synsets = [_synset(data, off) for off in offsets]
            if any(_UNFIT.search(gloss.lower()) for _, _, gloss in synsets) \
                    or _AVOID.search(" ".join(parts)):
                continue
            # The most frequent sense gives the clue; the second may stand in
            # when the first names the answer or is too long.
            if pos == "noun" and synsets[0][0] not in _CONCRETE_NOUNS:
                continue
            if len(parts) > 1 and tagged.get((lemma, pos), 0) < 2:
                continue
            for off, (lexfile, words, gloss) in list(zip(offsets, synsets))[:2]:
                if lemma not in words:       # written with capitals: a name
                    continue
                if pos == "noun" and lexfile not in _CONCRETE_NOUNS:
                    continue
                definition = _definition(gloss)
                if not 12 <= len(definition) <= MAX_CLUE or _mentions(definition, parts) \
                        or _AVOID.search(definition.lower()):
                    continue
                kind = "compound" if len(parts) > 1 else pos
                candidates[kind].append((score, lemma, off, definition))
                break
    pool = []
    for kind, share in _QUOTAS:
        want = POOL_SIZE - len(pool) if kind == _QUOTAS[-1][0] else round(POOL_SIZE * share)
        taken = 0
        for score, lemma, off, definition in sorted(candidates[kind], key=lambda c: (-c[0], c[1])):
            if taken == want:
                break
            if (kind, off) in used_synsets:
                continue
            used_synsets.add((kind, off))
            clue = definition[0].upper() + definition[1:]
            pool.append(([p.upper() for p in lemma.split("_")], clue, score))
            taken += 1
        if taken < want:
            raise ValueError("WordNet gave only %d ENGLISH %s puzzles" % (taken, kind))
    return pool
