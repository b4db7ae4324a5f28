#pragma once

namespace rekap {

// The grade letter the result page gives for a score in percent.
char gradeOf(double score);

}  // namespace rekap
