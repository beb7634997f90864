"""Checks of the words and clues of any game's content, shared by the
word-hunt checker and the content scripts of the other word games.

- Every answer word is looked up in Debian's dictionary of its language
  (hunspell-hi and aspell-hi for HINDI, aspell for the others; BANGLADESH
  uses Bengali's, ENGLISH aspell-en). A word none of them knows must be on
  the language's reviewed list, known-words/<LANGUAGE>.txt: a word someone
  read and accepted as a speaker would. A word on neither is reported, so a
  misspelling cannot pass unseen.
- A clue must not hold its answer or a part of it: any word of the answer,
  or a leading or trailing run of two or more letter units of a word (the
  "भाजी" of पावभाजी, the "রস" of রসগোল্লা), or the word's stem as an ending
  bends it (the மரத் of மரத்தில் for மரம்).
- No clue may stand twice in a language.
- No answer may be on the language's avoid-list, avoid/<LANGUAGE>.txt.
- Answers and clues are in Unicode's composed form (NFC), so that a nukta
  letter is written one way everywhere and matches its dictionary entry.

A content script gathers its (answer words, clue, where) items and calls
check_items(), which returns the faults as text.
"""

import os
import re
import shutil
import subprocess
import tempfile
import unicodedata

import britishspelling
import letters
import wordlist

HERE = os.path.dirname(os.path.abspath(__file__))
KNOWN_DIR = os.path.join(HERE, "known-words")
AVOID_DIR = os.path.join(HERE, "avoid")

# Dictionaries of each language: (program, dictionary name); a word counts as
# known when one of them knows it. Hindi has two: hunspell-hi's list is small
# and lacks most fruit, kin and dish names that aspell-hi holds.
DICTIONARY = {
    "BANGLA": [("aspell", "bn")], "BANGLADESH": [("aspell", "bn")], "ENGLISH": [("aspell", "en")],
    "GUJARATI": [("aspell", "gu")], "HINDI": [("hunspell", "hi_IN"), ("aspell", "hi")],
    "KANNADA": [("aspell", "kn")], "MALAYALAM": [("aspell", "ml")], "MARATHI": [("aspell", "mr")],
    "ODIA": [("aspell", "or")], "PUNJABI": [("aspell", "pa")], "TAMIL": [("aspell", "ta")],
    "TELUGU": [("aspell", "te")],
}

# Languages whose reviewed list is shared: BANGLADESH writes Bengali.
_LIST_OF = {"BANGLADESH": "BANGLA"}


def _read_list(directory, language):
    return read_word_list(os.path.join(directory, "%s.txt" % _LIST_OF.get(language, language)), language)


def read_word_list(path, language):
    """The entries of a one-word-a-line list (ENGLISH ones in capitals);
    '#' starts a comment; no file is an empty list."""
    entries = []
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                entry = line.split("#", 1)[0].strip()
                if entry:
                    entries.append(entry.upper() if language == "ENGLISH" else entry)
    except FileNotFoundError:
        pass
    return entries


def known_words(language, directory=KNOWN_DIR):
    """The language's reviewed words that its dictionaries lack."""
    return set(_read_list(directory, language))


def avoid_list(language, directory=AVOID_DIR, answers=True):
    """The language's avoided words; an entry ending in '*' stands for every
    word it begins. avoid/<LANGUAGE>.txt stands nowhere; with answers, the
    words of avoid/answers/<LANGUAGE>.txt, which no game asks for but a
    question may name, are added. A language that writes another's words
    (BANGLADESH, Bengali) avoids that language's entries and its own."""
    folders = [directory] + ([os.path.join(directory, "answers")] if answers else [])
    entries = []
    for folder in folders:
        for name in [_LIST_OF.get(language), language]:
            if name:
                entries += read_word_list(os.path.join(folder, "%s.txt" % name), language)
    return entries


