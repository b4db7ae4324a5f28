// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

namespace {

// Turns the argument list into a CommandLine value and leaves printing and exiting to the caller.
// The checks run in a fixed order and the first that applies decides: a parse error, help,
// version, a stray word, then the values of the program's own options. A line that gets through
// them yields Options; the other outcomes carry text and an exit status instead.
const char* const kContext = "app::CommandLine";

// Free functions have no class to supply a translation context, so kContext does. Lookups match on
// context and source text together: change either and the Indonesian source text is shown
// untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The options QGuiApplication and QApplication take out of the command line themselves:
// declared so that they are no mistake here, and hidden from the help.
constexpr const char* kQtValueOptions[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "name",
                                           "title",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger"};
// These take no value, and the split between the two lists matters: with "style" here, "-style
// fusion" would leave "fusion" behind as a stray word and the start would be refused.
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Both texts go into one arg() call, which substitutes in a single pass, so a "%1" typed by the
// user inside `what` stays as it is. The program's name fills both places of %1.
CommandLine mistake(const QString& program, const QString& what)
{
    //: %1 the program's name, %2 what is wrong
    const QString line = tr("%1: %2 (lihat %1 --help)").arg(program, what);
    return {std::nullopt, line + QLatin1Char('\n'), true, 2};
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    const QString program = QStringLiteral("voltara");
    QCommandLineParser parser;
    // Makes "-platform xcb" one long option instead of the letters p, l, a and so on. Short
    // options can't be bundled as a result: "-hv" is an unknown option named "hv".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        tr("Belajar mandiri gerak partikel bermuatan dalam medan listrik dan medan magnet\n"
           "seragam.\n"
           "\n"
           "Catatan siswa IDENT.DAT dan cetakan cetak-*.pdf (bila tidak ada printer) ditulis\n"
           "di folder tempat program dijalankan, kecuali bila --documents atau --folder\n"
           "memilih folder lain."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Tampilkan bantuan ini, lalu keluar."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Tampilkan versi program, lalu keluar."));
    const QCommandLineOption documents(
        QStringLiteral("documents"),
        tr("Tulis catatan dan cetakan di subfolder Voltara pada folder dokumen pengguna (pada folder rumah bila "
           "tidak ada folder dokumen); subfolder itu dibuat bila belum ada. Entri menu desktop memakai pilihan "
           "ini."));
    const QCommandLineOption folder(
        QStringLiteral("folder"),
        tr("Tulis catatan dan cetakan di FOLDER yang sudah ada, misalnya folder bersama di jaringan lab. Setiap "
           "komputer dan akun menulis berkasnya sendiri di sana, IDENT-<akun>@<komputer>.DAT, sehingga guru "
           "dapat merekap seluruh folder."),
        tr("FOLDER"));
    const QCommandLineOption language(
        QStringLiteral("lang"), tr("Bahasa tampilan: id (Indonesia) atau en (Inggris)."), QStringLiteral("id|en"));
    for (const QCommandLineOption& option : {help, version, documents, folder, language})
        parser.addOption(option);
    for (const char* name : kQtValueOptions) {
        // A non-empty value name is what makes the parser take the next word as the option's
        // value.
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() only reports failure, where process() would print and end the program itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // The parser gives names without dashes, so they are put back by length: "x" becomes
            // "-x", "bogus" becomes "--bogus".
            const QString name = unknown.front();
            //: %1 an option as typed, e.g. --bogus
            return mistake(program,
                           tr("pilihan tidak dikenal: %1")
                               .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
        }
        // No unknown name means another failure, such as "--lang" as the last word with no value
        // after it.
        return mistake(program, parser.errorText());
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // The usage line names the program as a reader types it, not the path it ran from
        // (Qt's own words, as the parser writes them).
        const QString usage =
            QCommandLineParser::tr("Usage: %1").arg(program + QLatin1Char(' ') + QCommandLineParser::tr("[options]"));
        // The index of the first newline is also the length of the first line, so the newline
        // itself stays.
        text.replace(0, text.indexOf(QLatin1Char('\n')), usage);
        return {std::nullopt, text, false, 0};
    }
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(VOLTARA_VERSION)), false, 0};
    if (!parser.positionalArguments().isEmpty())
        //: %1 a word on the command line that is no option
        return mistake(program, tr("argumen tidak dikenal: %1").arg(parser.positionalArguments().front()));

    Options options;
    // Without this test --folder would silently win, being applied last.
    if (parser.isSet(documents) && parser.isSet(folder))
        return mistake(program, tr("--documents dan --folder tidak dapat dipakai bersama"));
    if (parser.isSet(documents))
        options.folder = Options::Folder::Documents;
    if (parser.isSet(folder)) {
        options.folder = Options::Folder::Shared;
        options.sharedFolder = parser.value(folder);
        // A missing value has already failed in parse(); this catches an empty one, as in
        // "--folder=". Whether the folder exists is not looked at here.
        if (options.sharedFolder.isEmpty())
            return mistake(program, tr("--folder memerlukan nama folder"));
    }
    if (parser.isSet(language)) {
        options.language = parser.value(language);
        // The comparison is case-sensitive, so "EN" is refused, and so is an empty value. If
        // --lang is repeated, value() gives the last one.
        if (options.language != QLatin1String("id") && options.language != QLatin1String("en"))
            //: %1 the language asked for
            return mistake(program, tr("bahasa tidak dikenal: %1; pilih id atau en").arg(options.language));
    }
    return {options, {}, false, 0};
}

}  // namespace app
