#pragma once
// Texts that stay on the button or panel they sit on, in every language.

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
}

// Gives a label on a button or panel the largest box that stays inside its
// parent from where the label stands (and inside the label's own box, when
// it has one), and lets its font shrink when a text is too long for that
// box. One line at the size asked always fits in height (a line's box is
// taller than its letters); a text that wraps is kept to the lines that fit.
// The place, the alignment as seen and the font size asked for stay: a text
// that fits is drawn as before. Texts set later are fitted the same
// way. Call it once the label is on its parent; a parent without a size
// leaves the label's own box alone to fit in. `margin` is kept free at the
// parent's left and right edges. With `oneLine` the text stays on one line
// (a caption with another just below it): the label sizes itself by its text
// and the font steps down until the line fits; a text set later keeps that
// size.
void fitLabelToParent(engine::Label* label, float margin = 6.f, bool oneLine = false);

// Keeps a label to one line no wider than `width` (in its parent's space):
// its box takes its width from its text, and its font steps down until the
// line fits.
void fitLabelToWidth(engine::Label* label, float width);

// Keeps a label to one line no wider than `width` (in its parent's space) by
// its words rather than its size: a text that does not fit is replaced by
// `shorter`, the language's own short form of it ("Score" for "Your
// Score"). A shorter form that still does not fit steps its font down.
void shortenToWidth(engine::Label* label, const std::string& shorter, float width);

// Keeps a person's name on one line no wider than `width` (in its parent's
// space) at its size: a name too long for it shows its first word, the
// given name a scoreboard calls a player by ("Rahul" for "Rahul Sharma");
// a given name still too long steps its font down.
void fitPersonName(engine::Label* label, float width);

// The font size of a player's name on a match's score plates, the smallest at
// which a name reads on a phone held at arm's length; the opponent's name
// opposite is drawn the same.
constexpr float kMatchNameSize = 20.f;

// Where an icon's drawing ends on the right, in its parent's space: the
// last column of its picture with anything drawn in it (a picture's clear
// border is not in a caption's way).
float iconDrawnRight(const engine::Node* icon);
// And where it starts on the left.
float iconDrawnLeft(const engine::Node* icon);

// The room a caption keeps from either end of a home's mode button: the
// button's body stops short of its picture's edge by a clear border and a
// rim, and letters let run to the edge touch the rim.
constexpr float kButtonRimMargin = 24.f;

// The room kept between an icon and its caption's first letter, as a share
// of the caption's font size: about a space.
constexpr float kCaptionIconGap = 0.3f;

// Fits a button's caption that shares the button with an icon at its left
// (play, people, video): a caption that, where it stands, would come within
// about a space's width of the icon moves right just that clear of it, as
// far as the button has room; one longer than the room right of the icon
// takes that room and is fitted there (fitLabelToParent: its font steps down). A caption
// clear of the icon stays where it is. Both must be on the button already.
// A badge at the button's right end (`rightEnd`) bounds the room on that
// side; `rightMargin`, when given, is the room kept at the button's right
// edge instead of `margin` (kButtonRimMargin on a home's mode button).
void fitCaptionBesideIcon(engine::Label* label, const engine::Node* icon, float margin = 6.f,
                          const engine::Node* rightEnd = nullptr, float rightMargin = -1.f);

// Lays an icon and its caption as one group in the middle of the button
// both stand on, as the coins and their price stand on a price button: the
// caption a space's width right of the icon's drawing, and the group kept
// `rightMargin` from either end of the button (kButtonRimMargin on a big
// button). A caption too long for the room beside the icon is fitted there
// as fitCaptionBesideIcon does (its font steps down). The icon's height and
// the caption's stay; a caption its box wraps onto lines keeps to the face
// the button's picture is inlaid with, clear of the rim above and below it
// (its font steps down).
void centreCaptionBesideIcon(engine::Label* label, engine::Node* icon, float rightMargin);

// A caption its box wraps onto lines keeps to the face its button's picture
// is inlaid with, an eighth of its letters clear of the face's top and foot
// about the caption's middle: two lines at the caption's size stood on the
// rim above and below it. Its font steps down only as far as that needs. The
// caption is on its button already.
void keepToButtonFace(engine::Label* label);

// Sets a picture's name under it, as the hub's tiles stand theirs: the
// name's top a little under the picture, centred on it, on one line no
// wider than `width` (its font steps down). A name laid across the
// picture's lower part covers its drawing in the scripts whose lines run
// taller. Both stand on one parent already.
void placeCaptionUnder(engine::Label* caption, const engine::Node* picture, float width, float gap = 4.f);

// Keeps a text clear of the one drawn just below it (a question over the
// time it offers): its box reaches down no further than halfway to the
// lower text's top line and at most `tallest` high, `width` wide, and a
// long text is drawn smaller inside it rather than over the one below.
// Both stand at their places on one parent already.
void keepAboveText(engine::Label* label, const engine::Label* below, float width, float tallest);

// Keeps what a text draws clear of what the text just below it draws (a
// caption over its amount on a coin field): where the two inks would come
// within `gap` of each other, the upper text stands just that much higher,
// at its size. Line boxes are not compared: two short lines may stand
// closer than their boxes as long as their letters do not meet, and the
// scripts whose letters run taller than Latin ones meet where Latin ones
// do not. Both stand at their places on one parent already.
void keepInkAbove(engine::Label* upper, const engine::Label* lower, float gap = 2.f);

// Where a label draws, in its parent's space: its ink box carried by its
// place, anchor and scale.
engine::Rect inkInParent(const engine::Label* label);

// The ink a text drawn straight on a plain ground of that colour reads in:
// white, or a brown deep enough to be all but black where white would stand
// out from the ground by less than 4.5:1 (word search's beige, a board
// seat's mid green, on which a lighter brown reads no better than white).
engine::Color3B inkOn(const engine::Color3B& ground);

// Light letters keep their colour and take a thin outline of a darker shade,
// which keeps their shapes where what is behind them changes (a button's
// gloss). The outline is a pixel or two at the letters' rim: the letters
// are read by their fill, which must stand out from the ground itself.
void edgeLightText(engine::Label* label, unsigned char r = 60, unsigned char g = 40, unsigned char b = 30);

// The same edge in a deep shade of the plate a text sits on.
void edgeInShadeOf(engine::Label* label, const engine::Color3B& plate);
