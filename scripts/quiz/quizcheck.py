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
- every text in its language's own script, and its numbers in the digits
  the language prints (see DIGITS);
- what a reviewer of the language knows and lists in
  scripts/quiz/review/<LANGUAGE>.txt (see read_review): a caste name
  anywhere in a question or an option; a wrong option that is the region's
  usual word for the right one (a second right answer); a number word of
  the question that says its answer (the ষড় of ষড়ভুজ for 6, the তিন of
  a three-sided shape for ত্রিভুজ);
- a right option that holds the stem of a word of its question
  ("മിന്നുന്ന പ്രാണി?" - "മിന്നാമിനുങ്ങ്"), or that the first letters of
  its question's words spell (see initials_giveaway);
- one fact asked twice: two questions with the same right answer that
  share a content word, or two that each hold the other's answer (ice melts
  into water, water freezes into ice); a pair a reviewer read and kept is
  allowed in the review file with its reason.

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


# A name that the first letters of its question's words spell is given
# away (ಕುಪ್ಪಳ್ಳಿ ವೆಂಕಟಪ್ಪ ಪುಟ್ಟಪ್ಪ - ಕುವೆಂಪು); two initials meet by chance.
_LEAST_INITIALS = 3


def initials_giveaway(question, right, language):
    """The word of the right option that the first letter units of words
    running in its question spell, or None."""
    heads = [_units(w, language)[:1] for w in words(question.casefold()) if not re.search(r"\d", w)]
    for w in words(right):
        units = [[u] for u in _units(w.casefold(), language)]
        if len(units) >= _LEAST_INITIALS and any(heads[k:k + len(units)] == units
                                                 for k in range(len(heads) - len(units) + 1)):
            return w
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


def unknown_words(language, texts, known_dir=contentcheck.KNOWN_DIR, words_dir=wordlist.WORDS_DIR,
                  review_dir=None):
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
    reviewed |= {key(w) for w in read_review(language, review_dir or REVIEW_DIR)["known"]}
    return {w: first[w] for w in misses if key(w) not in reviewed}, len(first)


# -- what a reviewer of the language lists -----------------------------------

REVIEW_DIR = os.path.join(fmt.HERE, "review")

# The digits each language's print uses, by the code point of its zero:
# Bengali, Gujarati, Marathi and Odia papers and schoolbooks print their
# own digits; Hindi papers, and the Tamil, Telugu, Kannada and Malayalam
# press, print the Latin ones.
DIGITS = {
    "BANGLA": 0x09E6, "BANGLADESH": 0x09E6, "ENGLISH": 0x30, "GUJARATI": 0x0AE6,
    "HINDI": 0x30, "KANNADA": 0x30, "MALAYALAM": 0x30, "MARATHI": 0x0966,
    "ODIA": 0x0B66, "TAMIL": 0x30, "TELUGU": 0x30,
}


def digit_fault(text, language):
    """The digits of text that are not the ones its language prints, or
    None. A formula or a name written in Latin letters keeps its Latin
    digits in every script (H2O, K2)."""
    zero = DIGITS.get(language, 0x30)
    bad = []
    for token in re.split(r"\s+", unicodedata.normalize("NFC", text)):
        if zero != 0x30 and re.search(r"[A-Za-z]", token):
            continue
        bad += [ch for ch in token if unicodedata.category(ch) == "Nd" and not zero <= ord(ch) <= zero + 9]
    return "".join(bad) or None


