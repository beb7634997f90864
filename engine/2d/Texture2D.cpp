#include "engine/2d/Texture2D.h"

#include "engine/2d/Image.h"

namespace engine {

bool Texture2D::initWithImage(Image* image) {
    if (image == nullptr || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    m_hasAlpha = image->hasAlpha();
    m_path = image->getFilePath();
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_hasAlpha = true;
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
