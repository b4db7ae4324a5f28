#pragma once

namespace ui {

// Every window of the program, named as the program names it.
enum class WinId {
    FrmJudul,
    FrmIsi,
    FrmPend,
    FrmIsi1,
    FrmIsi2,
    FrmIsi3,
    FrmIsi11,
    FrmIsi12,
    FrmIsi13,
    FrmIsi131,
    Frmisi1311,
    FrmIsi132,
    FrmIsi14,
    FrmIsi21,
    FrmIsi211,
    FrmIsi22,
    FrmIsi23,
    FrmProg,
    FrmIsi5,
    FrmIsi51a,
    FrmIsi51c,
    FrmIsi51d,
    FrmIsi51e,
    FrmIsi51f,
    FrmIsi51g,
    FrmIsi51h,
    FrmIsi51j,
    FrmIsi51k,
    FrmIsi51l,
    FrmIsi51p,
    FrmIsi51q,
    FrmIsi6,
};

inline constexpr int kWindowCount = static_cast<int>(WinId::FrmIsi6) + 1;

const char* windowName(WinId id);

// The four paragraphs of the introduction page: other pages switch their visibility
// when they lead to or away from it, so their control names are shared knowledge.
inline constexpr const char* kPendParagraphs[] = {"Text1", "Text5", "Text6", "Text7"};

// The lesson windows that opening the test closes, in the order they are closed (the
// conclusion page is closed too, first or last depending on who opens the test).
inline constexpr WinId kLessonWindowsClosedByTest[] = {
    WinId::FrmIsi1,  WinId::FrmIsi12,  WinId::FrmIsi13, WinId::FrmIsi131, WinId::FrmIsi132, WinId::FrmIsi14,
    WinId::FrmIsi2,  WinId::FrmIsi21, WinId::FrmIsi211, WinId::FrmIsi22, WinId::FrmIsi23,
};

}  // namespace ui
