/*
 * Looks up laid-out lines by a key of what they depend on and runs the layout on a miss.
 */
#include "LayoutCache.h"

namespace report
{

size_t qHash(const LayoutKey& key, size_t seed)
{
    // A field left out here would cost collisions, not wrong lines, since equality compares each
    // field.
    return qHashMulti(seed, key.text, key.fontName, key.fontSize, key.firstWidth, key.width,
                      key.tabStop, key.restX, key.use, key.align, key.fontFlags,
                      key.splitLongWords);
}

void setFontOf(LayoutKey& key, const TextStyle& style)
{
    key.fontName = style.fontName;
    key.fontSize = style.fontSize;
    // Bold and underline give 1 | 4 = 5. Colour stays out, so texts differing just in colour share
    // lines.
    key.fontFlags = quint8((style.bold ? 1 : 0) | (style.italic ? 2 : 0) |
                           (style.underline ? 4 : 0) | (style.strikethru ? 8 : 0));
}

QList<TextLine> LayoutCache::lines(const LayoutKey& key,
                                   const std::function<QList<TextLine>()>& make)
{
    const auto found = m_lines.constFind(key);
    if (found != m_lines.cend())
        return *found;
    QList<TextLine> made = make();
    m_lines.insert(key, made);
    return made;
}

} // namespace report
