// SPDX-License-Identifier: GPL-3.0-or-later
// rekap: the teacher's report over the record files of a class.

#include "tools/rekap/Html.h"
#include "tools/rekap/Input.h"
#include "tools/rekap/Record.h"
#include "tools/rekap/Report.h"
#include "tools/rekap/Stats.h"
#include "tools/rekap/Text.h"
#include "tools/rekap/Xlsx.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifndef VOLTARA_VERSION
#error "VOLTARA_VERSION comes from the build"
#endif

namespace {

// Reads the record files of a class, computes the figures and writes them to standard output as
// text or CSV, with an HTML file and a workbook on request. main settles the language first, then
// the options, then reads the input, and only then writes: remarks, HTML, workbook, and the main
// report last. A failure that ends the run goes through fail, with status 1 for output and 2 for
// usage or input. writeAll and writeFile leave the cause in errno for cannotWrite, so nothing that
// may change errno belongs between them.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text is put together on each call, so it comes out in the language of the translator
// installed by then.
QString usage(const QString& self)
{
    using rekap::Rekap;
    namespace key = rekap::key;
    // Each literal given to tr is also the key of its translation, so a changed word here needs
    // the same change in the translation source. The four-argument arg fills %1 to %4 in one pass
    // and leaves %5 to the call after it. A percent sign followed by a space, as in "20 %", is no
    // placeholder. The line prefixes come from rekap::key, so the help does not spell them a
    // second time.
    return Rekap::tr("pemakaian: %1 [PILIHAN] BERKAS|MAP|- ...\n"
                     "Merekap berkas catatan (IDENT.DAT) sebuah kelas untuk guru: per peserta nilai dan\n"
                     "tanda betul atau salah kelima belas soal, analisis tiap soal, dan angka tes.\n"
                     "\n"
                     "Masukan:\n"
                     "  BERKAS         berkas catatan yang ditulis program\n"
                     "  MAP            setiap berkas *.DAT di bawah map itu yang berisi teks (IDENT.DAT\n"
                     "                 dan berkas per komputer dan akun yang ditulis dengan --folder)\n"
                     "  -              masukan standar\n"
                     "Berkas yang dicapai dua kali (dinamai dua kali, lewat tautan atau lewat map) dibaca\n"
                     "sekali, dengan catatan.\n")
               .arg(self)
        + Rekap::tr("\n"
                    "Pilihan:\n"
                    "  --csv          tulis ke keluaran standar data untuk program, bukan tabel: baris\n"
                    "                 judul, lalu satu baris per blok peserta dan tidak ada yang lain.\n"
                    "                 RFC 4180 (CR LF, kolom berisi koma, titik koma, tab, tanda kutip\n"
                    "                 atau spasi di tepi diberi tanda kutip), desimal dengan titik, waktu\n"
                    "                 jj:mm:dd; kolom yang berawal =, +, - atau @ diberi tanda kutip dan\n"
                    "                 apostrof di depannya agar lembar kerja tidak menjalankannya\n"
                    "  --html BERKAS  tulis laporan HTML satu berkas (tanpa jaringan, siap cetak A4):\n"
                    "                 angka tes, sebaran nilai, kemudahan dan daya beda per soal,\n"
                    "                 tabel soal dan tabel peserta\n"
                    "  --xlsx BERKAS  tulis buku kerja dengan tiga lembar (peserta, soal, tes); angka\n"
                    "                 sebagai angka, waktu sebagai durasi, nama sebagai teks\n"
                    "  --lang BAHASA  bahasa laporan dan pesan: id atau en (bawaan: dari lokal)\n"
                    "  --help         teks ini\n"
                    "  --version      nomor versi\n")
        + Rekap::tr("\n"
                    "Sebuah baris dianggap baris catatan hanya bila persis seperti yang ditulis\n"
                    "program: \"%1jj:mm:dd\", \"%2<nilai>\", \"%3\" dengan 15 tanda \" 1 \" atau \" 0 \",\n"
                    "\"%4jj:mm:dd\". Baris lain yang mirip (identitas yang dipalsukan) dan baris yang\n"
                    "tidak dapat ditempatkan dilaporkan ke stderr sebagai BERKAS:BARIS dan dilewati.\n"
                    "Nilai dihitung hanya bersama baris tanda sesudahnya; blok yang dinilai dua kali\n"
                    "memakai nilai yang terakhir. Identitas ditampilkan paling banyak %5 karakter\n"
                    "(yang dipotong diakhiri \xE2\x80\xA6); karakter kendali dan pengarah teks ditulis\n"
                    "sebagai \\xHH atau \\uHHHH.\n")
              .arg(qs(key::kStudyTime), qs(key::kScore), qs(key::kMarks), qs(key::kTestTime))
              .arg(rekap::kIdentityWidth)
        + Rekap::tr("\n"
                    "Rumus, atas n peserta dengan nilai (blok tanpa nilai ditampilkan, tidak dihitung);\n"
                    "x = tanda soal (1 betul, 0 salah), X = jumlah betul dari k = 15 soal:\n"
                    "  kemudahan p            = rata-rata x\n"
                    "  simpangan baku soal    = akar(p(1 - p))\n"
                    "  daya beda              = 100 % \xC2\xB7 korelasi Pearson antara x dan X - x (jumlah\n"
                    "                           betul di 14 soal lain)\n"
                    "  efisiensi daya beda    = daya beda / daya beda terbesar yang mungkin untuk p,\n"
                    "                           yaitu bila jawaban betul jatuh pada peserta dengan\n"
                    "                           X - x tertinggi\n"
                    "  skor tebakan acak      = 1 / banyak pilihan soal (6 untuk soal 1-4, 5 lainnya)\n"
                    "  tanda                  bila kemudahan < 20 % atau > 90 %, atau daya beda < 20 %\n"
                    "  rata-rata, median, simpangan baku (populasi), terendah, tertinggi: atas nilai\n"
                    "  KR-20                  = k/(k - 1) \xC2\xB7 (1 - \xCE\xA3 p(1 - p) / \xCF\x83\xC2\xB2), "
                    "\xCF\x83\xC2\xB2 = varians populasi X\n"
                    "  galat baku pengukuran  = simpangan baku nilai \xC2\xB7 akar(1 - KR-20)\n"
                    "  huruf A-E              dengan batas dari halaman hasil program\n"
                    "Angka yang tidak dapat dihitung (kurang dari dua peserta, tanpa sebaran) ditulis\n"
                    "\"tidak dapat dihitung\".\n"
                    "\n"
                    "Status keluar: 0 berhasil; 1 keluaran tidak dapat ditulis; 2 pemakaian salah atau\n"
                    "berkas tidak dapat dibaca.\n");
}

// The language asked for with --lang, before the parser runs: its own messages use it.
QString askedLanguage(const QStringList& args)
{
    // Starts at 1 to pass over the program name. The first --lang found decides.
    for (qsizetype i = 1; i < args.size(); ++i) {
        // After "--" the arguments are file names, even one spelled --lang.
        if (args[i] == QLatin1String("--"))
            break;
        // The prefix has seven characters, so "--lang=en" gives "en".
        if (args[i].startsWith(QLatin1String("--lang=")))
            return args[i].mid(7);
        // A --lang at the very end has no value and counts here as not given; the parser reports
        // it later.
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size())
            return args[i + 1];
    }
    return {};
}

