"""Checks of the quiz questions, on the records of a packaged file (or of a
table about to become one): the shape the game's reader accepts, four
distinct options with the answer among them, no question twice, and every
text in its language's own script."""

import unicodedata

import quizformat as fmt

# Least number of questions a language ships.
MIN_QUESTIONS = 30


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


def check_records(language, recs, minimum=MIN_QUESTIONS):
    errors = []
    if not isinstance(recs, list):
        return ["the top level is not an array"]
    if len(recs) < minimum:
        errors.append("%d questions, fewer than %d" % (len(recs), minimum))
    seen = {}
    for i, r in enumerate(recs):
        where = "question %d" % (i + 1)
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
        if isinstance(a, bool) or not isinstance(a, int) or not 0 <= a < 4:
            errors.append("%s: the answer index %r names no option" % (where, a))
        if len({normal(o) for o in opts}) != 4:
            errors.append("%s: two options read the same" % where)
        key = normal(q)
        if key in seen:
            errors.append("%s: the same question as question %d" % (where, seen[key]))
        seen.setdefault(key, i + 1)
        for text in [q] + opts:
            fault = script_fault(text, language)
            if fault:
                errors.append("%s: %r: %s" % (where, text, fault))
    return errors
