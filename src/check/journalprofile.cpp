// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/journalprofile.h"

#include "platform/core/filename.h"
#include "platform/core/languagenames.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Targets are counted in thousands at most; a larger figure is a slip.
constexpr int MaxFigure = 100000;
constexpr int FewestKeywords = 3;
constexpr int MostKeywords = 8;
// A profiles file is a few hundred lines; what lies past its first megabyte is not read.
constexpr qint64 MaxFileSize = 1 << 20;

constexpr CountUnit NamedUnits[] = {CountUnit::Words, CountUnit::Characters, CountUnit::CharactersWithoutPunctuation,
                                    CountUnit::PrintedCharacters, CountUnit::CharactersWithoutSpaces};

bool readFigure(QStringView text, int &figure)
{
    bool ok = false;
    figure = text.toInt(&ok);
    return ok && figure > 0 && figure <= MaxFigure;
}

bool readUnit(QStringView text, CountUnit &unit)
{
    for (const CountUnit named : NamedUnits)
        if (text == unitKeyword(named)) {
            unit = named;
            return true;
        }
    return false;
}

QString readLanguage(QStringView stem, int &language)
{
    language = languageByStem(stem.toUtf8().toStdString());
    return language < 0 ? QStringLiteral("unknown language \"%1\"").arg(stem) : QString();
}

// "[about] <maximum> [<minimum>] [<unit>]" off the front of `fields`; what follows is left.
QString readTarget(QList<QStringView> &fields, LengthTarget &target)
{
    target.about = !fields.isEmpty() && fields.front() == u"about";
    if (target.about)
        fields.pop_front();
    if (fields.isEmpty())
        return QStringLiteral("expected \"<language> [about] <maximum> [<minimum>] [<unit>]\"");
    if (!readFigure(fields.front(), target.maximum))
        return QStringLiteral("the maximum \"%1\" is not a whole number from 1 to %2")
            .arg(fields.front())
            .arg(MaxFigure);
    fields.pop_front();
    if (!fields.isEmpty() && fields.front().front().isDigit()) {
        if (!readFigure(fields.front(), target.minimum))
            return QStringLiteral("the minimum \"%1\" is not a whole number from 1 to %2")
                .arg(fields.front())
                .arg(MaxFigure);
        fields.pop_front();
    }
    if (!fields.isEmpty() && readUnit(fields.front(), target.unit))
        fields.pop_front();
    if (target.minimum > target.maximum)
        return QStringLiteral("the minimum %1 is above the maximum %2").arg(target.minimum).arg(target.maximum);
    return {};
}

const QStringList &variantsOf(int language)
{
    static const std::array<QStringList, LanguageCount> variants = [] {
        std::array<QStringList, LanguageCount> v;
        v[Language::English] = {QStringLiteral("en-GB"), QStringLiteral("en-US")};
        v[Language::French] = {QStringLiteral("fr-FR"), QStringLiteral("fr-CA")};
        v[Language::German] = {QStringLiteral("de-DE"), QStringLiteral("de-AT"), QStringLiteral("de-CH")};
        v[Language::Spanish] = {QStringLiteral("es-ES"), QStringLiteral("es-MX")};
        v[Language::Chinese] = {QStringLiteral("zh-CN"), QStringLiteral("zh-TW")};
        return v;
    }();
    return variants[language];
}

// Reads a file line by line into the profiles, one line's rule at a time.
class ProfileReader
{
public:
    ProfileReader(ProfileFile kind, const Targets &defaults)
        : m_kind(kind)
    {
        m_reading.unnamed = setProfile(defaults);
    }

    void read(QStringView text)
    {
        const QList<QStringView> lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i].toString();
            line.replace(u'\t', u' ');
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            m_line = int(i + 1);
            const QString error = readLine(line);
            if (!error.isEmpty())
                m_reading.errors += ProfileError{m_line, error};
        }
        endProfile();
    }

    ProfilesReading take() { return std::move(m_reading); }

