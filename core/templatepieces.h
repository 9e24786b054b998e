#pragma once

#include "snippet.h"

// Pieces of template code that many snippets and generators share, named
// once so that they stay the same everywhere.
namespace tessavel::pieces {

// Walks the rows that a pc tag fetched into $data.
inline constexpr Fragment kLoopRows = u"{loop $data $r}\r\n";
inline constexpr Fragment kEndLoop = u"{/loop}\r\n";
// Closes a pc tag; the last fragment of a block, so no line break.
inline constexpr Fragment kEndPc = u"{/pc}";

} // namespace tessavel::pieces
