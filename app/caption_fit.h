// Captions that show whole in the places the layout gives them. The Japanese font is wider than
// the one the layout was drawn for, so a caption that would lose its end is set a little narrower.
#pragma once

class QLabel;

// Condenses Label's font horizontally just as much as its caption needs to fit the label's width;
// the character height stays. A caption that fits keeps the font as it is.
void FitCaptionWidth(QLabel& Label);