def avoided_in_text(text, language, directory=AVOID_DIR, entries=None):
    """The first avoid-list entry that a word of a running text (a clue, a
    question, an option) matches, or None: an avoided stem stands nowhere."""
    entries = avoid_list(language, directory, answers=False) if entries is None else entries
    words = [w for w in re.split(r"[^\w\u0900-\u0DFF\u200c\u200d]+", text) if w]
    for w in words:
        entry = avoided([w], language, entries=entries)
        if entry:
            return entry
    # An entry of several words (OLD MAID) stands in the text as written.
    spaced = " %s " % " ".join(w.upper() if language == "ENGLISH" else w for w in words)
    for entry in entries:
        if " " in entry and " %s " % entry.rstrip("*") in spaced:
            return entry
    return None


# The classes of an avoid-list whose words are no word a game takes even
# when a player types them: a vulgar word or a slur is never "a word".
# Nor is an entry of the class "not words" (HES, THEES), a large
# dictionary's oddity. Every other class (a weapon, a drink, DIE, BETS) may be taken as typed
# but is never dealt or asked.
NEVER_TAKEN = ("vulgar", "slurs", "not words")
# The classes the Indic accepted lists keep where every other avoided word
# leaves: never dealt, but a word when typed. The pairs a speaker says as
# two words (গোছগাছ, আধাআধি), as no board hides two words in one; the
# names for a person's faults (a coward, a glutton), which a family game
# calls no one but a player may well type, as ENGLISH takes COWARD; and the
# animals whose names are also said to insult a person (the donkey, the
# pig): an answer or a board would read as the insult, but a player who
# types the animal means the animal, as ENGLISH takes DONKEY; the mild
# insults (a fool, a madman), which no game deals or asks for but a player
# may type, as ENGLISH takes IDIOT and FOOL (the vulgar words, the slurs and
# the harsher insults stay out); and the military and the police (a soldier,
# the police): no game deals or asks for them, as ENGLISH deals no SOLDIER,
# but a player may type them, as ENGLISH takes SOLDIER and POLICE. The
# words of crime, violence, injury and the body's functions the answer
# lists hold (a thief, a quarrel, blood, vomit) are never dealt or asked
# for either, but a question may name them and a player who types one
# means it, as ENGLISH takes THIEF and BLOOD. So are the weapons (a sword,
# a gun), the drinks (liquor, toddy), smoking and gambling (a cigarette,
# tobacco, cards played for money) and death (death, a grave), which stand
# nowhere in a game but which a player who types one means, as ENGLISH
# takes SWORD, BEER and GRAVE; the killing, the drugs, the explosives and
# the rest of what stands nowhere stay out.
TAKEN_WHEN_TYPED = ("pairs", "faults", "animals", "mild insults", "military and police",
                    "crime", "violence", "injury", "bodily",
                    "weapons", "drink", "smoking and gambling", "death")


def avoid_classes(language, directory=AVOID_DIR, answers=True):
    """{entry: its class} of the language's avoid-lists: a line '#: NAME'
    starts the class NAME, and entries before any such line are of the
    class "avoid"."""
    folders = [directory] + ([os.path.join(directory, "answers")] if answers else [])
    classes = {}
    for folder in folders:
        for name in [_LIST_OF.get(language), language]:
            if not name:
                continue
            current = "avoid"
            try:
                with open(os.path.join(folder, "%s.txt" % name), encoding="utf-8") as f:
                    for line in f:
                        if line.startswith("#:"):
                            current = line[2:].strip().lower() or "avoid"
                            continue
                        entry = line.split("#", 1)[0].strip()
                        if entry:
                            classes.setdefault(entry.upper() if language == "ENGLISH" else entry, current)
            except FileNotFoundError:
                pass
    return classes


def never_taken(language, directory=AVOID_DIR):
    """The avoid-list entries of the classes no game takes at all."""
    return [e for e, c in avoid_classes(language, directory).items() if c in NEVER_TAKEN]


