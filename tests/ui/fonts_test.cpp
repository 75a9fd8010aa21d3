// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that the windows name find installed faces of the same kind.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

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

INSTANTIATE_TEST_SUITE_P(Faces, FontSubstitution,
                         testing::Values(FaceCase{"宋体", "AR PL UMing CN", U'撰'},
                                         FaceCase{"SimSun", "AR PL UMing CN", U'灵'},
                                         FaceCase{"MS Sans Serif", "Liberation Sans", U'A'},
                                         FaceCase{"Arial", "Liberation Sans", U'é'},
                                         FaceCase{"Times New Roman", "Liberation Serif", U'Ж'}));

// A face that is not installed would cost a search through every font each time Qt
// falls back through it.
TEST(FontSubstitution, ListsOnlyInstalledFaces)
{
    const QStringList families = QFontDatabase::families();
    for (const char *face : {"宋体", "SimSun", "MS Sans Serif", "Arial", "Times New Roman"}) {
        const QStringList substitutes = QFont::substitutes(QString::fromUtf8(face));
        EXPECT_FALSE(substitutes.isEmpty()) << face;
        for (const QString &substitute : substitutes)
            EXPECT_TRUE(families.contains(substitute, Qt::CaseInsensitive))
                << face << " -> " << substitute.toStdString();
    }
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
