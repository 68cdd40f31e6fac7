// Save (Ctrl+S) and Print (Ctrl+P) in the window: the chart as it shows now, zoomed or not, to a
// file of the chosen type (chartfile.h) or on paper, scaled to the page under a line naming P0,
// P2 and the date. A pipe nobody reads is refused at once, said in the message box, rather than
// waited for: the window would stop answering until another program opened it.
#pragma once

class TForm1;

// Adds the form's actions "actionSave" and "actionPrint".
void addSaveAndPrint(TForm1 &form);
