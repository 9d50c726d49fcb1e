#include "platform/platform.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

QCollator naturalCollator() {
    // Without a locale (plain POSIX) the collation would be byte order, unlike any file manager.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Sort keys of one byte a character, for the characters of ASCII and Latin-1 that the collator
// weighs by a primary weight of their own (a and A share one). A number is its count of digits
// and its digits, so numbers sort by value as the collator's numeric mode sorts them. Contractions
// (Danish "aa" is å) are not known here, so the collator checks the order these keys give. Building
// the table asks the collator a few thousand questions, which pays from about a thousand names on.
class QuickKeys {
public:
    explicit QuickKeys(const QCollator& collator);
    // Appends the key of name; false when one of its characters has no rank.
    bool append(QStringView name, std::string& keys) const;
    // Whether no character of the table joins a digit in a contraction, so that a number whose
    // value differs decides the order of two names that are the same before it.
    bool numbersApart() const { return numbersApart_; }

private:
    std::array<quint8, 256> rank_{};  // 0: no rank
    quint8 numberRank_ = 0;
    bool numbersApart_ = true;
};

QuickKeys::QuickKeys(const QCollator& collator) {
    struct Group {
        QString first;
        std::vector<char16_t> members;
    };
    // A number ranks as "0" does; the other digits occur only inside numbers.
    std::vector<QString> characters;
    for (char16_t c = u' '; c < 0x100; ++c) {
        const QString character(QChar{c});
        if ((c > u'0' && c <= u'9') || (c >= 0x7F && c < 0xA0) || collator.compare(character, QString()) == 0)
            continue;
        characters.push_back(character);
    }
    std::stable_sort(characters.begin(), characters.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    std::vector<Group> groups;
    for (const QString& character : characters) {
        if (groups.empty() || collator.compare(groups.back().first, character) != 0)
            groups.push_back({character, {}});
        groups.back().members.push_back(character[0].unicode());
    }
    if (groups.empty())
        return;
    // Two neighbours whose primary weights are the same (an accent apart, or an expansion that
    // begins as its neighbour) sort by what follows them: neither can have a rank. Of such a pair
    // the Latin-1 one goes, so that é leaves e its rank.
    const QString bottom = groups.front().first, top = groups.back().first;
    auto apart = [&](const Group& a, const Group& b) { return collator.compare(a.first + top, b.first + bottom) < 0; };
    auto isAscii = [](const Group& g) { return g.first[0].unicode() < 0x80; };
    std::vector<Group> kept;
    for (Group& group : groups) {
        bool keep = true;
        while (keep && !kept.empty() && !apart(kept.back(), group)) {
            if (isAscii(group)) {
                keep = !isAscii(kept.back());
                kept.pop_back();
            } else {
                keep = false;
            }
        }
        if (keep)
            kept.push_back(std::move(group));
    }
    for (size_t i = 0; i < kept.size(); ++i)
        for (char16_t c : kept[i].members)
            rank_[c] = quint8(i + 1);
    numberRank_ = rank_[u'0'];
    // A combining grapheme joiner between two characters breaks any contraction of them.
    auto text = [](std::initializer_list<QChar> characters) {
        return QString(characters.begin(), qsizetype(characters.size()));
    };
    const QChar joiner(0x034F);
    for (char16_t c = 0; c < rank_.size() && numbersApart_; ++c)
        for (char16_t digit = u'0'; rank_[c] && !isDigit(c) && digit <= u'9'; ++digit)
            if (collator.compare(text({c, digit}), text({c, joiner, digit})) != 0 ||
                collator.compare(text({digit, c}), text({digit, joiner, c})) != 0)
                numbersApart_ = false;
}

bool QuickKeys::append(QStringView name, std::string& keys) const {
    // At most two bytes a character: a number of one digit takes three.
    const size_t start = keys.size();
    keys.resize(start + 2 * size_t(name.size()) + 2);
    char* out = keys.data() + start;
    for (qsizetype i = 0; i < name.size();) {
        if (isDigit(name[i])) {
            qsizetype end = i;
            while (end < name.size() && isDigit(name[end]))
                ++end;
            // Leading zeros do not count, as for the collator.
            while (i < end - 1 && name[i] == u'0')
                ++i;
            if (!numberRank_ || end - i > 255)
                return false;
            *out++ = char(numberRank_);
            *out++ = char(end - i);
            for (; i < end; ++i)
                *out++ = char(name[i].unicode());
        } else {
            const char16_t c = name[i].unicode();
            if (c >= rank_.size() || !rank_[c])
                return false;
            *out++ = char(rank_[c]);
            ++i;
        }
    }
    keys.resize(size_t(out - keys.data()));
    return true;
}

// Equal under the collator, names keep a fixed order by their code units.
bool before(const QCollator& collator, const QString& a, const QString& b) {
    const int c = collator.compare(a, b);
    return c != 0 ? c < 0 : a < b;
}

// Whether two names first differ in a number, of different values (IMG_0041.jpg, IMG_0042.JPG):
// the text before it being the same, the collator's numeric mode orders them by those values,
// whatever follows, and so do the quick keys.
bool decidedByNumber(QStringView a, QStringView b) {
    qsizetype start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start])
        ++start;
    while (start > 0 && isDigit(a[start - 1]))
        --start;
    auto number = [start](QStringView name) {
        qsizetype end = start, first = start;
        while (end < name.size() && isDigit(name[end]))
            ++end;
        while (first < end - 1 && name[first] == u'0')
            ++first;
        return name.sliced(first, end - first);
    };
    const QStringView numberA = number(a), numberB = number(b);
    return !numberA.isEmpty() && !numberB.isEmpty() && numberA != numberB;
}

