#include "tools/rekap/Grade.h"

namespace rekap {

char gradeOf(double score)
{
    // The bands are closed at both ends and tested in this order, as the result page
    // tests them; a score between two bands falls to A.
    if (score < 50)
        return 'E';
    if (score >= 50 && score <= 59)
        return 'D';
    if (score >= 60 && score <= 69)
        return 'C';
    if (score >= 70 && score <= 84)
        return 'B';
    return 'A';
}

}  // namespace rekap
