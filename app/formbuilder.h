#pragma once

#include "formdecl.h"

#include <QString>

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

// Puts a compiled-in picture into the picture box boxName under root, shown
// from its top-left corner and cut at the box, and names the box for
// assistive technology by what the picture shows.
void setPicture(QWidget *root, QStringView boxName, QStringView resource, const QString &accessibleName);

} // namespace tessavel