def _english_forms_of(word):
    """The plain words an ENGLISH word may be a regular form of: BURY of
    BURIED and BURIES, STEAL of STEALS and STEALING, BOX of BOXES. Not the
    -ER and -EST forms (COPPER is no form of COP, nor BUTTER of BUTT), no
    -ES after a letter that takes a plain -S (SPICES is of SPICE, not
    SPIC) and no -S off a double S (MESS)."""
    stems = set()
    if word.endswith("S") and not word.endswith("SS"):
        stems.add(word[:-1])
    if word.endswith("ES") and word[:-2].endswith(("S", "X", "Z", "CH", "SH", "O")):
        stems.add(word[:-2])
    if word.endswith("IES"):
        stems.add(word[:-3] + "Y")
    if word.endswith(("ED", "ING")):
        stems.update(wordlist.regular_stems(word, compared=False))
    return {s for s in stems if len(s) >= 2}


def avoided(words, language, directory=AVOID_DIR, entries=None):
    """The first avoid-list entry that one of the answer words (or the whole
    answer, written without spaces) matches, or None. An ENGLISH entry of
    one word stands for its regular forms too (BURY for BURIED, THIEF for
    THIEFS; the irregular ones, STOLE and THIEVES, are entries of their
    own)."""
    entries = avoid_list(language, directory) if entries is None else entries
    if language == "ENGLISH":
        words = [w.upper() for w in words]
    candidates = list(words) + ["".join(words)] + [" ".join(words)]
    stems = set()
    if language == "ENGLISH":
        for w in words:
            stems.update(_english_forms_of(w))
    for entry in entries:
        for w in candidates:
            if entry.endswith("*"):
                if w.startswith(entry[:-1]):
                    return entry
            elif w == entry or entry.endswith("=") and w == entry[:-1]:
                return entry
        if entry in stems and " " not in entry:
            return entry
    return None


# -- dictionary look-ups --------------------------------------------------

def dictionary_misses(language, words, as_written=False):
    """Words of the list that none of the language's dictionaries knows, or
    None when none of them is installed. ENGLISH words are looked up in
    small letters (puzzle answers are capitals) unless as_written, which
    running text with its names needs."""
    misses = None
    for program, name in DICTIONARY[language]:
        missed = lookup(program, name, language, words, as_written)
        if missed is not None:
            misses = missed if misses is None else misses & missed
    return misses


def dictionary_names(language):
    return "+".join(name for _, name in DICTIONARY[language])


def lookup(program, name, language, words, as_written=False):
    """Words one dictionary does not know, or None when it is not installed."""
    if not shutil.which(program):
        return None
    if program == "aspell":
        if not os.path.exists("/usr/lib/aspell/%s.multi" % name):
            return None
        return _pipe([program, "-a", "--lang=" + name, "--encoding=utf-8"], language, words, as_written)
    # hi_IN declares no word characters, so hunspell would cut every word at
    # its vowel signs; look words up in a copy that counts the whole block.
    source = "/usr/share/hunspell"
    if not os.path.exists(os.path.join(source, name + ".dic")):
        return None
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copy(os.path.join(source, name + ".dic"), tmp)
        block = letters.SCRIPT_OF[language]
        with open(os.path.join(source, name + ".aff"), encoding="utf-8") as src, \
                open(os.path.join(tmp, name + ".aff"), "w", encoding="utf-8") as dst:
            dst.write(src.read())
            dst.write("\nWORDCHARS %s\n" % "".join(chr(c) for c in range(block, block + 0x80)))
        return _pipe([program, "-a", "-d", os.path.join(tmp, name), "-i", "utf-8"], language, words, as_written)


def _pipe(cmd, language, words, as_written=False):
    """Words an ispell-style pipe reports as misspelt, or None if it fails."""
    # aspell-en also knows abbreviations in capitals; look words up as written
    # in running text.
    text = "".join("^%s\n" % (w.lower() if language == "ENGLISH" and not as_written else w) for w in words)
    try:
        out = subprocess.run(cmd, input=text.encode("utf-8"), stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, check=True).stdout.decode("utf-8")
    except (OSError, subprocess.CalledProcessError):
        return None
    lines = out.split("\n")[1:]          # the first line is the banner
    misses = set()
    i = 0
    for word in words:
        bad = False
        while i < len(lines) and lines[i] != "":
            if lines[i][:1] in "&#?":
                bad = True
            i += 1
        i += 1
        if bad:
            misses.add(word)
    return misses


# -- giveaways ------------------------------------------------------------

