/*
 * Shows a result and, when its spoken form changes while its window is visible, restarts a 500 ms
 * single-shot pause whose timeout calls sayNow, so each burst of typing is announced once; sayNow
 * speaks immediately and cancels any pending pause.
 */
#include "tools/private/spokenresult.h"

#include "form/accessibility.h"

#include <QTimer>

SpokenResult::SpokenResult(QWidget *speaker, QWidget *parent)
    : QLabel(parent), m_speaker(speaker), m_pause(new QTimer(this))
{
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    m_pause->setSingleShot(true);
    m_pause->setInterval(500);
    connect(m_pause, &QTimer::timeout, this, &SpokenResult::sayNow);
}

void SpokenResult::setResult(const QString &text)
{
    setText(text);
    const QString said = spokenNames(text);
    // An unchanged spoken text neither restarts the pause nor is said again.
    if (said == accessibleName())
        return;
    setAccessibleName(said);
    if (window()->isVisible())
        m_pause->start();
}

void SpokenResult::sayNow()
{
    // Stopping the pause keeps a pending timeout from saying the same text a second time.
    m_pause->stop();
    if (!accessibleName().isEmpty())
        announce(m_speaker, accessibleName());
}
