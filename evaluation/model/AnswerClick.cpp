// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/model/AnswerClick.h"

#include "ui/TextFormat.h"

#include <QCoreApplication>

namespace evaluation::model {

int AnswerTable::optionOf(int clicked) const
{
    int option = clicked;
    while (option > 5)
        option -= 5;
    return option;
}

std::vector<int> AnswerTable::partsOf(int option) const
{
    std::vector<int> labels;
    for (int part = 0; part < parts; ++part)
        labels.push_back(option + 5 * part);
    return labels;
}

int AnswerTable::rightOption(int question) const
{
    for (const Key& key : keys)
        if (key.question == question)
            return key.option;
    return 0;
}

ClickOutcome answerClick(const AnswerTable& table, PageMemory& memory, shell::AnswerStore& store, int question,
                         int clicked, ClickSource source)
{
    ClickOutcome outcome;
    int& remembered = source == ClickSource::Picture ? memory.picture : memory.label;

    outcome.option = table.optionOf(clicked);
    // Another part of the option already chosen is no change of answer, whichever part
    // was clicked before.
    const bool repeat = store.SoalDijawab(question) && store.PilihanSoal(question) == outcome.option;
    store.setRight(question, false);
    if (!store.SoalDijawab(question) || clicked == remembered || repeat) {
        store.setAnswered(question);
    } else {
        // The number keeps its leading blank, as every number the learner reads.
        const QString number = ui::numberText(question);
        outcome.warning = source == ClickSource::Picture
            //: %1 is the question's number with a blank before it, as every number shown.
            ? QCoreApplication::translate("evaluation::model", "Anda mengubah jawaban Soal %1").arg(number)
            //: %1 is the question's number with a blank before it, as every number shown.
            : QCoreApplication::translate("evaluation::model", "Anda telah mengubah jawaban Soal %1").arg(number);
    }

    store.setChoice(question, outcome.option);
    outcome.marked = table.partsOf(outcome.option);
    outcome.right = outcome.option == table.rightOption(question);
    store.setRight(question, outcome.right);

    const bool keepsOption = source == ClickSource::Label && table.memory == AnswerTable::Memory::Option;
    remembered = keepsOption ? outcome.option : clicked;
    return outcome;
}

}  // namespace evaluation::model
