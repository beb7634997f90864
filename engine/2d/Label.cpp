/*
 * Breaks a label's text into lines, places them in a box and measures them through a replaceable
 * measurer. Setters that change text, font, box or alignment end in updateContent, which wraps the
 * text, shrinks the font if asked to, and stores the lines, the rendered size and the content size
 * that the ink and line-height queries read afterwards. Labels share the measurer, the set of
 * reported font names and a cache of shrunk sizes. Cached sizes depend on the measurer, so both
 * are replaced or cleared together. Colour and most effects are only recorded and cause no new
 * layout.
 */
#include "engine/2d/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "engine/2d/FontFamilies.h"
#include "engine/base/NodeTree.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"

namespace engine {

// Counts code points, not bytes or visible characters: an "e" followed by a combining accent
// counts as two.
std::size_t utf8Length(const std::string& text) { return utf8ToCodePoints(text).size(); }

// --- default measurer ---------------------------------------------------------

bool DefaultTextMeasurer::isZeroWidth(char32_t cp) {
    if (cp >= 0x0300 && cp <= 0x036F) return true;  // combining diacritics
    if (cp >= 0x200B && cp <= 0x200F) return true;  // zero-width space, joiners, marks
    if (cp >= 0xFE00 && cp <= 0xFE0F) return true;  // variation selectors
    if (cp >= 0x0900 && cp <= 0x0D7F) {
        // Devanagari, Bengali, Gurmukhi, Gujarati, Oriya, Tamil, Telugu,
        // Kannada and Malayalam share one layout of 128 code points.
        const char32_t block = (cp - 0x0900) / 0x80;
        // Splits the code point into its script block and its offset there. U+0BCD, for instance,
        // lies 0x2CD past 0x0900: block 5 (Tamil), offset 0x4D, which the virama range below takes
        // as zero width.
        const char32_t o = (cp - 0x0900) % 0x80;
        if (o == 0x00) return block == 0 || block == 7 || block == 9;  // Devanagari, Telugu, Malayalam
        // Has to come before the next test, whose range would otherwise give U+0B83 (block 5,
        // offset 3) no width.
        if (o == 0x03 && block == 5) return false;                     // Tamil aytham is a letter
        if (o >= 0x01 && o <= 0x03) return true;                       // candrabindu, anusvara, visarga
        // Offset 0x3D, the avagraha, falls between this range and the next on purpose of the
        // layout: it is a letter and keeps its width, as does 0x50.
        if (o >= 0x3A && o <= 0x3C) return true;                       // vowel signs, nukta
        if (o >= 0x3E && o <= 0x4F) return true;                       // vowel signs, virama
        if (o >= 0x51 && o <= 0x57) return true;                       // stress and length marks
        if (o == 0x62 || o == 0x63) return true;                       // vocalic vowel signs
        if (block == 2 && (o == 0x70 || o == 0x71 || o == 0x75)) return true;  // Gurmukhi tippi, addak, yakash
        if (block == 3 && o >= 0x7A) return true;                      // Gujarati signs
        if (block == 1 && o == 0x7E) return true;                      // Bengali sandhi mark
        return false;
    }
    if (cp >= 0x0D80 && cp <= 0x0DFF) {  // Sinhala
        // Sinhala does not follow the shared 128-point layout above, so its signs are listed by
        // their own code points.
        return (cp >= 0x0D81 && cp <= 0x0D83) || cp == 0x0DCA || (cp >= 0x0DCF && cp <= 0x0DDF) ||
               cp == 0x0DF2 || cp == 0x0DF3;
    }
    return false;
}

// An estimate that needs no font: each code point with a width of its own counts half the font
// size. "abc" at size 20 gives 3 * 0.5 * 20 = 30, and adding a combining accent leaves it at 30.
float DefaultTextMeasurer::lineWidth(const std::string& utf8Line, const FontDescription& font) const {
    std::size_t count = 0;
    for (char32_t cp : utf8ToCodePoints(utf8Line)) {
        if (!isZeroWidth(cp)) ++count;
    }
    return static_cast<float>(count) * 0.5f * font.fontSize;
}

float DefaultTextMeasurer::lineHeight(const FontDescription& font) const {
    // 1.2 x the size, computed as 6/5 so whole sizes give exact heights.
    return font.fontSize * 6.f / 5.f;
}

namespace {

// A function-local static is built on first use, so code running during static initialisation can
// reach it whatever the order of the source files. An empty slot means the default measurer is in
// use.
std::shared_ptr<TextMeasurer>& measurerSlot() {
    static std::shared_ptr<TextMeasurer> slot;
    return slot;
}

const DefaultTextMeasurer& defaultMeasurer() {
    static const DefaultTextMeasurer measurer;
    return measurer;
}

// Names of missing fonts already written to stderr, so that many labels asking for the same font
// give one message.
std::set<std::string>& reportedFonts() {
    static std::set<std::string> fonts;
    return fonts;
}

// The sizes shrinking labels took, by everything that decides one: a popup
// opened again, or a list of rows of the same texts, lays them out at once.
struct FitKey {
    std::string text;
    std::string fontName;
    bool ttf, bold, italics, lineBreakWithoutSpace;
    float asked, boxWidth, boxHeight, wrapWidth, lineSpacing;
    // Compared by address alone. A later measurer could be allocated at the same address, which is
    // why setTextMeasurer and resetLabelServices empty the cache along with the slot.
    const TextMeasurer* measurer;
    bool operator<(const FitKey& o) const {
        // Both ties must list the same fields in the same order. A field that affects the fitted
        // size but is left out here would let two different labels share one result.
        return std::tie(text, fontName, ttf, bold, italics, lineBreakWithoutSpace, asked, boxWidth, boxHeight,
                        wrapWidth, lineSpacing, measurer) < std::tie(o.text, o.fontName, o.ttf, o.bold, o.italics,
                                                                     o.lineBreakWithoutSpace, o.asked, o.boxWidth,
                                                                     o.boxHeight, o.wrapWidth, o.lineSpacing,
                                                                     o.measurer);
    }
};

constexpr std::size_t kFittedSizesKept = 2048;

std::map<FitKey, float>& fittedSizes() {
    static std::map<FitKey, float> sizes;
    return sizes;
}

void resetLabelServices() {
    measurerSlot().reset();
    reportedFonts().clear();
    fittedSizes().clear();
}

// The full path of a usable TrueType/OpenType file, "" when there is none.
std::string findFontFile(const std::string& name) {
    // Returns "" for an empty name, a name that does not resolve, a file that cannot be opened or
    // one shorter than four bytes. The decision rests on the file's content, not its extension.
    if (name.empty()) return std::string();
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty()) return std::string();
    FILE* f = std::fopen(full.c_str(), "rb");
    if (f == nullptr) return std::string();
    unsigned char magic[4] = {0, 0, 0, 0};
    std::size_t got = std::fread(magic, 1, 4, f);
    std::fclose(f);
    if (got != 4) return std::string();
    // Compares the four-byte signature that opens a font file: plain TrueType, the "true" and
    // "typ1" variants, OpenType with CFF outlines, and collections. Nothing past these bytes is
    // looked at here.
    const bool font = (magic[0] == 0x00 && magic[1] == 0x01 && magic[2] == 0x00 && magic[3] == 0x00) ||
                      std::equal(magic, magic + 4, "true") || std::equal(magic, magic + 4, "OTTO") ||
                      std::equal(magic, magic + 4, "ttcf") || std::equal(magic, magic + 4, "typ1");
    return font ? full : std::string();
}

// The constant exists so that its initialiser runs during static initialisation and registers the
// provider without any call from elsewhere. For a node that is not a Label the provider returns
// false and leaves `out` untouched.
const bool s_labelTextProvider = [] {
    addNodeTextProvider([](const Node* node, std::string& out) {
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            out = label->getString();
            return true;
        }
        return false;
    });
    return true;
}();

}  // namespace

