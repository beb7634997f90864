"""Names and numbers of the word-hunt puzzle assets, shared by the generator
and the checker: file names, pool sizes, the multiplayer sections, and where
the game's loaders look for a game id."""

import os

RECORDS_PER_FILE = 100

# Quest pool size of each language: the game reads only this many ids of a
# quest list, and its progression index wraps there.
POOL_SIZE = {
    "BANGLA": 499, "BANGLADESH": 435, "ENGLISH": 799, "GUJARATI": 497, "HINDI": 795,
    "KANNADA": 990, "MALAYALAM": 663, "MARATHI": 991, "ODIA": 484, "TAMIL": 802,
    "TELUGU": 1017,
}

# The multiplayer plan's sections: sizes, starts (indices into the list) and
# how many ids of the list it reads. The starts are the plan's own and are
# used as they are, gaps and overlaps included.
MULTI_SECTIONS = {
    "BANGLA": ((96, 96, 95, 95, 95), (0, 96, 192, 287, 382), 487),
    "BANGLADESH": ((96, 96, 95, 95, 95), (0, 96, 192, 287, 382), 433),
    "ENGLISH": ((159, 159, 158, 158, 158), (0, 159, 318, 476, 634), 802),
    "GUJARATI": ((93, 93, 93, 94, 94), (0, 93, 186, 280, 374), 477),
    "HINDI": ((155, 155, 155, 155, 150), (0, 155, 310, 465, 615), 780),
    "KANNADA": ((139, 139, 139, 139, 134), (0, 139, 278, 417, 551), 700),
    "MALAYALAM": ((130, 130, 130, 130, 130), (0, 130, 260, 390, 520), 660),
    "MARATHI": ((183, 183, 183, 183, 180), (0, 183, 366, 549, 729), 922),
    "ODIA": ((94, 94, 94, 94, 91), (0, 94, 188, 282, 373), 477),
    "TAMIL": ((148, 148, 148, 148, 147), (0, 148, 296, 444, 591), 749),
    "TELUGU": ((190, 189, 189, 189, 186), (0, 190, 379, 568, 754), 953),
}

# The game id a new install counts as played in every language: the
# statistics store builds the played ids from the level counter, which
# starts at 1. The first place of a quest list is offered only to a new
# player (a used-up pool starts again at the second place), so a list that
# began with this id would never let it be played; it never comes first.
PLAYED_AT_INSTALL = 1

QUEST_FOLDERS = ("", "DifficultyExperiment/var_2/", "DifficultyExperiment/var_3/",
                 "DifficultyExperiment/var_4/")


def puzzle_file(language, k):
    """Name of puzzle file k (from 1) under LevelData/."""
    return "%sData%d.json" % (language.capitalize(), k)


def quest_list(language):
    return "%squestv.json" % language.lower()


def multi_list(language):
    return "%smultv.json" % language.lower()


TABLE_DIR = os.path.dirname(os.path.abspath(__file__))


def table_path(tables_dir, language):
    """The committed source table of a language other than ENGLISH."""
    return os.path.join(tables_dir, "%s.txt" % language.lower())


def chunks(records):
    return [records[i:i + RECORDS_PER_FILE] for i in range(0, len(records), RECORDS_PER_FILE)]


def quest_place(game_id):
    """(file number, position) the quest and challenge loaders read."""
    return (game_id - 1) // RECORDS_PER_FILE + 1, max(0, (game_id - 1) % RECORDS_PER_FILE)


# How the multiplayer lists reach their puzzles. The quest and the challenge
# read game id g at position (g - 1) % 100 of file (g - 1) // 100 + 1. The
# match loader takes the file the same way but the position one before:
# (g - 2) % 100, or 0 where that is negative. So plan id 2 reads game id 1,
# plan id 100 reads 99, plan id 101 reads the last record of file 2 (game id
# 200), and plan ids 1 and 2 both read game id 1; the last record of file 1
# (game id 100) is read by no plan id. The multiplayer lists therefore hold,
# for each puzzle a match is meant to play, the plan id that reads it
# (match_id), never the puzzle's own game id. Plan ids stay within the
# language's game ids (1 to its number of puzzles): the match records them
# among the player's played ids, which the quest shares, so every plan id is
# also a game id of the language. That leaves the language's last puzzle
# out of the matches when its file is not full. check-puzzles
# reads every list back through match_place and fails on a plan id that
# reads no record or a puzzle outside the difficulty band of its section.


def match_place(plan_id):
    """(file number, position) the multiplayer loader reads for a plan id: the
    file by the quest rule, the position one before the quest's (ids 1 and 2
    both read the first record)."""
    if plan_id < 1:
        plan_id = 1
    position = (plan_id - 2) % RECORDS_PER_FILE if plan_id >= 2 else 0
    return (plan_id - 1) // RECORDS_PER_FILE + 1, position


def match_id(game_id, count):
    """The plan id that makes the multiplayer loader read the puzzle of a game
    id, among the language's count puzzles; None when no plan id of 1 to count
    reaches it (the last record of file 1, and the language's last puzzle when
    its file is not full)."""
    file_number, position = quest_place(game_id)
    if position < RECORDS_PER_FILE - 1:
        plan_id = game_id + 1
    elif file_number > 1:
        plan_id = game_id - (RECORDS_PER_FILE - 1)
    else:
        return None
    if plan_id > count:
        return None
    assert match_place(plan_id) == (file_number, position)
    return plan_id


def difficulty(grid_size, unit_counts):
    """The leading part of a puzzle's place in the difficulty order: its grid
    size, its number of answer units and its number of answer words."""
    return grid_size, sum(unit_counts), len(unit_counts)


def match_section(language, index):
    """The section (0 to 4) whose difficulty band fills place index of the
    language's multiplayer list: the last section that covers it, since a
    later section is written over an earlier one where the plan's sections
    overlap; None for a place no section covers (GUJARATI's 279), which
    gets a puzzle of the easiest band."""
    sizes, starts, total = MULTI_SECTIONS[language]
    owner = None
    for section in range(5):
        if starts[section] <= index < starts[section] + sizes[section] and index < total:
            owner = section
    return owner
