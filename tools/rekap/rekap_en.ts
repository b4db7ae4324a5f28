<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Rekap</name>
    <message>
        <source>pemakaian: %1 [PILIHAN] BERKAS|MAP|- ...
Merekap berkas catatan (IDENT.DAT) sebuah kelas untuk guru: per peserta nilai dan
tanda betul atau salah kelima belas soal, analisis tiap soal, dan angka tes.

Masukan:
  BERKAS         berkas catatan yang ditulis program
  MAP            setiap berkas *.DAT di bawah map itu yang berisi teks (IDENT.DAT
                 dan berkas per komputer dan akun yang ditulis dengan --folder)
  -              masukan standar
Berkas yang dicapai dua kali (dinamai dua kali, lewat tautan atau lewat map) dibaca
sekali, dengan catatan.
</source>
        <translation>usage: %1 [OPTION] FILE|FOLDER|- ...
Sums up the record files (IDENT.DAT) of a class for the teacher: per learner the score
and the right or wrong mark of each of the fifteen questions, an analysis of each
question, and the figures of the test.

Input:
  FILE           a record file the program wrote
  FOLDER         every *.DAT below that folder that holds text (IDENT.DAT and the
                 files per computer and account written with --folder)
  -              standard input
A file reached twice (named twice, through a link or through a folder) is read
once, with a remark.
</translation>
    </message>
    <message>
        <source>
Pilihan:
  --csv          tulis ke keluaran standar data untuk program, bukan tabel: baris
                 judul, lalu satu baris per blok peserta dan tidak ada yang lain.
                 RFC 4180 (CR LF, kolom berisi koma, titik koma, tab, tanda kutip
                 atau spasi di tepi diberi tanda kutip), desimal dengan titik, waktu
                 jj:mm:dd; kolom yang berawal =, +, - atau @ diberi tanda kutip dan
                 apostrof di depannya agar lembar kerja tidak menjalankannya
  --html BERKAS  tulis laporan HTML satu berkas (tanpa jaringan, siap cetak A4):
                 angka tes, sebaran nilai, kemudahan dan daya beda per soal,
                 tabel soal dan tabel peserta
  --xlsx BERKAS  tulis buku kerja dengan tiga lembar (peserta, soal, tes); angka
                 sebagai angka, waktu sebagai durasi, nama sebagai teks
  --lang BAHASA  bahasa laporan dan pesan: id atau en (bawaan: dari lokal)
  --help         teks ini
  --version      nomor versi
</source>
        <translation>
Options:
  --csv          write data for programs to standard output instead of the table:
                 a header row, then one row per learner block and nothing else.
                 RFC 4180 (CR LF; a field holding a comma, semicolon, tab, quote
                 or blanks at its ends is quoted), &quot;.&quot; decimals, times as
                 hh:mm:ss; a field that starts with =, +, - or @ is quoted and
                 gets a leading apostrophe, so no spreadsheet runs it
  --html FILE    write a one-file HTML report (no network, ready for A4 paper):
                 the test figures, the score distribution, facility and
                 discrimination per question, the question and learner tables
  --xlsx FILE    write a workbook of three sheets (learners, questions, test);
                 numbers as numbers, times as durations, names as text
  --lang LANG    language of the report and messages: id or en (default: from
                 the locale)
  --help         this text
  --version      the version number
</translation>
    </message>
    <message>
        <source>
Sebuah baris dianggap baris catatan hanya bila persis seperti yang ditulis
program: &quot;%1jj:mm:dd&quot;, &quot;%2&lt;nilai&gt;&quot;, &quot;%3&quot; dengan 15 tanda &quot; 1 &quot; atau &quot; 0 &quot;,
&quot;%4jj:mm:dd&quot;. Baris lain yang mirip (identitas yang dipalsukan) dan baris yang
tidak dapat ditempatkan dilaporkan ke stderr sebagai BERKAS:BARIS dan dilewati.
Nilai dihitung hanya bersama baris tanda sesudahnya; blok yang dinilai dua kali
memakai nilai yang terakhir. Identitas ditampilkan paling banyak %5 karakter
(yang dipotong diakhiri …); karakter kendali dan pengarah teks ditulis
sebagai \xHH atau \uHHHH.
</source>
        <translation>