// Sorts order by the quick keys. The collator checks each pair of neighbours in the result but
// those a number decides, so the order is exactly its own or none: false when a name has no quick
// key or the collator disagrees.
bool quickOrder(const QCollator& collator, const QStringList& names, std::vector<qsizetype>& order) {
    const QuickKeys quick(collator);
    std::string keys;
    keys.reserve(size_t(names.size()) * 16);
    std::vector<size_t> ends;
    ends.reserve(names.size());
    for (const QString& name : names) {
        if (!quick.append(name, keys))
            return false;
        ends.push_back(keys.size());
    }
    // Each key beside its name's number, its first eight bytes as one number, so that sorting
    // mostly compares numbers.
    struct Keyed {
        quint64 head;
        std::string_view key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (size_t i = 0, start = 0; i < ends.size(); start = ends[i++]) {
        const std::string_view key = std::string_view(keys).substr(start, ends[i] - start);
        quint64 head = 0;
        for (size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < key.size() ? quint8(key[b]) : 0);
        keyed.push_back({head, key, qsizetype(i)});
    }
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = a.key.compare(b.key);
        return c != 0 ? c < 0 : names[a.index] < names[b.index];
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        order[i] = keyed[i].index;
    for (size_t i = 1; i < order.size(); ++i) {
        const QString &a = names[order[i - 1]], &b = names[order[i]];
        if (!(quick.numbersApart() && decidedByNumber(a, b)) && before(collator, b, a))
            return false;
    }
    return true;
}

void collatorOrder(const QCollator& collator, const QStringList& names, std::vector<qsizetype>& order) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : names)
        keys.push_back(collator.sortKey(name));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : names[a] < names[b];
    });
}

}  // namespace

QStringList naturalOrder(const QStringList& names) {
    const QCollator collator = naturalCollator();
    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    if (names.size() < 1000 || !quickOrder(collator, names, order))
        collatorOrder(collator, names, order);
    QStringList sorted;
    sorted.reserve(names.size());
    for (qsizetype i : order)
        sorted.append(names[i]);
    return sorted;
}

}  // namespace platform
