// The one place the program's catalogue and Qt's are loaded for the user's language (the system
// locale as the environment sets it). Where there is no catalogue (C, English) the texts stay as
// written.
#pragma once

class QTranslator;

// Loads the program's own catalogue into `translator`; false when there is none for the language.
bool loadProgramTexts(QTranslator &translator);

// Installs the program's texts and Qt's (its buttons and menus) into the running core
// application, once for each application object.
void installTranslations();
