// The game speaks only Japanese, and so do the standard dialogs around it, whatever the
// user's locale: Japanese is the application's default locale (the file dialog's type names,
// the numbers of the colour dialog), Qt's own Japanese catalogue gives the buttons, labels and
// questions, and a few texts that catalogue lacks are filled in here.
#pragma once

class QCoreApplication;

// Run once, before the first widget is made: a widget takes the default locale when it is made.
void InstallJapaneseTexts(QCoreApplication& app);