// Repeats the call until everything is out, since write may take only part of the data, as with a
// pipe. On false, errno holds the cause. Empty data succeeds without a call.
bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        // A signal came before any byte was written, so the same data is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so a cause is put there for the message that
            // cannotWrite builds.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A report written in one piece to a new or replaced file.
bool writeFile(const std::string& path, std::string_view data)
{
    // An existing file is emptied as soon as the open succeeds. The mode 0666 is narrowed by the
    // user's umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, data);
    // close may overwrite errno, so the cause left by writeAll is saved first and put back below.
    const int error = errno;
    // Some file systems report a failed write only at close, so its failure counts too and leaves
    // its own errno. When the write itself had already failed, that first cause is the one
    // reported.
    if (::close(fd) != 0 && written)
        return false;
    errno = error;
    return written;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Messages carry the name the tool was started by, without its folder: /usr/bin/rekap gives
    // rekap. The argc tests cover a start with no arguments at all.
    const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    const QString self = QString::fromLocal8Bit(argc > 0 ? (slash ? slash + 1 : argv[0]) : "rekap");
    // Hands back the code it was given, so a caller can report and leave main in one statement.
    const auto fail = [&](const QString& message, int code) {
        const std::string line = (self + QLatin1String(": ") + message + QLatin1Char('\n')).toStdString();
        writeAll(STDERR_FILENO, line);
        return code;
    };
    using rekap::Rekap;
    // Call it directly after the failed write, as the reason is taken from errno at that moment.
    const auto cannotWrite = [&](const QString& what) {
        return fail(Rekap::tr("%1 tidak dapat ditulis: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno))), 1);
    };

    const QStringList args = QCoreApplication::arguments();
    // Looked up by hand because the messages about wrong options must already be in the right
    // language.
    const QString language = askedLanguage(args);
    QTranslator translator;
    // An empty language means that none was asked for, and the system locale then picks the
    // translation. "id" is known but loads nothing, because the source strings are already
    // Indonesian.
    const bool known = language.isEmpty() || language == QLatin1String("id") || language == QLatin1String("en");
    if (language == QLatin1String("en"))
        (void)translator.load(QStringLiteral(":/i18n/rekap_en.qm"));
    else if (language.isEmpty())
        (void)translator.load(
            QLocale::system(), QStringLiteral("rekap"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    // Must come before the first message. For an unknown language nothing was loaded, so the
    // refusal below appears in Indonesian.
    QCoreApplication::installTranslator(&translator);
    if (!known)
        return fail(Rekap::tr("bahasa tidak dikenal: %1 (id atau en)").arg(language), 2);

    QCommandLineParser parser;
    const QCommandLineOption csv(QStringLiteral("csv"));
    const QCommandLineOption html(QStringLiteral("html"), QString(), QStringLiteral("file"));
    const QCommandLineOption xlsx(QStringLiteral("xlsx"), QString(), QStringLiteral("file"));
    // Declared so that the parser accepts the option and consumes its value; the value itself was
    // already read by askedLanguage.
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("lang"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({csv, html, xlsx, lang, help, version});
    const QString seeHelp = Rekap::tr("(lihat %1 --help)").arg(self);
    // parse only reports a fault, where process would print a message and end the program by
    // itself. This way the prefix and the exit status stay those of fail.
    if (!parser.parse(args)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            // Qt gives the name without its dashes, so they are put back: one before a single
            // letter, two before a longer name.
            const QString name = parser.unknownOptionNames().first();
            return fail(Rekap::tr("pilihan tidak dikenal: %1 %2")
                            .arg((name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name, seeHelp),
                        2);
        }
        // Other faults, such as an option without its value, are told in the parser's own words.
        return fail(parser.errorText() + QLatin1Char(' ') + seeHelp, 2);
    }
    // Help and version are handled before the check for file names, so that both work without any.
    if (parser.isSet(help)) {
        const std::string text = usage(self).toStdString();
        return writeAll(STDOUT_FILENO, text) ? 0 : cannotWrite(Rekap::tr("keluaran"));
    }
    if (parser.isSet(version)) {
        const std::string text =
            (self + QLatin1Char(' ') + QLatin1String(VOLTARA_VERSION) + QLatin1Char('\n')).toStdString();
        return writeAll(STDOUT_FILENO, text) ? 0 : cannotWrite(Rekap::tr("keluaran"));
    }
    // File names are kept as bytes in the system's encoding. A lone "-" arrives here too, since
    // the parser takes it as a positional argument.
    std::vector<std::string> names;
    for (const QString& name : parser.positionalArguments())
        names.push_back(QFile::encodeName(name).toStdString());
    if (names.empty())
        return fail(Rekap::tr("sebutkan satu atau lebih berkas catatan atau map %1").arg(seeHelp), 2);

    // Every file is read before anything is written: a report that silently lacks a
    // class is worse than none.
    rekap::Reading reading;
    try {
        rekap::readInputs(names, reading);
    } catch (const rekap::Failure& failure) {
        return fail(Rekap::tr("berkas tidak dapat dibaca: %1").arg(QString::fromStdString(failure.message)), 2);
    }
    const rekap::Analysis analysis = rekap::analyse(reading.blocks);

    std::string remarks;
    // A line of 0 marks a remark that belongs to no single line: "a.dat:12: text" against "a.dat:
    // text".
    for (const rekap::Remark& r : reading.remarks)
        remarks += r.file + (r.line ? ":" + std::to_string(r.line) : std::string()) + ": " + r.text + "\n";
    // Remarks go to stderr so that standard output holds the report alone, which a program reading
    // --csv depends on.
    writeAll(STDERR_FILENO, remarks);

    if (parser.isSet(html)) {
        const std::string path = QFile::encodeName(parser.value(html)).toStdString();
        if (!writeFile(path, rekap::htmlReport(reading, analysis)))
            return cannotWrite(parser.value(html));
    }
    if (parser.isSet(xlsx)) {
        // Built in a private folder first: the library reports a failed write on its own
        // terms, and a full disk or a missing folder at the destination is ours to say.
        const QTemporaryDir work;
        const QString built = work.filePath(QStringLiteral("rekap.xlsx"));
        // The reason comes back as text and not in errno, so fail is called here and not
        // cannotWrite.
        if (const auto error = rekap::writeXlsx(QFile::encodeName(built).toStdString(), reading, analysis))
            return fail(Rekap::tr("%1 tidak dapat ditulis: %2").arg(parser.value(xlsx), QString::fromStdString(*error)),
                        1);
        // The finished book is read into memory whole and goes out through writeFile, so a fault
        // at the destination is reported in the same way as for the HTML file. The folder and the
        // book in it are removed when this block ends, also on an early return.
        QFile file(built);
        if (!file.open(QIODevice::ReadOnly))
            return fail(Rekap::tr("%1 tidak dapat ditulis: %2").arg(parser.value(xlsx), file.errorString()), 1);
        const QByteArray bytes = file.readAll();
        if (!writeFile(QFile::encodeName(parser.value(xlsx)).toStdString(),
                       {bytes.constData(), static_cast<std::size_t>(bytes.size())}))
            return cannotWrite(parser.value(xlsx));
    }
    // Standard output gets its report even when --html or --xlsx was given. The CSV is built from
    // the reading alone; only the text report needs the analysis.
    const std::string report = parser.isSet(csv) ? rekap::csvReport(reading) : rekap::textReport(reading, analysis);
    if (!writeAll(STDOUT_FILENO, report))
        return cannotWrite(Rekap::tr("keluaran"));
    return 0;
}
