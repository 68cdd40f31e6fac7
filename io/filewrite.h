// Bytes made whole in memory, written where the user named: a regular file (new or old) is
// replaced at once or left as it was; a pipe, a terminal or another character device (also
// through a link, also standard output) is written as a stream, every write checked; any other
// kind of file is refused and left alone.
#pragma once

#include <QByteArray>
#include <QString>

// True for the names of standard output: "-" and "/dev/stdout".
bool isStandardOutput(const QString &fileName);

// Writes `bytes` to `fileName`. Returns why it failed, one sentence naming the file, or an
// empty string when all of it was written.
QString writeFileBytes(const QString &fileName, const QByteArray &bytes);
