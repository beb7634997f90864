"""Which ENGLISH words are forms of others (WALKED of WALK, CATS of CAT,
CHILDREN of CHILD, BIGGER of BIG, QUICKLY of QUICK): shared by
scripts/make-english-words, which leaves them off the list, and the
list's checker, which fails on one that is on it. WordNet's index files
say whether a word is a verb, a noun or an adjective of its own, and its
exception lists give the irregular forms; they never rank a word.
"""

import os

import wordlist

WORDNET = "/usr/share/wordnet"

# Pronouns, articles, particles, linking words and the forms of BE, HAVE
# and DO a child reads first: band 1, whatever a rule says of their form.
SMALL_WORDS = """
a an the and or but if so as at by in of on to up for from with into onto over under
off out than then when who what where why how which that this these those there here
i me my mine we us our you your he him his she her it its they them their
am is are was were be been has had have do does did not no yes all any some each
can may must will shall would could should
go goes went got get let say said see saw
""".split()

# A past or -ING form of a listed word is dropped (CALLED, FILLED, TURNED,
# LOOKING, WAITING); these are words of their own that a speaker gives as
# they stand: feelings, everyday adjectives and the nouns of pastimes,
# rooms and parts of a day.
OWN_FORMS = set("""
tired scared excited interested worried married surprised amazed confused pleased crowded delighted
frightened annoyed puzzled talented gifted skilled limited detailed advanced mixed fixed retired isolated
balanced bearded ragged rugged satisfied educated determined concerned involved exhausted devoted relieved
qualified contented dedicated left lost born broken frozen hidden spoken grown
thing being evening feeling meaning training building beginning meeting reading painting writing drawing
hearing opening recording warning willing exciting amazing surprising charming amusing washing camping
cleaning teaching farming cooking clothing shopping dancing landing booking fishing sailing singing greeting
learning ending housing parking wedding bedding setting rating timing marketing gathering stocking filling
lighting heating printing packing shipping railing plumbing mining lettering swimming morning ceiling
""".split())

# The -ER and -EST forms of listed adjectives.
COMPARED_FORMS = set("""
larger greater earlier smaller longer older fewer higher bigger nearer younger closer faster greatest
largest highest latest smallest biggest slightest finest earliest
""".split())

# The -LY adverbs of listed adjectives that a speaker gives as words of
# their own, since they no longer mean "in an X way": each with the reason.
# An -LY word WordNet holds as a noun or an adjective (FRIENDLY, LONELY,
# DAILY, BELLY) is no adverb and needs no entry.
OWN_ADVERBS = {
    "only": "alone of its kind, nothing of ONE",
    "hardly": "scarcely, not in a hard way",
    "scarcely": "hardly, not in a scarce way",
    "barely": "only just, not in a bare way",
    "nearly": "almost, not in a near way",
    "lately": "of late, recently, not in a late way",
    "shortly": "soon, not in a short way",
    "presently": "soon, or now, not in a present way",
}


# Words that end like a plural and are words of their own.
PLURAL_WORDS = set("news series species means scissors trousers jeans clothes physics politics glasses stairs "
                   "shorts pants thanks sweets maths".split())

