// SPDX-License-Identifier: GPL-3.0-or-later
// RTF comes from the clipboard and from the readme on disk: any bytes must read without
// harm, and what was read must write and read again to the same text.
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Documents need the application's fonts; it lives as long as the process.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int count = *argc;
    static QGuiApplication *application = new QGuiApplication(count, *argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    QTextDocument document;
    loadRtfOrPlainText(bytes, document);
    if (!isRtf(bytes))
        return 0;

    QTextDocument again;
    QTextCursor cursor(&again);
    if (!readRtf(writeRtf(document), cursor) || again.toRawText() != document.toRawText())
        __builtin_trap();
    return 0;
}
