"""Checks of the quiz questions, on the records of a packaged file (or of a
table about to become one), for what a player would reject:

- the shape the game's reader accepts: a question, four option texts and an
  answer index among them;
- an option repeated within a question, also when the two are written
  apart only by case, spacing, punctuation, a joiner or a nukta;
- the same question twice, also reworded (a near-duplicate: see
  near_duplicates);
- an answer given away by its question: a word of the question that holds
  the right option, or a run of its letter units, when no wrong option holds
  it too ("Which insect makes silk?" - "Silkworm");
- a word spelled wrong: every word of a question and its options must be
  on the language's reviewed common-word list (scripts/words/), on its
  reviewed known-words list (scripts/puzzles/known-words/<LANGUAGE>.txt) or
  in Debian's dictionary of the language (as the word games' content is,
  see scripts/puzzles/contentcheck.py). The share of the bank's words from
  these reviewed sources is reported, and anything short of all of them
  fails;
- every text in its language's own script.

The daily quiz's sample is checked the same way, and none of its questions
may repeat one of the bank's.
"""

import collections
import itertools
import math
import os
import re
import sys
import unicodedata

import quizformat as fmt

sys.path.insert(0, os.path.join(os.path.dirname(fmt.HERE), "puzzles"))
import contentcheck  # noqa: E402
import wordlist  # noqa: E402

# Least number of questions a language ships.
MIN_QUESTIONS = 250


def _letters(text):
    return [ch for ch in text if unicodedata.category(ch).startswith("L")]


def script_fault(text, language):
    """Why text is not written in the language's script, or None.

    Digits, punctuation and spaces go with any script; a text without a
    letter (a number, a year) is fine. Indic texts may hold no Latin
    letter but for the few names that are written so in every script (K2);
    ENGLISH texts hold Latin letters only."""
    block = fmt.SCRIPT_OF[language]
    letters = _letters(text)
    if not letters:
        return None
    if block is None:
        bad = [ch for ch in letters if not ("A" <= ch <= "Z" or "a" <= ch <= "z")]
        return ("letters outside the Latin script: %s" % "".join(bad)) if bad else None
    native = [ch for ch in letters if block <= ord(ch) < block + 0x80]
    foreign = [ch for ch in letters if not (block <= ord(ch) < block + 0x80)]
    if not native:
        return "no letter of its own script"
    # Combining signs are category M, not L: only letters count here.
    latin = [ch for ch in foreign if "A" <= ch <= "Z" or "a" <= ch <= "z"]
    other = [ch for ch in foreign if ch not in latin]
    if other:
        return "letters of another script: %s" % "".join(other)
    if len(latin) > 2:
        return "Latin letters in the text: %s" % "".join(latin)
    return None


def normal(text):
    return " ".join(unicodedata.normalize("NFC", text).split()).casefold()


# A word of running text: letters with their signs and joiners, an English
# word with its apostrophe ("India's"); in the Indic scripts an apostrophe
# is a quotation mark. The dandas lie inside the Indic blocks but end a
# sentence.
_WORD = re.compile(r"(?:(?![\u0964\u0965])[\w\u0900-\u0DFF\u200c\u200d])+(?:['\u2019][A-Za-z]+)*")
_NUKTAS = {0x093C, 0x09BC, 0x0A3C, 0x0ABC, 0x0B3C, 0x0CBC}


def words(text):
    return _WORD.findall(unicodedata.normalize("NFC", text))


def option_key(text):
    """An option as a player reads it: "New Delhi", "new-delhi" and "New
    Delhi." are one option, and so are फ़ित्र and फित्र."""
    decomposed = unicodedata.normalize("NFD", text.casefold())
    kept = "".join(ch for ch in decomposed if ord(ch) not in _NUKTAS and ch not in "\u200c\u200d")
    key = " ".join(words(unicodedata.normalize("NFC", kept)))
    return re.sub(r"^(the|a|an) ", "", key)


# -- near-duplicates -------------------------------------------------------

# Two questions with the same right option are one question reworded when
# their texts weigh this alike; a number is the answer of many a different
# question ("7": the days of a week, the colours of a rainbow), so there
# the texts must be closer still. Texts this alike are one question
# whatever their answers.
SAME_ANSWER_LIKENESS = 0.7
SAME_NUMBER_LIKENESS = 0.8
ANY_ANSWER_LIKENESS = 0.92


def _grams(text):
    """Three-letter pieces of each word, so that an inflected word (ভারতের,
    ভারত) still shares most of its pieces with its stem."""
    counts = collections.Counter()
    for w in words(text.casefold()):
        w = "<" + w + ">"
        for i in range(len(w) - 2):
            counts[w[i:i + 3]] += 1
    return counts


