#pragma once
// Text labels. Headless nothing is rasterised; a label lays its text out in
// lines and takes its content size from a TextMeasurer, so layouts that read
// a label's width or height are deterministic.
//
// The default measurer (DefaultTextMeasurer):
//   - every UTF-8 code point is 0.5 x the font size wide, except zero-width
//     ones: combining marks of the Indic scripts U+0900..U+0DFF (vowel signs,
//     viramas, nuktas, candrabindu/anusvara/visarga and the like), the
//     general combining diacritics U+0300..U+036F, zero-width spaces and
//     joiners U+200B..U+200F and the variation selectors U+FE00..U+FE0F;
//   - a line is 1.2 x the font size high;
//   - bold, italics, shadow and outline do not change the size.
// A byte that is not valid UTF-8 counts as one code point.
//
// Layout: the text is split at '\n' (a "\r\n" counts as one break); when a wrap width is set (the
// dimensions' width, or the maximum line width) lines are wrapped at spaces,
// a word wider than the width stays whole on its own line unless
// setLineBreakWithoutSpace(true), which breaks it between code points.
// Content size: width = the dimensions' width when non-zero, else the widest
// line; height = the dimensions' height when non-zero, else the number of
// lines x line height (+ line spacing between lines). An empty text has no
// lines.
//
// Fonts: a TrueType label whose font file is missing or not a font still
// gets created; it falls back to the system font of that name (as a system
// label would) and records the fallback (isFontFallback) so screens never
// lose a label. One font size serves both kinds: setSystemFontSize and
// setTTFConfig change the same size.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Utf8.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ITALICS, BOLD, UNDERLINE, STRIKETHROUGH, ALL };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    GlyphCollection glyphs = GlyphCollection::DYNAMIC;
    const char* customGlyphs = nullptr;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;
    bool italics = false;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;

    TTFConfig(const std::string& filePath = "", float size = 12.f, GlyphCollection glyphCollection = GlyphCollection::DYNAMIC,
              const char* customGlyphCollection = nullptr, bool useDistanceField = false, int outline = 0,
              bool useItalics = false, bool useBold = false, bool useUnderline = false, bool useStrikethrough = false)
        : fontFilePath(filePath), fontSize(size), glyphs(glyphCollection), customGlyphs(customGlyphCollection),
          distanceFieldEnabled(useDistanceField), outlineSize(outline), italics(useItalics), bold(useBold),
          underline(useUnderline), strikethrough(useStrikethrough) {}
};

// What a measurer is told about the font of a line.
struct FontDescription {
    std::string fontName;  // the font file or system font name asked for
    float fontSize = 12.f;
    bool ttf = false;      // a TrueType file was found and is used
    bool bold = false;
    bool italics = false;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line of text (holding no '\n').
    virtual float lineWidth(const std::string& utf8Line, const FontDescription& font) const = 0;
    virtual float lineHeight(const FontDescription& font) const = 0;
    // Where the line's drawing starts and ends, from the start of its
    // advance: a vowel sign or a virama may reach past the advance on either
    // side. A measurer that knows no glyphs takes the advance itself.
    virtual void lineInk(const std::string& utf8Line, const FontDescription& font, float* left, float* right) const {
        *left = 0.f;
        *right = lineWidth(utf8Line, font);
    }
    // How low and how high the line's drawing reaches, from the bottom of
    // its line box: a conjunct's subscript may reach below the box, a vowel
    // sign above it. A measurer that knows no glyphs takes the box itself.
    virtual void lineInkHeight(const std::string& utf8Line, const FontDescription& font, float* bottom,
                               float* top) const {
        (void)utf8Line;
        *bottom = 0.f;
        *top = lineHeight(font);
    }
    // Starts what the first measurement would set up (fonts, their
    // configuration) on a worker thread, with `lines` shaped there, so that
    // no frame pays for it. Until isPrepared(), a frame that can wait should
    // measure nothing: measuring then waits for the worker.
    virtual void prepareInBackground(const std::vector<std::pair<std::string, FontDescription>>& lines) const {
        (void)lines;
    }
    // Whether that set-up is done (or was never needed); does not wait.
    virtual bool isPrepared() const { return true; }
};

