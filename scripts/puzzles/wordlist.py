"""The reviewed common-word lists of the word games, scripts/words/<LANGUAGE>.txt.

Quilo, word search and word connect take their words from these lists (and
from the word-hunt tables, which speakers wrote), never straight from a
spelling dictionary. A list is UTF-8; a line starting with '#' is a
comment, an empty line is skipped, and every other line is one entry:

    word<TAB>units<TAB>band

units: the word's letter units as letters.py cuts them (aksharas; one
letter each in ENGLISH), joined by single spaces, so that a writer sees the
tiles the game will deal. band: 1 (very common), 2, or 3 (known to most
adults). ENGLISH words are in capitals. Every line is checked when the
list is read: the units must be the cut of the word, the band 1 to 3, the
word in composed form (NFC) and not listed before. The first fault stops
the read with its line number, so a list is used whole or not at all.
"""

import collections
import os
import unicodedata

import letters

HERE = os.path.dirname(os.path.abspath(__file__))
WORDS_DIR = os.path.join(os.path.dirname(HERE), "words")

BANDS = (1, 2, 3)

Entry = collections.namedtuple("Entry", "word units band line")


class WordListError(ValueError):
    """A line of a list that breaks the format; str() names the file and line."""

    def __init__(self, path, line, message):
        super().__init__("%s:%d: %s" % (path, line, message))
        self.path = path
        self.line = line


def path_of(language, directory=WORDS_DIR):
    return os.path.join(directory, "%s.txt" % language)


def has_list(language, directory=WORDS_DIR):
    """True once the language's reviewed list exists: its generators then
    take their words from it and no longer from their old sources."""
    return os.path.exists(path_of(language, directory))


def parse(text, language, path="<list>"):
    """The entries of a list's text, in order; raises WordListError."""
    entries = []
    seen = {}
    for n, raw in enumerate(text.split("\n"), 1):
        line = raw.rstrip("\r")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise WordListError(path, n, "%d fields where word, units and band are three, cut by tabs"
                                % len(fields))
        word, units_text, band_text = fields
        if not word or word != word.strip():
            raise WordListError(path, n, "the word %r is empty or has blanks around it" % word)
        if unicodedata.normalize("NFC", word) != word:
            raise WordListError(path, n, "%s is not in composed form (NFC)" % word)
        if language == "ENGLISH" and (word != word.upper() or not word.isalpha() or not word.isascii()):
            raise WordListError(path, n, "%s: ENGLISH words are capital letters A to Z" % word)
        if language != "ENGLISH" and " " in word:
            raise WordListError(path, n, "%s: one word an entry" % word)
        units = units_text.split(" ")
        expected = letters.units_of_word(word, language)
        if units != expected:
            raise WordListError(path, n, "%s: the units %r are not the game's cut %r"
                                % (word, units_text, " ".join(expected)))
        if band_text.strip() not in [str(b) for b in BANDS] or band_text != band_text.strip():
            raise WordListError(path, n, "%s: band %r is not 1, 2 or 3" % (word, band_text))
        if word in seen:
            raise WordListError(path, n, "%s is listed already on line %d" % (word, seen[word]))
        seen[word] = n
        entries.append(Entry(word, tuple(units), int(band_text), n))
    return entries


def read(language, directory=WORDS_DIR):
    """The entries of the language's list, or None when it has none yet;
    raises WordListError on a faulty line, OSError when it cannot be read."""
    path = path_of(language, directory)
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        return None
    except UnicodeDecodeError as e:
        raise WordListError(path, text_line_of(path, e.start), "not UTF-8")
    return parse(text, language, os.path.relpath(path))


def text_line_of(path, offset):
    with open(path, "rb") as f:
        return f.read()[:offset].count(b"\n") + 1


def words(language, bands=BANDS, directory=WORDS_DIR):
    """The list's words of the given bands in the list's order (None when
    the language has no list)."""
    entries = read(language, directory)
    if entries is None:
        return None
    return [e.word for e in entries if e.band in bands]


_DICTIONARY = {}


# The consonants whose nukta makes another letter of everyday spelling
# (Devanagari and Odia dda and ddha, Bengali dda, ddha and ya): पेड़ is not
# पेड. On any other letter a nukta marks a loan sound that writers put or
# leave out (बाज़ार, बाजार), one word in two spellings.
NUKTA = 0x3C
LETTER_NUKTA_BASES = {0x0921, 0x0922, 0x09A1, 0x09A2, 0x09AF, 0x0B21, 0x0B22, 0x0B2F}


