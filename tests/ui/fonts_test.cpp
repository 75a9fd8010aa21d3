// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that the windows name find installed faces of the same kind.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include "platform/widgets/fonts.h"

#include <gtest/gtest.h>

#ifdef ABSTRACTIX_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

struct FaceCase
{
    const char *face;
    const char *installed;
    char32_t sample; ///< a character the face must draw itself
};

class FontSubstitution : public testing::TestWithParam<FaceCase>
{
};

TEST_P(FontSubstitution, FindsAnInstalledFaceThatDrawsTheText)
{
    const QFont font(QString::fromUtf8(GetParam().face), 9);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(GetParam().installed));
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(GetParam().sample));
}

const FaceCase Faces[] = {
    {"宋体", "AR PL UMing CN", U'撰'},
    {"SimSun", "AR PL UMing CN", U'灵'},
    {"MS Sans Serif", "Liberation Sans", U'A'},
    {"Arial", "Liberation Sans", U'é'},
    {"Times New Roman", "Liberation Serif", U'Ж'},
};

INSTANTIATE_TEST_SUITE_P(Faces, FontSubstitution, testing::ValuesIn(Faces));

// A face that is not installed would cost a search through every font each time Qt
// falls back through it.
TEST(FontSubstitution, ListsOnlyInstalledFaces)
{
    const QStringList families = QFontDatabase::families();
    for (const FaceCase &c : Faces) {
        const char *face = c.face;
        const QStringList substitutes = QFont::substitutes(QString::fromUtf8(face));
        EXPECT_FALSE(substitutes.isEmpty()) << face;
        for (const QString &substitute : substitutes)
            EXPECT_TRUE(families.contains(substitute, Qt::CaseInsensitive))
                << face << " -> " << substitute.toStdString();
    }
}

// The forms name installed faces before Qt looks theirs up, and every control draws in
// the face it drew in before; controls that take their parent's font keep taking it, and
// an editor keeps the face that its documents name.
TEST(FontSubstitution, FormsNameTheInstalledFacesAndDrawInTheSameOnes)
{
    QWidget form;
    form.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    auto *song = new QLabel(&form);
    song->setFont(QFont(QString::fromUtf8("宋体"), 11));
    auto *serif = new QLabel(&form);
    serif->setFont(QFont(QStringLiteral("Times New Roman"), 10));
    auto *installed = new QLabel(&form);
    installed->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    auto *inheriting = new QPushButton(&form);
    auto *editor = new QTextEdit(&form);
    editor->setFont(QFont(QStringLiteral("Times New Roman"), 8));
    const QList<QWidget *> controls{&form, song, serif, installed, inheriting, editor};
    QStringList facesBefore;
    for (QWidget *control : controls)
        facesBefore += QFontInfo(control->font()).family();

    useInstalledFaces(&form);

    for (qsizetype i = 0; i < controls.size(); ++i)
        EXPECT_EQ(QFontInfo(controls[i]->font()).family(), facesBefore[i]) << i;
    EXPECT_EQ(form.font().families(), installedFaces({QStringLiteral("MS Sans Serif")}));
    EXPECT_EQ(song->font().families().first().compare(QStringLiteral("AR PL UMing CN"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(song->font().pointSize(), 11);
    EXPECT_EQ(installed->font().families(), QStringList{QStringLiteral("DejaVu Sans")});
    EXPECT_FALSE(inheriting->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(inheriting->font().families(), form.font().families());
    EXPECT_EQ(editor->font().families(), QStringList{QStringLiteral("Times New Roman")});
}

#ifdef ABSTRACTIX_WITH_FONTCONFIG
/// How fontconfig would have Qt draw `family` at 12 pixels: whether hinted, and the hint style.
std::pair<bool, int> renderingOf(const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 12);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcBool hinting = FcTrue;
    int style = -1;
    if (match) {
        FcPatternGetBool(match, FC_HINTING, 0, &hinting);
        FcPatternGetInteger(match, FC_HINT_STYLE, 0, &style);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return {hinting == FcTrue, style};
}

TEST(FontRendering, TheMingFaceIsDrawnUnhintedAndTheWesternFacesKeepTheirHinting)
{
    QFontInfo(QFont(QString::fromUtf8("宋体"), 9)).family(); // Qt's font set-up has run
    EXPECT_EQ(renderingOf("AR PL UMing CN"), std::make_pair(false, int(FC_HINT_NONE)));
    EXPECT_TRUE(renderingOf("Liberation Sans").first);
}
#endif

} // namespace
