#include "filterrulebuilder.h"

#include "textjoin.h"

namespace tessavel::collection {

namespace {

// Whatever attributes follow the tag name in the opening tag.
constexpr QStringView kOpeningTagRest = u"([^>]*)>";
// Everything between the opening and the closing tag.
constexpr QStringView kContentToClosingTag = u"(.*)</";
// The separator, then the empty replacement value.
constexpr QStringView kRemove = u"[|]";

} // namespace

QString pairedTagRule(QStringView tagName)
{
    return joinText({u"<", tagName, kOpeningTagRest, kContentToClosingTag, tagName, u">", kRemove});
}

QString singleTagRule(QStringView tagName)
{
    return joinText({u"<", tagName, kOpeningTagRest, kRemove});
}

} // namespace tessavel::collection
