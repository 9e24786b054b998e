#pragma once

#include <QString>
#include <QStringView>

namespace tessavel {

// Text leaves the program with CR LF line breaks and enters the editor with
// the document's own break. These two keep that conversion in one place.

// CR LF, and a lone CR or LF, become '\n'.
QString toEditorLineBreaks(QStringView text);

// A document's raw text (blocks split by U+2029, soft breaks U+2028) with
// every break written as CR LF. Nothing else is changed: a no-break space
// stays a no-break space.
QString rawDocumentTextToCrLf(QStringView raw);

} // namespace tessavel
