// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words of the record file IDENT.DAT. The file is a format that the teacher's tools
// read, not a text for the learner: these words never pass through a translator, so the
// file is byte for byte the same in every language the learner reads.
namespace record {

inline constexpr char kStudyTime[] = "waktu belajar : ";
inline constexpr char kScore[] = "nilai : ";
inline constexpr char kMarks[] = "T/F   : ";
inline constexpr char kTestTime[] = "waktu test : ";

}  // namespace record
