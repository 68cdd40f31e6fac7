// How the window presents itself to screen readers, beyond what Qt's own interfaces give:
//  - the form is a window (AT-SPI "frame", active while it has the focus) and a plain framed
//    QFrame such as the panel is a group, so a screen reader takes the buttons' focus as coming
//    from the active window;
//  - each label and the buttons on its row label and control each other (labelled-by,
//    label-for, controller-for), found by where they sit, so the designed layout needs no extra
//    data.
// The chart brings its own (TChart installs it).
// A notice in the window (a notification, spoken by screen readers as it appears) says what a
// press did, e.g. "P0 21", every time, also when the value stayed at a bound.
#pragma once

class QAbstractItemView;
class QLabel;
class QString;
class QWidget;

// Registers the interfaces above; call once, before the window is created.
void installAccessibility();

// Says `text` to screen readers, from `window` (a form made with the interfaces above): with Qt
// 6.8 and later as Qt's own announcement, with an older Qt through the window's notice.
void announce(QWidget *window, const QString &text);
// What announce() said last from `window`, however it was sent (empty before the first).
QString lastAnnouncement(const QWidget *window);

// `text` as a screen reader should say it: the Cyrillic names Тул and Тко in the user's
// language's letters ("Tul", "Tko" in English and German), which a voice reads as words rather
// than letter by letter. What is drawn keeps them as designed.
QString spokenNames(QString text);

// Makes `view`'s current item current anew each time its window is activated, so that a screen
// reader says it after the window (the focus the view took as the window opened comes before
// the window's activation, and Orca leaves it unsaid).
void sayCurrentOnActivation(QAbstractItemView *view);

// Tells screen readers that `label`'s text is new: its name changed, and the focused button on
// its row (which it labels) shows a new line, so that a braille display built from it is redrawn
// rather than brought back with the old value when a flashed announcement ends.
void labelChanged(QLabel *label);
