// Tells a key's first press from the presses its auto-repeat sends while it is held, and a real
// release from the releases some window systems send between repeats, by what the window system
// says, never by the time alone (scripts, switch access and a busy server send real presses in
// the same millisecond as the release before them).
//
// Where the X server reports repeats as presses alone (XKB's detectable auto-repeat, which the
// program asks for), that is all it takes: a press while the key is down is a repeat, and every
// release is real, whatever Qt's repeat flag says (Qt sets it for any release and press that
// share a time stamp). Every repeat that came before the release counts, however late it is
// handled; none come after it.
//
// Elsewhere repeats come as release/press pairs. A pair is a repeat when Qt marks it and the key
// is not known to be up, or when it shares its time with the release and the key is known to be
// down at this moment (the X server's state, where it can say).
//
// Plain logic: the caller passes in what it knows about each event.
#pragma once

#include <map>
#include <optional>

class KeyHold
{
public:
    enum class Press { First, Repeat };
    enum class Release { Real, Ignore };

    // Whether repeats arrive as presses without releases between them (see above).
    void setRepeatsWithoutReleases(bool on) { m_withoutReleases = on; }

    // `marked`: the window system flagged the event as an auto-repeat. `time`: its timestamp in
    // ms, 0 when unknown. `heldNow`: whether the key is down at this moment, when known.
    Press press(int key, bool marked, unsigned long time, std::optional<bool> heldNow);
    Release release(int key, bool marked, unsigned long time, std::optional<bool> heldNow);

    // Forget every key (the focus went elsewhere, so their releases won't come here).
    void reset() { m_keys.clear(); }

private:
    struct State {
        bool down = false;
        unsigned long releasedAt = 0;   // the time of the last release seen, real or not
    };
    std::map<int, State> m_keys;
    bool m_withoutReleases = false;
};
