// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#ifdef ABSTRACTIX_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

#ifdef ABSTRACTIX_WITH_FONTCONFIG
/// The Ming face carries no hinting instructions, so FreeType would run its auto-hinter
/// over every Chinese glyph it draws: a tenth of the work of start-up and 2 MB of the font
/// file read for the first window alone. It is drawn unhinted, as Debian already draws the
/// WenQuanYi face; a desktop's own hinting setting still takes precedence where Qt reads it.
void drawMingFaceUnhinted()
{
    static const char rule[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="family" compare="contains"><string>AR PL UMing</string></test>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
  </match>
</fontconfig>
)";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8 *>(rule), FcFalse);
}
#endif

/// The faces of `faces` that are among `families`. Qt falls back through a substitution list
/// face by face, and each face it does not find costs a search through every installed font.
QStringList installed(const QStringList &faces, const QStringList &families)
{
    QStringList found;
    for (const QString &face : faces)
        if (families.contains(face, Qt::CaseInsensitive))
            found.append(face);
    return found;
}

} // namespace

void installFontSubstitutions()
{
#ifdef ABSTRACTIX_WITH_FONTCONFIG
    drawMingFaceUnhinted();
#endif
    const QStringList families = QFontDatabase::families();
    const QStringList song = installed({QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Micro Hei"),
                                        QStringLiteral("Noto Serif CJK SC"), QStringLiteral("SimSun")},
                                       families);
    // Chinese text in a western face is drawn in the Song face, as on a Chinese system;
    // one CJK face for all windows also keeps start-up from loading a second one.
    const QStringList sans = installed({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                        QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Micro Hei")},
                                       families);
    const QStringList serif = installed(
        {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("AR PL UMing CN")},
        families);
    QFont::insertSubstitutions(QString::fromUtf8("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
}

QStringList installedFaces(const QStringList &families)
{
    QStringList faces;
    for (const QString &family : families) {
        const QStringList substitutes = QFont::substitutes(family);
        for (const QString &face : substitutes.isEmpty() ? QStringList{family} : substitutes)
            if (!faces.contains(face, Qt::CaseInsensitive))
                faces.append(face);
    }
    return faces;
}

void useInstalledFaces(QWidget *form)
{
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    for (QWidget *widget : std::as_const(widgets)) {
        // A control without a font of its own takes its parent's, faces and all; an
        // editor's face is the one its documents name.
        if (!widget->testAttribute(Qt::WA_SetFont) || qobject_cast<QTextEdit *>(widget))
            continue;
        QFont font = widget->font();
        const QStringList faces = installedFaces(font.families());
        if (faces != font.families()) {
            font.setFamilies(faces);
            widget->setFont(font);
        }
    }
}