private:
    struct Open
    {
        JournalProfile profile;
        int line = 0;
        bool valid = false;
    };

    JournalProfile *current() { return m_open ? &m_open->profile : &m_reading.unnamed; }

    void endProfile()
    {
        if (!m_open)
            return;
        if (m_open->profile.source.isEmpty())
            m_reading.errors += ProfileError{
                m_open->line, QStringLiteral("the profile \"%1\" has no \"source\" line").arg(m_open->profile.name)};
        if (m_open->valid)
            m_reading.profiles += m_open->profile;
        m_open.reset();
    }

    QString readLine(const QString &line)
    {
        QList<QStringView> fields = QStringView(line).split(u' ', Qt::SkipEmptyParts);
        const QStringView keyword = fields.takeFirst();
        const QString rest = QStringView(line).mid(keyword.size()).trimmed().toString();
        if (keyword == u"profile")
            return startProfile(rest);
        if (m_kind == ProfileFile::Profiles && !m_open)
            return QStringLiteral("expected \"profile <name>\" before the profile's rules");
        if (keyword == u"source")
            return rest.isEmpty() ? QStringLiteral("expected \"source <address or standard, year>\"")
                                  : (current()->source = rest, QString());
        if (keyword == u"headings")
            return readHeadings(fields);
        if (keyword == u"heading")
            return readHeadingTarget(fields);
        if (keyword == u"keywords")
            return readKeywords(fields);
        if (keyword == u"variant")
            return readVariant(fields);
        int language = -1;
        QString error = readLanguage(keyword, language);
        if (!error.isEmpty())
            return error;
        LengthTarget target;
        error = readTarget(fields, target);
        if (error.isEmpty() && !fields.isEmpty())
            error = QStringLiteral("\"%1\" is no unit: words, characters, characters-without-punctuation, "
                                   "printed-characters or characters-without-spaces")
                        .arg(fields.front());
        if (error.isEmpty() && m_lengthSeen[language])
            error = QStringLiteral("\"%1\" has a target already").arg(fileStemOf(language));
        if (!error.isEmpty())
            return error;
        m_lengthSeen[language] = true;
        current()->languages[language].length = target;
        return {};
    }

    QString startProfile(const QString &name)
    {
        if (m_kind == ProfileFile::Targets)
            return QStringLiteral("a targets file holds the set's own targets; profiles go into %1")
                .arg(QString::fromLatin1(ProfilesFileName));
        endProfile();
        m_lengthSeen = {};
        m_open = Open{{}, m_line, true};
        m_open->profile.name = name;
        if (name.isEmpty()) {
            m_open->valid = false;
            return QStringLiteral("expected \"profile <name>\"");
        }
        const bool taken = std::any_of(m_reading.profiles.cbegin(), m_reading.profiles.cend(),
                                       [&](const JournalProfile &p) { return p.name == name; });
        if (taken) {
            m_open->valid = false;
            return QStringLiteral("a profile \"%1\" comes earlier in the file").arg(name);
        }
        return {};
    }

    QString readHeadings(const QList<QStringView> &words)
    {
        if (words.isEmpty())
            return QStringLiteral("expected \"headings\" with counted, not-counted, required, optional, "
                                  "paragraphs or run-in");
        JournalProfile changed = *current();
        for (const QStringView word : words) {
            if (word == u"counted" || word == u"not-counted")
                changed.headingsCounted = word == u"counted";
            else if (word == u"required" || word == u"optional")
                changed.headingsRequired = word == u"required";
            else if (word == u"paragraphs" || word == u"run-in")
                changed.layout = word == u"run-in" ? HeadingLayout::RunIn : HeadingLayout::Paragraphs;
            else
                return QStringLiteral("\"%1\" is none of counted, not-counted, required, optional, paragraphs, "
                                      "run-in")
                    .arg(word);
        }
        *current() = changed;
        return {};
    }

    QString readHeadingTarget(QList<QStringView> fields)
    {
        if (fields.isEmpty())
            return QStringLiteral("expected \"heading <language> [about] <maximum> [<minimum>] <heading>\"");
        int language = -1;
        QString error = readLanguage(fields.takeFirst(), language);
        HeadingTarget heading;
        if (error.isEmpty())
            error = readTarget(fields, heading.target);
        if (!error.isEmpty())
            return error;
        QStringList name;
        for (const QStringView word : fields)
            name += word.toString();
        heading.heading = name.join(u' ');
        while (heading.heading.endsWith(u':') || heading.heading.endsWith(u'\uFF1A'))
            heading.heading.chop(1);
        heading.heading = heading.heading.trimmed();
        if (heading.heading.isEmpty())
            return QStringLiteral("the heading's name is missing after its figures");
        QList<HeadingTarget> &headings = current()->languages[language].headings;
        if (std::any_of(headings.cbegin(), headings.cend(), [&](const HeadingTarget &h) {
                return h.heading.compare(heading.heading, Qt::CaseInsensitive) == 0;
            }))
            return QStringLiteral("the heading \"%1\" has a target already").arg(heading.heading);
        headings += heading;
        return {};
    }

    QString readKeywords(QList<QStringView> fields)
    {
        if (fields.size() < 3 || fields.size() > 4)
            return QStringLiteral("expected \"keywords <language> <minimum> <maximum> [<separator>]\"");
        int language = -1;
        QString error = readLanguage(fields[0], language);
        if (!error.isEmpty())
            return error;
        KeywordsRule rule;
        if (!readFigure(fields[1], rule.minimum) || !readFigure(fields[2], rule.maximum) || rule.minimum > rule.maximum)
            return QStringLiteral("the key words' \"%1 %2\" is no range of whole numbers, the smaller first")
                .arg(fields[1], fields[2]);
        if (fields.size() == 4) {
            if (fields[3].size() != 1 || fields[3].front().isLetterOrNumber())
                return QStringLiteral("the separator \"%1\" is not one punctuation mark").arg(fields[3]);
            rule.separator = fields[3].toString();
        }
        current()->languages[language].keywords = rule;
        return {};
    }

    QString readVariant(const QList<QStringView> &fields)
    {
        if (fields.size() != 2)
            return QStringLiteral("expected \"variant <language> <spelling>\", e.g. \"variant english en-GB\"");
        int language = -1;
        const QString error = readLanguage(fields[0], language);
        if (!error.isEmpty())
            return error;
        const QString variant = fields[1].toString();
        if (!variantsOf(language).contains(variant))
            return QStringLiteral("\"%1\" is no spelling of %2 (%3)")
                .arg(variant, fileStemOf(language), variantsOf(language).join(QStringLiteral(", ")));
        current()->languages[language].variant = variant;
        return {};
    }

    ProfileFile m_kind;
    ProfilesReading m_reading;
    std::optional<Open> m_open;
    std::array<bool, LanguageCount> m_lengthSeen{};
    int m_line = 0;
};

} // namespace

