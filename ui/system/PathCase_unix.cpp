/*
 * Treats names that differ only by letter case as different.
 */
#include "PathCase.h"

Qt::CaseSensitivity pathCase()
{
    return Qt::CaseSensitive;
}