def spelling_key(word):
    """The word with the nuktas a writer may leave out taken away, so that
    its two spellings (बाज़ार and बाजार) count as one word: a game that
    shows both shows the same word twice."""
    out = []
    for c in word:
        if out and 0x0900 <= ord(c) < 0x0E00 and ord(c) & 0x7F == NUKTA and ord(out[-1]) not in LETTER_NUKTA_BASES:
            continue
        out.append(c)
    return "".join(out)


SCOWL_DIR = "/usr/share/dict/scowl"
# SCOWL's sizes: 10 the words every speaker uses ... 50 a medium dictionary's,
# 70 a large one's.
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60, 70)


def scowl_sizes(directory=SCOWL_DIR, largest=50):
    """{word: the smallest SCOWL size that holds it} of the British words of
    Debian's scowl lists up to size largest: the words common to every
    spelling and the British ones (COLOUR, CENTRE, TYRE), written in small
    letters only (no names, no abbreviations, no contractions). Empty when
    scowl is not installed."""
    key = ("scowl", directory, largest)
    if key not in _DICTIONARY:
        import re
        sizes = {}
        for size in SCOWL_SIZES:
            if size > largest:
                break
            for kind in ("english", "british"):
                try:
                    with open(os.path.join(directory, "%s-words.%d" % (kind, size)), encoding="utf-8",
                              errors="replace") as f:
                        for line in f:
                            w = line.strip()
                            if re.fullmatch(r"[a-z]+", w):
                                sizes.setdefault(w, size)
                except FileNotFoundError:
                    pass
        _DICTIONARY[key] = sizes
    return _DICTIONARY[key]


def english_names(directory=SCOWL_DIR):
    """The names of SCOWL's lists of proper names and capitalised words
    (JACK, ROSE, DELHI, LONDON), in capitals: a word a speaker writes
    with a capital is asked nowhere, and a word that is also a common
    word (ROSE) is said mostly as the name in film and television."""
    key = ("names", directory)
    if key not in _DICTIONARY:
        import re
        names = set()
        try:
            files = sorted(os.listdir(directory))
        except FileNotFoundError:
            files = []
        for name in files:
            if re.fullmatch(r"(english|british)-(proper-names|upper)\.\d+", name):
                with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as f:
                    for line in f:
                        w = line.strip()
                        if re.fullmatch(r"[A-Z][a-z]+", w):
                            names.add(w.upper())
        _DICTIONARY[key] = names
    return _DICTIONARY[key]


def english_dictionary():
    """The words of a medium British dictionary (SCOWL's size 50, or
    aspell's British words when scowl is missing), in capitals, less every
    word of the avoid-list's never-taken classes (vulgar words, slurs):
    the words a player may type and the words a regular form must be."""
    if "en_GB" not in _DICTIONARY:
        import re
        import sys
        words = [w.upper() for w in scowl_sizes()]
        if not words:
            print("wordlist: scowl is not installed (scripts/setup installs it); reading aspell's British words",
                  file=sys.stderr)
            import subprocess
            try:
                out = subprocess.run(["aspell", "-d", "en_GB", "dump", "master"], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, check=True).stdout.decode("utf-8", "replace")
            except (OSError, subprocess.CalledProcessError):
                out = ""
            words = [w.upper() for w in out.split() if re.fullmatch(r"[a-z]+", w)]
        import contentcheck
        never = contentcheck.never_taken("ENGLISH")
        _DICTIONARY["en_GB"] = sorted(w for w in set(words) if not contentcheck.avoided([w], "ENGLISH", entries=never))
    return _DICTIONARY["en_GB"]


_HUNT_TABLE = {"BANGLADESH": "bangladesh"}


def hunt_words(language, table_dir=HERE):
    """The answer words of the language's word-hunt table, which speakers
    wrote (ENGLISH's word hunt has no table)."""
    path = os.path.join(table_dir, _HUNT_TABLE.get(language, language.lower()) + ".txt")
    return [w for words in _hunt_answers(path) for w in words]


