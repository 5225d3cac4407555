/*
 * Queries fontconfig for installed faces and returns their names or bitmap sizes as Qt values.
 * Both functions build a pattern, let listFonts fetch the single property they need, and walk the
 * returned set, with unique_ptr deleters freeing each fontconfig object.
 */
#include "platform/FontconfigFonts.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace FontconfigFonts {
namespace {
struct PatternFree {
    void operator()(FcPattern *p) const { FcPatternDestroy(p); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet *s) const { FcObjectSetDestroy(s); }
};
struct FontSetFree {
    void operator()(FcFontSet *s) const { FcFontSetDestroy(s); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetFree>;

// The configuration Qt uses, named: with none named, fontconfig may reload
// itself from disk and drop the fonts the program added.
FontSet listFonts(FcPattern *pattern, const char *object)
{
    FcConfig *config = FcConfigGetCurrent();
    if (!config)
        return nullptr;
    // The argument list of FcObjectSetBuild must end with a null pointer.
    std::unique_ptr<FcObjectSet, ObjectSetFree> objects(FcObjectSetBuild(object, nullptr));
    return FontSet(FcFontList(config, pattern, objects.get()));
}
} // namespace

QSet<QString> FamilyKeys()
{
    QSet<QString> keys;
    std::unique_ptr<FcPattern, PatternFree> all(FcPatternCreate());
    // An empty pattern restricts nothing, so every face is listed. A null set skips the loop and
    // gives an empty result.
    const FontSet fonts = listFonts(all.get(), FC_FAMILY);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *name = nullptr;
        // The name points into the pattern, so it is copied into a QString while the set still
        // lives.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            keys.insert(QString::fromUtf8(reinterpret_cast<const char *>(name)).toCaseFolded());
    }
    return keys;
}

QList<double> PixelSizes(const QString &family)
{
    QList<double> sizes;
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    const FontSet fonts = listFonts(pattern.get(), FC_PIXEL_SIZE);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        double pixels = 0;
        // Sizes shared by several faces are appended each time; nothing here removes duplicates or
        // sorts.
        for (int n = 0; FcPatternGetDouble(fonts->fonts[i], FC_PIXEL_SIZE, n, &pixels) == FcResultMatch; ++n)
            sizes.append(pixels);
    }
    return sizes;
}

} // namespace FontconfigFonts