ENGINE_REGISTER_SERVICE_RESET(LabelMeasurer, resetOrder::kTextMeasure, &resetLabelServices);

// A null measurer brings back the default one. No label is laid out again here: existing ones keep
// their stored lines until something next runs updateContent on them.
void Label::setTextMeasurer(std::shared_ptr<TextMeasurer> measurer) {
    measurerSlot() = std::move(measurer);
    fittedSizes().clear();
}

// The reference holds only while the slot keeps this measurer, so callers fetch it anew for each
// operation and do not store it.
const TextMeasurer& Label::getTextMeasurer() {
    const auto& slot = measurerSlot();
    if (slot) return *slot;
    return defaultMeasurer();
}

// --- creation ---------------------------------------------------------------

Label* Label::create() {
    return createWith<Label>([](Label* l) { return l->init(); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith<Label>([&](Label* l) {
        return l->initWithSystemFont(text, font, fontSize, dimensions, hAlignment, vAlignment);
    });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    TTFConfig config(fontFilePath, fontSize);
    return createWith<Label>([&](Label* l) {
        return l->initWithTTF(config, text, hAlignment, vAlignment, dimensions, 0.f);
    });
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    // With zero dimensions, maxLineWidth alone decides where lines wrap. A negative value becomes
    // 0, which means no wrapping beyond the text's own line breaks.
    return createWith<Label>([&](Label* l) {
        return l->initWithTTF(ttfConfig, text, hAlignment, TextVAlignment::TOP, Size::ZERO,
                              static_cast<float>(std::max(0, maxLineWidth)));
    });
}

Label::Label() { m_anchorPoint = Vec2::ANCHOR_MIDDLE; }

Label::~Label() = default;

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    updateContent();
    return true;
}

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                               const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_labelType = LabelType::STRING_TEXTURE;
    m_systemFontName = font;
    // A system font name may also resolve to a font file. The label type stays STRING_TEXTURE, but
    // fontDescription then marks the font as ttf, because it goes by this path.
    m_fontFilePath = findFontFile(font);
    // The size must be positive, as shrunkFontSize divides by it; 0 or less becomes 12.
    m_fontSize = fontSize > 0.f ? fontSize : 12.f;
    m_ttfConfig.fontSize = m_fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_text = text;
    // Runs once, after every field it reads is set, so the label is laid out a single time.
    updateContent();
    return true;
}

