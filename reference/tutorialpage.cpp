/*
 * Builds the "视频教程" page from the kTutorialControls table, puts each card's picture and spoken
 * title in its box, and gives the caption a 14-pixel Song face.
 */
#include "referencepages.h"

#include "fonts.h"
#include "tutorialtable.h"

#include <QLabel>

namespace tessavel::reference {

void buildTutorialPage(const PageContext &context)
{
    const BuiltControls built = buildControls(context.page, kTutorialControls, context.targets);
    for (const TutorialCard &card : kTutorialCards)
        setPicture(built[card.box], card.resource, card.title.toString());
    built[kTutorialCaption]->setFont(fonts::songPixels(14));
}

} // namespace tessavel::reference