def read_review(language, directory=REVIEW_DIR):
    """The reviewer's lists of a language, from review/<LANGUAGE>.txt (and,
    for BANGLADESH, Bengali's castes and number words from BANGLA.txt):

    [castes]   one caste name a line, an entry ending in '*' standing for
               every word it begins; no question or option may hold one;
    [same]     a right option, then the words the region uses for the same
               thing, or for a thing the question would take as well (goats
               give wool too), cut by tabs: none of them may stand as a
               wrong option beside it;
    [numbers]  a number word or prefix and its value, cut by a tab: a
               question holding it may not have that value for answer,
               nor an answer built on a prefix of that value;
    [allow]    two questions, cut by a tab, that the repeat rules would
               take for one, and the reason they are two;
    [known]    words of the questions (names of books, poets, places) that
               no dictionary holds and a reviewer read as a speaker writes
               them.

    '#' starts a comment. Returns {"castes": [...], "same": {key: set},
    "numbers": [(prefix, value)], "allow": {frozenset of two keys},
    "known": set}."""
    out = {"castes": [], "same": {}, "numbers": [], "allow": set(), "known": set()}
    names = [language]
    if contentcheck._LIST_OF.get(language):
        names.insert(0, contentcheck._LIST_OF[language])
    for name in names:
        section = None
        try:
            with open(os.path.join(directory, "%s.txt" % name), encoding="utf-8") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            continue
        for line in lines:
            if line.startswith("[") and line.rstrip().endswith("]"):
                section = line.strip()[1:-1]
                continue
            cells = [c.strip() for c in line.split("#", 1)[0].split("\t") if c.strip()]
            if not cells:
                continue
            if name != language and section not in ("castes", "numbers", "known"):
                continue
            if section == "castes":
                out["castes"].append(unicodedata.normalize("NFC", cells[0]))
            elif section == "same" and len(cells) > 1:
                out["same"].setdefault(option_key(cells[0]), set()).update(option_key(c) for c in cells[1:])
            elif section == "numbers" and len(cells) == 2:
                out["numbers"].append((unicodedata.normalize("NFC", cells[0]), int(cells[1])))
            elif section == "allow" and len(cells) == 3:
                out["allow"].add(frozenset([normal(cells[0]), normal(cells[1])]))
            elif section == "known":
                out["known"].add(unicodedata.normalize("NFC", cells[0]))
    return out


def caste_in(text, castes):
    """The caste entry a word of text is, or None."""
    for w in words(text):
        for entry in castes:
            if entry.endswith("*") and w.startswith(entry[:-1]) or w == entry:
                return entry
    return None


def number_value(text):
    """The value of an option that is a number, in any script's digits, or None."""
    digits = "".join(ch for ch in text if not ch.isspace())
    if not digits or not all(unicodedata.category(ch) == "Nd" for ch in digits):
        return None
    return int("".join(str(unicodedata.digit(ch)) for ch in digits))


def number_giveaway(question, right, numbers):
    """The number word of the question that says its answer, or None: the
    answer is that number, or a word built on a prefix of that number (the
    তিন of a three-sided shape says its ত্রিভুজ)."""
    value = number_value(right)
    if value is None:
        values = {v for a in words(right) for prefix, v in numbers if a.startswith(prefix) and a != prefix}
    else:
        values = {value}
    for w in words(question):
        for prefix, v in numbers:
            if v in values and w.startswith(prefix):
                return w
    return None


# An English stem must be as long as in giveaway(); an Indic one must span
# two syllables at least: one (the ব্য of ব্যবহার and ব্যাডমিন্টন, the প্র of
# প্রতিষ্ঠা and প্রফুল্ল) is chance, two (the শুক of শুকতারা and শুক্র, the
# ದೀಪ of ದೀಪಗಳ and ದೀಪಾವಳಿ) say the answer.
_LEAST_SHARED = {"ENGLISH": _LEAST_STEM}
_VIRAMAS = {0x094D, 0x09CD, 0x0A4D, 0x0ACD, 0x0B4D, 0x0BCD, 0x0C4D, 0x0CCD, 0x0D4D}


def _syllables(stem):
    """The syllables a run of Indic text begins: its letters that follow no
    virama."""
    return sum(1 for k, ch in enumerate(stem) if unicodedata.category(ch) == "Lo"
               and not (k and ord(stem[k - 1]) in _VIRAMAS))


def _long_enough(stem, language):
    if language == "ENGLISH":
        return len(stem) >= _LEAST_SHARED["ENGLISH"]
    return len(stem) >= 3 and _syllables(stem) >= 2


def _shared_stem(a, b):
    k = 0
    while k < min(len(a), len(b)) and a[k] == b[k]:
        k += 1
    stem = a[:k]
    # A stem ends on a whole letter: not before its vowel sign or virama.
    while stem and k < len(a) and unicodedata.category(a[k]).startswith("M"):
        stem, k = stem[:-1], k - 1
    return stem


