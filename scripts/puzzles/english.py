"""The ENGLISH puzzle pool, drawn from the WordNet database.

A puzzle is one WordNet lemma of one to three words of 3 to 10 letters; its
clue is the definition of the lemma's first sense, the one WordNet lists
first because it was tagged most often; a lemma whose first sense cannot
serve as a clue (a name, an abstract noun, a usage note, a definition that
names the answer) is not used. Lemmas are ranked by how often that sense was
tagged in WordNet's sense-tagged corpus (cntlist), so the pool holds the
words a player meets most, and the levels start with the commonest concrete
things. Everything is sorted, so the same database gives the same pool on
every machine.
"""

import os
import re

import britishspelling
import contentcheck
import wordlist

POOL_SIZE = 799           # the quest pool of ENGLISH
MAX_CLUE = 90             # characters a clue may take on the board
LEVEL_TIER = 100          # puzzles of one ease tier of the quest order

_POS = ("noun", "verb", "adj")
_WORD = re.compile(r"^[a-z]{3,10}$")
# A lemma with any sense marked so is left out whole.
_UNFIT = re.compile(r"offensive|obscene|vulgar|slur|disparag|derogat|slang|contempt|insult|"
                    r"informal term|euphemism|profan|sexual|genital|penis|vagina|"
                    r"urinat|defecat|excrement|copulat|intercourse|masturbat|"
                    r"prostitut|racial|drug|narcotic|kill|murder|suicide|erotic|undress")


# A first sense whose definition touches these is passed over: the game is
# played by families, and faith is nobody's puzzle. Answers themselves go
# through the avoid-list (avoid/ENGLISH.txt) shared with the checker.
_AVOID = re.compile(r"weapon|firearm|\bguns?\b|pistol|rifle|bullet|\bbombs?\b|explosi|detonat|"
                    r"ammunition|artillery|cannon|missile|grenade|\bmines?\b|"
                    r"military|\barmy\b|\barmies\b|\bnavy\b|naval|troops?\b|soldier|combat|"
                    r"\bwar\b|warfare|battle|enemy|police|\bofficer|"
                    r"alcohol|liquor|whisk|\bbeer|\bwine|tobacco|cigar|gambl|"
                    r"relig|deity|\bgods?\b|church|clergy|christ|worship|pray|devil|\bhell\b|"
                    r"satan|demon|sacred|holy|slave|death|\bdead\b|\bdie\b|\bdying\b|corpse|"
                    r"funeral|burial|\bbur(y|ied)\b|grave|coffin|cemetery|mourn|"
                    r"blood|\bsex|prison|criminal|\bcrime")

# Asides that are usage labels, not part of what a word means.
_LABEL = re.compile(r"^(usually|often|sometimes|used|informal|formal|colloquial|archaic|obsolete|"
                    r"superlative|comparative|past|plural of|"
                    r"british|brit|chiefly|us\b|plural|singular|followed|of a|of an|of persons|"
                    r"as in|e\.g\.|i\.e\.|especially|literary|dated|old use|rare|figurative)", re.I)

# Definitions from games and customs a player in India or Bangladesh does not
# know, and fields whose words are not everyday ones.
_FOREIGN_DOMAIN = re.compile(r"\((baseball|american football|football|ice hockey|golf|anatomy|physics|"
                             r"chemistry|biology|botany|zoology|law|medicine|pathology|mathematics|"
                             r"computer science|grammar|linguistics|music|nautical)\)|baseball|"
                             r"electrode|conduction|membrane|\bserous\b|enzyme|\batoms?\b|molecul|"
                             r"hypothetical|alveol|"
                             r"\bjewish\b|\bjews?\b|rabbi|\bbible|islam|hindu|buddh", re.I)

# Lemmas WordNet writes as one word that English writes otherwise, and terms
# of anatomy that no list of everyday English words holds.
_NOT_WORDS = {"epiphysis", "alveolus", "etcetera"}

# Definitions that tell how a word is used instead of what it means.
_USAGE_NOTE = re.compile(r"^(used|a word|an expression|a term|term|expression|"
                         r"\(?used)\b|\bused (to|as|in|for|with|of)\b|\bof or relating to\b", re.I)


# Clues a speaker wrote, as a puzzle editor would (english-clues.txt):
# WordNet's first sense is often not the one a player knows (a car's horn
# before a cow's, a trough before a bunk bed) and its words are a
# dictionary's (the distal end of the radius, angiosperm).
CLUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "english-clues.txt")


def read_clues(path=CLUES):
    """{answer in capitals, words cut by blanks: its clue}."""
    clues = {}
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or "\t" not in line:
                    continue
                answer, clue = line.rstrip("\n").split("\t", 1)
                clues[answer.strip()] = clue.strip()
    except FileNotFoundError:
        pass
    return clues


PLACES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "english-places.txt")


