#pragma once

#include <QStringList>
#include <QStringView>

namespace tessavel::catalogue {

// The paged list loop of a category page, as seven fragments: a list tag
// that fetches entriesPerPage entries per page, the loop with one link line
// per entry, a separator after every groupSize-th entry, and the page links.
// Both texts go in exactly as given: no trimming, no number check, no
// escaping; an empty text leaves its place empty.
QStringList generatePagedList(QStringView entriesPerPage, QStringView groupSize);

} // namespace tessavel::catalogue
