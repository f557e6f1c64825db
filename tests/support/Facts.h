#pragma once

#include <QString>
#include <QStringList>

// The texts and figures the suites check the program against, looked up by their keys in
// tests/facts/facts.tsv, the table the desktop walks read too.
namespace vk::test {

// The fact of this key. Throws std::out_of_range naming a key the table does not have.
QString fact(const QString& key);

// The list KEY.1, KEY.2, ... up to the first number the table does not have; empty when it has
// no KEY.1.
QStringList facts(const QString& key);

} // namespace vk::test
