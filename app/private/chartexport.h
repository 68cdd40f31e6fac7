// `qor --export`: the window is made as at the start (its chart with the designed axes) but never
// shown, on Qt's offscreen platform, so that no display, compositor or D-Bus is needed.
#pragma once

struct CommandLine;

// Writes the chart or table the command line asks for; returns the program's exit status.
int exportChart(int argc, char **argv, const CommandLine &command);
