"""Word-connect levels: the letter units of a wheel and the words spelled
from them, shared by scripts/make-wordconnect and scripts/check-puzzles.

A level is a set of three to seven letter units (aksharas, cut by
letters.aksharas; one letter each in ENGLISH) with up to ten answer words
and any number of extra words, every word spelled from the units with each
unit used at most once. The game cuts each word again with the level's
units (cut_word, the same steps as the game's loader): a level is sound
only when that cut gives back exactly the word's aksharas, so that its row
has one tile per akshara and a stroke through them finds it.
"""

import collections
import json
import os
import random

import contentcheck
import letters
import wordlist

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE_DIR = HERE

# The languages with level files of their own; every other language plays
# the ENGLISH files.
LANGUAGES = ["ENGLISH", "MALAYALAM", "KANNADA", "TAMIL", "BANGLADESH"]
# The table of word-hunt puzzles whose answers lead each pool.
TABLE_OF = {"MALAYALAM": "malayalam.txt", "KANNADA": "kannada.txt", "TAMIL": "tamil.txt",
            "BANGLADESH": "bangladesh.txt"}
ASPELL_OF = {"MALAYALAM": "ml", "KANNADA": "kn", "TAMIL": "ta", "BANGLADESH": "bn", "ENGLISH": "en"}

MIN_UNITS, MAX_UNITS = 3, 7
MAX_WORDS = 10
# The shortest word a level holds: ENGLISH two-letter words are left to
# the longer ones that hold them.
MIN_WORD_UNITS = {"ENGLISH": 3}
MAX_EXTRAS = 12
# The most levels one word is a required answer of; past it, it is an
# accepted extra, so that the same few words do not make every level.
MAX_REPEAT = 3
LEVELS_PER_SIZE = 20             # five sizes: 100 levels
MIN_LEVELS = 100


def level_file(asset_dir, language):
    return os.path.join(asset_dir, "wordConnect", "content", "Levels_%s.json" % language)


def appreciation_file(asset_dir, language):
    return os.path.join(asset_dir, "LanguageData", "Appreciation_%s.json" % language)


def units_of(word, language):
    return letters.units_of_word(word, language)


def cut_word(units, word):
    """The game's cut of word by a level's units: longest unit first, each
    unit once, placed at its first free occurrence; bytes no unit covers
    are lost."""
    order = sorted(units, key=lambda u: -len(u.encode("utf-8")))
    raw = word.encode("utf-8")
    working = raw
    records = []
    for unit in order:
        u = unit.encode("utf-8")
        if not u:
            continue
        at = working.find(u)
        if at < 0:
            continue
        working = working[:at] + working[at + len(u):]
        taken = {start for start, _ in records}
        pos = raw.find(u)
        while pos >= 0 and pos in taken:
            pos = raw.find(u, pos + 1)
        records.append((pos, unit))
    records.sort(key=lambda r: r[0])
    return [unit for _, unit in records]


def spells(units, word_units):
    """Whether word_units can be laid from the units, each used once."""
    need = collections.Counter(word_units)
    have = collections.Counter(units)
    return all(have[u] >= n for u, n in need.items())


def level_faults(level, language, number):
    """Faults of one level record (a list of texts)."""
    where = "%s level %d" % (language, number)
    faults = []
    if not isinstance(level, dict):
        return ["%s: not an object" % where]
    if level.get("Level_id") != number:
        faults.append("%s: Level_id is %r" % (where, level.get("Level_id")))
    alphabets = level.get("Alphabets")
    words = level.get("Words")
    extras = level.get("Extra", [])
    if not isinstance(alphabets, str) or not isinstance(words, list) or not isinstance(extras, list):
        return faults + ["%s: Alphabets, Words or Extra of the wrong type" % where]
    units = letters.split(alphabets)
    if not MIN_UNITS <= len(units) <= MAX_UNITS:
        faults.append("%s: %d letter units, not %d to %d" % (where, len(units), MIN_UNITS, MAX_UNITS))
    for u in units:
        if units_of(u, language) != ([u.upper()] if language == "ENGLISH" else [u]):
            faults.append("%s: %r is not one letter unit" % (where, u))
    if not 1 <= len(words) <= MAX_WORDS:
        faults.append("%s: %d answer words, not 1 to %d" % (where, len(words), MAX_WORDS))
    seen = set()
    for kind, group in (("answer", words), ("extra", extras)):
        for w in group:
            if not isinstance(w, str) or not w:
                faults.append("%s: an empty or non-text %s word" % (where, kind))
                continue
            if w in seen:
                faults.append("%s: %s stands twice" % (where, w))
            seen.add(w)
            aks = units_of(w, language)
            if not spells(units, aks):
                faults.append("%s: %s %s is not spelled from %s" % (where, kind, w, alphabets))
            elif cut_word(units, w) != aks:
                faults.append("%s: the game cuts %s into %s" % (where, w, ",".join(cut_word(units, w))))
    return faults


