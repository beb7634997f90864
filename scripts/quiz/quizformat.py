"""The quiz question tables and the packaged files made from them, shared by
scripts/make-quiz and scripts/check-quiz.

A table (scripts/quiz/<language>.tsv) holds one question a line: the
question, the right option, then the three wrong ones, cut by tabs; lines
starting with '#' are comments. The daily quiz's sample of a language has a
table of the same form of its own, scripts/quiz/daily/<language>.tsv: its
five questions are none of the bank's, so a player who meets the sample
has not seen it in the quiz already. A packaged file
(assets/QZ_leveldata/Q_<Stem>_1.json) is an array of objects with "QID",
"Question", "Answer" (the index of the right option) and "Options" (four
texts). The game shuffles the options when it shows them; the file still
puts the right one in a different place from question to question, so that
a reader that forgot to shuffle would be caught by a player at once.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT_DIR = os.path.join(ROOT, "assets", "QZ_leveldata")

# The eleven languages that have a quiz, with the stem of their file name.
# PUNJABI has none: the game does not offer the quiz there.
STEMS = {
    "BANGLA": "Bangla", "BANGLADESH": "Bangladesh", "ENGLISH": "English",
    "GUJARATI": "Gujarati", "HINDI": "Hindi", "KANNADA": "Kannada",
    "MALAYALAM": "Malayalam", "MARATHI": "Marathi", "ODIA": "Odia",
    "TAMIL": "Tamil", "TELUGU": "Telugu",
}

# The Unicode block each language's texts are written in; None is Latin.
SCRIPT_OF = {
    "BANGLA": 0x0980, "BANGLADESH": 0x0980, "ENGLISH": None,
    "GUJARATI": 0x0A80, "HINDI": 0x0900, "KANNADA": 0x0C80,
    "MALAYALAM": 0x0D00, "MARATHI": 0x0900, "ODIA": 0x0B00,
    "TAMIL": 0x0B80, "TELUGU": 0x0C00,
}


# The title of each language's sample daily quiz.
DAILY_TITLES = {
    "BANGLA": "আজকের কুইজ", "BANGLADESH": "আজকের কুইজ", "ENGLISH": "Today's Quiz",
    "GUJARATI": "આજની ક્વિઝ", "HINDI": "आज की प्रश्नोत्तरी", "KANNADA": "ಇಂದಿನ ರಸಪ್ರಶ್ನೆ",
    "MALAYALAM": "ഇന്നത്തെ ക്വിസ്", "MARATHI": "आजची प्रश्नमंजूषा", "ODIA": "ଆଜିର କୁଇଜ୍",
    "TAMIL": "இன்றைய வினாடி வினா", "TELUGU": "నేటి క్విజ్",
}
DAILY_DIR = os.path.join(ROOT, "assets", "DailyQuiz")
DAILY_TABLES = os.path.join(HERE, "daily")
# Questions in a sample daily quiz.
DAILY_QUESTIONS = 5


def daily_path(language, root=None):
    base = DAILY_DIR if root is None else root
    return os.path.join(base, "Daily_%s.json" % STEMS[language])


def daily_sample(language, recs):
    """The day's quiz as the Java side sends it, from the records of the
    language's daily table."""
    questions = []
    for r in recs:
        questions.append({"id": r["QID"], "question": r["Question"], "answer": r["Answer"],
                          "options": r["Options"]})
    return [{"imageUrl": "", "title": DAILY_TITLES[language], "questions": questions}]


def daily_records(sample):
    """The records, in the bank's form, of a sample daily quiz as read from
    its file; None when it is not an array holding a challenge with a list
    of questions."""
    if not isinstance(sample, list) or not sample or not isinstance(sample[0], dict) \
            or not isinstance(sample[0].get("questions"), list):
        return None
    out = []
    for q in sample[0]["questions"]:
        if not isinstance(q, dict):
            out.append(q)
            continue
        rec = {"Question": q.get("question"), "Answer": q.get("answer"), "Options": q.get("options")}
        if "id" in q:
            rec["QID"] = q["id"]
        out.append(rec)
    return out


def table_path(language, tables=None):
    return os.path.join(HERE if tables is None else tables, language.lower() + ".tsv")


def daily_table_path(language, tables=None):
    return os.path.join(DAILY_TABLES if tables is None else os.path.join(tables, "daily"),
                        language.lower() + ".tsv")


def packaged_path(language, root=None):
    base = OUT_DIR if root is None else root
    return os.path.join(base, "Q_%s_1.json" % STEMS[language])


def read_table(path):
    """(line number, question, [right, wrong, wrong, wrong]) of each line."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            cells = [c.strip() for c in line.split("\t")]
            rows.append((number, cells[0], cells[1:]))
    return rows


def records(rows):
    """The file's records: the right option moves through the four places."""
    out = []
    for i, (_, question, options) in enumerate(rows):
        right, wrong = options[0], list(options[1:])
        place = i % 4
        texts = wrong[:place] + [right] + wrong[place:]
        out.append({"QID": i + 1, "Question": question, "Answer": place, "Options": texts})
    return out


def dump(recs):
    return json.dumps(recs, ensure_ascii=False, indent=1) + "\n"
