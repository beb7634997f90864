#pragma once
// The end of a word game's (or snakes') multiplayer match as the player sees
// it: the shared result popup (MGameCompletePopUp) sliding in from the left
// over a dimmed screen and out again, once per match, and the match's
// completion event. The screen that owns the card keeps it for its whole
// life; the popup credits a won prize itself, the card moves no coins.

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class MGameCompletePopUp;

// How a question of a word game's match ended, as its match screen is told.
enum eAnsweredBy : int {
    eAnsweredBy_Player = 0,
    eAnsweredBy_Opponent = 1,
    eAnsweredBy_TimeOut = 2,
    eAnsweredBy_MatchLost = 3,
    eAnsweredBy_MatchWon = 4,
    eAnsweredBy_None = -1,
};

class MatchResultCard {
public:
    // The dim background goes at z 3 and the popup at z 4 of `screen`.
    explicit MatchResultCard(engine::Node* screen, const std::string& dimName = "ResultDimBackground");
    ~MatchResultCard();
    MatchResultCard(const MatchResultCard&) = delete;
    MatchResultCard& operator=(const MatchResultCard&) = delete;

    // Shows the card of a match won or lost, with the rounds each side won;
    // `closed` is the popup's close callback, `entered` runs once it has
    // slid in. False, and nothing shown, once a card has been shown: a
    // match has one result.
    bool show(bool won, int playerRounds, int opponentRounds, const std::function<void()>& closed,
              const std::function<void()>& entered);
    // Slides the card out; `gone` runs when it is off screen and removed.
    // A second call while it leaves changes nothing.
    void hide(const std::function<void()>& gone);
    // Removes the popup at once (the screen is going).
    void remove();

    MGameCompletePopUp* getPopUp() const { return m_pPopUp; }
    engine::Sprite* getDimBackground() const { return m_pDim; }
    bool wasShown() const { return m_bShown; }
    bool hasEntered() const { return m_bEntered; }
    bool isLeaving() const { return m_bLeaving; }

private:
    void removeDim();

    engine::Node* m_pScreen;
    std::string m_strDimName;
    MGameCompletePopUp* m_pPopUp = nullptr;  // one reference of our own
    engine::Sprite* m_pDim = nullptr;
    bool m_bShown = false;
    bool m_bEntered = false;
    bool m_bLeaving = false;
};

// The completion event of a match, "<prefix><language>Multiplayer": its
// result text, the stake and, on a win, twice the stake earned, under
// `earnedKey` (the quiz's stores and dashboards read "EarnedZandri", the
// other games' the misspelt "EanredZandri").
void postMatchCompletion(const std::string& prefix, const std::string& result, int stake, bool won,
                         const std::string& earnedKey = "EanredZandri");
