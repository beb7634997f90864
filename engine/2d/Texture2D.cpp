/*
 * Holds a picture's size, path and two lazily filled forms of its pixels, RGBA and drawn. A
 * texture made from a header starts with neither: decodeAhead claims the file's pixels, and the
 * first getDrawnPixels fetches them and gives the claim back. Each form can be derived from the
 * other, so a file's RGBA comes from its drawn pixels, while a picture that arrived as RGBA goes
 * the opposite way.
 */
#include "engine/2d/Texture2D.h"

#include "engine/2d/DecodedPictures.h"


namespace engine {

Texture2D::~Texture2D() { releaseClaim(); }

void Texture2D::decodeAhead() {
    if (m_path.empty() || m_claimed || m_triedDecode) return;
    m_claimed = true;
    DecodedPictures::getInstance()->claim(m_path);
}

void Texture2D::releaseClaim() const {
    if (!m_claimed) return;
    m_claimed = false;
    // Uses the existing store only, since a texture may be destroyed after the store has gone; the
    // flag is already cleared, so a claim is released once.
    if (DecodedPictures* decoded = DecodedPictures::existingInstance()) decoded->release(m_path);
}

bool Texture2D::initWithImage(Image* image) {
    if (image == nullptr || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    m_hasAlpha = image->hasAlpha();
    m_path = image->getFilePath();
    m_pixels = image->getPixels();
    m_drawn = nullptr;
    // An image that kept its pixels needs no file read, so decoding counts as done. With only a
    // header read the pixels are null, and the first draw decodes m_path.
    m_triedDecode = m_pixels != nullptr;
    return true;
}

bool Texture2D::initWithRgba(int pixelsWide, int pixelsHigh, const unsigned char* rgba) {
    Image image;
    if (!image.initWithRgba(pixelsWide, pixelsHigh, rgba)) return false;
    return initWithImage(&image);
}

const Image::Pixels& Texture2D::getPixelData() const {
    // A file's pixels are kept as drawn; few ask for them as RGBA.
    if (m_pixels == nullptr && !m_path.empty()) m_pixels = Image::unpremultiplied(getDrawnPixels(), m_pixelsWide, m_pixelsHigh);
    return m_pixels;
}

const Image::Pixels& Texture2D::getDrawnPixels() const {
    if (m_drawn == nullptr && !m_triedDecode && !m_path.empty()) {
        // Set before the attempt, so a file that fails to decode is not tried again on every draw.
        m_triedDecode = true;
        // Only a picture of the size this texture was made with stands in.
        m_drawn = DecodedPictures::getInstance()->pixelsFor(m_path, m_pixelsWide, m_pixelsHigh);
        // Held here now, or unreadable: either way the claim has done its work.
        releaseClaim();
    }
    if (m_drawn == nullptr && m_pixels != nullptr) m_drawn = Image::premultiplied(m_pixels, m_pixelsWide, m_pixelsHigh);
    return m_drawn;
}

const unsigned char* Texture2D::getPixels() const {
    const Image::Pixels& pixels = getPixelData();
    return pixels ? pixels->data() : nullptr;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_hasAlpha = true;
    m_pixels = nullptr;
    m_drawn = nullptr;
    // There is nothing to decode, so both pixel getters stay null unless a path is set.
    m_triedDecode = true;
    return true;
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
}

Size Texture2D::getContentSizeInPixels() const {
    return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
}

std::string Texture2D::getDescription() const {
    return "<Texture2D | " + std::to_string(m_pixelsWide) + " x " + std::to_string(m_pixelsHigh) +
           (m_path.empty() ? std::string() : " | " + m_path) + ">";
}

}  // namespace engine
