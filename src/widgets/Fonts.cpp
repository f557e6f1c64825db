#include "widgets/Fonts.h"

#include <QFont>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstring>
#include <future>
#include <iterator>

namespace vk {

namespace {

struct Substitute {
    const char* named;
    const char* substitute;
    int stretch = 100; // percent: narrows a substitute that runs wider than the named family
};

// Each substitute is a free family with Cyrillic letters that is close in character to the family the
// layouts name. The Debian package that brings it is given in brackets; tools/deb-packages.txt lists them.
constexpr Substitute kSubstitutes[] = {
    // Metric clone of Times New Roman, so captions keep their recorded sizes [fonts-liberation2].
    {"Times New Roman", "Liberation Serif"},
    // Metric clone of Arial [fonts-liberation2].
    {"Arial", "Liberation Sans"},
    // A plain neo-grotesque like the old Windows dialog face; same shapes as Arial [fonts-liberation2].
    {"MS Sans Serif", "Liberation Sans"},
    // Informal, rounded hand-like letters with Cyrillic and ordinary line height [fonts-sil-andika].
    {"Comic Sans MS", "Andika"},
    // Heavy, wide sans for the bold navigation buttons [fonts-open-sans].
    {"Arial Black", "Open Sans Extrabold"},
    // Vera/DejaVu was drawn on Verdana's wide humanist proportions [fonts-dejavu-core].
    {"Verdana", "DejaVu Sans"},
    // Tahoma is Verdana's narrow sibling; DejaVu's condensed cut is the same relationship
    // [fonts-dejavu-extra].
    {"Tahoma", "DejaVu Sans Condensed"},
    // Humanist sans made for Russian text, close to Trebuchet's open forms [fonts-paratype].
    {"Trebuchet MS", "PT Sans"},
    // Old-Russian book lettering after Church Slavonic service books, with ordinary digits
    // [fonts-triod-postnaja].
    // It runs about 14% wider than the named family's recorded captions, hence the stretch.
    {"KZ Jikharev", "TriodPostnaja", 88},
    // Decorative display face with old-style Cyrillic letter shapes, still readable in edit boxes [t1-teams].
    {"KZ Taurus", "Teams"},
    // Chancery italic after Zapf Chancery, the model Monotype Corsiva itself follows [fonts-urw-base35].
    {"Monotype Corsiva", "Z003"},
    // Calligraphic chancery script for the restaurant's name; a different cut from the one above
    // [fonts-uralic].
    {"AnastasiaScript", "Chancery Uralic"},
};

int activeStretch[std::size(kSubstitutes)] = {};
bool substituted[std::size(kSubstitutes)] = {}; // the named family is missing here

using Installed = std::array<bool, std::size(kSubstitutes)>;

// Which of the named families the system has, asked of fontconfig, which Qt's font list is made from.
Installed checkFamilies() {
    Installed installed{};
    FcInit();
    for (std::size_t k = 0; k < std::size(kSubstitutes); ++k) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kSubstitutes[k].named));
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        installed[k] = fonts && fonts->nfont > 0;
        if (fonts)
            FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    return installed;
}

std::future<Installed>& checking() {
    static std::future<Installed> installed;
    return installed;
}

} // namespace

void startCheckingFonts() {
    checking() = std::async(std::launch::async, checkFamilies);
}

void installFontSubstitutes() {
    const Installed installed = checking().valid() ? checking().get() : checkFamilies();
    for (std::size_t k = 0; k < std::size(kSubstitutes); ++k) {
        const Substitute& entry = kSubstitutes[k];
        const QString named = QString::fromUtf8(entry.named);
        activeStretch[k] = 100;
        substituted[k] = !installed[k];
        if (!installed[k]) {
            QFont::insertSubstitution(named, QString::fromUtf8(entry.substitute));
            activeStretch[k] = entry.stretch;
        }
    }
}

QString familyFor(const char* family) {
    for (std::size_t k = 0; k < std::size(kSubstitutes); ++k)
        if (substituted[k] && std::strcmp(kSubstitutes[k].named, family) == 0)
            return QString::fromUtf8(kSubstitutes[k].substitute);
    return QString::fromUtf8(family);
}

int substituteStretch(const char* family) {
    for (std::size_t k = 0; k < std::size(kSubstitutes); ++k)
        if (activeStretch[k] != 0 && std::strcmp(kSubstitutes[k].named, family) == 0)
            return activeStretch[k];
    return 100;
}

} // namespace vk