Targets JournalProfile::targets() const
{
    Targets targets;
    for (int row = 0; row < LanguageCount; ++row)
        targets[row] = languages[row].length;
    return targets;
}

KeywordsRule JournalProfile::keywordsOf(int language) const
{
    KeywordsRule rule = isLanguage(language) ? languages[language].keywords : KeywordsRule{};
    if (rule.maximum <= 0) {
        rule.minimum = FewestKeywords;
        rule.maximum = MostKeywords;
    }
    return rule;
}

JournalProfile setProfile(const Targets &targets)
{
    JournalProfile profile;
    for (int row = 0; row < LanguageCount; ++row)
        profile.languages[row].length = targets[row];
    return profile;
}

JournalProfile appliedOver(const JournalProfile &journal, const JournalProfile &set)
{
    JournalProfile applied = journal;
    for (int row = 0; row < LanguageCount; ++row) {
        LanguageRules &rules = applied.languages[row];
        if (rules.length.maximum <= 0)
            rules.length = set.languages[row].length;
        if (rules.keywords.maximum <= 0)
            rules.keywords = set.languages[row].keywords;
        if (rules.headings.isEmpty())
            rules.headings = set.languages[row].headings;
        if (rules.variant.isEmpty())
            rules.variant = set.languages[row].variant;
    }
    return applied;
}