_LATIN_TOKEN = re.compile(r"[a-z]+")


# Little words that end or begin many a longer one (UNDERSTAND, CARPET).
_SMALL_WORDS = {"and", "the", "for", "are", "any", "all", "can", "not", "one", "our", "out", "her",
                "his", "its", "who", "has", "had", "was", "but", "off", "own", "per", "ion", "ing",
                "ant", "ate", "ten", "tin", "car", "pet", "age", "ear", "end", "use", "men"}


# The endings that make a word of a three-letter one (ACTION, OWNERSHIP),
# and those that follow its last letter doubled (WINNER, NODDING).
_DERIVED_ENDINGS = {"s", "es", "ed", "d", "ing", "er", "ers", "or", "ors", "ion", "ions", "ive", "ership", "ness",
                    "ition", "itions", "ful", "less", "ment"}
_DOUBLED_ENDINGS = {"ed", "ing", "er", "ers", "en"}


def _english_giveaway(clue, word, least_stem=3):
    tokens = _LATIN_TOKEN.findall(clue.lower())
    w = word.lower()
    n = len(w)
    # The word itself, a form of it (APPLES, BAKING for BAKE), or a word
    # that begins it once its ending is gone (CARRY -> carrie-s), that
    # beginning being least_stem letters or more.
    stem = w[:max(least_stem, n - 2)] if n >= least_stem + 2 else None
    # A three-letter answer in a word made from it (WIN in "winner", ACT
    # in "action", NOD in "nodding", OWN in "ownership"), not in a word it
    # merely begins (EAR in "early", CAR in "carpet").
    if n == 3:
        for t in tokens:
            rest = t[3:] if t.startswith(w) else None
            if rest and (rest in _DERIVED_ENDINGS or rest[:1] == w[-1] and rest[1:] in _DOUBLED_ENDINGS):
                return w
    for t in tokens:
        if t == w or (n >= 4 and t.startswith(w)) or (stem and t.startswith(stem)) \
                or (n >= 4 and len(t) >= max(3, n - 1) and w.startswith(t)):
            return w
    # A word of four letters or more that ends the answer (the "usual" of
    # UNUSUAL, the "plain" of EXPLAIN), or one that shares the answer's
    # first half and four letters at least (the "message" of MESSENGER, the
    # "workplace" of WORKSHOP).
    for t in tokens:
        if len(t) >= 4 and n > len(t) and w.endswith(t) and t not in _SMALL_WORDS:
            return t
        shared = 0
        while shared < min(len(t), n) and t[shared] == w[shared]:
            shared += 1
        if n >= 7 and shared >= 4 and shared * 2 + 1 >= n:
            return t
    # A closed compound given by one of its halves (BLACKBOARD: "board").
    for i in range(3, n - 2):
        for piece in (w[:i], w[i:]):
            if piece in _SMALL_WORDS:
                continue
            if any(t == piece or (len(piece) >= 4 and t.startswith(piece) and len(t) <= len(piece) + 2)
                   for t in tokens):
                return piece
    return None


def _clue_tokens(clue, language):
    """The clue's words as lists of letter units."""
    return [letters.units_of_word(t, language) for t in re.split(r"[^\w\u0900-\u0DFF\u200c\u200d]+", clue) if t]


def syllables(units):
    """Letter units with each dead consonant (a Tamil pulli letter, a
    Bengali khanda ta, a final virama) joined to the unit before it: the
    syllables a speaker hears, so that "ரம்" of கடிகாரம் counts as one."""
    out = []
    for u in units:
        last = u[-1]
        dead = letters.classify(last) == letters.VIRAMA or ord(last) in (0x09CE,) \
            or (last == letters.ZWJ and len(u) > 1 and letters.classify(u[-2]) == letters.VIRAMA)
        if dead and out and len(u) <= 3:
            out[-1] += u
        else:
            out.append(u)
    return out


def _single(run):
    """A trailing run with the doubled consonant that joins it to the word
    before undone: Malayalam വാഴപ്പഴം ends in "പ്പഴം", which a clue writes
    "പഴം"."""
    first = run[0]
    if len(first) > 2 and letters.classify(first[1]) == letters.VIRAMA and first[0] == first[2]:
        return [first[2:]] + run[1:]
    return run


