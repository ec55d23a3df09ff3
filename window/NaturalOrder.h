#pragma once

#include <QString>

// The order in which a file manager lists names: runs of digits by their value ("Runde 2" before
// "Runde 10"), letters without regard to case or accent ("Ärger" beside "Aal"), a dot before
// anything else. Written out here rather than left to QCollator, whose numeric mode depends on how
// Qt was built (without ICU it has none on Linux) and whose other rules differ between systems, so
// that both lists and both systems agree.
class NaturalOrder
{
public:
    // Negative when a comes first, positive when b does; zero only for equal names. Names that
    // differ only in case, accents or leading zeros are ordered by their exact spelling.
    static int compare(const QString &a, const QString &b);
    static bool lessThan(const QString &a, const QString &b) { return compare(a, b) < 0; }
};
