#include "engine/render/TextShaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/2d/FontFamilies.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps its configuration and font sets for the life of the
// process, and the window's session bus connection lives as long; neither
// is ours to free. Leak checks of programs that draw skip them. Weak: a
// test program that also starts a JVM (tests/support/Jvm.cpp) gives one
// list of both.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
#endif

namespace engine {

namespace {

// The scripts of the twelve languages, after the family a name maps to.
// Odia comes from Lohit: Debian's Noto Sans Oriya draws a vowel sign below
// a conjunct (the u of ଷ୍ଟୁ) after the next letter, under that letter.
constexpr const char* kScriptFamilies =
    "Noto Sans Devanagari, Noto Sans Bengali, Noto Sans Gujarati, Noto Sans Gurmukhi, "
    "Noto Sans Kannada, Noto Sans Malayalam, Lohit Odia, Noto Sans Tamil, Noto Sans Telugu, "
    "Noto Sans Symbols, Noto Sans Symbols2, sans-serif";

constexpr std::size_t kMaxCachedLayouts = 4096;

// Every text is laid out at this one size and scaled to the size asked: a
// new size of a face loads no font (fontconfig's matching and Pango's font
// set for a size are the dear part of a first measurement), and a text
// measured for fitting at several sizes is shaped once. Unhinted, a layout
// scaled is the layout at that size, within Pango's 1/1024 of a point.
constexpr float kReferenceSize = 64.f;

std::string lower(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The description of a font at the reference size.
PangoFontDescription* describe(const FontDescription& font) {
    PangoFontDescription* desc = pango_font_description_new();
    const std::string families = fontFamilyFor(font.fontName);
    pango_font_description_set_family(desc, families.c_str());
    pango_font_description_set_weight(desc, drawnBold(font) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, font.italics ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(desc, static_cast<double>(kReferenceSize) * PANGO_SCALE);
    return desc;
}

// A face, whatever its size.
std::string faceKey(const FontDescription& font) {
    return font.fontName + '\x1f' + (font.bold ? "b" : "-") + (font.italics ? "i" : "-");
}

float units(int pangoUnits, float scale) { return static_cast<float>(pangoUnits) / PANGO_SCALE * scale; }

}  // namespace

bool drawnBold(const FontDescription& font) {
    return font.bold || lower(font.fontName).find("bold") != std::string::npos;
}

std::string fontFamilyFor(const std::string& fontName) {
    // Another packaged file ("Fonts/X.ttf") or system name gets the default.
    return std::string(installedFamilyOrDefault(fontName)) + ", " + kScriptFamilies;
}

namespace {

// The one shaper, built either by the first measurement on the engine
// thread or, from a launch, by a worker that also shapes the first lines;
// the engine thread takes it only once the worker is done with it. Never
// freed: it lives as long as the fonts, and a worker may outlive main.
struct SharedShaper {
    std::mutex mutex;
    std::thread worker;
    std::atomic<TextShaper*> shaper{nullptr};
};

SharedShaper& shared() {
    static SharedShaper* s = new SharedShaper();
    return *s;
}

}  // namespace

TextShaper& TextShaper::getInstance() {
    SharedShaper& s = shared();
    if (TextShaper* shaper = s.shaper.load(std::memory_order_acquire)) return *shaper;
    std::lock_guard<std::mutex> lock(s.mutex);
    // Measured before the worker is done: wait for its shaper rather than
    // build a second set of fonts beside it.
    if (s.worker.joinable()) s.worker.join();
    if (s.shaper.load(std::memory_order_acquire) == nullptr) s.shaper.store(new TextShaper(), std::memory_order_release);
    return *s.shaper.load(std::memory_order_acquire);
}

void TextShaper::prepareInBackground(std::vector<std::pair<std::string, FontDescription>> lines) {
    SharedShaper& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.shaper.load(std::memory_order_acquire) != nullptr || s.worker.joinable()) return;
    s.worker = std::thread([&s, lines = std::move(lines)]() {
        // fontconfig's configuration and font sets, then the fonts and
        // scripts of the lines: the dear part of a first measurement.
        auto* shaper = new TextShaper();
        for (const auto& line : lines) {
            shaper->lineWidth(line.first, line.second);
            shaper->lineHeight(line.second);
        }
        s.shaper.store(shaper, std::memory_order_release);
    });
}

bool TextShaper::isPrepared() {
    SharedShaper& s = shared();
    if (s.shaper.load(std::memory_order_acquire) == nullptr) return false;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.worker.joinable()) s.worker.join();  // done: only its return is left
    return true;
}

PangoContext* newShapingContext() {
    // A map of its own rather than the thread's default one: the shaper may
    // be built on a worker and used on the engine thread.
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);
    cairo_font_options_t* options = cairo_font_options_create();
    // Positions that do not depend on the scale drawn at.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

TextShaper::TextShaper() : m_context(newShapingContext()) {}

TextShaper::~TextShaper() {
    clear();
    g_object_unref(m_context);
}

void TextShaper::clear() {
    for (auto& entry : m_layouts) g_object_unref(entry.second);
    m_layouts.clear();
    m_metrics.clear();
}

float TextShaper::layoutScale(const FontDescription& font) {
    return (font.fontSize > 0.f ? font.fontSize : 1.f) / kReferenceSize;
}

PangoFontDescription* TextShaper::fontFor(const FontDescription& font) {
    PangoFontDescription* desc = describe(font);
    char* name = pango_font_description_to_string(desc);
    m_facesAsked.emplace(name);
    g_free(name);
    return desc;
}

PangoLayout* TextShaper::layoutLine(const std::string& utf8Line, const TextStyle& style) {
    std::string key = faceKey(style.font);
    key += style.underline ? 'u' : '-';
    key += style.strikethrough ? 's' : '-';
    key += '\x1e';
    key += utf8Line;
    auto found = m_layouts.find(key);
    if (found != m_layouts.end()) return found->second;
    if (m_layouts.size() >= kMaxCachedLayouts) {
        for (auto& entry : m_layouts) g_object_unref(entry.second);
        m_layouts.clear();
    }
    PangoLayout* layout = pango_layout_new(m_context);
    PangoFontDescription* desc = fontFor(style.font);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    // Pango refuses invalid UTF-8; such bytes are shown as replacement marks.
    if (g_utf8_validate(utf8Line.data(), static_cast<gssize>(utf8Line.size()), nullptr)) {
        pango_layout_set_text(layout, utf8Line.data(), static_cast<int>(utf8Line.size()));
    } else {
        gchar* valid = g_utf8_make_valid(utf8Line.data(), static_cast<gssize>(utf8Line.size()));
        pango_layout_set_text(layout, valid, -1);
        g_free(valid);
    }
    if (style.underline || style.strikethrough) {
        PangoAttrList* attrs = pango_attr_list_new();
        if (style.underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (style.strikethrough) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    m_layouts.emplace(std::move(key), layout);
    return layout;
}

float TextShaper::lineWidth(const std::string& utf8Line, const FontDescription& font) {
    if (utf8Line.empty()) return 0.f;
    TextStyle style;
    style.font = font;
    PangoRectangle logical;
    pango_layout_get_extents(layoutLine(utf8Line, style), nullptr, &logical);
    return units(logical.width, layoutScale(font));
}

// At the reference size.
const TextShaper::Metrics& TextShaper::metrics(const FontDescription& font) {
    const std::string key = faceKey(font);
    auto found = m_metrics.find(key);
    if (found != m_metrics.end()) return found->second;
    PangoFontDescription* desc = fontFor(font);
    PangoFontMetrics* fm = pango_context_get_metrics(m_context, desc, nullptr);
    Metrics m;
    m.ascent = pango_font_metrics_get_ascent(fm);
    m.descent = pango_font_metrics_get_descent(fm);
    pango_font_metrics_unref(fm);
    pango_font_description_free(desc);
    return m_metrics.emplace(key, m).first->second;
}

float TextShaper::lineHeight(const FontDescription& font) {
    const Metrics& m = metrics(font);
    return units(m.ascent + m.descent, layoutScale(font));
}

float TextShaper::ascent(const FontDescription& font) { return units(metrics(font).ascent, layoutScale(font)); }

float TextShaper::layoutBaseline(PangoLayout* layout, float scale) {
    return units(pango_layout_get_baseline(layout), scale);
}

int TextShaper::glyphCount(const std::string& utf8Line, const FontDescription& font) {
    TextStyle style;
    style.font = font;
    PangoLayoutLine* line = pango_layout_get_line_readonly(layoutLine(utf8Line, style), 0);
    int glyphs = 0;
    for (GSList* run = line ? line->runs : nullptr; run; run = run->next) {
        auto* item = static_cast<PangoGlyphItem*>(run->data);
        glyphs += item->glyphs->num_glyphs;
    }
    return glyphs;
}

int TextShaper::unknownGlyphCount(const std::string& utf8Line, const TextStyle& style) {
    if (utf8Line.empty()) return 0;
    return pango_layout_get_unknown_glyphs_count(layoutLine(utf8Line, style));
}

TextStyle labelTextStyle(const Label& label) {
    TextStyle style;
    style.font.fontName = label.getFontName();
    style.font.fontSize = label.getRenderingFontSize();
    style.font.ttf = !label.getFontFilePath().empty();
    style.font.bold = label.isBold();
    style.font.italics = label.isItalics();
    style.underline = label.isUnderline();
    style.strikethrough = label.isStrikethrough();
    return style;
}

PlacedLine placeLabelLine(const Label& label, const Label::Line& line, const TextStyle& style) {
    TextShaper& shaper = TextShaper::getInstance();
    PlacedLine placed;
    placed.layout = shaper.layoutLine(line.text, style);
    placed.scale = TextShaper::layoutScale(style.font);
    PangoRectangle logical;
    pango_layout_get_extents(placed.layout, nullptr, &logical);
    placed.width = units(logical.width, placed.scale);
    const float align = label.getHorizontalAlignment() == TextHAlignment::CENTER  ? 0.5f
                        : label.getHorizontalAlignment() == TextHAlignment::RIGHT ? 1.f
                                                                                   : 0.f;
    // The line's box is what the label laid out; the shaped text keeps the
    // alignment inside it and sits on a baseline centred in height.
    const float boxHeight = label.getLineHeight();
    const float baselineFromTop = (boxHeight - shaper.lineHeight(style.font)) * 0.5f + shaper.ascent(style.font);
    placed.x = line.origin.x + (line.width - placed.width) * align;
    placed.top = line.origin.y + boxHeight - baselineFromTop + TextShaper::layoutBaseline(placed.layout, placed.scale);
    return placed;
}

Rect placedLineInk(const PlacedLine& placed) {
    PangoRectangle ink;
    pango_layout_get_extents(placed.layout, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return Rect(placed.x, placed.top, 0.f, 0.f);
    const float height = units(ink.height, placed.scale);
    return Rect(placed.x + units(ink.x, placed.scale), placed.top - units(ink.y, placed.scale) - height,
                units(ink.width, placed.scale), height);
}

Rect labelInkBox(const Label& label) {
    const TextStyle style = labelTextStyle(label);
    Rect box;
    bool any = false;
    for (const Label::Line& line : label.getLines()) {
        if (line.text.empty()) continue;
        const Rect lineInk = placedLineInk(placeLabelLine(label, line, style));
        if (lineInk.size.width <= 0.f || lineInk.size.height <= 0.f) continue;
        box = any ? box.unionWithRect(lineInk) : lineInk;
        any = true;
    }
    return box;
}

float ShapedTextMeasurer::lineWidth(const std::string& utf8Line, const FontDescription& font) const {
    return TextShaper::getInstance().lineWidth(utf8Line, font);
}

float ShapedTextMeasurer::lineHeight(const FontDescription& font) const {
    return TextShaper::getInstance().lineHeight(font);
}

void ShapedTextMeasurer::prepareInBackground(
    const std::vector<std::pair<std::string, FontDescription>>& lines) const {
    TextShaper::prepareInBackground(lines);
}

bool ShapedTextMeasurer::isPrepared() const { return TextShaper::isPrepared(); }

void ShapedTextMeasurer::lineInk(const std::string& utf8Line, const FontDescription& font, float* left,
                                 float* right) const {
    *left = 0.f;
    *right = 0.f;
    if (utf8Line.empty()) return;
    TextStyle style;
    style.font = font;
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(TextShaper::getInstance().layoutLine(utf8Line, style), &ink, &logical);
    const float scale = TextShaper::layoutScale(font);
    *left = units(ink.x - logical.x, scale);
    *right = units(ink.x - logical.x + ink.width, scale);
}

void ShapedTextMeasurer::lineInkHeight(const std::string& utf8Line, const FontDescription& font, float* bottom,
                                       float* top) const {
    TextShaper& shaper = TextShaper::getInstance();
    *bottom = 0.f;
    *top = shaper.lineHeight(font);
    if (utf8Line.empty()) return;
    TextStyle style;
    style.font = font;
    PangoLayout* layout = shaper.layoutLine(utf8Line, style);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    if (ink.height <= 0) return;
    // A label's line stands on a baseline the font's ascent under its box's
    // top (placeLabelLine), the layout's top its own baseline above that;
    // the ink is measured down from the layout's top.
    const float scale = TextShaper::layoutScale(font);
    const float layoutTop = shaper.lineHeight(font) - shaper.ascent(font) + TextShaper::layoutBaseline(layout, scale);
    *top = layoutTop - units(ink.y, scale);
    *bottom = layoutTop - units(ink.y + ink.height, scale);
}

}  // namespace engine
