// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/WindowIds.h"
#include "evaluation/model/AnswerClick.h"

#include <algorithm>
#include <vector>

namespace evaluation {

// Every question of the test: the page that shows it and its right option. The test
// page opens the pages from it, each page marks its answers by it, and the result page
// closes the pages it names.
struct QuestionKey {
    int question;
    ui::WinId page;
    int right;
};

// clang-format off
inline constexpr QuestionKey kQuestionKeys[] = {
    {1, win::FrmIsi51a, 1},   {2, win::FrmIsi51a, 3},   {3, win::FrmIsi51a, 2},   {4, win::FrmIsi51a, 1},
    {5, win::FrmIsi51k, 2},   {6, win::FrmIsi51c, 3},   {7, win::FrmIsi51d, 4},   {8, win::FrmIsi51e, 2},
    {9, win::FrmIsi51f, 1},   {10, win::FrmIsi51g, 2},  {11, win::FrmIsi51h, 3},  {12, win::FrmIsi51j, 1},
    {13, win::FrmIsi51l, 5},  {14, win::FrmIsi51p, 4},  {15, win::FrmIsi51q, 2},
};
// clang-format on

// The page of question 1 to 15.
constexpr ui::WinId pageOf(int question)
{
    return kQuestionKeys[question - 1].page;
}

// The right options of the questions a page shows.
inline std::vector<model::AnswerTable::Key> keysOn(ui::WinId page)
{
    std::vector<model::AnswerTable::Key> keys;
    for (const QuestionKey& key : kQuestionKeys)
        if (key.page == page)
            keys.push_back({key.question, key.right});
    return keys;
}

// Each question page once, in the order of their first questions.
inline std::vector<ui::WinId> pagesInQuestionOrder()
{
    std::vector<ui::WinId> pages;
    for (const QuestionKey& key : kQuestionKeys)
        if (std::find(pages.begin(), pages.end(), key.page) == pages.end())
            pages.push_back(key.page);
    return pages;
}

// Each question page once, in the order of their ids.
inline std::vector<ui::WinId> questionPages()
{
    std::vector<ui::WinId> pages = pagesInQuestionOrder();
    std::sort(pages.begin(), pages.end());
    return pages;
}

}  // namespace evaluation
