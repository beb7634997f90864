"""The accepted lists of the Indic languages, scripts/words/accepted/<LANGUAGE>.txt:
the words a game takes when a player types or strokes them beside the words
it deals (wordlist.accepted_words reads them), made by
scripts/make-accepted-words from these sources:

- the hand-read everyday words of scripts/words/everyday/<LANGUAGE>.txt
  (words a speaker uses that no game deals, and the forms and second
  spellings the dealt lists let go: அருகில், తెలివైన, गरम);
- the everyday forms of the reviewed list's words and the word-hunt
  answers: a listed word with one of the language's case, number or
  adjective endings (wordlist.INFLECTED_ENDINGS), taken only where a
  dictionary of the language or the language's own texts spell it so, so
  that no ending is glued where the language joins it otherwise;
- the dictionary words a speaker uses: a word of the installed aspell
  dictionary that the language's own texts (the quiz questions and the
  word-hunt clues, which speakers wrote) use. A spelling dictionary alone
  holds names, bookish Sanskrit and broken entries beside the everyday
  words; a word that also stands in running family text, in more than one
  sentence (a name is mostly asked about once), is one a speaker writes.

Every word is of the language's own script, two to seven letter units (the
words a wheel or a Quilo puzzle can hold), not a name (wordlist.proper_names),
not on the language's avoid-lists (contentcheck.avoid_list: an avoided word
is never dealt, and none is added here) and not on BLOCKED below.
"""

import os
import subprocess
import unicodedata

import contentcheck
import letters
import wordlist

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.dirname(HERE)
EVERYDAY_DIR = os.path.join(wordlist.WORDS_DIR, "everyday")
QUIZ_DIR = os.path.join(SCRIPTS, "quiz")

LANGUAGES = [l for l in letters.LIST_LANGUAGES if l != "ENGLISH"]
ASPELL = {"BANGLA": "bn", "BANGLADESH": "bn", "GUJARATI": "gu", "HINDI": "hi", "KANNADA": "kn",
          "MALAYALAM": "ml", "MARATHI": "mr", "ODIA": "or", "PUNJABI": "pa", "TAMIL": "ta", "TELUGU": "te"}
TEXT_STEM = {"BANGLADESH": "bangladesh"}

MIN_UNITS, MAX_UNITS = 2, 7

# Words the sources would let in that a family game never takes, each with
# why. The avoid-lists already keep out the vulgar words, slurs, insults and
# caste terms a speaker writes; these are what the dictionaries and the
# texts add beside them.
BLOCKED = {
    "HINDI": [
        ("कमीने", "an insult"),
        ("हरामी", "an insult"),
        ("ऑफ", "English's 'of' of a title, no Hindi word"),
        ("मैने", "a misspelling of मैंने that the dictionary holds"),
        ("बालें", "no plural: hair is बाल in both numbers"),
        ("आठें", "no word: the dictionary's plural of a number"),
        ("राजे", "no form: राजा stays राजा before an ending"),
        ("दादे", "no form: दादा stays दादा before an ending"),
        ("नाने", "no form: नाना stays नाना before an ending"),
        ("माले", "no form: माला is feminine, its plural मालाएँ"),
    ],
    "BANGLA": [
        ("শালা", "an insult"),
        ("মাগী", "a slur on women"),
        ("কুলটা", "a slur on women, not a form of কুল"),
        ("বন্দে", "only the first word of বন্দে মাতরম"),
    ],
    "MARATHI": [
        ("साल्या", "an insult"),
        ("मूलांना", "a misspelling of मुलांना that the dictionary holds"),
        ("आईवडीलांना", "a misspelling of आईवडिलांना that the dictionary holds"),
    ],
    "GUJARATI": [
        ("ગર", "only a piece of ગરબા and ગરમ as the texts cut them"),
        ("સ્ટેચ્યૂ", "only a piece of the name સ્ટેચ્યૂ ઓફ યુનિટી"),
    ],
    "KANNADA": [
        ("ಅನ್ನು", "an ending written alone, no word"),
        ("ಸಂಪಾದಕಗಳು", "editors are ಸಂಪಾದಕರು: a person's plural takes -ರು"),
        ("ಚಾಲಕಗಳು", "drivers are ಚಾಲಕರು: a person's plural takes -ರು"),
        ("ತಾಯಿಗಳು", "mothers are ತಾಯಂದಿರು"),
    ],
    "TELUGU": [
        ("సాగర్", "a piece of a name (నాగార్జున సాగర్)"),
        ("ఎక్కులు", "no plural: ఎక్కు is a verb, to climb"),
        ("గుడ్డులు", "eggs are గుడ్లు"),
        ("కారులు", "cars are కార్లు"),
        ("డాక్టరులు", "doctors are డాక్టర్లు"),
        ("పాతలు", "no word: పాత is old, no noun to count"),
    ],
    "TAMIL": [
        ("சனியன்", "a curse word"),
        ("தூக்கில்", "said of the gallows and of hanging oneself"),
    ],
}
BLOCKED["BANGLADESH"] = BLOCKED["BANGLA"]