def _bound(ch):
    """True when ch binds to the letter before it into another letter: a
    virama or a nukta."""
    block = letters.script_block(ch)
    return letters.classify(ch) == letters.VIRAMA or (block is not None and ord(ch) - block == 0x3C)


def _contains(units, run):
    k = len(run)
    return any(units[i:i + k] == run for i in range(len(units) - k + 1))


# The last letter of a Tamil or Malayalam word bends before an ending: the
# -m of மரம் and മരം is -த்த- and -ത്ത- (மரத்தில், മരത്തിൽ) and -ங்க- and
# -ങ്ങ- in the plural, Tamil doubles the ட and ற of வீடு and ஆறு
# (வீட்டில், ஆற்றில்), and a Malayalam chillu letter is its consonant again
# before a vowel sign (കാൽ, കാലിൽ). A clue that holds the bent stem holds
# the answer.
_BENT_M = {"TAMIL": ("\u0bae\u0bcd", ("\u0ba4\u0bcd\u0ba4", "\u0b99\u0bcd\u0b95")),
           "MALAYALAM": ("\u0d02", ("\u0d24\u0d4d\u0d24", "\u0d19\u0d4d\u0d19"))}
_CHILLU_LETTER = {"\u0d7a": "\u0d23", "\u0d7b": "\u0d28", "\u0d7c": "\u0d30", "\u0d7d": "\u0d32",
                  "\u0d7e": "\u0d33", "\u0d7f": "\u0d15"}


def _bent_stem(text, word, language):
    """The bent stem of word that text begins with, or None."""
    stems = []
    if language in _BENT_M:
        end, bends = _BENT_M[language]
        if word.endswith(end) and len(word) > len(end):
            stems += [word[:-len(end)] + b for b in bends]
    if language == "TAMIL" and word.endswith(("\u0b9f\u0bc1", "\u0bb1\u0bc1")):
        stems.append(word[:-1] + "\u0bcd" + word[-2])
    for stem in stems:
        if text.startswith(stem):
            return stem
    if language == "MALAYALAM" and word[-1:] in _CHILLU_LETTER and len(word) > 1:
        stem = word[:-1] + _CHILLU_LETTER[word[-1]]
        # A vowel sign, not the anusvara of another word (കാലം, time, is no kin of കാൽ).
        if text.startswith(stem) and len(text) > len(stem) and "\u0d3e" <= text[len(stem)] <= "\u0d4c":
            return stem
    return None


def giveaway(clue, answers, language, least_stem=3):
    """The part of an answer (a word, or a run of a word's letter units) that
    the clue holds, or None. ENGLISH compares words and their forms, the
    Indic scripts whole letter units, so that a vowel sign is never taken
    for the end of a match."""
    for answer in answers:
        word = answer.replace(",", "")
        if not word:
            continue
        if language == "ENGLISH":
            found = _english_giveaway(clue, word, least_stem)
            if found:
                return found
            continue
        units = letters.units_of_word(word, language)
        tokens = _clue_tokens(clue, language)
        if any(_contains(t, units) for t in tokens):
            return word
        if any(_bent_stem("".join(t), word, language) for t in tokens):
            return word
        units = syllables(units)
        # A two-unit answer is its own leading run: রস in রসে.
        for k in range(2, max(len(units), 3)):
            lead = "".join(units[:k])
            tail = units[-k:]
            for t in tokens:
                text = "".join(t)
                # A leading run may go on with an ending (রস, রসে), but not
                # into a conjunct or a nukta letter.
                if text.startswith(lead) and (len(text) == len(lead) or not _bound(text[len(lead)])):
                    return lead
                if _contains(syllables(t), tail) or _contains(syllables(t), _single(tail)):
                    return "".join(tail)
    return None


