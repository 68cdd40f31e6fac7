// Values the user gave (a file name, an option's value, DISPLAY) as a one-line message shows
// them: in quotes, with control characters and bytes that are not text written as escapes, so
// that a newline in a value can never split the message.
#pragma once

#include <QByteArray>
#include <QString>

// `s` with \n, \t, \r, \\, \" and other control characters escaped (\x01).
QString escaped(const QString &s);

// escaped(s) in double quotes.
QString quoted(const QString &s);

// Bytes as given on the command line: valid UTF-8 as text, any other byte as \xNN; in quotes.
QString quotedBytes(const QByteArray &bytes);
