// The light slate look of the program, a style sheet carried in the program's resources.
#pragma once

class QApplication;
class TErrorReporter;

// Applies the style to every control; a missing style is reported and the default look stays.
// The program's resources (the style, the icon) are ready once it has run.
void ApplyVisualStyle(QApplication& Application, TErrorReporter& Reporter);
