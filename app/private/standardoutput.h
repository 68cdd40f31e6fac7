// What the command line answers on the standard streams: --help, --version, --table on standard
// output, every write checked (a failure is said in one line, status 1), and a mistake in one
// line on standard error (status 2).
#pragma once

struct CommandLine;

// Opens any of descriptors 0-2 that the program was started without on /dev/null, for reading
// only: no file opened later (Qt's own) can take their place and receive the program's output,
// and writing to a standard stream that was closed fails as it should.
void keepStandardStreamsOpen();

// Answers a command line of the modes Help, Version, Table or Mistake; returns the exit status.
int answerCommandLine(const CommandLine &command);