ProfilesReading readProfiles(QByteArrayView bytes, ProfileFile kind, const Targets &defaults)
{
    ProfileReader reader(kind, defaults);
    reader.read(QString::fromUtf8(bytes));
    return reader.take();
}

// A set's targets file is a profiles file without profiles: one reader for both.
TargetsReading readTargets(QByteArrayView bytes, const Targets &defaults)
{
    ProfilesReading reading = readProfiles(bytes, ProfileFile::Targets, defaults);
    return {reading.unnamed.targets(), std::move(reading.errors)};
}

TargetsReading readTargetsOfSet(const QString &folder)
{
    ProfilesReading reading = readSetProfile(folder);
    return {reading.unnamed.targets(), std::move(reading.errors)};
}

ProfilesReading readSetProfile(const QString &folder)
{
    const QString name = folder + u'/' + QString::fromLatin1(TargetsFileName);
    const FileKind kind = fileKind(name);
    ProfilesReading reading{setProfile(paperTargets()), {}, {}};
    if (kind == FileKind::Missing)
        return reading;
    if (kind != FileKind::Regular) {
        reading.errors += {0, QStringLiteral("cannot read: it is %1").arg(describeFileKind(kind))};
        return reading;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.errors += {0, QStringLiteral("cannot read: %1").arg(file.errorString())};
        return reading;
    }
    // The buffer is the file's size, not the megabyte, which would be allocated in full.
    return readProfiles(file.read(std::min(file.size(), MaxFileSize)), ProfileFile::Targets);
}

ProfilesOfFile readProfilesFile(const QString &name)
{
    const QString shortName = QFileInfo(name).fileName();
    const FileKind kind = fileKind(name);
    if (kind == FileKind::Missing)
        return {};
    if (kind != FileKind::Regular)
        return {{}, {QStringLiteral("%1: cannot read: it is %2").arg(shortName, describeFileKind(kind))}};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {QStringLiteral("%1: cannot read: %2").arg(shortName, file.errorString())}};
    // The buffer is the file's size, not the megabyte, which would be allocated in full.
    const ProfilesReading reading = readProfiles(file.read(std::min(file.size(), MaxFileSize)));
    ProfilesOfFile result{reading.profiles, {}};
    for (const ProfileError &error : reading.errors)
        result.errors += QStringLiteral("%1:%2: %3").arg(shortName).arg(error.line).arg(error.message);
    return result;
}

QString userProfilesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/'
           + QString::fromLatin1(ProfilesFileName);
}

ProfilesOfFile installedProfiles(const QString &startDir)
{
    ProfilesOfFile installed = readProfilesFile(startDir + u'/' + QString::fromLatin1(ProfilesFileName));
    const ProfilesOfFile own = readProfilesFile(userProfilesFile());
    for (const JournalProfile &profile : own.profiles) {
        auto shipped = std::find_if(installed.profiles.begin(), installed.profiles.end(),
                                    [&](const JournalProfile &p) { return p.name == profile.name; });
        if (shipped != installed.profiles.end())
            *shipped = profile;
        else
            installed.profiles += profile;
    }
    installed.errors += own.errors;
    return installed;
}

const JournalProfile *findProfile(const QList<JournalProfile> &profiles, const QString &name)
{
    for (const JournalProfile &profile : profiles)
        if (profile.name == name)
            return &profile;
    return nullptr;
}