# Words of a science or a trade that a family game's clue does not use: a
# puzzle editor says "the part of the leg below the knee", not "distal".
JARGON = set("""
distal proximal anterior posterior angiosperm angiosperms herbivorous quadruped ruminant ruminants
arthropod arthropods vertebrate vertebrates invertebrate organism organisms photosynthesis transpiration
homogeneous instrumentality artifact artefact hydrosphere celestial metamorphic univalent bivalent ductile
malleable diamagnetic nonmetallic halogens alimentary thorax pelvis carpal ungulate prosimians tributary
herbage petiole coniferous amphibians hosiery nonrigid
""".split())


def _american_words(directory=wordlist.SCOWL_DIR):
    """Words SCOWL spells only in American English (COLOR, CENTER, LABOR)."""
    key = "american"
    if key not in _CACHE:
        british = wordlist.scowl_sizes(directory, largest=70)
        american = set()
        for size in wordlist.SCOWL_SIZES:
            try:
                with open(os.path.join(directory, "american-words.%d" % size), encoding="utf-8",
                          errors="replace") as f:
                    american.update(w.strip() for w in f if w.strip().isalpha() and w.strip().islower())
            except FileNotFoundError:
                pass
        _CACHE[key] = american - set(british)
    return _CACHE[key]


_CACHE = {}


def english_clue_faults(clue):
    """What an ENGLISH clue says that a puzzle editor would not: an American
    spelling (every ENGLISH text is British) or a word of jargon."""
    faults = []
    american = _american_words()
    for token in sorted(set(_LATIN_TOKEN.findall(clue.lower()))):
        if token in american or token in britishspelling.CLUE_WORDS:
            faults.append("spells %s as American English does" % token)
        if token in JARGON:
            faults.append("uses the jargon word %s" % token)
    return faults


def normal_clue(clue):
    """A clue as compared for repeats: case, spacing and end marks aside."""
    return re.sub(r"\s+", " ", clue.strip().lower()).rstrip(".!?। ")


# -- one language's items -------------------------------------------------

def check_items(language, items, use_dictionary=True, known_dir=KNOWN_DIR, avoid_dir=AVOID_DIR):
    """Faults of a language's content. items: (answer words, clue, where)
    with the answer words as written (letter units may be joined with
    commas). Returns (faults, lookup), lookup being None when no dictionary
    was consulted, else (dictionary words looked up, words the dictionary
    lacks)."""
    faults = []
    entries = avoid_list(language, avoid_dir)
    text_entries = avoid_list(language, avoid_dir, answers=False)
    first_of = {}
    words_of = {}
    for answers, clue, where in items:
        words = [a.replace(",", "") for a in answers]
        for w in words:
            words_of.setdefault(w, where)
        # Word lists without clues (word connect) give None.
        for text in ([] if clue is None else [clue]) + list(answers):
            if unicodedata.normalize("NFC", text) != text:
                faults.append("%s: %r is not in composed form (NFC)" % (where, text))
        entry = avoided(words, language, entries=entries)
        if entry:
            faults.append("%s: the answer %s is on the avoid-list (%s)" % (where, " ".join(words), entry))
        if clue is None:
            continue
        entry = avoided_in_text(clue, language, entries=text_entries)
        if entry:
            faults.append("%s: the clue holds a word on the avoid-list (%s): %r" % (where, entry, clue))
        part = giveaway(clue, answers, language)
        if part:
            faults.append("%s: the clue gives away %r of the answer %s" % (where, part, " ".join(words)))
        if language == "ENGLISH":
            faults += ["%s: the clue %s: %r" % (where, fault, clue) for fault in english_clue_faults(clue)]
        key = normal_clue(clue)
        if key in first_of:
            faults.append("%s: the same clue as %s: %r" % (where, first_of[key], clue))
        else:
            first_of[key] = where
    if not use_dictionary:
        return faults, None
    words = sorted(words_of)
    misses = dictionary_misses(language, words)
    if misses is None:
        return faults, None
    known = known_words(language, known_dir)
    for w in sorted(misses, key=lambda w: (str(words_of[w]), w)):
        if w not in known:
            faults.append("%s: %s is in no dictionary of %s and not on known-words/%s.txt"
                          % (words_of[w], w, dictionary_names(language), _LIST_OF.get(language, language)))
    return faults, (len(words), sorted(misses))
