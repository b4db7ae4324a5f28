// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Xlsx.h"

#include "tools/rekap/Report.h"
#include "tools/rekap/Text.h"

#include <xlsxwriter.h>

namespace rekap {

namespace {

// "hh:mm:ss" as a spreadsheet's duration: a fraction of a day.
double days(const std::string& clock)
{
    // The hours run up to the first colon, so they may have more than two digits; minutes and
    // seconds are read at fixed places after it. "12:30:00" gives 45000 / 86400, about 0.5208, and
    // "36:00:00" gives 1.5. The clock must already have this shape, since std::stod throws on text
    // that is no number.
    const auto colon = clock.find(':');
    const double hours = std::stod(clock.substr(0, colon));
    const double minutes = std::stod(clock.substr(colon + 1, 2));
    const double seconds = std::stod(clock.substr(colon + 4, 2));
    return (hours * 3600 + minutes * 60 + seconds) / 86400;
}

// A thin handle on one worksheet. The workbook owns the worksheet, so a Sheet frees nothing and
// must not be used after workbook_close.
class Sheet {
public:
    Sheet(lxw_workbook* book, const QString& name) : sheet_(workbook_add_worksheet(book, said(name).c_str())) { }

    void text(lxw_row_t row, lxw_col_t col, const std::string& value, lxw_format* format = nullptr)
    {
        // This makes a string cell whatever the value begins with: "=1+1" stays four characters
        // and is not evaluated.
        worksheet_write_string(sheet_, row, col, value.c_str(), format);
    }
    void number(lxw_row_t row, lxw_col_t col, double value, lxw_format* format = nullptr)
    {
        worksheet_write_number(sheet_, row, col, value, format);
    }
    // A figure that cannot be computed says so in words.
    void figure(lxw_row_t row, lxw_col_t col, const std::optional<double>& value, lxw_format* format)
    {
        // A missing value must not turn into 0, which would read as a result. The words take no
        // number format.
        if (value)
            number(row, col, *value, format);
        else
            text(row, col, shown::notComputable());
    }
    // For library calls the class does not wrap, such as column widths and frozen panes.
    lxw_worksheet* get() const { return sheet_; }

private:
    lxw_worksheet* sheet_;
};

}  // namespace

std::optional<std::string> writeXlsx(const std::string& path, const Reading& reading, const Analysis& a)
{
    // Rows go to disk as they are written, so a district's workbook needs little memory.
    lxw_workbook_options options{};
    // In this mode a row is finished once a later one is begun, so each sheet below must be filled
    // from the top down; a cell added to an earlier row would be lost.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (!book)
        return said(Rekap::tr("buku kerja tidak dapat dibuat"));
    lxw_format* head = workbook_add_format(book);
    format_set_bold(head);
    lxw_format* duration = workbook_add_format(book);
    // The brackets let the hours run past 24: 1.5 days shows as 36:00:00, not 12:00:00.
    format_set_num_format(duration, "[h]:mm:ss");
    lxw_format* percent = workbook_add_format(book);
    // The format multiplies by 100 for display, so these cells hold fractions: 0.25 shows as
    // 25.0%.
    format_set_num_format(percent, "0.0%");
    lxw_format* decimals = workbook_add_format(book);
    format_set_num_format(decimals, "0.000");
    lxw_format* score = workbook_add_format(book);
    format_set_num_format(score, "0.#####");

    Sheet learners(book, Rekap::tr("Peserta"));
    worksheet_set_column(learners.get(), 0, 0, 16, nullptr);
    worksheet_set_column(learners.get(), 2, 2, 28, nullptr);
    worksheet_set_column(learners.get(), 3, 3, 13, nullptr);
    // The seven heads take columns 0 to 6, question q counted from 0 takes 7 + q, and the test
    // time follows. With 15 questions that is 7 to 21, then 22. Widths, heads and rows all use
    // this layout and must change together.
    worksheet_set_column(learners.get(), 7, 6 + kQuestionCount, 4, nullptr);
    worksheet_set_column(learners.get(), 7 + kQuestionCount, 7 + kQuestionCount, 10, nullptr);
    worksheet_freeze_panes(learners.get(), 1, 0);
    const std::string heads[] = {said(Rekap::tr("Berkas")),
                                 said(Rekap::tr("Baris")),
                                 said(Rekap::tr("Identitas")),
                                 said(Rekap::tr("Waktu belajar")),
                                 said(Rekap::tr("Nilai")),
                                 said(Rekap::tr("Huruf")),
                                 said(Rekap::tr("Jumlah betul"))};
    lxw_col_t col = 0;
    for (const std::string& h : heads)
        learners.text(0, col++, h, head);
    for (int q = 1; q <= kQuestionCount; ++q)
        learners.number(0, col++, q, head);
    learners.text(0, col, said(Rekap::tr("Waktu tes")), head);
    lxw_row_t row = 1;
    for (const Block& b : reading.blocks) {
        // b.file is an index into reading.files.
        learners.text(row, 0, reading.files[b.file]);
        learners.number(row, 1, static_cast<double>(b.line));
        learners.text(row, 2, b.identity);
        // A block may lack some of these parts. Its cell then stays empty, so a spreadsheet's
        // average skips it instead of counting a 0.
        if (b.studyTime)
            learners.number(row, 3, days(*b.studyTime), duration);
        if (b.scoreValue)
            learners.number(row, 4, *b.scoreValue, score);
        if (b.scoreValue)
            learners.text(row, 5, shown::grade(b));
        if (b.marks) {
            learners.number(row, 6, b.rightCount());
            for (int q = 0; q < kQuestionCount; ++q)
                learners.number(row, static_cast<lxw_col_t>(7 + q), (*b.marks)[static_cast<std::size_t>(q)] ? 1 : 0);
        }
        if (b.testTime)
            learners.number(row, 7 + kQuestionCount, days(*b.testTime), duration);
        ++row;
    }

    Sheet questions(book, Rekap::tr("Soal"));
    worksheet_set_column(questions.get(), 2, 6, 14, nullptr);
    worksheet_set_column(questions.get(), 7, 7, 48, nullptr);
    worksheet_freeze_panes(questions.get(), 1, 0);
    // Kept in a named variable because the loop takes pointers to its strings. Their order must
    // match columns 0 to 7 as the rows below fill them.
    const ItemHeads h = itemHeads();
    col = 0;
    for (const std::string* text :
         {&h.question, &h.right, &h.facility, &h.sd, &h.discrimination, &h.efficiency, &h.guess, &h.flag})
        questions.text(0, col++, *text, head);
    row = 1;
    for (const ItemFigures& item : a.items) {
        questions.number(row, 0, item.question);
        questions.number(row, 1, item.right);
        questions.figure(row, 2, item.facility, percent);
        questions.figure(row, 3, item.sd, decimals);
        questions.figure(row, 4, item.discrimination, percent);
        questions.figure(row, 5, item.efficiency, percent);
        questions.number(row, 6, item.guess, percent);
        const std::string flags = shown::flags(item.flags);
        if (!flags.empty())
            questions.text(row, 7, flags);
        ++row;
    }

    Sheet test(book, Rekap::tr("Tes"));
    worksheet_set_column(test.get(), 0, 0, 34, nullptr);
    // This sheet has no heading row, since the labels in column 0 name the values, so the data
    // starts at row 0.
    row = 0;
    for (const TestRow& r : testRows(a.test)) {
        test.text(row, 0, r.label);
        // Figures without decimals keep the default format, three decimals are shown in full, and
        // other counts use the format that drops trailing zeros.
        test.figure(row, 1, r.value, r.decimals == 0 ? nullptr : r.decimals == 3 ? decimals : score);
        ++row;
    }

    // The file is put together here and the book is freed, with its formats and worksheets, so
    // this error decides whether the write worked.
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        return std::string(lxw_strerror(error));
    return std::nullopt;
}

}  // namespace rekap