bool Label::initWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                        TextVAlignment vAlignment, const Size& dimensions, float maxLineWidth) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_dimensions = dimensions;
    m_maxLineWidth = maxLineWidth;
    m_text = text;
    // Comes last because it ends in updateContent, which needs the text, box and alignment set
    // above. Its result is not passed on: a label whose font file is missing still initialises,
    // with the fallback font.
    setTTFConfig(config);
    return true;
}

// --- text and fonts -------------------------------------------------------------

void Label::setString(const std::string& text) {
    // Setting the same text again is common for counters and the like; returning here saves a full
    // wrap and measure.
    if (text == m_text) return;
    m_text = text;
    updateContent();
}

int Label::getStringLength() const { return static_cast<int>(utf8Length(m_text)); }

void Label::setSystemFontName(const std::string& font) {
    if (font == m_systemFontName) return;
    m_systemFontName = font;
    // A TTF label only stores the system name. Its font file still comes from the TTF config.
    if (m_labelType == LabelType::STRING_TEXTURE) m_fontFilePath = findFontFile(font);
    updateContent();
}

void Label::setSystemFontSize(float fontSize) {
    // Unlike the initialisers, which turn a size of 0 or less into 12, this ignores it and keeps
    // the current size.
    if (fontSize <= 0.f || fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    m_ttfConfig.fontSize = fontSize;
    updateContent();
}

// Returns whether the font file was found. The config is applied and the label laid out in either
// case, so false means "shown with another font", not "nothing changed".
bool Label::setTTFConfig(const TTFConfig& config) {
    m_ttfConfig = config;
    if (m_ttfConfig.fontSize <= 0.f) m_ttfConfig.fontSize = 12.f;
    m_fontSize = m_ttfConfig.fontSize;
    m_fontFilePath = findFontFile(config.fontFilePath);
    m_fontFallback = m_fontFilePath.empty();
    if (m_fontFallback) {
        // Shown with the system font of that name, as a system label would.
        m_labelType = LabelType::STRING_TEXTURE;
        // Gives the fallback a system name to look up. getFontName keeps answering with the path
        // that was asked for.
        m_systemFontName = config.fontFilePath;
        // A font the screens name stands for an installed family: drawn as
        // meant, nothing to report.
        if (installedFamilyFor(config.fontFilePath) == nullptr && reportedFonts().insert(config.fontFilePath).second) {
            // Reached once per name: insert().second is true only for a name not yet in the set.
            // An installed family ends the condition earlier and never enters the set.
            std::fprintf(stderr, "engine: font \"%s\" not found, using the system font\n",
                         config.fontFilePath.c_str());
        }
    } else {
        m_labelType = LabelType::TTF;
    }
    // These four styles are overwritten by the config, so a bold set earlier through enableBold is
    // lost when the config does not ask for it.
    m_bold = config.bold;
    m_italics = config.italics;
    m_underline = config.underline;
    m_strikethrough = config.strikethrough;
    // Only a positive size is taken over; a config with 0 leaves an outline already set in force.
    if (config.outlineSize > 0) m_outlineSize = config.outlineSize;
    updateContent();
    return !m_fontFallback;
}

// This name goes into both the FontDescription given to the measurer and the key of the
// fitted-size cache.
const std::string& Label::getFontName() const {
    return m_labelType == LabelType::TTF || m_fontFallback ? m_ttfConfig.fontFilePath : m_systemFontName;
}

// --- layout -----------------------------------------------------------------

void Label::setDimensions(float width, float height) {
    // A dimension of 0 means "no limit on this axis". Clamping before the comparison makes a
    // negative value equal to 0, so passing -5 to an unlimited axis is no change.
    width = std::max(0.f, width);
    height = std::max(0.f, height);
    if (width == m_dimensions.width && height == m_dimensions.height) return;
    m_dimensions = Size(width, height);
    updateContent();
}

void Label::setMaxLineWidth(float maxLineWidth) {
    // Has an effect only while the label's width dimension is 0; updateContent prefers the
    // dimension when both are set.
    maxLineWidth = std::max(0.f, maxLineWidth);
    if (maxLineWidth == m_maxLineWidth) return;
    m_maxLineWidth = maxLineWidth;
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment == m_hAlignment && vAlignment == m_vAlignment) return;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // Alignment changes only the line origins, but these are worked out as part of the full
    // layout.
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    if (breakWithoutSpace == m_lineBreakWithoutSpace) return;
    m_lineBreakWithoutSpace = breakWithoutSpace;
    updateContent();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == m_overflow) return;
    m_overflow = overflow;
    updateContent();
}

