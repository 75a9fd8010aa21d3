// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/submissioncopy.h"

#include "check/abstractcheck.h"
#include "platform/core/languagenames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextDocument>

namespace {

bool isCjk(int language)
{
    return isLanguage(language) && LanguageTable[language].lengthUnit == LengthUnit::Characters;
}

// The Chinese name of a language in the menus' captions.
QString chineseName(int language)
{
    static const char *const names[LanguageCount] = {"中文", "英文", "法文", "德文", "日文", "俄文", "西班牙文"};
    return isLanguage(language) ? QString::fromUtf8(names[language]) : QString();
}

QString separatorOf(const AbstractSection &section, const JournalProfile &profile)
{
    return isLanguage(section.language) ? profile.languages[section.language].keywords.separator : QString();
}

constexpr char ActionName[] = "submissionCopy";

} // namespace

QString submissionAbstract(const AbstractSection &section, HeadingLayout layout)
{
    if (layout == HeadingLayout::Paragraphs)
        return section.paragraphs.join(u'\n');
    return section.paragraphs.join(isCjk(section.language) ? QString() : QStringLiteral(" "));
}

QString submissionKeywords(const AbstractSection &section, const QString &separator)
{
    AbstractLine line;
    line.language = section.language;
    line.text = section.keywords;
    line.keywords = true;
    QString joint = separator;
    if (joint.isEmpty())
        joint = isCjk(section.language) ? QString::fromUtf8("；") : QStringLiteral(";");
    if (!isCjk(section.language))
        joint += u' ';
    return keywordsOf(line).join(joint);
}

std::optional<QByteArray> submissionTextBytes(const QTextDocument &document, int language,
                                              const JournalProfile &profile)
{
    QStringList parts;
    for (const AbstractSection &section : abstractSections(document)) {
        if (section.language != language)
            continue;
        if (!section.paragraphs.isEmpty())
            parts += submissionAbstract(section, profile.layout);
        if (!section.keywordsLabel.isEmpty())
            parts += submissionKeywords(section, separatorOf(section, profile));
    }
    if (parts.isEmpty())
        return std::nullopt;
    return (parts.join(QStringLiteral("\n\n")) + u'\n').toUtf8();
}

void addSubmissionCopyActions(QMenu *edit, const QTextDocument *document, std::function<JournalProfile()> profile)
{
    QObject::connect(edit, &QMenu::aboutToShow, edit, [edit, document, profile] {
        for (QAction *old : edit->actions())
            if (old->objectName().startsWith(QLatin1String(ActionName)))
                delete old;
        const JournalProfile chosen = profile();
        QList<QAction *> actions;
        const auto add = [&](const QString &caption, const QString &name, const QString &text) {
            auto *action = new QAction(caption, edit);
            action->setObjectName(QLatin1String(ActionName) + name);
            QObject::connect(action, &QAction::triggered, action, [text] { QApplication::clipboard()->setText(text); });
            actions += action;
        };
        for (const AbstractSection &section : abstractSections(*document)) {
            const QString stem = fileStemOf(section.language);
            if (!section.paragraphs.isEmpty())
                add(QString::fromUtf8("复制%1摘要(Copy %2 abstract)")
                        .arg(chineseName(section.language), englishNameOf(section.language)),
                    QStringLiteral("Abstract_") + stem, submissionAbstract(section, chosen.layout));
            if (!section.keywordsLabel.isEmpty())
                add(QString::fromUtf8("复制%1关键词(Copy %2 key words)")
                        .arg(chineseName(section.language), englishNameOf(section.language)),
                    QStringLiteral("Keywords_") + stem, submissionKeywords(section, separatorOf(section, chosen)));
        }
        if (actions.isEmpty())
            return; // an empty abstract has nothing to copy, and the menu no separator of ours
        QAction *separator = edit->addSeparator();
        separator->setObjectName(QLatin1String(ActionName) + QStringLiteral("Separator"));
        edit->addActions(actions);
    });
}
