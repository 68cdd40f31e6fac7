// Bytes made whole in memory, written where the user named: a regular file (new or old) is
// replaced at once or left as it was; a pipe, a terminal or another character device (also
// through a link, also standard output) is written as a stream, every write checked; any other
// kind of file is refused and left alone. A pipe nobody reads yet is waited for (a program's
// output, as a shell's `>` waits) or refused at once (the window, which must not freeze).
#pragma once

#include <QByteArray>
#include <QString>

// True for the names of standard output: "-" and "/dev/stdout".
bool isStandardOutput(const QString &fileName);

// What opening a pipe (FIFO) that no program reads does.
enum class PipeReader {
    Wait,      // blocks until a reader opens it
    Required,  // fails at once: "nobody is reading the pipe"
};

// Writes `bytes` to `fileName`. Returns why it failed, one sentence naming the file, or an
// empty string when all of it was written.
QString writeFileBytes(const QString &fileName, const QByteArray &bytes, PipeReader pipe = PipeReader::Wait);