# Malayalam's old chillu spellings (a consonant, a virama and a zero-width
# joiner), which the Malayalam dictionary still uses, and the one letter
# each is now written as.
_CHILLU = {"\u0d23\u0d4d\u200d": "\u0d7a", "\u0d28\u0d4d\u200d": "\u0d7b", "\u0d30\u0d4d\u200d": "\u0d7c",
           "\u0d32\u0d4d\u200d": "\u0d7d", "\u0d33\u0d4d\u200d": "\u0d7e", "\u0d15\u0d4d\u200d": "\u0d7f"}


def modern_spelling(word):
    """word composed (NFC), a Malayalam old chillu written as its letter."""
    word = unicodedata.normalize("NFC", word)
    for old, new in _CHILLU.items():
        word = word.replace(old, new)
    return word


_DUMPS = {}


def dictionary_words(language):
    """The words of the language's aspell dictionary (empty when it is not
    installed; scripts/setup installs it)."""
    name = ASPELL[language]
    if name not in _DUMPS:
        try:
            out = subprocess.run(["aspell", "-d", name, "dump", "master"], stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, check=True).stdout.decode("utf-8", "replace")
        except (OSError, subprocess.CalledProcessError):
            out = ""
        _DUMPS[name] = {modern_spelling(w.split("/", 1)[0].strip()) for w in out.split("\n") if w.strip()}
    return _DUMPS[name]


def text_words(text):
    """The words of a running text: its blank-separated tokens that are
    letters and marks alone once the punctuation around them is cut."""
    out = set()
    for raw in modern_spelling(text).split():
        word = raw.strip("".join(c for c in raw if unicodedata.category(c)[0] in "PSZ"))
        if word and all(unicodedata.category(c)[0] in "LM" or c in (letters.ZWJ, letters.ZWNJ) for c in word):
            out.add(word)
    return out


# How many sentences of the language's texts a word must stand in: a name
# (a king, a river, a town) is mostly asked about once, an everyday word
# comes back.
LEAST_USES = 2


def text_uses(language, quiz_dir=QUIZ_DIR, table_dir=HERE):
    """{word: the sentences it stands in} of the language's own texts: the
    quiz and daily quiz questions (not their options, which are mostly
    names and numbers) and the word-hunt clues."""
    stem = TEXT_STEM.get(language, language.lower())
    sentences = []
    for path in (os.path.join(quiz_dir, stem + ".tsv"), os.path.join(quiz_dir, "daily", stem + ".tsv")):
        try:
            with open(path, encoding="utf-8") as f:
                sentences += [line.split("\t", 1)[0] for line in f if not line.startswith("#")]
        except FileNotFoundError:
            pass
    try:
        with open(os.path.join(table_dir, stem + ".txt"), encoding="utf-8") as f:
            sentences += [line.split("|", 1)[0] for line in f if not line.startswith("#") and "|" in line]
    except FileNotFoundError:
        pass
    uses = {}
    for sentence in sentences:
        for w in text_words(sentence):
            uses[w] = uses.get(w, 0) + 1
    return uses


# The endings a dictionary's word is no proof of: the TELUGU dictionary
# glues -ైన and -మైన to every noun (ఉదయమైన, సమాధానమైన), KANNADA's holds
# plurals that drop the noun's -ು (ನಿಘಂಟಗಳು) and a -ದಲ್ಲಿ glued to a noun
# that takes another locative (ಮನುಷ್ಯದಲ್ಲಿ for ಮನುಷ್ಯನಲ್ಲಿ), and BENGALI's -রা after a word is mostly another word (চারা,
# মারা). A form with one of these is taken only where the language's own
# texts write it.
TEXT_ONLY_ENDINGS = {
    "TELUGU": {"ైన", "మైన"},
    "KANNADA": {("ಗಳು", "ು"), ("ದಲ್ಲಿ", "")},
    "BANGLA": {"রা"},
    "BANGLADESH": {"রা"},
}

# The endings that follow only one kind of word: BENGALI's locative -তে a
# vowel (বাটিতে; after a consonant it is -এ: বনে, not বনতে), MARATHI's
# plural -ांना and -ांचा and locative -ात the noun's inherent a (गावात,
# कानांना; मुलगी makes मुलींना), KANNADA's locative -ದಲ್ಲಿ a noun's
# inherent a (ಮರದಲ್ಲಿ on the tree; ಮನೆ makes ಮನೆಯಲ್ಲಿ).
AFTER_VOWEL, AFTER_CONSONANT = "vowel", "consonant"
ENDING_FOLLOWS = {
    "BANGLA": {"তে": AFTER_VOWEL},
    "BANGLADESH": {"তে": AFTER_VOWEL},
    "MARATHI": {"ांना": AFTER_CONSONANT, "ांचा": AFTER_CONSONANT, "ात": AFTER_CONSONANT},
    "KANNADA": {"ದಲ್ಲಿ": AFTER_CONSONANT},
}


def _follows(stem, kind):
    last = letters.classify(stem[-1]) if stem else None
    if kind == AFTER_CONSONANT:
        return last == letters.CONSONANT
    if kind == AFTER_VOWEL:
        return last in (letters.SIGN, letters.VOWEL) and stem[-1] not in "\u0982\u0983\u0981"
    return True


