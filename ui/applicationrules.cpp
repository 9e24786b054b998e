/*
 * Sets the application font, then installs the shortcut, drag and input-watch rules.
 */
#include "applicationrules.h"

#include "draganywhere.h"
#include "fonts.h"
#include "shortcutpriority.h"
#include "userinputwatch.h"

namespace tessavel {

void installApplicationRules()
{
    fonts::applyDefaultGuiFont();
    ShortcutPriority::install();
    DragAnywhere::install();
    UserInputWatch::install();
}

} // namespace tessavel
