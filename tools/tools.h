// The commands beyond the designed window, which the user asks for with a key or the chart's
// menu: copy, the values window, zoom, pan and restore, save and print, the kept curve, the
// design point, typed values, undo and redo, the keys' help and the chart's menu that lists them.
// The form knows none of them.
#pragma once

class TForm1;

// Attaches every command to `form`, after its creation.
void installTools(TForm1 &form);
