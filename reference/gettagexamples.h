#pragma once

#include <QString>
#include <QStringView>

// The "GET标签示例" page: seven worked examples of the get tag, which runs
// an SQL query from a template. Lines are separated by CR LF and the last
// one has no break after it; the examples are quoted as they are usually
// passed around, stray characters included.
namespace tessavel::reference {

// The forum that examples 5 and 6 link their threads to. Any host will do;
// this one is reserved for examples and can never lead anywhere.
inline constexpr QStringView kExampleForumHost = u"bbs.example.com";

// 超级编辑框4: 38 lines, the forum host in lines 24 and 29.
QString getTagExamplesText();

} // namespace tessavel::reference
