#pragma once
// How a question of a word game's or the quiz's multiplayer match ended.

enum eAnsweredBy : int {
    eAnsweredBy_Player = 0,
    eAnsweredBy_Opponent = 1,
    eAnsweredBy_TimeOut = 2,
    eAnsweredBy_MatchLost = 3,
    eAnsweredBy_MatchWon = 4,
    eAnsweredBy_None = -1,
};