def likeness_vectors(texts):
    """Unit vectors of the texts' pieces, each weighed by how rare it is in
    the whole bank: the pieces every question has ("How many", "কোনটি")
    count for little, the words that make a question its own for much."""
    grams = [_grams(t) for t in texts]
    df = collections.Counter(g for c in grams for g in c)
    n = len(texts)
    out = []
    for c in grams:
        v = {g: (1 + math.log(k)) * math.log((n + 1) / (df[g] + 0.5)) for g, k in c.items()}
        size = math.sqrt(sum(x * x for x in v.values())) or 1.0
        out.append({g: x / size for g, x in v.items()})
    return out


def likeness(a, b):
    if len(a) > len(b):
        a, b = b, a
    return sum(x * b.get(g, 0.0) for g, x in a.items())


def near_duplicates(items):
    """Pairs (i, j, likeness) of items (question, right option) that are one
    question, however worded."""
    vectors = likeness_vectors([q for q, _ in items])
    answers = [option_key(a) for _, a in items]
    found = []
    for i, j in itertools.combinations(range(len(items)), 2):
        s = likeness(vectors[i], vectors[j])
        if answers[i] == answers[j]:
            limit = SAME_NUMBER_LIKENESS if re.search(r"\d", answers[i]) else SAME_ANSWER_LIKENESS
        else:
            limit = ANY_ANSWER_LIKENESS
        if s >= limit:
            found.append((i, j, s))
    return found


# -- giveaways ---------------------------------------------------------------

def _units(word, language):
    return list(word) if language == "ENGLISH" else contentcheck.letters.units_of_word(word, language)


# Words of an English answer that say nothing about it.
_LITTLE = {"the", "a", "an", "of", "and", "in", "on", "to", "for", "at", "by", "is"}


# Running text holds far more words than a clue, so an English word's
# shortened stem must be long before it counts: "which" is no form of
# "white", nor "India" of "Indira".
_LEAST_STEM = 5


def giveaway(question, right, wrong, language):
    """The part of the right option that the question holds and no wrong
    option does, or None. A part every option shares ("Ocean" of four
    oceans) tells the player nothing."""
    others = [option_key(w) for w in wrong]
    tokens = words(question)
    for w in words(right):
        # A number, a little word or a single letter (an initial, the C
        # of a vitamin) is no part of the answer a question could give away.
        if re.search(r"\d", w) or w.casefold() in _LITTLE or len(_units(w, language)) < 2:
            continue
        part = contentcheck.giveaway(question, [w], language, _LEAST_STEM)
        if not part or any(option_key(part) in o for o in others):
            continue
        # A run of the answer's letter units gives it away where a word of
        # the question begins with it (the पुस्त of पुस्तकालय in पुस्तकों);
        # inside a word it is chance (the रत of सूरत in भारत).
        if language != "ENGLISH" and part != w and not any(t.startswith(part) for t in tokens):
            continue
        return part
    return None


# -- spelling ----------------------------------------------------------------

def _lookup_form(word, language):
    # A possessive is spelled right when its word is.
    if language == "ENGLISH":
        return re.sub(r"['\u2019]s$", "", word)
    return word


def text_words(texts, language):
    """{word: first where} of the words of the texts that a look-up checks:
    numbers aside, an ENGLISH possessive as its word. texts: (where, text)."""
    first = {}
    for where, text in texts:
        for w in words(text):
            if re.search(r"\d", w):
                continue
            first.setdefault(_lookup_form(w, language), where)
    return first


def unknown_words(language, texts, known_dir=contentcheck.KNOWN_DIR, words_dir=wordlist.WORDS_DIR):
    """({word: first where} of the words that no reviewed source holds, the
    number of distinct words looked up), or None when no dictionary of the
    language is installed. The reviewed sources: the language's common-word
    list, its known-words list and its dictionaries. texts: (where, text)."""
    first = text_words(texts, language)
    misses = contentcheck.dictionary_misses(language, sorted(first), as_written=True)
    if misses is None:
        return None
    key = (lambda w: w.upper()) if language == "ENGLISH" else (lambda w: w)
    reviewed = contentcheck.known_words(language, known_dir) | set(wordlist.words(language, directory=words_dir) or [])
    return {w: first[w] for w in misses if key(w) not in reviewed}, len(first)


# -- one set of records ------------------------------------------------------

