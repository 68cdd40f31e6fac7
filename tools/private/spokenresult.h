// A dialog's answer to what is typed: the result, or why the input can't be used. It is reached
// by Tab, and screen readers say it through the main window's notice each time it says something
// new, once typing pauses (so that a number typed digit by digit is said once).
#pragma once

#include <QLabel>

class QTimer;

class SpokenResult : public QLabel
{
    Q_OBJECT
public:
    // `speaker`: the main window, whose notice speaks
    SpokenResult(QWidget *speaker, QWidget *parent);

    void setResult(const QString &text);
    // Says the result at once: the user asked for something it refuses (Enter on a refused input).
    void sayNow();

private:
    QWidget *m_speaker;
    QTimer *m_pause;
};
