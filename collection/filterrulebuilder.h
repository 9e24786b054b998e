#pragma once

#include <QString>
#include <QStringView>

namespace tessavel::collection {

// Filter rules of a collection task, "要过滤的内容[|]替换值" with an empty
// replacement, so whatever the pattern matches is removed. The tag name goes
// in exactly as given: no trimming, no lower-casing, no regex escaping.

// Strips a paired tag with its content: <T([^>]*)>(.*)</T>[|]
QString pairedTagRule(QStringView tagName);

// Strips a single tag: <T([^>]*)>[|]
QString singleTagRule(QStringView tagName);

} // namespace tessavel::collection