def check_records(language, recs, minimum=MIN_QUESTIONS, label="question"):
    """Faults of one set of records that need no dictionary."""
    errors = []
    if not isinstance(recs, list):
        return ["the top level is not an array"]
    if len(recs) < minimum:
        errors.append("%d questions, fewer than %d" % (len(recs), minimum))
    seen = {}
    for i, r in enumerate(recs):
        where = "%s %d" % (label, i + 1)
        if not isinstance(r, dict):
            errors.append("%s: not an object" % where)
            continue
        q, a, opts = r.get("Question"), r.get("Answer"), r.get("Options")
        if "QID" not in r:
            errors.append("%s: no QID" % where)
        if not isinstance(q, str) or not q.strip():
            errors.append("%s: no question text" % where)
            continue
        if not isinstance(opts, list) or len(opts) != 4 or not all(isinstance(o, str) and o.strip() for o in opts):
            errors.append("%s: needs exactly four option texts" % where)
            continue
        answer_ok = not isinstance(a, bool) and isinstance(a, int) and 0 <= a < 4
        if not answer_ok:
            errors.append("%s: the answer index %r names no option" % (where, a))
        keys = [option_key(o) for o in opts]
        for x, y in itertools.combinations(range(4), 2):
            if keys[x] == keys[y]:
                errors.append("%s: the option %r stands twice (%r)" % (where, opts[x], opts[y]))
        key = normal(q)
        if key in seen:
            errors.append("%s: the same question as %s %d" % (where, label, seen[key]))
        seen.setdefault(key, i + 1)
        for text in [q] + opts:
            fault = script_fault(text, language)
            if fault:
                errors.append("%s: %r: %s" % (where, text, fault))
        if answer_ok:
            part = giveaway(q, opts[a], [o for k, o in enumerate(opts) if k != a], language)
            if part:
                errors.append("%s: %r gives away %r of its answer %r" % (where, q, part, opts[a]))
    return errors


def _well_formed(r):
    return isinstance(r, dict) and isinstance(r.get("Question"), str) \
        and isinstance(r.get("Options"), list) and len(r["Options"]) == 4 \
        and all(isinstance(o, str) for o in r["Options"]) \
        and not isinstance(r.get("Answer"), bool) and isinstance(r.get("Answer"), int) and 0 <= r["Answer"] < 4


def check_language(language, bank, daily=None, use_dictionary=True, minimum=MIN_QUESTIONS,
                   known_dir=contentcheck.KNOWN_DIR, avoid_dir=contentcheck.AVOID_DIR,
                   words_dir=wordlist.WORDS_DIR):
    """Faults of a language's bank and its daily sample (records in the
    bank's form), and a report: {"words": (words from the reviewed sources,
    words) or None when not looked up, "dictionary": False when no
    dictionary of the language is installed}."""
    sets = [("question", bank, minimum)]
    if daily is not None:
        sets.append(("daily question", daily, fmt.DAILY_QUESTIONS))
    errors = []
    for label, recs, least in sets:
        errors += check_records(language, recs, least, label)
    if daily is not None and isinstance(daily, list) and len(daily) != fmt.DAILY_QUESTIONS:
        errors.append("the daily quiz has %d questions, not %d" % (len(daily), fmt.DAILY_QUESTIONS))

    labelled = [(label, i + 1, r) for label, recs, _ in sets if isinstance(recs, list)
                for i, r in enumerate(recs) if _well_formed(r)]
    items = [(r["Question"], r["Options"][r["Answer"]]) for _, _, r in labelled]
    for i, j, s in near_duplicates(items):
        (la, na, ra), (lb, nb, rb) = labelled[i], labelled[j]
        if normal(ra["Question"]) == normal(rb["Question"]) and la == lb:
            continue  # told above as the same question
        errors.append("%s %d: %r repeats %s %d, %r (likeness %.2f)"
                      % (lb, nb, rb["Question"], la, na, ra["Question"], s))

    avoid = contentcheck.avoid_list(language, avoid_dir, answers=False)
    for label, n, r in labelled:
        for t in [r["Question"]] + r["Options"]:
            entry = contentcheck.avoided_in_text(t, language, entries=avoid)
            if entry:
                errors.append("%s %d: %r holds a word on the avoid-list (%s)" % (label, n, t, entry))

    report = {"words": None, "dictionary": None}
    if use_dictionary:
        texts = [("%s %d" % (label, n), t) for label, n, r in labelled for t in [r["Question"]] + r["Options"]]
        looked_up = unknown_words(language, texts, known_dir, words_dir)
        report["dictionary"] = looked_up is not None
        if looked_up is not None:
            unknown, total = looked_up
            report["words"] = (total - len(unknown), total)
            for w in sorted(unknown, key=lambda w: (unknown[w], w)):
                errors.append("%s: %s is in no dictionary of %s and not on known-words/%s.txt nor words/%s.txt"
                              % (unknown[w], w, contentcheck.dictionary_names(language),
                                 contentcheck._LIST_OF.get(language, language), language))
    return errors, report
