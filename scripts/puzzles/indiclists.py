"""Faults of an Indic common-word list that its dictionaries cannot see,
checked by scripts/check-puzzles: the lists feed word search, Quilo and
word connect, which deal a word alone, so a list holds base words only.

- A language or institution name (മലയാളം, લોકસભા) is a proper name, not a
  word a grid or a tile rack deals; the dictionaries know them all.
- An inflected form (TAMIL அழகான of அழகு, TELUGU తెలివైన of తెలివి,
  HINDI घरों of घर) is a form of a base word a player would type instead.
  Each language names the endings that only such forms have, with the few
  base words that happen to end so (ಧನ್ಯವಾದ, सरसों).
"""

import unicodedata

# Language names and the councils and legislatures a quiz may ask about;
# none is dealt.
NAMES = {
    "HINDI": "हिंदी हिन्दी अंग्रेजी मराठी बंगाली लोकसभा राज्यसभा विधानसभा संसद",
    "MARATHI": "मराठी हिंदी इंग्रजी गुजराती लोकसभा राज्यसभा विधानसभा विधानपरिषद संसद ग्रामपंचायत ग्रामसभा नगरपालिका मंत्रालय",
    "GUJARATI": "ગુજરાતી હિન્દી હિંદી અંગ્રેજી મરાઠી લોકસભા રાજ્યસભા વિધાનસભા સંસદ ગ્રામપંચાયત નગરપાલિકા પ્રધાનમંડળ",
    "BANGLA": "বাংলা ইংরেজি হিন্দি লোকসভা রাজ্যসভা বিধানসভা সংসদ",
    "BANGLADESH": "বাংলা ইংরেজি হিন্দি উর্দু জাতীয়সংসদ সংসদ",
    "ODIA": "ଓଡ଼ିଆ ଇଂରାଜୀ ହିନ୍ଦୀ ବଙ୍ଗଳା ଲୋକସଭା ରାଜ୍ୟସଭା ବିଧାନସଭା ସଂସଦ",
    "KANNADA": "ಕನ್ನಡ ಇಂಗ್ಲಿಷ್ ಹಿಂದಿ ತೆಲುಗು ತಮಿಳು ಲೋಕಸಭೆ ರಾಜ್ಯಸಭೆ ವಿಧಾನಸಭೆ ಸಂಸತ್ತು",
    "TELUGU": "తెలుగు ఇంగ్లీషు హిందీ తమిళం కన్నడం రాజ్యసభ శాసనసభ పార్లమెంటు",
    "TAMIL": "தமிழ் ஆங்கிலம் இந்தி தெலுங்கு மலையாளம் கன்னடம் மக்களவை மாநிலங்களவை சட்டமன்றம் நாடாளுமன்றம்",
    "MALAYALAM": "മലയാളം ഇംഗ്ലീഷ് ഹിന്ദി തമിഴ് കന്നഡ രാജ്യസഭ നിയമസഭ പാർലമെന്റ് ഗ്രാമപഞ്ചായത്ത്",
    "PUNJABI": "ਪੰਜਾਬੀ ਹਿੰਦੀ ਅੰਗਰੇਜ਼ੀ",
}

# ending: (what the form is, the base words that end so).
FORMS = {
    "TAMIL": {"ான": ("an adjective made with -ஆன", ()), "ாக": ("an adverb made with -ஆக", ())},
    "TELUGU": {"ైన": ("an adjective made with -ఐన", ()), "గా": ("an adverb made with -గా", ("లంగా", "తలపాగా"))},
    "KANNADA": {"ವಾದ": ("an adjective made with -ಆದ", ("ಧನ್ಯವಾದ",)), "ವಾಗಿ": ("an adverb made with -ಆಗಿ", ())},
    "MALAYALAM": {"മായ": ("an adjective made with -ആയ", ()), "ുള്ള": ("an adjective made with -ഉള്ള", ())},
    "HINDI": {"ों": ("an oblique plural", ("सरसों",)), "ियाँ": ("a plural", ())},
    "BANGLA": {"গুলো": ("a plural", ()), "গুলি": ("a plural", ()), "দের": ("a plural genitive", ())},
    "BANGLADESH": {"গুলো": ("a plural", ()), "গুলি": ("a plural", ()), "দের": ("a plural genitive", ())},
}


def fault(language, word):
    """Why the word may not stand on the language's list, or None."""
    word = unicodedata.normalize("NFC", word)
    if word in NAMES.get(language, "").split():
        return "%s is a language or institution name" % word
    for ending, (what, bases) in FORMS.get(language, {}).items():
        if word.endswith(ending) and word != ending and word not in bases:
            return "%s is %s, not a base word" % (word, what)
    return None


def faults(language, entries):
    """(line, text) of every entry (wordlist.Entry) that may not be listed."""
    out = []
    for e in entries:
        why = fault(language, e.word)
        if why:
            out.append((e.line, why))
    return out
