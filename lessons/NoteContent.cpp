// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/NoteContent.h"

#include "lessons/WindowIds.h"
#include "ui_isi11.h"
#include "ui_isi12.h"
#include "ui_isi13.h"
#include "ui_isi131.h"
#include "ui_isi1311.h"
#include "ui_isi132.h"
#include "ui_isi14.h"
#include "ui_isi21.h"
#include "ui_isi211.h"
#include "ui_isi22.h"
#include "ui_isi23.h"

#include <memory>

namespace lessons {

namespace {

// Holds the table that decides how each note looks and what a click on it does. The small helpers
// build the kinds of click, makeContents combines them with forms, diagrams and pictures, and
// noteContents builds the table once, on first use. Notes and window factories keep references
// into it, so it must not change afterwards. setUp creates a note's form and returns the function
// that translates it again later.
template <class Form> std::function<void(QWidget&)> setUp(QWidget& note)
{
    // Shared ownership keeps the form alive as long as the returned function. std::function needs
    // a copyable callable, which a lambda holding a unique_ptr is not.
    auto form = std::make_shared<Form>();
    form->setupUi(&note);
    return [form](QWidget& w) { form->retranslateUi(&w); };
}

// An element with this click does nothing, yet it must be listed: Note::clickAt stops at it, while
// an unlisted one would pass the click on to its parent or the background.
Click none()
{
    return {};
}
// Carries no list of its own; Note replaces it with the note's background click, so the texts of
// FrmIsi211 hide whatever its background hides.
Click background()
{
    return {Click::Background};
}
Click hides(std::vector<ui::WinId> notes)
{
    return {Click::Hide, std::move(notes)};
}
// Always exactly one note, which Note reads with front().
Click shows(ui::WinId note)
{
    return {Click::Show, {note}};
}
// With `fresh` set, an open simulation is closed before the new arrangement is shown; only
// FrmIsi22 passes false.
Click demonstration(std::int16_t arrangement, bool fresh = true)
{
    return {Click::Demonstration, {}, arrangement, fresh};
}

// clang-format off
std::vector<NoteContent> makeContents()
{
    // FrmIsi13 with the notes reached from it: FrmIsi12, FrmIsi131 and FrmIsi132 directly,
    // Frmisi1311 through FrmIsi131. Hiding them together leaves none behind on the page.
    const std::vector<ui::WinId> all13 = {win::FrmIsi13, win::FrmIsi131, win::Frmisi1311, win::FrmIsi132, win::FrmIsi12};
    // An entry gives the note's id, its left, top, width and height, the form's set-up, the notes
    // its background hides, the elements, the diagrams and the pictures. FrmIsi11 thus sits at
    // (101, 99) and is 511 x 168. An empty {} stands where a note has pictures but no diagrams.
    // Names must match the object names in the form, because Note finds the controls by them and
    // passes over any it cannot find.
    return {
        {win::FrmIsi11, {101, 99, 511, 168}, &setUp<Ui::FrmIsi11>, {win::FrmIsi11},
         {{"Picture1", hides({win::FrmIsi11})},
          {"PicMuatan", none()},
          {"Label6", none()},
          {"Label37", hides({win::FrmIsi11})},
          {"Label4", none()},
          {"Label5", none()}},
         {{"Picture1", &diagramA}}},
        {win::FrmIsi12, {125, 124, 488, 172}, &setUp<Ui::FrmIsi12>, {win::FrmIsi12},
         {{"Label2", none()}, {"Label1", hides({win::FrmIsi12})}}},
        {win::FrmIsi13, {94, 104, 509, 267}, &setUp<Ui::FrmIsi13>, all13,
         {{"Label3", none()},
          {"Picture1", hides(all13)},
          {"PicMuatan", none()},
          {"Label2", hides({win::FrmIsi13, win::FrmIsi131, win::Frmisi1311})},
          {"Label5", none()},
          {"Label12", none()},
          {"Label17", hides(all13)},
          {"Label13", none()},
          {"Label36", none()},
          {"Label6", hides({win::FrmIsi13})},
          {"Label8", shows(win::FrmIsi12)},
          {"Label7", shows(win::FrmIsi131)},
          {"Label9", hides({win::FrmIsi13, win::Frmisi1311, win::FrmIsi132, win::FrmIsi12})},
          {"Label10", shows(win::FrmIsi132)}},
         {{"Picture1", &diagramB}}},
        {win::FrmIsi131, {84, 92, 491, 189}, &setUp<Ui::FrmIsi131>, {win::FrmIsi131, win::Frmisi1311},
         {{"Label2", none()},
          {"Picture1", hides({win::FrmIsi131, win::Frmisi1311})},
          {"Label14", none()},
          {"Label15", none()},
          {"Label16", none()},
          {"Label1", hides({win::FrmIsi131, win::Frmisi1311})},
          {"Label3", shows(win::Frmisi1311)},
          {"Label6", demonstration(1)}},
         {},
         {{"Picture1", Trajectory::Cyclotron}}},
        {win::Frmisi1311, {123, 364, 491, 83}, &setUp<Ui::Frmisi1311>, {win::Frmisi1311},
         {{"Label2", none()}, {"Label1", hides({win::Frmisi1311})}}},
        {win::FrmIsi132, {77, 95, 529, 314}, &setUp<Ui::FrmIsi132>, {win::FrmIsi132},
         {{"Label10", none()},
          {"Label1", hides({win::FrmIsi132})},
          {"Picture1", hides({win::FrmIsi132})},
          {"Label2", hides({win::FrmIsi132})},
          {"Picture2", hides({win::FrmIsi132})},
          {"Label3", hides({win::FrmIsi132})}}},
        {win::FrmIsi14, {66, 202, 548, 183}, &setUp<Ui::FrmIsi14>, {win::FrmIsi14},
         {{"Label1_3", none()}, {"Label18", hides({win::FrmIsi14})}, {"Label2", none()}, {"Label3", none()}}},
        {win::FrmIsi21, {60, 100, 530, 188}, &setUp<Ui::FrmIsi21>, {win::FrmIsi21, win::FrmIsi211},
         {{"Label3_2", shows(win::FrmIsi211)},
          {"Picture1", hides({win::FrmIsi21, win::FrmIsi211})},
          {"PicMuatan", none()},
          {"Label35", hides({win::FrmIsi21})},
          {"Label3_0", shows(win::FrmIsi211)},
          {"Label2", hides({win::FrmIsi21})}},
         {{"Picture1", &diagramC}}},
        {win::FrmIsi211, {97, 117, 531, 311}, &setUp<Ui::FrmIsi211>, {win::FrmIsi211},
         {{"Picture1", none()},
          {"Label2", none()},
          {"Text2", background()},
          {"Text1", background()},
          {"Text3", background()},
          {"Label6", demonstration(2)},
          {"Image1", none()},
          {"Text4", background()},
          {"Image2", none()},
          {"Text5", background()},
          {"Image3", none()},
          {"Text6", background()},
          {"Image4", none()}},
         {},
         {{"Picture1", Trajectory::Parabola}}},
        {win::FrmIsi22, {78, 93, 555, 373}, &setUp<Ui::FrmIsi22>, {win::FrmIsi22},
         {{"Label3_1", none()},
          {"Picture1", hides({win::FrmIsi22})},
          {"Label9", none()},
          {"Label2", hides({win::FrmIsi22})},
          {"Label6", demonstration(1, false)},
          {"Label1", hides({win::FrmIsi22})},
          {"Label7", none()},
          {"Image1", none()},
          {"Label11", none()},
          {"Image2", none()}},
         {},
         {{"Picture1", Trajectory::Helix}}},
        {win::FrmIsi23, {31, 89, 598, 202}, &setUp<Ui::FrmIsi23>, {win::FrmIsi23},
         {{"Label3_6", none()},
          {"Picture1", hides({win::FrmIsi23})},
          {"Label4", none()},
          {"Label1", hides({win::FrmIsi23})},
          {"Label6", demonstration(3)}},
         {},
         {{"Picture1", Trajectory::Cycloid}}},
    };
}
// clang-format on

}  // namespace

const std::vector<NoteContent>& noteContents()
{
    // Constant and static, so the addresses of its entries stay the same until the program ends.
    static const std::vector<NoteContent> contents = makeContents();
    return contents;
}

// Searches the table in order and gives nullptr for an id that is no note, such as the page
// win::FrmPend. The pointer refers to the table's own entry, so the caller must not delete it.
const NoteContent* noteContent(ui::WinId id)
{
    for (const NoteContent& content : noteContents())
        if (content.id == id)
            return &content;
    return nullptr;
}

}  // namespace lessons
