#pragma once

#include <QByteArray>
#include <QStringList>

// The names list file's text after this run's changes to the stored names,
// merged into `fileText`, what the file holds now (list text: each line
// ended by CR LF). `before` is the list as the file last gave it, `now` the
// list this run leaves. The file's lines stay as they are, in their order,
// byte for byte; a name this run stored is added at the end unless the file
// has it already; a name this run deleted is removed wherever the file has
// it; the names this run picked go to the top in the order it left them (a
// picked name another game deleted comes back). Other games' changes stay.
QByteArray mergedNames(const QByteArray& fileText, const QStringList& before, const QStringList& now);
