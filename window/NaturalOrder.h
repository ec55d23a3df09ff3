#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grevmir {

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

    // Appends name's sort key to keys. Compared unit by unit, two names' keys order them as
    // compare does, and they are equal exactly where compare falls back on the spelling.
    static void appendKey(QStringView name, std::u16string &keys);

    // Puts items in the order of their names (nameOf(item)), as sorting by lessThan would, with
    // each name's key built once: a large folder's thousands of comparisons stay cheap. Items of
    // equal names keep their order.
    template <typename T, typename NameOf> static void sort(QList<T> &items, NameOf nameOf);
};

template <typename T, typename NameOf> void NaturalOrder::sort(QList<T> &items, NameOf nameOf)
{
    struct Entry
    {
        std::size_t keyStart;
        std::size_t keyLength;
        qsizetype item;
    };
    // All keys in one buffer, so that a name costs no allocation of its own.
    std::u16string keys;
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const std::size_t start = keys.size();
        appendKey(nameOf(items.at(i)), keys);
        entries.push_back({start, keys.size() - start, i});
    }
    const std::u16string_view all(keys);
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const int order =
            all.substr(a.keyStart, a.keyLength).compare(all.substr(b.keyStart, b.keyLength));
        if (order != 0)
            return order < 0;
        const int spelling =
            QStringView(nameOf(items.at(a.item))).compare(nameOf(items.at(b.item)));
        // Equal names keep the order they came in, so that a sort gives one answer only.
        return spelling != 0 ? spelling < 0 : a.item < b.item;
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const Entry &entry : entries)
        sorted.append(std::move(items[entry.item]));
    items = std::move(sorted);
}

} // namespace grevmir
