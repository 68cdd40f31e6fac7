// Qt 6.8 and later, when its first application object is made in a locale whose character set is
// not UTF-8 (the C locale of env -i, cron or a service), switch LC_CTYPE to a UTF-8 locale and
// say so on standard error, several lines before anything QOR says. QOR reads and writes UTF-8
// either way (Qt 6.4 switched without a word), so it says nothing of the switch.
#pragma once

// Lets Qt set the C library's locale up now, as it does once per process, holding back its
// notice of a switch to UTF-8. Call before any application object.
void settleLocaleQuietly();

// With QOR_DEBUG=1, writes the notice held back to standard error: where all else that Qt said
// goes, after QOR's own line when the start fails.
void sayHeldLocaleNotice();

// While one lives, Qt's notice of a switch to UTF-8 is dropped and every other message is passed
// on to the handler installed before. A notice that no UTF-8 locale could be had is passed on.
class LocaleNoticeHeldBack
{
public:
    LocaleNoticeHeldBack();
    ~LocaleNoticeHeldBack();
    LocaleNoticeHeldBack(const LocaleNoticeHeldBack &) = delete;
    LocaleNoticeHeldBack &operator=(const LocaleNoticeHeldBack &) = delete;
};
