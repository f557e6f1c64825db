/*
 * Reads the tab-separated table under the source tree into one hash at the first lookup and
 * answers later lookups from it. A single key that is missing throws, while a numbered list just
 * ends at its first missing number.
 */
#include "support/Facts.h"

#include <QFile>
#include <QHash>

#include <stdexcept>

namespace vk::test {

namespace {

const char* const TablePath = VK_SOURCE_DIR "/tests/facts/facts.tsv";

// The table, read once. A line without a tab, or a key given twice, makes it unreadable: a fact
// written twice could differ from itself.
QHash<QString, QString> readTable() {
    QFile file(QString::fromUtf8(TablePath));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read the facts table ") + TablePath);
    QHash<QString, QString> table;
    int number = 0;
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(bytes);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // With no tab this is -1 and left() returns the whole line, so the key counts only once
        // `tab <= 0` has been ruled out.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString key = line.left(tab);
        if (tab <= 0 || table.contains(key))
            throw std::runtime_error(std::string(TablePath) + ":" + std::to_string(number) +
                                     (tab <= 0 ? ": no key and tab" : ": a key given before"));
        // Only the first tab splits the line; later ones stay in the value.
        table.insert(key, line.mid(tab + 1));
    }
    return table;
}

const QHash<QString, QString>& table() {
    // If readTable throws, the static stays uninitialised and the next lookup reads the file
    // again.
    static const QHash<QString, QString> facts = readTable();
    return facts;
}

} // namespace

QString fact(const QString& key) {
    const auto found = table().constFind(key);
    if (found == table().cend())
        throw std::out_of_range("no fact " + key.toStdString() + " in " + TablePath);
    return *found;
}

QStringList facts(const QString& key) {
    QStringList list;
    // With KEY.1, KEY.2 and KEY.4 in the table the list has two entries.
    for (int k = 1;; ++k) {
        const auto found = table().constFind(key + QLatin1Char('.') + QString::number(k));
        if (found == table().cend())
            return list;
        list << *found;
    }
}

} // namespace vk::test
