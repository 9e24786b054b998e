#pragma once

#include <QString>
#include <QStringView>

namespace tessavel {

// The tab tooltips' mark-up: "<b>…</b>" bold and "<color=NAME>…</color>"
// coloured. Returns rich text for Qt's tooltip; everything that is not one
// of these tags is escaped and shown as written.
QString tooltipMarkupToHtml(QStringView markup);

} // namespace tessavel
