// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowIds.h"
#include "tests/support/CoursewareFixture.h"

#include <QLabel>
#include <QTest>

// Getting a learner to the test and through it, as clicks on the real windows.
namespace testing {

struct QuestionKey {
    int question;
    ui::WinId page;
    int right;  // option number
};

// Every question's page and right option.
// clang-format off
inline const QuestionKey kKeys[] = {
    {1, courseware::win::FrmIsi51a, 1},
    {2, courseware::win::FrmIsi51a, 3},
    {3, courseware::win::FrmIsi51a, 2},
    {4, courseware::win::FrmIsi51a, 1},
    {5, courseware::win::FrmIsi51k, 2},
    {6, courseware::win::FrmIsi51c, 3},
    {7, courseware::win::FrmIsi51d, 4},
    {8, courseware::win::FrmIsi51e, 2},
    {9, courseware::win::FrmIsi51f, 1},
    {10, courseware::win::FrmIsi51g, 2},
    {11, courseware::win::FrmIsi51h, 3},
    {12, courseware::win::FrmIsi51j, 1},
    {13, courseware::win::FrmIsi51l, 5},
    {14, courseware::win::FrmIsi51p, 4},
    {15, courseware::win::FrmIsi51q, 2},
};
// clang-format on

inline QByteArray name(const char* prefix, int index)
{
    return QByteArray(prefix) + QByteArray::number(index);
}

// From the title window through "Evaluasi" to the test page.
inline void openTest(CoursewareFixture& f, const QString& learner = QStringLiteral("Ani"))
{
    f.confirmIdentity(learner);
    f.click(courseware::win::FrmIsi, "LabHal5");
}

inline void openQuestion(CoursewareFixture& f, int question)
{
    f.click(courseware::win::FrmIsi5, name("LabKasus_", question - 1));
}

inline void chooseOption(CoursewareFixture& f, int question, int option)
{
    openQuestion(f, question);
    f.click(kKeys[question - 1].page, name("LabOP_", option));
}

// The colour the learner sees on the label's ground (its top left pixel).
inline QColor ground(QWidget* label)
{
    return label->grab().toImage().pixelColor(0, 0);
}

}  // namespace testing