def everyday_forms(language, words, known, texts=frozenset()):
    """{form: its listed word} of the forms of words (a listed word with one
    of the language's endings) that known holds, or, for an ending of
    TEXT_ONLY_ENDINGS, that texts hold."""
    out = {}
    text_only = TEXT_ONLY_ENDINGS.get(language, set())
    follows = ENDING_FOLLOWS.get(language, {})
    for w in sorted(words):
        for ending, instead in wordlist.INFLECTED_ENDINGS.get(language, []):
            if instead and not w.endswith(instead):
                continue
            stem = w[:-len(instead)] if instead else w
            if not _follows(stem, follows.get(ending)):
                continue
            form = stem + ending
            proof = texts if ending in text_only or (ending, instead) in text_only else known
            if form != w and form in proof:
                out.setdefault(form, w)
    return out


def shape_fault(word, language):
    """Why word cannot be a word a game takes (None when it can): another
    script or a stray joiner, a loan sound's nukta (the games spell जमीन,
    not ज़मीन), a unit that begins with a sign, or a length no game holds."""
    block = letters.SCRIPT_OF[language]
    if not all(block <= ord(c) < block + 0x80 for c in word):
        return "not in the script alone"
    if wordlist.spelling_key(word) != word:
        return "a loan sound's nukta"
    units = letters.units_of_word(word, language)
    if any(letters.classify(u[0]) not in (letters.CONSONANT, letters.VOWEL, letters.LETTER) for u in units):
        return "a unit that begins with a sign"
    if not MIN_UNITS <= len(units) <= MAX_UNITS:
        return "%d letter units" % len(units)
    return None


# The last letters a name drops before an ending: Malayalam's chillus and
# final -ം and the viramas (ജപ്പാൻ, ജപ്പാന്റെ; കേരളം, കേരളത്തിലെ).
_NAME_ENDS = set("\u0d7a\u0d7b\u0d7c\u0d7d\u0d7e\u0d7f\u0d02\u0b82") | {
    chr(b + 0x4D) for b in range(0x0900, 0x0D80, 0x80)}


def name_form(word, names):
    """The name word is, or is a form of (भारताचा of भारत, കേരളത്തിലെ of
    കേരളം), or None. Names of three letters or fewer match only whole."""
    if word in names:
        return word
    for name in names:
        stem = name[:-1] if name[-1] in _NAME_ENDS else name
        if len(stem) > 3 and word.startswith(stem):
            return name
    return None


def blocked(word, language):
    """The reason word is blocked, or None."""
    for entry, reason in BLOCKED.get(language, []):
        if word == entry:
            return reason
    return None


def build(language, directory=wordlist.WORDS_DIR, everyday_dir=EVERYDAY_DIR, quiz_dir=QUIZ_DIR,
          table_dir=HERE, dictionary=None):
    """(words, {source: count}, {word: why it was left out}) of the
    language's accepted list: the words beside the reviewed list and the
    word-hunt answers, which wordlist.accepted_words takes already."""
    entries = wordlist.read(language, directory) or []
    listed = {e.word for e in entries} | {w for w in wordlist.hunt_words(language, table_dir) if " " not in w}
    known = dictionary_words(language) if dictionary is None else dictionary
    uses = text_uses(language, quiz_dir, table_dir)
    texts = set(uses)
    classes = contentcheck.avoid_classes(language)
    avoid = [e for e in contentcheck.avoid_list(language) if classes.get(e) not in contentcheck.TAKEN_WHEN_TYPED]
    names = wordlist.proper_names(language)
    candidates = {}
    for w in wordlist.one_a_line(os.path.join(everyday_dir, "%s.txt" % language), language):
        candidates.setdefault(w, "everyday")
    for w in everyday_forms(language, listed, known | texts, texts):
        candidates.setdefault(w, "forms")
    for w in texts & known:
        if uses[w] >= LEAST_USES:
            candidates.setdefault(w, "dictionary")
    words, counts, left = [], {}, {}
    for w, source in sorted(candidates.items()):
        if w in listed:
            continue
        why = (shape_fault(w, language) if source != "everyday" else None) or blocked(w, language)
        if why is None and name_form(w, names):
            why = "a name" if w in names else "a form of the name %s" % name_form(w, names)
        if why is None and contentcheck.avoided([w], language, entries=avoid):
            why = "on the avoid-list"
        if why:
            left[w] = why
            continue
        words.append(w)
        counts[source] = counts.get(source, 0) + 1
    return words, counts, left


HEADER = """# %s words a game takes when a player types or strokes them, beside the
# reviewed list's words and the word-hunt answers, which it takes already.
# No game deals them. Made by scripts/make-accepted-words from the hand-read
# words/everyday/%s.txt, the forms of the listed words with the language's
# endings and the dictionary words its own texts use; do not edit: edit
# the sources and make it again. One word a line.
"""


def render(language, words):
    return HEADER % (language, language) + "".join(w + "\n" for w in words)
