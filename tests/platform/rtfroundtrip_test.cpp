// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Whatever the reader makes of a document, the writer writes and the reader reads again
// to the same text. The cases are inputs that once broke this.
TEST(RtfRoundTrip, KeepsTheTextOfAnyDocument)
{
    const QByteArrayView cases[] = {
        "{\\rtf1 del\x7F and \\u127?\\u0?\\u31? controls}",
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\\xAE\x95\xA5\xAB\xFD\x7F\\\r\n{\\*\\x {{}}}\\~\\-\\_}",
    };
    for (QByteArrayView rtf : cases) {
        SCOPED_TRACE(rtf.toByteArray().toStdString());
        QTextDocument document;
        loadRtfOrPlainText(rtf, document);
        QTextDocument again;
        QTextCursor cursor(&again);
        ASSERT_TRUE(readRtf(writeRtf(document), cursor));
        EXPECT_EQ(again.toRawText(), document.toRawText());
    }
}

} // namespace