def lemma_answer(lemma):
    return " ".join(p.upper() for p in lemma.split("_"))


def read_places(path=PLACES):
    """The answers of the puzzles players met, in game-id order."""
    try:
        with open(path, encoding="utf-8") as f:
            return [line.strip() for line in f if line.strip() and not line.startswith("#")]
    except FileNotFoundError:
        return []


def keep_places(pool, previous):
    """The pool with each answer a player met before in its place (game id)
    while it is still in the pool; a place whose answer went takes the next
    new puzzle, and the rest follow."""
    by_answer = {" ".join(p[0]): p for p in pool}
    placed = []
    used = set()
    for answer in previous[:len(pool)]:
        p = by_answer.get(answer)
        placed.append(p if answer not in used else None)
        if p is not None:
            used.add(answer)
    fresh = iter([p for p in pool if " ".join(p[0]) not in used])
    out = []
    for p in placed:
        p = p if p is not None else next(fresh, None)
        if p is not None:
            out.append(p)
    return out + list(fresh)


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
    """(lexicographer file, synset type, [(word as written, lex id)], gloss)
    of the synset at a byte offset."""
    start = int(offset)
    end = data.index(b"\n", start)
    line = data[start:end].decode("latin-1")
    head, _, gloss = line.partition(" | ")
    fields = head.split()
    w_cnt = int(fields[3], 16)
    words = [(re.sub(r"\(.*\)$", "", fields[4 + 2 * i]), int(fields[5 + 2 * i], 16)) for i in range(w_cnt)]
    return int(fields[1]), fields[2], words, gloss.strip()


def _aside(match):
    text = match.group(1).strip()
    return "" if _LABEL.match(text) else " (%s)" % text


def _definition(gloss):
    """The first definition of a gloss, without its examples and usage
    labels; asides the definition needs stay ("head of government (in
    several countries)")."""
    text = gloss.split(";")[0].strip()
    text = re.sub(r'\s*"[^"]*"\s*', " ", text)
    text = re.sub(r"\s*\(([^()]*)\)", _aside, text)
    text = re.sub(r"\s+", " ", text).strip().rstrip(":,").strip()
    return british_text(re.sub(r"\s+([,.;:)])", r"\1", text))


def british_text(text):
    """The text with its American spellings written as British English
    writes them (color, center, labor, theater: colour, centre, labour,
    theatre)."""
    known = wordlist.scowl_sizes(largest=70)
    if not known:
        return text

    def one(match):
        word = match.group(0)
        low = word.lower()
        other = britishspelling.CLUE_WORDS.get(low)
        if other is None:
            if low in known:
                return word
            for pattern, replacement in britishspelling.TO_BRITISH:
                candidate = pattern.sub(replacement, low)
                if candidate != low and candidate in known:
                    other = candidate
                    break
        if other is None:
            return word
        return other[0].upper() + other[1:] if word[0].isupper() else other
    return re.sub(r"[A-Za-z]+", one, text)


# Lexicographer files of the nouns a player can picture: animals, artifacts,
# the body, food, places, natural objects, people, natural phenomena, plants,
# substances, time.
_CONCRETE_NOUNS = {5, 6, 8, 13, 15, 17, 18, 19, 20, 27, 28}

# How the pool is shared out: two- and three-word names of things (ice
# cream, post office) as far as WordNet has common ones, actions, qualities,
# and everyday things filling the rest.
_QUOTAS = (("compound", 0.03), ("verb", 0.19), ("adj", 0.15), ("noun", None))

# Lexicographer files a two- or three-word answer's first sense must come
# from: animals, artifacts, the body, food, places, objects, plants,
# substances (a person or a time so named is mostly a figure of speech).
_CONCRETE_COMPOUNDS = {5, 6, 8, 13, 15, 17, 20, 27}

# How much a tagged use of each kind counts towards the ease of a puzzle:
# a thing a player can picture comes before a quality, an action after
# both (a verb's first sense is the hardest to guess from a definition).
_CONCRETENESS = {"noun": 1.0, "compound": 0.8, "adj": 0.35, "verb": 0.4}

# Least tagged uses of the first sense of a word that can be a puzzle.
_LEAST_TAGS = {"noun": 3, "verb": 3, "adj": 3, "compound": 2}

# Tagged uses, over all their senses, that every word of a two- or
# three-word answer needs: compounds are seldom tagged themselves, so they
# are taken only when made of common words (ice cream, not black body).
_COMMON_PART = 40

_SS_TYPE = {"n": "1", "v": "2", "a": "3", "s": "5"}


