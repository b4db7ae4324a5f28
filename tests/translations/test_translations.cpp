// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues against the texts that the code and the forms hold now: every text has
// a finished translation, and no translation loses what the program builds on (the
// numbered arguments, the places of the words laid into a paragraph, exponents,
// accelerator keys, the lines of the title).
#include "translations/Catalogues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<Message> readCatalogue(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = {context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            messages.push_back(message);
        }
    }
    return messages;
}

QStringList catalogues()
{
    return QString::fromUtf8(VOLTARA_TS_FILES).split(u'|', Qt::SkipEmptyParts);
}

// The pieces of a text that the program or its reader needs in every language, sorted.
QStringList markers(const QString& text)
{
    static const QRegularExpression pieces(QStringLiteral(R"(%\d+|\{\w+\}|</?su[bp]>|\n)"));
    QStringList found;
    for (auto match = pieces.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    static const QRegularExpression accelerator(QStringLiteral(R"((^|[^&])&[^&\s])"));
    if (accelerator.match(text).hasMatch())
        found << QStringLiteral("&key");
    found.sort();
    return found;
}

QString describe(const Message& m)
{
    return QStringLiteral("[%1] \"%2\"").arg(m.context, m.source.left(60).replace(u'\n', QStringLiteral("\\n")));
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyTextHasAFinishedTranslation_data();
    void everyTextHasAFinishedTranslation();
    void translationsKeepWhatTheProgramNeeds_data();
    void translationsKeepWhatTheProgramNeeds();
    void styledWordsStandInTheInstructions_data();
    void styledWordsStandInTheInstructions();
    void everyCatalogueIsCompiledIn();
};

void TestTranslations::everyTextHasAFinishedTranslation_data()
{
    QTest::addColumn<QString>("catalogue");
    for (const QString& path : catalogues())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void TestTranslations::everyTextHasAFinishedTranslation()
{
    // The catalogue brought up to date with the code, as the refresh command does it, in
    // a copy: a text added or changed since the last refresh shows as unfinished.
    QFETCH(QString, catalogue);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
    QVERIFY(QFile::copy(catalogue, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    QStringList arguments = QString::fromUtf8(VOLTARA_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
    arguments << QStringLiteral("@") + QString::fromUtf8(VOLTARA_SOURCES_LIST) << QStringLiteral("-ts") << copy;
    lupdate.start(QString::fromUtf8(VOLTARA_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    const std::vector<Message> messages = readCatalogue(copy);
    QVERIFY(messages.size() > 100);
    QStringList missing;
    for (const Message& m : messages)
        if (!m.finished)
            missing << describe(m);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts without a finished translation (refresh the catalogues with "
                                       "`cmake --build --preset default --target update_translations`, then "
                                       "translate them): %2")
                            .arg(missing.size())
                            .arg(missing.join(QStringLiteral("; ")))));
}

void TestTranslations::translationsKeepWhatTheProgramNeeds_data()
{
    everyTextHasAFinishedTranslation_data();
}

void TestTranslations::translationsKeepWhatTheProgramNeeds()
{
    QFETCH(QString, catalogue);
    QStringList faults;
    for (const Message& m : readCatalogue(catalogue))
        if (m.finished && markers(m.source) != markers(m.translation))
            faults << describe(m) + QStringLiteral(": ") + markers(m.source).join(u' ') + QStringLiteral(" became ")
                    + markers(m.translation).join(u' ');
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestTranslations::styledWordsStandInTheInstructions_data()
{
    everyTextHasAFinishedTranslation_data();
}

void TestTranslations::styledWordsStandInTheInstructions()
{
    // The title's styled words are laid over their twins in the instruction text; a word
    // that the translated instructions lack would stand at the form's place, over other
    // words.
    QFETCH(QString, catalogue);
    const std::vector<Message> messages = readCatalogue(catalogue);
    const auto translated = [&](const char* context, const QString& source) -> std::optional<QString> {
        for (const Message& m : messages)
            if (m.context == QLatin1String(context) && m.source == source)
                return m.translation;
        return std::nullopt;
    };
    const QStringList twins = {
        QStringLiteral("command'"), QStringLiteral("highlight"), QStringLiteral("'click'"), QStringLiteral("'mouse'")};
    const auto instructions = std::find_if(messages.begin(), messages.end(), [&](const Message& m) {
        return m.context == QLatin1String("FrmJudul") && m.source.contains(twins.front());
    });
    QVERIFY2(instructions != messages.end(), "no instruction text of the title window");
    for (const QString& twin : twins) {
        QVERIFY2(instructions->source.contains(twin), qPrintable(twin));
        const std::optional<QString> word = translated("shell::FrmJudul", twin);
        QVERIFY2(word, qPrintable(twin + QStringLiteral(" not in the catalogue")));
        QVERIFY2(instructions->translation.contains(*word),
                 qPrintable(QStringLiteral("\"%1\" is not in \"%2\"").arg(*word, instructions->translation)));
    }
}

void TestTranslations::everyCatalogueIsCompiledIn()
{
    // One .ts file in the build is one language the program offers.
    QStringList codes;
    for (const QString& path : catalogues())
        codes << QFileInfo(path).baseName().section(u'_', 1);
    codes.sort();
    QCOMPARE(translations::compiledLanguages(), codes);
    for (const QString& code : codes)
        QVERIFY(QFile::exists(translations::catalogueFile(code)));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