class DefaultTextMeasurer : public TextMeasurer {
public:
    float lineWidth(const std::string& utf8Line, const FontDescription& font) const override;
    float lineHeight(const FontDescription& font) const override;
    // True for the code points the default measurer gives no width.
    static bool isZeroWidth(char32_t codePoint);
};

// The font size a label shrinking to its box takes: the largest of asked,
// asked - 1, asked - 2 ... (down to 1) that `fits`, when `asked` itself does
// not. `share` is how much of the text at `asked` the box holds (its width
// over the text's, or the same of heights): sizes are tried from there,
// a few rather than every one down from `asked`.
float largestFittingFontSize(float asked, float share, const std::function<bool(float)>& fits);

// The number of code points of a UTF-8 text (handy for length limits); the
// decoding itself is in engine/base/Utf8.h.
std::size_t utf8Length(const std::string& text);

class Label : public Node {
public:
    enum class Overflow {
        NONE,           // the text may run past the dimensions
        CLAMP,          // the same size; what is outside is cut when drawn
        SHRINK,         // the font shrinks until the text fits the dimensions
        RESIZE_HEIGHT,  // the height follows the text, the width stays
    };
    enum class LabelType { TTF, BMFONT, CHARMAP, STRING_TEXTURE };

    // One laid-out line: its text, width and the position of its left
    // baseline-less box corner inside the label (y of the line's bottom).
    struct Line {
        std::string text;
        float width = 0.f;
        Vec2 origin;
    };

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);

    Label();
    ~Label() override;
    bool init() override;

    // --- text ------------------------------------------------------------
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    int getStringNumLines() const { return static_cast<int>(m_lines.size()); }
    // Code points of the text.
    int getStringLength() const;
    const std::vector<Line>& getLines() const { return m_lines; }
    // Half the width, from the middle of the content box, that holds what
    // every line draws (at least half the content width): what must fit
    // when the label is centred on a tile.
    float getInkHalfWidth() const;
    // Where every line draws, in the label's space: what a reader sees of
    // the text, which may reach past its lines' boxes. Empty when nothing
    // is drawn.
    Rect getInkBox() const;

    // --- fonts -------------------------------------------------------------
    LabelType getLabelType() const { return m_labelType; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return m_systemFontName; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return m_fontSize; }
    // Loads the font file; a missing file falls back as described above.
    // Returns whether the TrueType file was found.
    virtual bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return m_ttfConfig; }
    // The font asked for (file path or system font name).
    const std::string& getFontName() const;
    // The full path of the TrueType file in use, "" when a system font is.
    const std::string& getFontFilePath() const { return m_fontFilePath; }
    // True when a TrueType label could not load its file.
    bool isFontFallback() const { return m_fontFallback; }
    // The size actually used (smaller than the font size after SHRINK).
    float getRenderingFontSize() const { return m_renderingFontSize; }

    // --- layout --------------------------------------------------------------
    void setDimensions(float width, float height);
    void setDimensions(const Size& size) { setDimensions(size.width, size.height); }
    Size getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    float getWidth() const { return m_dimensions.width; }
    void setHeight(float height) { setDimensions(m_dimensions.width, height); }
    float getHeight() const { return m_dimensions.height; }
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, m_vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, m_vAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(m_hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool isLineBreakWithoutSpace() const { return m_lineBreakWithoutSpace; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return m_overflow; }
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return m_lineSpacing; }
    float getLineHeight() const;

    // --- colour and effects ------------------------------------------------
    // The fill colour of the glyphs (the node colour tints on top of it).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2.f, -2.f),
                      int blurRadius = 0);
    // A size of -1 keeps the current outline size (1 when none).
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void enableGlow(const Color4B& glowColor);
    void enableBold();
    void enableItalics();
    void enableUnderline();
    void enableStrikethrough();
    // Turns every effect off, or one of them.
    void disableEffect();
    void disableEffect(LabelEffect effect);
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlurRadius() const { return m_shadowBlurRadius; }
    bool isOutlineEnabled() const { return m_outlineSize > 0; }
    int getOutlineSize() const { return m_outlineSize; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    bool isGlowEnabled() const { return m_glowEnabled; }
    const Color4B& getGlowColor() const { return m_glowColor; }
    bool isBold() const { return m_bold; }
    bool isItalics() const { return m_italics; }
    bool isUnderline() const { return m_underline; }
    bool isStrikethrough() const { return m_strikethrough; }
    LabelEffect getLabelEffectType() const;

    // --- measuring ---------------------------------------------------------
    // Replaces the process's measurer (nullptr restores the default). Labels
    // made before keep their size until their next change. A service reset
    // restores the default.
    static void setTextMeasurer(std::shared_ptr<TextMeasurer> measurer);
    static const TextMeasurer& getTextMeasurer();

    std::string getDescription() const override;

    // --- drawing -------------------------------------------------------------
    // The scale the renderer last drew the text at (the linear part of its
    // device matrix and the font size) and in which of its frames: a scale
    // that differs from the frame before's is being animated.
    struct DrawnTextScale {
        float a = 0.f, b = 0.f, c = 0.f, d = 0.f, fontSize = 0.f;
        std::uint64_t frame = 0;
        bool sameScale(const DrawnTextScale& o) const {
            return a == o.a && b == o.b && c == o.c && d == o.d && fontSize == o.fontSize;
        }
    };
    const DrawnTextScale& getDrawnTextScale() const { return m_drawnTextScale; }
    void setDrawnTextScale(const DrawnTextScale& scale) { m_drawnTextScale = scale; }

protected:
    bool initWithSystemFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                            TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool initWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                     TextVAlignment vAlignment, const Size& dimensions, float maxLineWidth);
    // Lays the text out again and sets the content size.
    void updateContent();
    FontDescription fontDescription(float size) const;
    std::vector<std::string> layoutLines(float fontSize, float wrapWidth) const;
    // The same with the widths of the texts it tries given by `width`.
    std::vector<std::string> layoutLines(float wrapWidth, const std::function<float(const std::string&)>& width) const;
    // The size a shrinking label takes in its box, and the lines at it.
    float shrunkFontSize(const std::vector<std::string>& linesAsked, float wrapWidth) const;

    std::string m_text;
    LabelType m_labelType = LabelType::STRING_TEXTURE;
    std::string m_systemFontName = "Arial";
    TTFConfig m_ttfConfig;
    std::string m_fontFilePath;
    bool m_fontFallback = false;
    float m_fontSize = 12.f;
    float m_renderingFontSize = 12.f;

    Size m_dimensions;
    float m_maxLineWidth = 0.f;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    bool m_lineBreakWithoutSpace = false;
    Overflow m_overflow = Overflow::NONE;
    float m_lineSpacing = 0.f;
    std::vector<Line> m_lines;

    Color4B m_textColor = Color4B::WHITE;
    bool m_shadowEnabled = false;
    Color4B m_shadowColor = Color4B::BLACK;
    Size m_shadowOffset;
    int m_shadowBlurRadius = 0;
    int m_outlineSize = 0;
    Color4B m_outlineColor = Color4B::WHITE;
    bool m_glowEnabled = false;
    Color4B m_glowColor = Color4B::WHITE;
    bool m_bold = false;
    bool m_italics = false;
    DrawnTextScale m_drawnTextScale;
    bool m_underline = false;
    bool m_strikethrough = false;
};

}  // namespace engine
