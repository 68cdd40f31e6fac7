/*
 * Keeps each key's State in m_keys, made the first time the key is seen. press() reads it to tell
 * a first press from a repeat, then marks the key down. release() stamps releasedAt, which the
 * next press compares against.
 */
#include "form/keyhold.h"

KeyHold::Press KeyHold::press(int key, bool marked, unsigned long time, std::optional<bool> heldNow)
{
    State &s = m_keys[key];
    bool repeat = s.down;   // no release since the last press
    if (!m_withoutReleases) {
        // An unknown stamp (0) never pairs, even though releasedAt also starts at 0. For example,
        // a release at 500 followed by a press at 500 with heldNow true gives Repeat.
        const bool pairedWithRelease = time != 0 && time == s.releasedAt;
        repeat = repeat || (marked && heldNow != false) || (pairedWithRelease && heldNow == true);
    }
    s.down = true;
    return repeat ? Press::Repeat : Press::First;
}

KeyHold::Release KeyHold::release(int key, bool marked, unsigned long time, std::optional<bool> heldNow)
{
    State &s = m_keys[key];
    s.releasedAt = time;
    if (!s.down)
        return Release::Ignore;
    if (!m_withoutReleases && ((marked && heldNow != false) || heldNow == true))
        return Release::Ignore;   // the first half of a repeat while held
    s.down = false;
    return Release::Real;
}