def stem_in_answer(question, right, wrong, language, common):
    """The stem of an uncommon word of the question that the right option
    holds and no wrong option does, or None."""
    others = [option_key(w).split() for w in wrong]
    for t in words(option_key(question)):
        if t in common or re.search(r"\d", t):
            continue
        for a in option_key(right).split():
            stem = _shared_stem(t, a)
            if _long_enough(stem, language) and not any(o.startswith(stem) for ws in others for o in ws):
                return stem
    return None


def _same_word(a, b, language):
    """Two words of running text are one word, maybe inflected: equal, or
    the shorter begins the longer and is long enough not to be chance."""
    if a == b:
        return True
    short, long_ = sorted([a, b], key=len)
    if language == "ENGLISH":
        return len(short) >= 4 and long_.startswith(short)
    # An Indic word may drop its last sign before an ending (കേരളം,
    # കേരളത്തിന്റെ).
    return len(short) >= 3 and long_.startswith(short) \
        or len(short) >= 4 and unicodedata.category(short[-1]).startswith("M") and long_.startswith(short[:-1])


def common_words(questions, language, one_in=50):
    """The words so many of a bank's questions hold that they say nothing of
    what one asks ("which", "ভারতের", "কোন"): those of more than one
    question in one_in, and of three at least."""
    held = [set(words(option_key(q))) for q in questions]
    # A word's forms count together (দেশ, দেশের, দেশকে): their questions
    # are the ones that hold any word _same_word takes for it.
    by_head = collections.defaultdict(set)
    for ws in held:
        for w in ws:
            by_head[w[:2]].add(w)
    forms = {w: {v for v in by_head[w[:2]] if _same_word(w, v, language)} for w in set().union(*held)}
    limit = max(3, len(questions) // one_in)
    return {w for w, vs in forms.items() if sum(1 for ws in held if ws & vs) > limit}


def _holds(text_words, phrase, language):
    ws = phrase.split()
    return bool(ws) and all(any(_same_word(p, t, language) for t in text_words) for p in ws)


# Two questions with one answer that share a word fewer than one question
# in fifty holds ask one thing; a word of the kind a question names
# ("capital", "planet", up to one question in ten) is shared by many a
# different fact, so there the texts must be this alike as well.
SHARED_KIND_LIKENESS = 0.45


def fact_repeats(items, language, allowed=frozenset()):
    """Pairs (i, j, why) of items (question, right option) that ask one fact
    twice, however reworded: the same right answer (not a number, the
    answer of many a different question) and a shared content word, or each
    question holding the other's answer. A pair in allowed (frozensets of
    the two normal questions) is passed over."""
    questions = [q for q, _ in items]
    rare, kinds = common_words(questions, language), common_words(questions, language, 10)
    vectors = likeness_vectors(questions)
    content = [[w for w in words(option_key(q)) if not re.search(r"\d", w)] for q in questions]
    answers = [option_key(a) for _, a in items]
    found = []
    for i, j in itertools.combinations(range(len(items)), 2):
        if frozenset([normal(items[i][0]), normal(items[j][0])]) in allowed:
            continue
        why = None
        if answers[i] == answers[j] and number_value(items[i][1]) is None:
            shared = [(a, b) for a in content[i] for b in content[j] if _same_word(a, b, language)]
            word = next((a for a, b in shared if a not in rare and b not in rare), None)
            if word is None and likeness(vectors[i], vectors[j]) >= SHARED_KIND_LIKENESS:
                word = next((a for a, b in shared if a not in kinds and b not in kinds), None)
            if word:
                why = "the same answer, and both ask of %s" % word
        elif answers[i] != answers[j] and number_value(items[i][1]) is None \
                and number_value(items[j][1]) is None \
                and _holds(words(option_key(items[j][0])), answers[i], language) \
                and _holds(words(option_key(items[i][0])), answers[j], language):
            why = "each asks the other's answer"
        if why:
            found.append((i, j, why))
    return found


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
            bad = digit_fault(text, language)
            if bad:
                errors.append("%s: %r: the digits %s are not the ones %s prints" % (where, text, bad, language))
        if answer_ok:
            part = giveaway(q, opts[a], [o for k, o in enumerate(opts) if k != a], language)
            if part:
                errors.append("%s: %r gives away %r of its answer %r" % (where, q, part, opts[a]))
            spelled = initials_giveaway(q, opts[a], language)
            if spelled:
                errors.append("%s: the first letters of %r spell its answer %r" % (where, q, spelled))
    return errors


def _well_formed(r):
    return isinstance(r, dict) and isinstance(r.get("Question"), str) \
        and isinstance(r.get("Options"), list) and len(r["Options"]) == 4 \
        and all(isinstance(o, str) for o in r["Options"]) \
        and not isinstance(r.get("Answer"), bool) and isinstance(r.get("Answer"), int) and 0 <= r["Answer"] < 4


def check_language(language, bank, daily=None, use_dictionary=True, minimum=MIN_QUESTIONS,
                   known_dir=contentcheck.KNOWN_DIR, avoid_dir=contentcheck.AVOID_DIR,
                   words_dir=wordlist.WORDS_DIR, review_dir=REVIEW_DIR):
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
    told = set()
    for i, j, s in near_duplicates(items):
        told.add((i, j))
        (la, na, ra), (lb, nb, rb) = labelled[i], labelled[j]
        if normal(ra["Question"]) == normal(rb["Question"]) and la == lb:
            continue  # told above as the same question
        errors.append("%s %d: %r repeats %s %d, %r (likeness %.2f)"
                      % (lb, nb, rb["Question"], la, na, ra["Question"], s))

    review = read_review(language, review_dir)
    common = common_words([q for q, _ in items], language)
    for i, j, why in fact_repeats(items, language, review["allow"]):
        if (i, j) in told:
            continue
        (la, na, ra), (lb, nb, rb) = labelled[i], labelled[j]
        errors.append("%s %d: %r repeats %s %d, %r (%s)"
                      % (lb, nb, rb["Question"], la, na, ra["Question"], why))
    for label, n, r in labelled:
        q, opts, a = r["Question"], r["Options"], r["Answer"]
        right, wrong = opts[a], [o for k, o in enumerate(opts) if k != a]
        for t in [q] + opts:
            entry = caste_in(t, review["castes"])
            if entry:
                errors.append("%s %d: %r holds a caste name (%s)" % (label, n, t, entry))
        same = review["same"].get(option_key(right), set())
        for w in wrong:
            if option_key(w) in same:
                errors.append("%s %d: the wrong option %r is what the region calls the right one, %r"
                              % (label, n, w, right))
        said = number_giveaway(q, right, review["numbers"])
        if said:
            errors.append("%s %d: %r says its answer %r in %r" % (label, n, q, right, said))
        stem = stem_in_answer(q, right, wrong, language, common)
        if stem:
            errors.append("%s %d: the answer %r holds %r of its question %r" % (label, n, right, stem, q))

    avoid = contentcheck.avoid_list(language, avoid_dir, answers=False)
    for label, n, r in labelled:
        for t in [r["Question"]] + r["Options"]:
            entry = contentcheck.avoided_in_text(t, language, entries=avoid)
            if entry:
                errors.append("%s %d: %r holds a word on the avoid-list (%s)" % (label, n, t, entry))

    report = {"words": None, "dictionary": None}
    if use_dictionary:
        texts = [("%s %d" % (label, n), t) for label, n, r in labelled for t in [r["Question"]] + r["Options"]]
        looked_up = unknown_words(language, texts, known_dir, words_dir, review_dir)
        report["dictionary"] = looked_up is not None
        if looked_up is not None:
            unknown, total = looked_up
            report["words"] = (total - len(unknown), total)
            for w in sorted(unknown, key=lambda w: (unknown[w], w)):
                errors.append("%s: %s is in no dictionary of %s and not on known-words/%s.txt nor words/%s.txt"
                              % (unknown[w], w, contentcheck.dictionary_names(language),
                                 contentcheck._LIST_OF.get(language, language), language))
    return errors, report