def check_levels(language, levels):
    """(faults, content items) of a language's level list."""
    faults = []
    if not isinstance(levels, list):
        return ["%s: the level file is not a list" % language], []
    if len(levels) < MIN_LEVELS or len(levels) % 2:
        faults.append("%s: %d levels (at least %d, an even number)" % (language, len(levels), MIN_LEVELS))
    sizes = []
    items = []
    for n, level in enumerate(levels, 1):
        faults += level_faults(level, language, n)
        if isinstance(level, dict) and isinstance(level.get("Alphabets"), str):
            sizes.append(len(letters.split(level["Alphabets"])))
            # The required answers are content a player is asked for; the
            # extras are what a wheel takes, checked against the accepted
            # list by refusals().
            for w in list(level.get("Words", [])):
                if isinstance(w, str) and w:
                    items.append(([w], None, "word connect level %d" % n))
    if sizes != sorted(sizes):
        faults.append("%s: the levels do not grow from %d units to %d" % (language, MIN_UNITS, MAX_UNITS))
    return faults, items


def check_appreciation(language, records):
    if not isinstance(records, list) or not records:
        return ["%s: the praise file is not a list of records" % language]
    faults = []
    for i, r in enumerate(records, 1):
        if not isinstance(r, dict) or not all(isinstance(r.get(k), str) and r.get(k) for k in ("Msg_1", "Msg_2", "Msg_3")):
            faults.append("%s praise %d: Msg_1, Msg_2 and Msg_3 must be texts" % (language, i))
    return faults


# -- making levels ------------------------------------------------------------