def dealt_words(language, entries=None, directory=WORDS_DIR, table_dir=HERE):
    """(word, band) of every word Quilo and word search may deal, in the
    list's order, or None without a list: the list's words, each spelled
    as the word hunt spells it where a one-word answer is the same word in
    another spelling (बाज़ार for बाजार). The word-hunt answers are not
    dealt on their own: an answer of several words falls apart into
    fragments (का of गाजर का हलवा), and a one-word answer may be a place or
    a festival's name. entries: the list's, read when not given."""
    entries = read(language, directory) if entries is None else entries
    if entries is None:
        return None
    hunt = {}
    path = os.path.join(table_dir, _HUNT_TABLE.get(language, language.lower()) + ".txt")
    for words in _hunt_answers(path):
        if len(words) == 1:
            hunt.setdefault(spelling_key(words[0]), words[0])
    return [(hunt.get(spelling_key(e.word), e.word), e.band) for e in entries]


def _hunt_answers(path):
    """The answers of a word-hunt table, each a list of its words."""
    answers = []
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or "|" not in line:
                    continue
                answers.append([unicodedata.normalize("NFC", w) for w in line.split("|", 1)[1].split()])
    except FileNotFoundError:
        pass
    return answers


def hunt_fragments(language, entries=None, directory=WORDS_DIR, table_dir=HERE):
    """{word: the answer it is a piece of} of the words that the word hunt
    holds only inside an answer of several words (the খেজুরের of খেজুরের রস,
    the মোবারক of ঈদ মোবারক) and that neither stand as a one-word answer nor
    are on the list: an inflected form, a half of a name, no word a game may
    deal or ask for on its own. entries: the list's, read when not given."""
    entries = read(language, directory) if entries is None else entries
    listed = {e.word for e in entries or []}
    path = os.path.join(table_dir, _HUNT_TABLE.get(language, language.lower()) + ".txt")
    answers = _hunt_answers(path)
    alone = {words[0] for words in answers if len(words) == 1}
    pieces = {}
    for words in answers:
        if len(words) > 1:
            for w in words:
                if w not in alone and w not in listed:
                    pieces.setdefault(w, " ".join(words))
    return pieces


ACCEPTED_DIR = os.path.join(WORDS_DIR, "accepted")


def everyday_words(language, directory=ACCEPTED_DIR):
    """The everyday words of a language that no game deals but every game
    takes when a player types or strokes them (the words and forms a speaker
    uses beside the list's words: দাম, বাসা, கட்டி, அழகான; in ENGLISH the
    words of grammar, THE and WITH, that scripts/make-english-words writes),
    from words/accepted/<LANGUAGE>.txt, one word a line, '#' a comment; the
    Indic ones scripts/make-accepted-words writes."""
    return one_a_line(os.path.join(directory, "%s.txt" % language), language)


# The ENGLISH words of grammar that word search deals after every content
# word of their length, in the order a puzzle editor would ask them: the
# words a child says and means (UP, ON, NO, ME, WE) before the words that
# only join others (OF, THE, WHICH). A board that asks for a word of two
# letters would else deal OX and GO again and again. Quilo and word connect
# never deal them; every game takes them when typed or stroked.
_LAST_WORDS = {"ENGLISH": """
UP ON NO ME WE IN AT TO MY US HE SO DO IT BY IF IS BE AM OR AS AN OF
YOU SHE HIM HER HIS OUR OFF OUT ALL WHO WHY HOW AND BUT FOR THE ARE WAS CAN DID HAS HAD ANY FEW NOT YET ITS
THEY THEM THIS THAT WHAT WHEN HERE THEN OVER INTO ONTO FROM WITH SOME MANY MUCH MORE MOST BOTH EACH YOUR OURS HERS
THERE WHERE WHICH THESE THOSE THEIR ABOUT ABOVE BELOW AFTER UNDER UNTIL WHILE EVERY OTHER SINCE AMONG ALONG YOURS
WOULD COULD
AROUND BEFORE BEHIND INSIDE ACROSS BEYOND DURING WITHIN MYSELF ITSELF ANYONE NOBODY EITHER SHOULD
""".split()}


def last_words(language):
    """The everyday words (everyday_words) that word search deals after the
    list's words of each length, in the order it deals them ([] for a
    language without them)."""
    return list(_LAST_WORDS.get(language, []))