A line counts as a record line only in the exact form the program writes:
&quot;%1hh:mm:ss&quot;, &quot;%2&lt;score&gt;&quot;, &quot;%3&quot; with 15 marks &quot; 1 &quot; or &quot; 0 &quot;,
&quot;%4hh:mm:ss&quot;. Other lines like them (forged identities) and lines that cannot
be placed are reported on stderr as FILE:LINE and skipped. A score counts only
together with the marks line right after it; a block scored twice keeps the last
score. An identity shows at most %5 characters (a cut one ends in …); control
and text-direction characters are written as \xHH or \uHHHH.
</translation>
    </message>
    <message>
        <source>
Rumus, atas n peserta dengan nilai (blok tanpa nilai ditampilkan, tidak dihitung);
x = tanda soal (1 betul, 0 salah), X = jumlah betul dari k = 15 soal:
  kemudahan p            = rata-rata x
  simpangan baku soal    = akar(p(1 - p))
  daya beda              = 100 % · korelasi Pearson antara x dan X - x (jumlah
                           betul di 14 soal lain)
  efisiensi daya beda    = daya beda / daya beda terbesar yang mungkin untuk p,
                           yaitu bila jawaban betul jatuh pada peserta dengan
                           X - x tertinggi
  skor tebakan acak      = 1 / banyak pilihan soal (6 untuk soal 1-4, 5 lainnya)
  tanda                  bila kemudahan &lt; 20 % atau &gt; 90 %, atau daya beda &lt; 20 %
  rata-rata, median, simpangan baku (populasi), terendah, tertinggi: atas nilai
  KR-20                  = k/(k - 1) · (1 - Σ p(1 - p) / σ²), σ² = varians populasi X
  galat baku pengukuran  = simpangan baku nilai · akar(1 - KR-20)
  huruf A-E              dengan batas dari halaman hasil program
Angka yang tidak dapat dihitung (kurang dari dua peserta, tanpa sebaran) ditulis
&quot;tidak dapat dihitung&quot;.

Status keluar: 0 berhasil; 1 keluaran tidak dapat ditulis; 2 pemakaian salah atau
berkas tidak dapat dibaca.
</source>
        <translation>
Formulas, over the n learners with a score (a block without a score is listed,
not counted); x = the mark of a question (1 right, 0 wrong), X = the number right
of k = 15 questions:
  facility p             = mean of x
  question sd            = sqrt(p(1 - p))
  discrimination index   = 100 % · Pearson correlation of x with X - x (the number
                           right on the other 14 questions)
  discriminative eff.    = discrimination index / the largest one possible for p,
                           when the right answers fall on the learners with the
                           highest X - x
  random-guess score     = 1 / the options of the question (6 for 1-4, 5 others)
  flag                   when facility &lt; 20 % or &gt; 90 %, or discrimination &lt; 20 %
  mean, median, standard deviation (population), lowest, highest: of the scores
  KR-20                  = k/(k - 1) · (1 - Σ p(1 - p) / σ²), σ² = population variance of X
  standard error (SEM)   = sd of the scores · sqrt(1 - KR-20)
  grades A-E             with the bands of the program&apos;s result page
A figure that cannot be computed (fewer than two learners, no spread) reads
&quot;cannot be computed&quot;.

