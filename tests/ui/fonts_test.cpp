// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that the windows name find installed faces of the same kind.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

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

} // namespace
