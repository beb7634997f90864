#pragma once
// Text shaping for the desktop renderer: Pango on HarfBuzz and fontconfig,
// so the Indic scripts come out as a reader expects them (conjuncts, vowel
// signs placed around their consonant, reph).
//
// Fonts: the font a label asks for is a file name of the app's packaged
// fonts ("Fonts/Oswald.ttf") or a system font name ("Arial"). We ship no
// font files, so every name maps through one table (fontFamilyFor) to an
// installed family, with Debian's Noto families of the twelve languages'
// scripts behind it; fontconfig picks, for each run of text, the first
// family that has its glyphs.
//
// Sizes are in design points: a 40-point label is 40 units high in the
// space it is drawn in, whatever that space's scale on screen. Hinting of
// metrics is off, so a measured width is the drawn width at any scale
// (what the measurer reports is what the renderer draws), and each face is
// laid out at one reference size whatever the size asked: a layout is
// drawn under the scale from that size to the size asked (layoutScale),
// and every figure the shaper gives is in points at the size asked.
//
// One shaper serves the engine thread; it caches the layouts of recent
// lines, which the measurer and the renderer share, one for a text and a
// face at every size.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/2d/Label.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;

namespace engine {

// The installed family list that stands in for a label's font name.
std::string fontFamilyFor(const std::string& fontName);

// Whether a font is drawn in its bold weight: asked for, or named so (a
// packaged "-bold" file).
bool drawnBold(const FontDescription& font);

// A Pango context on a font map of its own, with the options the shaper
// lays text out with (no hinting, unrounded positions); the caller unrefs it.
PangoContext* newShapingContext();

struct TextStyle {
    FontDescription font;
    bool underline = false;
    bool strikethrough = false;
};

class TextShaper {
public:
    // Waits for a set-up started in the background, if one is running.
    static TextShaper& getInstance();
    // Builds the shaper on a worker thread, shaping `lines` there (their
    // fonts and scripts loaded); nothing if it is built or being built.
    static void prepareInBackground(std::vector<std::pair<std::string, FontDescription>> lines);
    // Whether the shaper is built; never waits.
    static bool isPrepared();

    // A layout of one line (no wrapping) at the reference size, owned by
    // the shaper's cache: valid until the next call that may evict it (use
    // it at once). Its units times layoutScale(style.font) are points.
    PangoLayout* layoutLine(const std::string& utf8Line, const TextStyle& style);
    // From a layout's space to points at the font's size.
    static float layoutScale(const FontDescription& font);

    // Logical width of the line in points.
    float lineWidth(const std::string& utf8Line, const FontDescription& font);
    // Ascent + descent of the font in points, and its parts.
    float lineHeight(const FontDescription& font);
    float ascent(const FontDescription& font);
    // Baseline of a layout from its top, in points at `scale`.
    static float layoutBaseline(PangoLayout* layout, float scale);
    // Number of glyphs the line shapes to (a conjunct is fewer glyphs than
    // code points).
    int glyphCount(const std::string& utf8Line, const FontDescription& font);
    // Characters of the line that no installed font has a glyph for (drawn
    // as a box or a hex code in their place).
    int unknownGlyphCount(const std::string& utf8Line, const TextStyle& style);

    // Drops every cached layout and metric.
    void clear();

    // The fonts (family list, weight, style and size) the shaper has asked
    // Pango for: each one new is a font loaded.
    std::size_t fontsAsked() const { return m_facesAsked.size(); }

    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

private:
    TextShaper();
    ~TextShaper();
    struct Metrics {  // Pango units at the reference size
        int ascent = 0;
        int descent = 0;
    };
    const Metrics& metrics(const FontDescription& font);
    PangoFontDescription* fontFor(const FontDescription& font);

    PangoContext* m_context = nullptr;
    std::unordered_map<std::string, PangoLayout*> m_layouts;
    std::unordered_map<std::string, Metrics> m_metrics;
    std::set<std::string> m_facesAsked;
};

// The style a label's lines are drawn in, at its rendering size.
TextStyle labelTextStyle(const Label& label);

// Where a label draws one of its lines: the shaped layout (owned by the
// shaper, as layoutLine's) with its top-left corner at (x, top) in the
// label's space, y up, so layout point (lx, ly) lands at
// (x + lx * scale, top - ly * scale); width is the layout's logical width
// in points.
struct PlacedLine {
    PangoLayout* layout = nullptr;
    float scale = 1.f;
    float x = 0.f;
    float top = 0.f;
    float width = 0.f;
};
PlacedLine placeLabelLine(const Label& label, const Label::Line& line, const TextStyle& style);

// The box holding the ink of a placed line, in the label's space; empty
// (zero size) when the line draws nothing.
Rect placedLineInk(const PlacedLine& placed);

// What a label's lines draw, placed as the renderer places them, in the
// label's space: the box holding every glyph's ink (a vowel sign above or
// below its consonant included), empty when nothing is drawn.
Rect labelInkBox(const Label& label);

// The measurer labels use on the desktop host: the shaper's widths and line
// heights, so a label's content size is the size of the text drawn.
class ShapedTextMeasurer : public TextMeasurer {
public:
    float lineWidth(const std::string& utf8Line, const FontDescription& font) const override;
    float lineHeight(const FontDescription& font) const override;
    void lineInk(const std::string& utf8Line, const FontDescription& font, float* left, float* right) const override;
    void lineInkHeight(const std::string& utf8Line, const FontDescription& font, float* bottom,
                       float* top) const override;
    void prepareInBackground(const std::vector<std::pair<std::string, FontDescription>>& lines) const override;
    bool isPrepared() const override;
};

}  // namespace engine
