// The program's own catalogues, one per language but Japanese (the texts are written in
// Japanese), compiled into the program from resources/pelmora_CODE.ts.
#pragma once

#include <QString>

// The catalogue of Language in the program's resources.
QString ProgramCatalogue(const QString& Language);

// Text of Context in Language, read from its catalogue without an application object: for what
// is said before one exists (--help, a wrong command line). Text itself in Japanese, or where
// the catalogue has no translation.
QString TranslatedInto(const QString& Language, const char* Context, const char* Text);