void Label::setLineSpacing(float spacing) {
    if (spacing == m_lineSpacing) return;
    m_lineSpacing = spacing;
    updateContent();
}

// Finds how far the ink reaches from the content's middle, on whichever side is farther. The
// search starts at half the content width, so the result is never less than that. With a content
// width of 100 and a line at x 0 whose ink starts at -3, the left reach is 50 - (-3) = 53, and 53
// is returned unless another line goes farther.
float Label::getInkHalfWidth() const {
    const TextMeasurer& measurer = getTextMeasurer();
    const FontDescription font = fontDescription(m_renderingFontSize);
    const float middle = getContentSize().width / 2.f;
    float half = middle;
    for (const Line& line : m_lines) {
        if (line.text.empty()) continue;
        float left = 0.f, right = 0.f;
        measurer.lineInk(line.text, font, &left, &right);
        half = std::max(half, std::max(middle - (line.origin.x + left), line.origin.x + right - middle));
    }
    return half;
}

Rect Label::getInkBox() const {
    const TextMeasurer& measurer = getTextMeasurer();
    const FontDescription font = fontDescription(m_renderingFontSize);
    Rect box;
    bool any = false;
    for (const Line& line : m_lines) {
        if (line.text.empty()) continue;
        float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;
        measurer.lineInk(line.text, font, &left, &right);
        measurer.lineInkHeight(line.text, font, &bottom, &top);
        // A line of spaces has no ink. Letting its empty rectangle in would stretch the box to a
        // place where nothing is drawn.
        if (right <= left || top <= bottom) continue;
        const Rect ink(line.origin.x + left, line.origin.y + bottom, right - left, top - bottom);
        // The first ink replaces the box instead of being united with it, which keeps the
        // default-built Rect out of the result. With no ink at all that default Rect is returned.
        box = any ? box.unionWithRect(ink) : ink;
        any = true;
    }
    return box;
}

