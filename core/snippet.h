#pragma once

#include <QStringView>

#include <span>

namespace tessavel {

// One text that one insertAtCaret writes. It ends in no line break, one
// CR LF or two; the tables spell the CR LFs out so that they stay exact.
using Fragment = QStringView;

// The fragments that one click inserts, in order. Tables of snippets are
// arrays of static storage duration, so a Snippet never dangles.
using Snippet = std::span<const Fragment>;

} // namespace tessavel