Exit status: 0 success; 1 output could not be written; 2 wrong usage or a file
could not be read.
</translation>
    </message>
    <message>
        <source>%1 tidak dapat ditulis: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>bahasa tidak dikenal: %1 (id atau en)</source>
        <translation>unknown language: %1 (id or en)</translation>
    </message>
    <message>
        <source>(lihat %1 --help)</source>
        <translation>(see %1 --help)</translation>
    </message>
    <message>
        <source>pilihan tidak dikenal: %1 %2</source>
        <translation>unknown option: %1 %2</translation>
    </message>
    <message>
        <source>keluaran</source>
        <translation>output</translation>
    </message>
    <message>
        <source>sebutkan satu atau lebih berkas catatan atau map %1</source>
        <translation>name one or more record files or folders %1</translation>
    </message>
    <message>
        <source>berkas tidak dapat dibaca: %1</source>
        <translation>file cannot be read: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n catatan lain tentang berkas ini tidak ditampilkan</source>
        <translation>
            <numerusform>%n more remark about this file not shown</numerusform>
            <numerusform>%n more remarks about this file not shown</numerusform>
        </translation>
    </message>
    <message>
        <source>sebelum baris identitas pertama</source>
        <translation>before the first identity line</translation>
    </message>
    <message>
        <source>waktu tidak berbentuk jj:mm:dd</source>
        <translation>time not in the form hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 bukan angka dari 0 sampai 100</source>
        <translation>%1 is not a number from 0 to 100</translation>
    </message>
    <message>
        <source>%1 tanpa baris %2 di depannya</source>
        <translation>%1 without a %2 line before it</translation>
    </message>
    <message>
        <source>%1 kedua untuk nilai yang sama</source>
        <translation>second %1 for the same score</translation>
    </message>
    <message>
        <source>%1 harus 15 tanda 1 atau 0</source>
        <translation>%1 must be 15 marks 1 or 0</translation>
    </message>
    <message>
        <source>identitas dipotong menjadi %1 karakter (baris aslinya %2 bita)</source>
        <translation>identity cut to %1 characters (the line holds %2 bytes)</translation>
    </message>
    <message>
        <source>baris %1 tanpa baris %2 sesudahnya diabaikan</source>
        <translation>%1 line without a %2 line after it ignored</translation>
    </message>
    <message>
        <source>catatan: blok ini dinilai lagi; nilai yang terakhir dipakai</source>
        <translation>note: this block was scored again; the last score is used</translation>
    </message>
    <message>
        <source>nilai %1 tidak cocok dengan %2 jawaban betul (program menulis %3): blok ini tampak dipalsukan</source>
        <translation>score %1 does not match %2 right answers (the program writes %3): this block looks forged</translation>
    </message>
    <message>
        <source>baris diabaikan (%1): &quot;%2&quot;</source>
        <translation>line ignored (%1): &quot;%2&quot;</translation>
    </message>
    <message>
        <source>berkas yang sama dicapai lagi sebagai %1; dibaca sekali saja</source>
        <translation>the same file reached again as %1; read only once</translation>
    </message>
    <message>
        <source>masukan standar dinamai lagi; dibaca sekali saja</source>
        <translation>standard input named again; read only once</translation>
    </message>
    <message>
        <source>bukan berkas catatan (berisi data biner); dilewati</source>
        <translation>not a record file (holds binary data); skipped</translation>
    </message>
    <message>
        <source>tidak dapat dihitung</source>
        <translation>cannot be computed</translation>
    </message>
    <message>
        <source>terlalu sulit: kemudahan di bawah 20 %</source>
        <translation>too hard: facility below 20 %</translation>
    </message>
    <message>
        <source>terlalu mudah: kemudahan di atas 90 %</source>
        <translation>too easy: facility above 90 %</translation>
    </message>
    <message>
        <source>kurang membedakan: daya beda di bawah 20 %</source>
        <translation>weak discrimination: index below 20 %</translation>
    </message>
    <message>
        <source>Blok peserta</source>
        <translation>Learner blocks</translation>
    </message>
    <message>
        <source>Peserta dengan nilai (n)</source>
        <translation>Learners with a score (n)</translation>
    </message>
    <message>
        <source>Rata-rata</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Simpangan baku (populasi)</source>
        <translation>Standard deviation (population)</translation>
    </message>
    <message>
        <source>Nilai terendah</source>
        <translation>Lowest score</translation>
    </message>
    <message>
        <source>Nilai tertinggi</source>
        <translation>Highest score</translation>
    </message>
    <message>
        <source>Konsistensi internal (KR-20)</source>
        <translation>Internal consistency (KR-20)</translation>
    </message>
    <message>
        <source>Galat baku pengukuran (SEM)</source>
        <translation>Standard error of measurement (SEM)</translation>
    </message>
    <message>
        <source>Huruf %1</source>
        <translation>Grade %1</translation>
    </message>
    <message>
        <source>Soal</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Betul</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Kemudahan</source>
        <translation>Facility</translation>
    </message>
    <message>
        <source>Simpangan baku</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Daya beda</source>
        <translation>Discrimination index</translation>
    </message>
    <message>
        <source>Efisiensi daya beda</source>
        <translation>Discriminative efficiency</translation>
    </message>
    <message>
        <source>Skor tebakan acak</source>
        <translation>Random-guess score</translation>
    </message>
    <message>
        <source>Tanda</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Rekap IDENT.DAT: %1 berkas, %2 peserta, %3 dengan nilai</source>
        <translation>IDENT.DAT report: %1 file(s), %2 learner(s), %3 with a score</translation>
    </message>
    <message>
        <source>Berkas</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Identitas</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Waktu belajar</source>
        <translation>Study time</translation>
    </message>
    <message>
        <source>Nilai</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Huruf</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Waktu tes</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>Analisis soal: belum ada peserta dengan nilai.</source>
        <translation>Question analysis: no learner with a score yet.</translation>
    </message>
    <message>
        <source>Analisis soal (dari %1 peserta dengan nilai):</source>
        <translation>Question analysis (learners with a score: %1):</translation>
    </message>
    <message>
        <source>Tes:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Sebaran nilai menurut huruf</source>
        <translation>Score distribution by grade</translation>
    </message>
    <message numerus="yes">
        <source>Huruf %1: %n peserta</source>
        <translation>
            <numerusform>Grade %1: %n learner</numerusform>
            <numerusform>Grade %1: %n learners</numerusform>
        </translation>
    </message>
    <message>
        <source>Kemudahan dan daya beda per soal</source>
        <translation>Facility and discrimination per question</translation>
    </message>
    <message>
        <source>Soal %1: kemudahan %2, daya beda %3</source>
        <translation>Question %1: facility %2, discrimination %3</translation>
    </message>
    <message>
        <source>! = soal bertanda; garis putus-putus: batas 20 % dan 90 %</source>
        <translation>! = flagged question; dashed lines: the 20 % and 90 % limits</translation>
    </message>
    <message>
        <source>betul</source>
        <translation>right</translation>
    </message>
    <message>
        <source>salah</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>id</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Rekap kelas</source>
        <translation>Class report</translation>
    </message>
    <message>
        <source>%1 berkas, %2 peserta, %3 dengan nilai</source>
        <translation>%1 file(s), %2 learner(s), %3 with a score</translation>
    </message>
    <message>
        <source>Angka tes</source>
        <translation>Test figures</translation>
    </message>
    <message>
        <source>Sebaran nilai</source>
        <translation>Score distribution</translation>
    </message>
    <message>
        <source>Banyak peserta dengan nilai per huruf, dengan batas huruf dari halaman hasil.</source>
        <translation>Learners with a score per grade, with the grade bands of the result page.</translation>
    </message>
    <message>
        <source>Kemudahan: bagian peserta yang menjawab betul. Daya beda: korelasi tanda soal dengan jumlah betul di soal lain.</source>
        <translation>Facility: the share of learners who answered right. Discrimination: the correlation of the mark with the number right on the other questions.</translation>
    </message>
    <message>
        <source>Peserta</source>
        <translation>Learners</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>buku kerja tidak dapat dibuat</source>
        <translation>the workbook cannot be made</translation>
    </message>
    <message>
        <source>Baris</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Jumlah betul</source>
        <translation>Number right</translation>
    </message>
    <message>
        <source>Tes</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>mirip baris catatan, tetapi tidak persis seperti yang ditulis program: blok ini tampak dipalsukan</source>
        <translation>like a record line, but not exactly as the program writes it: this block looks forged</translation>
    </message>
    <message>
        <source>(masukan standar)</source>
        <translation>(standard input)</translation>
    </message>
</context>
</TS>