// Uses the rendered size, so a shrunk label reports the smaller line height it is drawn with.
float Label::getLineHeight() const { return getTextMeasurer().lineHeight(fontDescription(m_renderingFontSize)); }

FontDescription Label::fontDescription(float size) const {
    FontDescription font;
    font.fontName = getFontName();
    font.fontSize = size;
    font.ttf = !m_fontFilePath.empty();
    font.bold = m_bold;
    font.italics = m_italics;
    return font;
}

// Wraps with widths measured at one given size. The overload below takes any width function, which
// lets shrunkFontSize try sizes with scaled widths and no new measuring.
std::vector<std::string> Label::layoutLines(float fontSize, float wrapWidth) const {
    const TextMeasurer& measurer = getTextMeasurer();
    const FontDescription font = fontDescription(fontSize);
    return layoutLines(wrapWidth, [&](const std::string& s) { return measurer.lineWidth(s, font); });
}

std::vector<std::string> Label::layoutLines(float wrapWidth,
                                            const std::function<float(const std::string&)>& width) const {
    std::vector<std::string> lines;
    // An empty text has no lines at all, and so no height, whereas "a\n" has two: "a" and an empty
    // one.
    if (m_text.empty()) return lines;

    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = m_text.find('\n', start);
        std::string paragraph = m_text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Texts written on Windows end their lines with "\r\n".
        if (nl != std::string::npos && !paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        paragraphs.push_back(std::move(paragraph));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    for (const std::string& paragraph : paragraphs) {
        // The test on wrapWidth comes first, so unwrapped text is not measured here.
        if (wrapWidth <= 0.f || width(paragraph) <= wrapWidth) {
            lines.push_back(paragraph);
            continue;
        }
        if (m_lineBreakWithoutSpace) {
            // Fill each line code point by code point; a space at a break is
            // dropped.
            std::vector<char32_t> cps = utf8ToCodePoints(paragraph);
            std::vector<char32_t> line;
            for (char32_t cp : cps) {
                std::vector<char32_t> candidate = line;
                candidate.push_back(cp);
                // The check for an empty line guarantees at least one code point per line, so a
                // box narrower than a single glyph still comes to an end. The candidate is
                // measured whole, not as a sum of glyphs. With the default measurer at size 20 (10
                // per letter) and a wrap width of 25, "abcde" becomes "ab", "cd", "e".
                if (!line.empty() && width(codePointsToUtf8(candidate)) > wrapWidth) {
                    lines.push_back(codePointsToUtf8(line));
                    line.clear();
                    if (cp == U' ') continue;
                }
                line.push_back(cp);
            }
            lines.push_back(codePointsToUtf8(line));
            continue;
        }
        // Greedy wrapping at spaces; a word wider than the line stays whole.
        std::vector<std::string> words;
        std::size_t ws = 0;
        for (;;) {
            std::size_t sp = paragraph.find(' ', ws);
            // Two spaces in a row give an empty word between them. Joining with " " puts the
            // spaces back, so "a  b" splits into "a", "", "b" and is rebuilt unchanged if it stays
            // on one line.
            words.push_back(paragraph.substr(ws, sp == std::string::npos ? std::string::npos : sp - ws));
            if (sp == std::string::npos) break;
            ws = sp + 1;
        }
        std::string line;
        // An empty `line` cannot stand for "not begun": a paragraph that starts with a space has
        // an empty first word, and its leading space would be lost.
        bool lineStarted = false;
        for (const std::string& word : words) {
            if (!lineStarted) {
                line = word;
                lineStarted = true;
                continue;
            }
            std::string candidate = line + " " + word;
            if (width(candidate) <= wrapWidth) {
                line = std::move(candidate);
            } else {
                // The space at the break belongs to neither line. At 10 per character and a wrap
                // width of 75, "one two three" keeps "one two" (70), and "three" starts the next
                // line.
                lines.push_back(line);
                line = word;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Expects that `asked` itself does not fit. `share` is only a guess at where to start; the walk up
// or down from there corrects it. The result equals that of a full walk down from `asked` as long
// as every size below a fitting one fits too.
float largestFittingFontSize(float asked, float share, const std::function<bool(float)>& fits) {
    if (asked <= 1.f) return asked;
    // The sizes a walk down from `asked` a point at a time visits: asked - k,
    // and 1 at the end, which that walk takes whether it fits or not.
    auto onGrid = [asked](float steps) { return std::max(1.f, asked - steps); };
    // The step at which the grid reaches 1: 19 for a size of 20, and 12 for 12.5, where 0.5 is
    // raised to 1.
    const float lastStep = std::max(1.f, std::ceil(asked - 1.f));
    // Turns the share into whole steps: size 20 with a share of 0.75 gives 5 steps, so 15 is tried
    // first. Taking off 1e-3 stops a rounding error just above 5 from becoming 6.
    float steps = std::ceil(asked * (1.f - std::clamp(share, 0.f, 1.f)) - 1e-3f);
    steps = std::clamp(steps, 1.f, lastStep);
    if (fits(onGrid(steps))) {
        // Up while the next larger size fits too (never back to `asked`,
        // which does not).
        while (steps > 1.f && fits(onGrid(steps - 1.f))) steps -= 1.f;
        return onGrid(steps);
    }
    // Ends at the last step without needing a fit there, so the answer may be 1 even when the text
    // is still too large.
    while (steps < lastStep) {
        steps += 1.f;
        if (fits(onGrid(steps))) break;
    }
    return onGrid(steps);
}

namespace {



}  // namespace

// Works out the size for a label that overflows its box. linesAsked must be the text wrapped at
// m_fontSize with this same wrapWidth, since the starting guess is taken from it.
float Label::shrunkFontSize(const std::vector<std::string>& linesAsked, float wrapWidth) const {
    const TextMeasurer& measurer = getTextMeasurer();
    const FitKey key{m_text,          getFontName(),     !m_fontFilePath.empty(), m_bold,         m_italics,
                     m_lineBreakWithoutSpace, m_fontSize, m_dimensions.width,      m_dimensions.height, wrapWidth,
                     m_lineSpacing,   &measurer};
    std::map<FitKey, float>& cache = fittedSizes();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    // Unhinted widths and line heights grow in proportion to the size: every
    // text the wrapping tries is measured once, at the size asked, and its
    // width at any other size follows from it.
    const FontDescription font = fontDescription(m_fontSize);
    // Lives for this one call. Neighbouring sizes try many of the same strings while wrapping, and
    // each is measured only the first time.
    std::map<std::string, float> widths;
    auto widthAsked = [&](const std::string& s) {
        auto it = widths.find(s);
        if (it == widths.end()) it = widths.emplace(s, measurer.lineWidth(s, font)).first;
        return it->second;
    };
    const float heightAsked = measurer.lineHeight(font);
    auto fitsAt = [&](const std::vector<std::string>& ls, float lineHeight,
                      const std::function<float(const std::string&)>& width) {
        // Line spacing is a fixed distance and is not scaled with the font, so it takes up a
        // larger part of the height as the size drops.
        if (m_dimensions.height > 0.f && !ls.empty() &&
            static_cast<float>(ls.size()) * lineHeight + static_cast<float>(ls.size() - 1) * m_lineSpacing >
                m_dimensions.height)
            return false;
        if (m_dimensions.width > 0.f)
            for (const std::string& l : ls)
                if (width(l) > m_dimensions.width) return false;
        return true;
    };
    // How much of the text at the size asked the box holds: where the
    // fitting size lies.
    float share = 1.f;
    // Widths scale with the size, so a widest line of 200 in a box of 150 suggests 0.75 of the
    // size asked. The division happens only for a line wider than the box, hence never by zero.
    if (m_dimensions.width > 0.f) {
        float w = 0.f;
        for (const std::string& l : linesAsked) w = std::max(w, widthAsked(l));
        if (w > m_dimensions.width) share = std::min(share, m_dimensions.width / w);
    }
    // The height guess is often too low, because smaller text also wraps into fewer lines;
    // largestFittingFontSize then climbs back up. The smaller of the two shares is used.
    if (m_dimensions.height > 0.f && !linesAsked.empty()) {
        const float h = static_cast<float>(linesAsked.size()) * heightAsked +
                        static_cast<float>(linesAsked.size() - 1) * m_lineSpacing;
        if (h > m_dimensions.height) share = std::min(share, m_dimensions.height / h);
    }
    float size = largestFittingFontSize(m_fontSize, share, [&](float candidate) {
        // Each candidate wraps the text afresh, as the breaks move with the size.
        const float scale = candidate / m_fontSize;
        auto scaled = [&](const std::string& s) { return widthAsked(s) * scale; };
        return fitsAt(layoutLines(wrapWidth, scaled), heightAsked * scale, scaled);
    });
    // The size worked out is checked at its own measurement; a rounding
    // that leaves it a hair too large takes the next size down.
    for (;;) {
        const FontDescription at = fontDescription(size);
        auto real = [&](const std::string& s) { return measurer.lineWidth(s, at); };
        // Stops at 1 or below without a check, which bounds the loop.
        if (size <= 1.f || fitsAt(layoutLines(wrapWidth, real), measurer.lineHeight(at), real)) break;
        size = std::max(1.f, size - 1.f);
    }
    // A full cache is emptied at once instead of tracking which entries are old. Losing them costs
    // only working the sizes out again.
    if (cache.size() >= kFittedSizesKept) cache.clear();
    cache.emplace(key, size);
    return size;
}

// The one place where lines, rendered size and content size are computed. Any setter that changes
// something read here has to call it, or the queries answer from the old layout.
void Label::updateContent() {
    const TextMeasurer& measurer = getTextMeasurer();
    const float wrapWidth = m_dimensions.width > 0.f ? m_dimensions.width : m_maxLineWidth;

    float size = m_fontSize;
    std::vector<std::string> lines = layoutLines(size, wrapWidth);
    auto blockHeight = [&](float fontSize, std::size_t count) {
        // For no lines, `count - 1` would wrap around to a huge unsigned number.
        if (count == 0) return 0.f;
        // Spacing lies only between lines: three lines of 24 with a spacing of 2 take 3 * 24 + 2 *
        // 2 = 76.
        return static_cast<float>(count) * measurer.lineHeight(fontDescription(fontSize)) +
               static_cast<float>(count - 1) * m_lineSpacing;
    };
    auto widest = [&](float fontSize, const std::vector<std::string>& ls) {
        float w = 0.f;
        const FontDescription font = fontDescription(fontSize);
        for (const auto& l : ls) w = std::max(w, measurer.lineWidth(l, font));
        return w;
    };

    if (m_overflow == Overflow::SHRINK && (m_dimensions.width > 0.f || m_dimensions.height > 0.f)) {
        auto fits = [&](float fontSize, const std::vector<std::string>& ls) {
            if (m_dimensions.height > 0.f && blockHeight(fontSize, ls.size()) > m_dimensions.height) return false;
            if (m_dimensions.width > 0.f && widest(fontSize, ls) > m_dimensions.width) return false;
            return true;
        };
        // Shrinking starts only from a size that does not fit, which is what
        // largestFittingFontSize relies on.
        if (!fits(size, lines)) {
            size = shrunkFontSize(lines, wrapWidth);
            // The smaller size breaks the text at other places, so the lines wrapped at the asked
            // size cannot be reused.
            lines = layoutLines(size, wrapWidth);
        }
    }
    m_renderingFontSize = size;

    const FontDescription font = fontDescription(size);
    const float lineHeight = measurer.lineHeight(font);
    const float textHeight = blockHeight(size, lines.size());
    const float textWidth = widest(size, lines);

    Size content(m_dimensions.width > 0.f ? m_dimensions.width : textWidth,
                 m_dimensions.height > 0.f ? m_dimensions.height : textHeight);
    // The width stays as set, while the height follows the text even when a height was given.
    if (m_overflow == Overflow::RESIZE_HEIGHT) content.height = textHeight;

    // The y axis points up, so `top` is the upper edge of the text block, measured from the bottom
    // of the content. For 40 of text in a height of 100 it is 100 for TOP, 70 for CENTER (30 left
    // free on both sides) and 40 for BOTTOM.
    float top = content.height;
    if (m_vAlignment == TextVAlignment::CENTER) {
        top = (content.height + textHeight) * 0.5f;
    } else if (m_vAlignment == TextVAlignment::BOTTOM) {
        top = textHeight;
    }

    m_lines.clear();
    m_lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line line;
        line.text = lines[i];
        line.width = measurer.lineWidth(line.text, font);
        float x = 0.f;
        if (m_hAlignment == TextHAlignment::CENTER) {
            // Negative when the line is wider than the content, which makes it stick out equally
            // on both sides.
            x = (content.width - line.width) * 0.5f;
        } else if (m_hAlignment == TextHAlignment::RIGHT) {
            x = content.width - line.width;
        }
        // The origin is the lower edge of the line. With top 100, a line height of 24 and a
        // spacing of 2, the first line is at 76 and the second at 100 - 48 - 2 = 50.
        const float y = top - static_cast<float>(i + 1) * lineHeight - static_cast<float>(i) * m_lineSpacing;
        line.origin = Vec2(x, y);
        m_lines.push_back(std::move(line));
    }
    // Comes after the lines are stored, so that whatever reacts to the new size would see the
    // matching lines.
    setContentSize(content);
}

// --- colour and effects -------------------------------------------------------

void Label::setTextColor(const Color4B& color) { m_textColor = color; }

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius) {
    m_shadowEnabled = true;
    m_shadowColor = shadowColor;
    m_shadowOffset = offset;
    m_shadowBlurRadius = std::max(0, blurRadius);
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
    m_outlineColor = outlineColor;
    // There is no separate flag for the outline: a size above 0 means it is on. A size of 0 or
    // less therefore changes just the colour of an existing outline, or turns on one of size 1.
    if (outlineSize > 0) {
        m_outlineSize = outlineSize;
    } else if (m_outlineSize <= 0) {
        m_outlineSize = 1;
    }
    m_ttfConfig.outlineSize = m_outlineSize;
}

void Label::enableGlow(const Color4B& glowColor) {
    m_glowEnabled = true;
    m_glowColor = glowColor;
}

void Label::enableBold() {
    // Bold is part of the FontDescription and can change widths, so a real change needs a new
    // layout.
    if (m_bold) return;
    m_bold = true;
    m_ttfConfig.bold = true;
    updateContent();
}

void Label::enableItalics() {
    if (m_italics) return;
    m_italics = true;
    m_ttfConfig.italics = true;
    updateContent();
}

void Label::enableUnderline() {
    // Underline and strikethrough are not part of the FontDescription, so the measured lines stay
    // valid.
    m_underline = true;
    m_ttfConfig.underline = true;
}

void Label::enableStrikethrough() {
    m_strikethrough = true;
    m_ttfConfig.strikethrough = true;
}

void Label::disableEffect() { disableEffect(LabelEffect::ALL); }

void Label::disableEffect(LabelEffect effect) {
    const bool all = effect == LabelEffect::ALL;
    // Collected so that removing bold and italics together through ALL causes one layout, not two.
    bool relayout = false;
    if (all || effect == LabelEffect::SHADOW) m_shadowEnabled = false;
    if (all || effect == LabelEffect::OUTLINE) {
        m_outlineSize = 0;
        m_ttfConfig.outlineSize = 0;
    }
    if (all || effect == LabelEffect::GLOW) m_glowEnabled = false;
    // Only a style that was on asks for a new layout.
    if ((all || effect == LabelEffect::BOLD) && m_bold) {
        m_bold = false;
        m_ttfConfig.bold = false;
        relayout = true;
    }
    if ((all || effect == LabelEffect::ITALICS) && m_italics) {
        m_italics = false;
        m_ttfConfig.italics = false;
        relayout = true;
    }
    if (all || effect == LabelEffect::UNDERLINE) {
        m_underline = false;
        m_ttfConfig.underline = false;
    }
    if (all || effect == LabelEffect::STRIKETHROUGH) {
        m_strikethrough = false;
        m_ttfConfig.strikethrough = false;
    }
    // A measurer may size bold or italic text differently.
    if (relayout) updateContent();
}

// Reports a single effect even when several are on, with outline before glow before shadow. Bold,
// italics, underline and strikethrough are not considered, so a label with only those gives
// NORMAL.
LabelEffect Label::getLabelEffectType() const {
    if (m_outlineSize > 0) return LabelEffect::OUTLINE;
    if (m_glowEnabled) return LabelEffect::GLOW;
    if (m_shadowEnabled) return LabelEffect::SHADOW;
    return LabelEffect::NORMAL;
}

std::string Label::getDescription() const {
    return "Label";
}

}  // namespace engine