def _aspell_words(language):
    import subprocess
    try:
        out = subprocess.run(["aspell", "-d", ASPELL_OF[language], "dump", "master"], capture_output=True,
                             text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return []
    words = []
    for line in out.split("\n"):
        w = line.split("/", 1)[0].strip()
        if w:
            words.append(w)
    return words


def _table_words(language):
    path = os.path.join(TABLE_DIR, TABLE_OF[language])
    words = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or "|" not in line:
                continue
            words += line.rpartition("|")[2].split()
    return words


def listed_pool(language, directory=wordlist.WORDS_DIR):
    """(pool, common, accepted) from the language's reviewed list, or None
    without one: the pool is the word-hunt answers, the list's words, most
    common first, then every other accepted word; common, the words of
    bands 1 and 2 (in ENGLISH the small words too) on no avoid-list, which
    alone may be required; accepted, every word a wheel takes when a player
    strokes it (wordlist.accepted_words: in ENGLISH a medium British
    dictionary, an avoided word too, never a vulgar word or a non-word)."""
    entries = wordlist.read(language, directory)
    if entries is None:
        return None
    avoid = contentcheck.avoid_list(language)
    never = contentcheck.never_taken(language)
    accepted = {w for w in wordlist.accepted_words(language, directory, fragments=False)
                if not contentcheck.avoided([w], language, entries=never)}
    common = {e.word for e in entries if e.band <= 2 and not contentcheck.avoided([e.word], language, entries=avoid)}
    common &= accepted
    pool = []
    seen = set()
    for w in wordlist.hunt_words(language) + [e.word for e in entries] + sorted(accepted):
        if w in accepted and w not in seen and len(units_of(w, language)) >= 2:
            seen.add(w)
            pool.append(w)
    return pool, common, accepted


def refusals(language, levels, accepted, never=None):
    """Faults of levels against the accepted words: an accepted word a
    wheel spells (as the game cuts it) that is neither an answer nor an
    extra, a word a wheel takes that no player means (a vulgar word, a
    non-word: on the never-taken classes of the avoid-list, never, or not
    accepted at all), and a
    required answer of more than MAX_REPEAT levels."""
    faults = []
    never = contentcheck.never_taken(language) if never is None else never
    info = [(w, units_of(w, language)) for w in sorted(accepted)]
    info = [(w, u) for w, u in info if MIN_WORD_UNITS.get(language, 2) <= len(u) <= MAX_UNITS]
    required = collections.Counter()
    for n, level in enumerate(levels, 1):
        if not isinstance(level, dict) or not isinstance(level.get("Alphabets"), str):
            continue
        units = letters.split(level["Alphabets"])
        taken = set(level.get("Words", [])) | set(level.get("Extra", []))
        required.update(w for w in level.get("Words", []) if isinstance(w, str))
        refused = [w for w, u in info if w not in taken and len(u) <= len(units) and spells(units, u)
                   and cut_word(units, w) == u]
        if refused:
            faults.append("%s level %d: the wheel %s refuses %s" % (language, n, level["Alphabets"], " ".join(refused)))
        unmeant = [w for w in sorted(taken) if isinstance(w, str) and
                   (contentcheck.avoided([w], language, entries=never) or w not in accepted)]
        if unmeant:
            faults.append("%s level %d: the wheel %s takes %s, no word a player means"
                          % (language, n, level["Alphabets"], " ".join(unmeant)))
    for w, k in sorted(required.items()):
        if k > MAX_REPEAT:
            faults.append("%s: %s is a required answer of %d levels (at most %d)" % (language, w, k, MAX_REPEAT))
    return faults


def fragments(language, levels, pieces):
    """Faults of levels that take a word the word hunt holds only as a piece
    of a longer answer, as a required answer or an accepted extra. pieces:
    wordlist.hunt_fragments of the language."""
    faults = []
    for n, level in enumerate(levels, 1):
        if not isinstance(level, dict):
            continue
        for kind, key in (("answer", "Words"), ("extra", "Extra")):
            group = level.get(key, [])
            for w in group if isinstance(group, list) else []:
                if isinstance(w, str) and w in pieces:
                    faults.append("%s level %d: the %s %s is only a piece of the word-hunt answer %s"
                                  % (language, n, kind, w, pieces[w]))
    return faults


def english_pool(wordnet_dir):
    """Common English words of three to seven letters, most used first: the
    times WordNet's tagged corpus used each lemma."""
    uses = collections.Counter()
    with open(os.path.join(wordnet_dir, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            key, _, count = line.split()
            lemma = key.partition("%")[0]
            if lemma.isalpha() and lemma.isascii() and lemma.islower() and 3 <= len(lemma) <= 7:
                uses[lemma] += int(count)
    words = [w for w, n in uses.most_common() if n >= 4]
    # Only entries written in lower case: names (Rome, Laos) are no words here.
    known = set(w for w in _aspell_words("ENGLISH") if w.islower())
    avoid = contentcheck.avoid_list("ENGLISH")
    return [w.upper() for w in words if w in known and not contentcheck.avoided([w.upper()], "ENGLISH", entries=avoid)]


def indic_pool(language):
    """The language's common words: the word-hunt answers first, then the
    dictionary's short words, those that begin the most dictionary entries
    (the stems every inflection is built on) first."""
    table = [w for w in _table_words(language)]
    dump = _aspell_words(language)
    short = {}
    for w in dump:
        n = len(units_of(w, language))
        if 2 <= n <= 4 and all(ch.isalpha() or 0x0900 <= ord(ch) <= 0x0DFF for ch in w):
            short[w] = 0
    # Count the entries each short word begins.
    for w in dump:
        for cut in range(2, min(len(w), 12) + 1):
            head = w[:cut]
            if head in short:
                short[head] += 1
    ranked = sorted((w for w, n in short.items() if n >= 3), key=lambda w: (-short[w], w))
    avoid = contentcheck.avoid_list(language)
    pool = []
    seen = set()
    for w in table + ranked:
        if w in seen or contentcheck.avoided([w], language, entries=avoid):
            continue
        if len(units_of(w, language)) < 2:
            continue
        seen.add(w)
        pool.append(w)
    return pool


def _union(a, b):
    """The units that spell both words: each unit as often as either needs it."""
    ca, cb = collections.Counter(a), collections.Counter(b)
    out = list(a)
    for u, n in cb.items():
        out += [u] * max(0, n - ca[u])
    return out


def make_levels(language, pool, seed=7, common=None, places=None):
    """100 levels, twenty of each size from three units to seven (a size
    short of wheels leaves its share to the next), each with the most
    common words its units spell. A wheel is a common word's units or, when
    the words of a size run out, the units of two common words together.
    places: the wheels (units in their order) of the levels as a player
    knew them, which keep their levels where they still make one."""
    rng = random.Random("%s-%d" % (language, seed))
    min_len = MIN_WORD_UNITS.get(language, 2)
    info = []
    for rank, w in enumerate(pool if common is not None else pool[:4000]):
        u = units_of(w, language)
        if min_len <= len(u) <= MAX_UNITS:
            info.append((rank, w, u, collections.Counter(u)))

    def words_of(units):
        have = collections.Counter(units)
        found = []
        for _, w, u, need in info:
            if len(u) <= len(units) and all(have[x] >= n for x, n in need.items()) \
                    and cut_word(units, w) == u and w not in found:
                found.append(w)
        return found

    wheel_info = info if common is None else [x for x in info if x[1] in common]

    def wheels(size):
        for _, w, u, _ in wheel_info:
            if len(u) == size:
                yield u
        head = [x for x in wheel_info if len(x[2]) < size][:300]
        for i, (_, _, a, _) in enumerate(head):
            for _, _, b, _ in head[i + 1:]:
                joined = _union(a, b)
                if len(joined) == size:
                    yield joined

    levels = []
    used_sets = set()
    required = collections.Counter()

    def level_of(units, shown=None, least=None):
        """The level of a wheel, or None when it is used or spells too few
        words; shown: the wheel's letters in the order a player met them;
        least: the fewest answers it may ask (by its size when not given)."""
        key = tuple(sorted(units))
        size = len(units)
        least = (2 if size <= 4 else 3) if least is None else least
        if key in used_sets:
            return None
        words = words_of(units)
        if len(words) < max(2, least):
            return None
        if common is None:
            answers = words[:min(MAX_WORDS, 4 + size // 2)]
            extras = words[len(answers):len(answers) + MAX_EXTRAS]
        else:
            # Required: common words not yet required too often.
            fresh = [w for w in words if w in common and required[w] < MAX_REPEAT]
            answers = fresh[:min(MAX_WORDS, 4 + size // 2)]
            if len(answers) < least:
                return None
            # every other word the wheel spells that a player may type
            # is taken: the common ones first, then the rest, no cap.
            rest = [w for w in words if w not in answers]
            extras = [w for w in rest if w in common] + [w for w in rest if w not in common]
            required.update(answers)
        wheel = list(shown or units)
        for _ in range(10 if shown is None else 0):
            rng.shuffle(wheel)
            if "".join(wheel) not in answers:
                break
        used_sets.add(key)
        return {"Alphabets": ",".join(wheel), "Words": answers, "Extra": extras}

    # A wheel a player met keeps its level while it still asks two words
    # (a new wheel of five letters or more asks three); no other level takes
    # its letters before it. A level whose wheel went takes a new wheel of
    # its size, one that asks two words when no other is left, or else the
    # wheels of its size after it move up a level, and the first levels of
    # the next size take new wheels.
    places = [list(p) for p in places or []]
    kept = {tuple(sorted(p)) for p in places}
    wanted = 0
    for size in range(MIN_UNITS, MAX_UNITS + 1):
        wanted = min(wanted + LEVELS_PER_SIZE, MIN_LEVELS - len(levels) - LEVELS_PER_SIZE * (MAX_UNITS - size))
        made = []
        fresh_wheels = (u for u in wheels(size) if tuple(sorted(u)) not in kept)
        spare = []
        q = len(levels)
        while len(made) < wanted:
            level = None
            placed = q < len(places) and len(places[q]) == size
            if placed:
                level = level_of(places[q], places[q], least=2)
            q += 1
            while level is None:
                units = next(fresh_wheels, None)
                if units is None:
                    break
                level = level_of(units)
                if level is None and placed:
                    spare.append(units)
            while level is None and placed and spare:
                level = level_of(spare.pop(0), least=2)
            if level is None and placed:
                # No new wheel of the size is left: the wheels of the size
                # after this one move up a level.
                continue
            if level is None:
                break
            made.append(level)
        levels += made
        wanted -= len(made)
    return [{"Level_id": n, "Alphabets": l["Alphabets"], "Words": l["Words"], "Extra": l["Extra"]}
            for n, l in enumerate(levels, 1)]


PLACES_DIR = os.path.join(HERE, "wordconnect")


def places_file(language, directory=PLACES_DIR):
    """The committed wheels of a language's levels, wordconnect/<LANGUAGE>.txt:
    one level a line, its letter units in the order shown, joined by ","."""
    return os.path.join(directory, "%s.txt" % language)


def read_places(language, directory=PLACES_DIR):
    """The wheels of the levels as a player knows them, or None where the
    language has no committed wheels."""
    try:
        with open(places_file(language, directory), encoding="utf-8") as f:
            return [letters.split(line.strip()) for line in f if line.strip() and not line.startswith("#")]
    except FileNotFoundError:
        return None


def places_text(language, levels):
    return ("# %s word-connect wheels, one level a line, as a player meets them: each keeps its level\n"
            "# while it still makes one. Written by scripts/make-wordconnect --write-places.\n" % language
            + "".join(level["Alphabets"] + "\n" for level in levels))


def dump_levels(levels):
    lines = [json.dumps(level, ensure_ascii=False, separators=(",", ":")) for level in levels]
    return "[\n" + ",\n".join(lines) + "\n]\n"