def _sense_counts(wordnet_dir):
    """(lemma, synset type digit, lexicographer file, lex id) -> times that
    sense was tagged in the corpus."""
    counts = {}
    path = os.path.join(wordnet_dir, "cntlist.rev")
    if os.path.exists(path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                key, _, count = line.split()
                lemma, _, rest = key.partition("%")
                fields = rest.split(":")
                if len(fields) >= 3:
                    counts[(lemma, fields[0], int(fields[1]), int(fields[2]))] = int(count)
    return counts


def load_pool(wordnet_dir):
    """The ENGLISH puzzles: list of (answer words, clue, commonness, ease
    tier), the tier leading the quest order."""
    paths = [os.path.join(wordnet_dir, "index." + p) for p in _POS]
    if not all(os.path.exists(p) for p in paths):
        raise WordNetMissing(wordnet_dir)
    counts = _sense_counts(wordnet_dir)
    word_uses = {}
    for (lemma, _, _, _), n in counts.items():
        word_uses[lemma] = word_uses.get(lemma, 0) + n
    avoid = contentcheck.avoid_list("ENGLISH")
    # Answers are the reviewed list's words only, once it exists, and the
    # words of grammar it leaves to the accepted list (OF, THE in a name of
    # several words).
    listed = wordlist.words("ENGLISH")
    listed = None if listed is None else set(listed) | wordlist.everyday_words("ENGLISH")
    shown = contentcheck.avoid_list("ENGLISH", answers=False)
    reviewed = read_clues()
    candidates = {kind: [] for kind, _ in _QUOTAS}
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
            if listed is not None and not all(p.upper() in listed for p in parts):
                continue
            kind = "compound" if len(parts) > 1 else pos
            synsets = [_synset(data, off) for off in offsets]
            if any(_UNFIT.search(gloss.lower()) for _, _, _, gloss in synsets) \
                    or contentcheck.avoided([p.upper() for p in parts], "ENGLISH", entries=avoid):
                continue
            # Only the first sense may give the clue.
            lexfile, ss_type, words, gloss = synsets[0]
            lex_ids = [lex_id for word, lex_id in words if word == lemma]
            if not lex_ids:                  # written with capitals: a name
                continue
            if pos == "noun" and lexfile not in _CONCRETE_NOUNS:
                continue
            if kind == "compound" and lexfile not in _CONCRETE_COMPOUNDS:
                continue
            tags = counts.get((lemma, _SS_TYPE[ss_type], lexfile, lex_ids[0]), 0)
            if tags < _LEAST_TAGS[kind]:
                continue
            if kind == "compound" and min(word_uses.get(p, 0) for p in parts) < _COMMON_PART:
                continue
            definition = reviewed.get(lemma_answer(lemma)) or _definition(gloss)
            if not re.search(r"[aeiouy]", lemma) or lemma in _NOT_WORDS:   # an abbreviation (rpm)
                continue
            if not 12 <= len(definition) <= MAX_CLUE or _USAGE_NOTE.search(definition) \
                    or _FOREIGN_DOMAIN.search(definition) \
                    or _AVOID.search(definition.lower()) \
                    or contentcheck.avoided_in_text(definition, "ENGLISH", entries=shown) \
                    or contentcheck.giveaway(definition, [p.upper() for p in parts], "ENGLISH"):
                continue
            candidates[kind].append((tags, lemma, definition, len(offsets)))
    pool = []
    clues = set()
    answers = set()          # a lemma that is a noun and a verb is one puzzle
    previous = read_places()
    asked = set(previous)
    for kind, share in _QUOTAS:
        want = POOL_SIZE - len(pool) if share is None else round(POOL_SIZE * share)
        taken = 0
        # The answers players met before first, so that they stay.
        for tags, lemma, definition, senses in sorted(candidates[kind], key=lambda c: (
                lemma_answer(c[1]) not in asked, -c[0], c[1])):
            if taken == want:
                break
            clue = definition[0].upper() + definition[1:]
            if contentcheck.normal_clue(clue) in clues or lemma in answers:
                continue
            clues.add(contentcheck.normal_clue(clue))
            answers.add(lemma)
            # Ease grows with the square root of the uses, so a word met
            # very often does not outrank every concrete thing; a verb of
            # many senses is a vague one (say, see, get): its first sense is
            # a poor guide to it, so it comes later still.
            ease = tags ** 0.5 * _CONCRETENESS[kind]
            if kind in ("verb", "adj"):
                ease /= 1 + senses / 5.0
            pool.append(([p.upper() for p in lemma.split("_")], clue, tags, ease))
            taken += 1
        if taken < want and (share is None or kind != "compound"):
            raise ValueError("WordNet gave only %d ENGLISH %s puzzles" % (taken, kind))
    pool = keep_places(pool, previous)
    ranked = sorted(range(len(pool)), key=lambda i: (-pool[i][3], i))
    tier = {i: rank // LEVEL_TIER for rank, i in enumerate(ranked)}
    return [(words, clue, tags, tier[i]) for i, (words, clue, tags, _) in enumerate(pool)]
