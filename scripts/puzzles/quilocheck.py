"""Checks of the packaged Quilo puzzle files, run by scripts/check-puzzles.

Every language's file must be what the game's loader plays: one JSON array
of entries with an integer "GameId" equal to its place (1 first), a
"Language" text and a non-empty "Words" list of texts, each exactly four
letter units joined by commas, each unit one letter unit of the language's
script (cut as scripts/make-quilo-puzzles and the game cut them), every
word an anagram of the first (the same units). The number of entries must
be the count the game's language table names (games/quilo/
Quilo_LevelData.cpp), which bounds the Quest counter and the match plan,
and every id the plan can draw for that count must exist. Every word is
looked up in the language's dictionaries like the word-hunt answers.
"""

import json
import os
import re

import contentcheck
import letters
import wordlist

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE_SOURCE = os.path.join(HERE, "..", "..", "games", "quilo", "Quilo_LevelData.cpp")
_ROW = re.compile(r'\{"([A-Z]+)",\s*"(\w+)",\s*&me_iLevel\w+,\s*(\d+),')


def language_table(path=TABLE_SOURCE):
    """language -> (file stem, puzzle count) of the game's table."""
    with open(path, encoding="utf-8") as f:
        return {m.group(1): (m.group(2), int(m.group(3))) for m in _ROW.finditer(f.read())}


def plan_ids(count):
    """Every id a match plan can draw for a language shipping `count`
    puzzles: five sections a fifth of the data apart, windows of five (six
    in the fourth) from a base that moves by five and starts again before
    the last section would leave the data."""
    step = count // 5
    ids = set()
    base = 1
    while True:
        for section in range(5):
            width = 6 if section == 3 else 5
            ids.update(range(base + section * step, base + section * step + width))
        nxt = base + 5
        if nxt > step - 5:
            break
        base = nxt
    return ids


def listed_faults(language, puzzles, directory=wordlist.WORDS_DIR):
    """Faults of a language's puzzles (lists of words) against its reviewed
    list, and how many of their words come from the reviewed sources, as
    (faults, from the sources, words), or None without a list. A word no
    reviewed source holds fails, and so does a puzzle that refuses a word a
    player may type that its four units spell (FROM beside FORM, WOLF and
    FOWL beside FLOW): the accepted list, not the list's bands, so that a
    word missing from the list is seen too."""
    entries = wordlist.read(language, directory)
    if entries is None:
        return None
    accepted = wordlist.accepted_words(language, directory)
    anagrams = {}
    for w in sorted(wordlist.accepted_words(language, directory, fragments=False)):
        units = letters.units_of_word(w, language)
        if len(units) == 4:
            anagrams.setdefault(tuple(sorted(units)), []).append(w)
    faults = []
    sourced = total = 0
    for place, words in enumerate(puzzles, 1):
        for w in words:
            total += 1
            if w in accepted:
                sourced += 1
            else:
                faults.append("entry %d: %s is not on words/%s.txt nor a word-hunt answer" % (place, w, language))
        if words:
            refused = [w for w in anagrams.get(tuple(sorted(letters.units_of_word(words[0], language))), [])
                       if w not in words]
            if refused:
                faults.append("entry %d (%s) refuses %s, which its units spell" % (place, words[0], " ".join(refused)))
    return faults, sourced, total


def check_language(language, asset_dir, table, use_dictionary):
    """(faults, entries, dictionary misses or None)."""
    faults = []
    if language not in table:
        return ["%s has no row in the game's language table" % language], 0, None, None
    stem, count = table[language]
    path = os.path.join(asset_dir, "Quilo_LevelData", "F_%s_1.json" % stem)
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        return ["%s: %s" % (path, e)], 0, None, None
    if not isinstance(data, list):
        return ["%s: not an array" % path], 0, None, None
    if len(data) != count:
        faults.append("%d entries, the game's table says %d" % (len(data), count))
    words = []
    for place, entry in enumerate(data, 1):
        where = "entry %d" % place
        if not isinstance(entry, dict):
            faults.append("%s: not an object" % where)
            continue
        if entry.get("GameId") != place or isinstance(entry.get("GameId"), bool):
            faults.append("%s: GameId %r" % (where, entry.get("GameId")))
        if not isinstance(entry.get("Language"), str):
            faults.append("%s: no Language text" % where)
        listed = entry.get("Words")
        if not isinstance(listed, list) or not listed or not all(isinstance(w, str) for w in listed):
            faults.append("%s: Words is not a list of texts" % where)
            continue
        first = None
        for w in listed:
            units = letters.split(w)
            if len(units) != 4:
                faults.append("%s: %r has %d units, not 4" % (where, w, len(units)))
                continue
            word = "".join(units)
            if letters.units_of_word(word, language) != units:
                faults.append("%s: %r is not cut into the letter units of its script" % (where, w))
            if first is None:
                first = sorted(units)
            elif sorted(units) != first:
                faults.append("%s: %r is not an anagram of the first word" % (where, w))
            words.append(word)
    listed = listed_faults(language, [["".join(letters.split(w)) for w in e["Words"]] for e in data
                                      if isinstance(e, dict) and isinstance(e.get("Words"), list)
                                      and all(isinstance(w, str) for w in e["Words"])])
    if listed is not None:
        faults += listed[0][:20]
    missing = set(i for i in plan_ids(count) if i > len(data)) if count >= 25 else {1}
    if missing:
        faults.append("the match plan can draw ids the data lacks (%s)" % min(missing))
    misses = None
    if use_dictionary:
        found = contentcheck.dictionary_misses(language, sorted(set(words)))
        if found is not None:
            known = contentcheck.known_words(language)
            misses = sorted(w for w in found if (w.upper() if language == "ENGLISH" else w) not in known)
            for w in misses[:20]:
                faults.append("%r is in no dictionary and not on the reviewed list" % w)
    return faults, len(data), misses, listed and listed[1:]
