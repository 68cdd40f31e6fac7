// The main window's commands that work wherever its focus is, as actions of the form (so a
// context menu can list them): copy the curve, show its values, restore, zoom and pan the chart.
//
// Keys are a screen reader's first: no shortcut of the program takes a key of the numeric keypad,
// nor any key while the screen reader's modifier (Insert or Caps Lock) is held down; such keys go
// on to the focused widget and, through it, to the screen reader. Home restores only from the
// main keyboard.
#pragma once

class TForm1;
class QObject;
class QKeyEvent;

// Creates the actions (actionCopy, actionValues, actionRestore, actionZoomIn, actionZoomOut,
// actionPanLeft/Right/Up/Down) on `form` and guards the application's shortcuts as above.
void addViewActions(TForm1 &form);

// Whether a key that matches a shortcut must go to the focused widget instead.
bool screenReaderKey(const QKeyEvent &event);
