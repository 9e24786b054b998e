#include "applicationrules.h"

#include "draganywhere.h"
#include "fonts.h"
#include "keyboard.h"

namespace tessavel {

void installApplicationRules()
{
    fonts::applyDefaultGuiFont();
    ShortcutPriority::install();
    DragAnywhere::install();
}

} // namespace tessavel