def wordnet_index(pos, wordnet_dir=WORDNET):
    """The lemmas WordNet lists as the part of speech pos (its index file):
    whether a word is a verb or a noun, never how often it is used."""
    out = set()
    try:
        with open(os.path.join(wordnet_dir, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if not line.startswith(" "):
                    out.add(line.split(" ", 1)[0])
    except FileNotFoundError:
        pass
    return out


def irregular_forms(wordnet_dir=WORDNET):
    """{form: its base words} of WordNet's lists of irregular forms (WENT
    of GO, CHILDREN of CHILD, FEET of FOOT)."""
    forms = {}
    for pos in ("noun", "verb", "adj"):
        try:
            with open(os.path.join(wordnet_dir, pos + ".exc"), encoding="latin-1") as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 2:
                        forms.setdefault(parts[0], set()).update((pos, base) for base in parts[1:])
        except FileNotFoundError:
            pass
    return forms


def adverb_stems(word):
    """The adjectives an -LY adverb may be made from, as English spells
    them: QUICK+LY, HAPPY to HAPPILY, GENTLE to GENTLY, TRUE to TRULY,
    BASIC to BASICALLY, FULL to FULLY."""
    if not word.endswith("ly") or len(word) < 4:
        return []
    stem = word[:-2]
    out = [stem, stem + "le", stem + "e"]
    if stem.endswith("i"):
        out.append(stem[:-1] + "y")
    if word.endswith("ically"):
        out.append(word[:-6] + "ic")
    if word.endswith("lly"):
        out.append(word[:-1])
    return out


def adverb_of(word, listed, adjectives, lemmas):
    """The listed adjective whose -LY adverb WORD (small letters) is, or
    None. A word WordNet holds as a noun or an adjective of its own (DAILY,
    FRIENDLY, BELLY) is none, nor one of OWN_ADVERBS."""
    if word in lemmas or word in OWN_ADVERBS:
        return None
    for stem in adverb_stems(word):
        if stem in listed and stem in adjectives:
            return stem
    return None


def form_of(word, listed, verbs, nouns, adjectives, irregular, lemmas, known=frozenset()):
    """The listed word that WORD (small letters) is a form of, or None:
    a past or -ING form of a verb, a plural of a noun or a third person of
    a verb, the -ER or -EST of an adjective, the -LY adverb of an adjective,
    an irregular form (WENT, CHILDREN) that is no word of its own."""
    if word in SMALL_WORDS or word in OWN_FORMS or word in PLURAL_WORDS:
        return None
    # A noun's irregular plural is its form even where WordNet lists it as
    # a noun of its own (MEN, the troops); a past of a verb only when it is
    # no noun or adjective (LEFT, FELT and SAW are words of their own).
    for pos, base in irregular.get(word, ()):
        if base != word and base in listed and (pos == "noun" or pos == "verb" and word not in verbs
                                                 or pos == "adj" and word not in lemmas):
            return base
    if word.endswith("men") and (word[:-3] + "man" in listed or word[:-3] + "man" in known):
        return word[:-3] + "man"
    if word in COMPARED_FORMS:
        stems = [st.lower() for st in wordlist.regular_stems(word.upper()) if st.lower() in listed]
        return stems[0] if stems else word
    upper = word.upper()
    # A verb of its own is no form of another (FEED is not FEE's, SEED not
    # SEE's, PASS not PA's).
    if word in verbs:
        return None
    if word.endswith(("ed", "ing")) and len(word) >= 4:
        for stem in wordlist.regular_stems(upper, compared=False):
            if stem.lower() in listed and stem.lower() in verbs:
                return stem.lower()
    if word.endswith("s") and not word.endswith("ss"):
        for stem in [word[:-1]] + ([word[:-2]] if word.endswith("es") else []) + \
                ([word[:-3] + "y"] if word.endswith("ies") else []):
            if (stem in listed or stem in known) and (stem in nouns or stem in verbs):
                return stem
    adjective = adverb_of(word, listed, adjectives, lemmas)
    if adjective:
        return adjective
    if word.endswith(("er", "est")) and word not in nouns:
        for stem in wordlist.regular_stems(upper):
            if stem.lower() in listed and stem.lower() in adjectives and not upper.endswith(("ED", "ING")):
                return stem.lower()
    return None


def forms_on_list(words, wordnet_dir=WORDNET):
    """{word: the listed word it is a form of} of a list's words (small
    letters or capitals): the faults of a list that should hold plain
    words only. Empty when WordNet is not installed."""
    verbs, nouns, adjectives = (wordnet_index(p, wordnet_dir) for p in ("verb", "noun", "adj"))
    if not verbs:
        return {}
    irregular = irregular_forms(wordnet_dir)
    listed = {w.lower() for w in words}
    known = set(wordlist.scowl_sizes(largest=35))
    out = {}
    for w in sorted(listed):
        base = form_of(w, listed, verbs, nouns, adjectives, irregular, nouns | adjectives, known)
        if base and base != w and base in listed:
            out[w.upper()] = base.upper()
    return out
