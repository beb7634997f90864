"""British and American spellings of ENGLISH words, in one table for the
three places that meet them: the word-hunt clues written from WordNet's
American glosses (english.british_text), the clue checker that fails an
American spelling (contentcheck), and the fold that finds one word spelled
two ways across the dealt content (spellings.key). Every ENGLISH text of
the games is British, so a pair added here is written, checked and folded
alike.
"""

import re

# Whole words British writing never spells the American way and uses for no
# other word (a British TIRE is tired, a PROGRAM runs on a computer).
WORDS = {"gray": "grey", "pajamas": "pyjamas", "aluminum": "aluminium", "mold": "mould", "molds": "moulds",
         "plow": "plough", "donut": "doughnut", "mustache": "moustache", "jewelry": "jewellery",
         "skeptic": "sceptic"}

# Words that are American in a clue but British as another word: "gasses" is
# a verb's form in British writing (it gasses the wasps), so it is not folded,
# but a clue's plural of gas is written "gases".
CLUE_WORDS = dict(WORDS, gasses="gases")

# American endings and their British forms. A clue's word is changed only
# when the British dictionary holds the result, so these need no guard.
TO_BRITISH = [(re.compile(r"^gray"), "grey"), (re.compile(r"or(s?)$"), r"our\1"), (re.compile(r"er(s?)$"), r"re\1"),
              (re.compile(r"iz(e|es|ed|ing|ation|ations)$"), r"is\1"), (re.compile(r"yz(e|es|ed|ing)$"), r"ys\1"),
              (re.compile(r"og$"), "ogue"), (re.compile(r"^plow"), "plough"), (re.compile(r"ense$"), "ence"),
              (re.compile(r"eled$"), "elled"), (re.compile(r"eling$"), "elling")]

# The same endings folded the other way, on capitals, with no dictionary to
# ask: each is guarded so that two British words never meet (SCOUR, FLOUR
# and FOUR keep their OUR). DEFENCE and LICENCE are not folded (a British
# LICENSE is the verb), nor a doubled L (FILLED and FILED are two words).
FOLDS = [
    # A vowel before the ending: COLOUR, ARMOUR, not SCOUR, FLOUR or FOUR.
    (re.compile(r"([AEIOUY][A-Z]*?)OUR(?=S?$|ED$|ING$|ITE|FUL|ABLE|LESS)"), r"\1OR"),
    (re.compile(r"(?<=[A-Z]{2})TRE(S?)$"), r"TER\1"),
    (re.compile(r"(?<=[A-Z]{3})IS(E|ED|ES|ING|ATION)$"), r"IZ\1"),
    (re.compile(r"(?<=[A-Z])YS(E|ED|ES|ING)$"), r"YZ\1"),
    (re.compile(r"(?<=[A-Z]{2})OGUE(S?)$"), r"OG\1"),
    (re.compile(r"(?<=[A-Z])AE(?=[A-Z])"), "E"),
]
FOLD_WORDS = {american.upper(): british.upper() for american, british in WORDS.items()}