def one_a_line(path, language):
    """The words of a file of one word a line ('#' a comment), composed
    (NFC), ENGLISH in capitals; no file is no words."""
    out = set()
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                w = unicodedata.normalize("NFC", line.split("#", 1)[0].strip())
                if w:
                    out.add(w.upper() if language == "ENGLISH" else w)
    except FileNotFoundError:
        pass
    return out


def accepted_words(language, directory=WORDS_DIR, fragments=True):
    """Every word a game takes when a player types or strokes it, a wider
    list than the words it deals: the list's words, the word-hunt answers,
    the reviewed everyday words (everyday_words) and, in ENGLISH, every
    word of a medium British dictionary (english_dictionary, which holds no
    vulgar word or slur), the regular forms of listed words and the
    hand-read family words of words/everyday/ENGLISH.txt; None when
    the language has no list yet. Without fragments, the words the word
    hunt holds only as pieces of a longer answer (hunt_fragments) are left
    out: a game that deals single words takes none of them."""
    entries = read(language, directory)
    if entries is None:
        return None
    words = {e.word for e in entries} | set(hunt_words(language))
    words |= everyday_words(language, os.path.join(directory, "accepted"))
    if not fragments:
        words -= set(hunt_fragments(language, entries, directory))
    if language == "ENGLISH":
        dictionary = english_dictionary()
        words |= english_forms(words, dictionary) | set(dictionary)
        # The family words of Britain a medium dictionary leaves to a larger
        # one (GRAN, TELLY, TEDDY), read by hand with the forms a player types.
        words |= one_a_line(os.path.join(directory, "everyday", "ENGLISH.txt"), language)
    return words


def unlisted(language, words, directory=WORDS_DIR):
    """(the words no reviewed source holds, (from the sources, all)) of a
    game's words, or None when the language has no list yet."""
    accepted = accepted_words(language, directory)
    if accepted is None:
        return None
    missing = [w for w in words if w not in accepted]
    return missing, (len(words) - len(missing), len(words))


