#pragma once

#include "formdecl.h"

#include <span>

class QLabel;
class QWidget;

namespace tessavel {

class OutputEditor;

// Creates the declared controls under page, in declaration order (a frame
// must be declared before its children), each named by its form name.
// Tag buttons are bound to editor; everything else is left to the page.
void buildControls(QWidget *page, std::span<const ControlDecl> controls, OutputEditor *editor);

// The look that every main-window label shares.
void applyLabelLook(QLabel *label);

} // namespace tessavel