def share(counts):
    """How many of a game's words come from the reviewed sources, as the
    checkers print it: "1200/1200 100%", or "no list" (counts None)."""
    if not counts:
        return "no list"
    sourced, total = counts
    return "%d/%d %d%%" % (sourced, total, 100 * sourced // total if total else 100)


def regular_stems(word, compared=True):
    """The words that WORD (capitals) would be a regular form of: CAT of
    CATS, TRY of TRIES and TRIED, TIME of TIMED, RUN of RUNNING, BIG of
    BIGGER, EARLY of EARLIEST (the last two only when compared). Only
    stems of two letters or more."""
    stems = []
    if word.endswith("S"):
        stems.append(word[:-1])
    if word.endswith("ES"):
        stems.append(word[:-2])
    if word.endswith("IES"):
        stems.append(word[:-3] + "Y")
    for ending in ("ED", "ING", "ER", "EST") if compared else ("ED", "ING"):
        if word.endswith(ending):
            stem = word[:-len(ending)]
            stems += [stem, stem + "E"]
            if len(stem) > 2 and stem[-1] == stem[-2]:
                stems.append(stem[:-1])
            if stem.endswith("I"):
                stems.append(stem[:-1] + "Y")
    return [s for s in stems if len(s) >= 2]


def english_forms(listed, known):
    """The words of known (a dictionary's words, any case) that are a
    regular form of a listed ENGLISH word: CATS and ACTS of CAT and ACT,
    TIMED of TIME, TRIED of TRY, RUNNING of RUN, BIGGER of BIG. The list
    holds only the plain words, so a game accepts these as a player types
    them; it never deals or asks for them."""
    listed = {w.upper() for w in listed}
    forms = set()
    for w in known:
        w = w.upper()
        if w.isalpha() and w not in listed and any(s in listed for s in regular_stems(w)):
            forms.add(w)
    return forms


# The case, number and verb endings of each Indic language that make a
# form of a listed word (the list holds dictionary forms): (ending, what
# the dictionary form ends in instead). TAMIL அழகான is அழகு's adjective,
# TELUGU అందమైన అందం's, HINDI किताबें the plural of किताब.
INFLECTED_ENDINGS = {
    "TAMIL": [("ான", "ு"), ("ான", ""), ("ில்", "ு"), ("ில்", ""), ("த்தில்", "ம்"), ("க்கள்", ""), ("கள்", ""),
              ("ுக்கு", "ு"), ("க்கு", ""), ("ிடம்", ""),
              ("ங்கள்", "ம்"), ("ட்டில்", "டு"), ("ற்றில்", "று")],
    "TELUGU": [("ైన", "ి"), ("మైన", "ం"), ("లు", ""), ("లో", ""), ("ంలో", "ం")],
    "HINDI": [("ें", ""), ("ों", ""), ("ियाँ", "ी"), ("ियां", "ी"), ("े", "ा"), ("ाएँ", "ा")],
    "BANGLA": [("ের", ""), ("েরা", ""), ("তে", ""), ("গুলো", ""), ("রা", ""), ("টি", ""), ("টা", "")],
    "KANNADA": [("ಗಳು", "ು"), ("ಗಳು", ""), ("ದಲ್ಲಿ", "")],
    "MALAYALAM": [("കൾ", ""), ("ങ്ങൾ", "ം"), ("ിൽ", "്"), ("ുകൾ", "്"), ("ത്തിൽ", "ം"), ("്ടിൽ", "്"), ("്റിൽ", "്")],
    "MARATHI": [("ांना", ""), ("ांचा", ""), ("ात", "")],
    "ODIA": [("ମାନେ", ""), ("ରେ", "")],
    "GUJARATI": [("ોમાં", ""), ("માં", ""), ("ાઓ", "ો"), ("ઓ", "")],
    "PUNJABI": [("ਾਂ", ""), ("ਿਆਂ", "ਾ"), ("ੀਆਂ", "ੀ"), ("ੂਆਂ", "ੂ"), ("ੇ", "ਾ")],
}
INFLECTED_ENDINGS["BANGLADESH"] = INFLECTED_ENDINGS["BANGLA"]

# Words that end like a form of a listed word and are words of their own:
# the cot and the bottle are no forms of the knot and the song, dirt no
# form of weeping, soil no form of mother.
OWN_WORDS = {
    "TAMIL": {"கட்டில்", "பாட்டில்", "அழுக்கு", "தொட்டில்"},
    "BANGLA": {"মাটি"},
    "BANGLADESH": {"মাটি"},
}


def inflected_forms(language, words):
    """{word: the listed word it is a form of} of a list's words: in
    ENGLISH a past, -ING, plural or compared form of another listed word
    (englishforms), in the Indic languages a word that is a listed word with
    one of the language's case, number or verb endings."""
    if language == "ENGLISH":
        import englishforms
        return englishforms.forms_on_list(words)
    listed = set(words)
    own = OWN_WORDS.get(language, set())
    out = {}
    for w in words:
        if w in own:
            continue
        for ending, instead in INFLECTED_ENDINGS.get(language, []):
            if w.endswith(ending) and len(w) > len(ending):
                stem = w[:-len(ending)] + instead
                if stem != w and stem in listed:
                    out[w] = stem
                    break
    return out


NAMES_DIR = os.path.join(HERE, "names")


def proper_names(language, directory=NAMES_DIR):
    """The names of places, people and institutions a language's list may not
    hold (names/<LANGUAGE>.txt, one a line; BANGLADESH reads BANGLA's too),
    and in ENGLISH the names of SCOWL's lists that are no common word."""
    names = set()
    for name in ([language] + (["BANGLA"] if language == "BANGLADESH" else [])):
        names |= one_a_line(os.path.join(directory, "%s.txt" % name), language)
    if language == "ENGLISH":
        common = scowl_sizes(largest=70)
        names |= {w for w in english_names() if w.lower() not in common}
    return names


def main(argv):
    """Checks the lists named (all by default), printing one line each."""
    import sys
    failed = False
    for language in argv or letters.LIST_LANGUAGES:
        try:
            entries = read(language)
        except (WordListError, OSError) as e:
            print("%-11s FAIL %s" % (language, e))
            failed = True
            continue
        if entries is None:
            print("%-11s no list yet" % language)
            continue
        by_band = collections.Counter(e.band for e in entries)
        by_length = collections.Counter(len(e.units) for e in entries)
        print("%-11s ok %d words (bands %s; units %s)" % (
            language, len(entries), " ".join("%d:%d" % (b, by_band[b]) for b in BANDS),
            " ".join("%d:%d" % (k, by_length[k]) for k in sorted(by_length))))
    sys.stdout.flush()
    return 1 if failed else 0


if __name__ == "__main__":
    import sys
    sys.exit(main(sys.argv[1:]))
