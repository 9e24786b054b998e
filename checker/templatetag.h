#pragma once

#include <QList>
#include <QStringView>

namespace tessavel::checker {

// The constructs of the template language, as its compiler tells them apart.
enum class TagKind {
    Template,      // {template "m","f"}
    Include,       // {include x}
    Php,           // {php code}
    If,            // {if c}
    ElseIf,        // {elseif c}
    Else,          // {else}
    EndIf,         // {/if}
    For,           // {for x}
    EndFor,        // {/for}
    Loop,          // {loop $a $v} or {loop $a $k $v}
    EndLoop,       // {/loop}
    PreIncrement,  // {++$a}
    PreDecrement,  // {--$a}, compiled as an increment
    PostIncrement, // {$a++}
    PostDecrement, // {$a--}
    Call,          // {name(args)} or {$obj(args)}
    Variable,      // {$var} or {$r[key]}
    Constant,      // {UPPER_CASE}
    Pc,            // {pc:module attr="v"}
    EndPc,         // {/pc}
    RawPhp,        // <?php ... ?> written straight into the template
    Malformed,     // looks like a tag of the language but is none of them
};

// One construct found in the text. body is the part that the compiler
// copies into PHP (condition, arguments, code, pc module and attributes);
// all offsets are UTF-16 indexes into the scanned text.
struct TemplateTag
{
    TagKind kind = TagKind::Malformed;
    qsizetype offset = 0;
    qsizetype length = 0;
    qsizetype bodyOffset = 0;
    qsizetype bodyLength = 0;

    qsizetype end() const { return offset + length; }
};

// Every construct in text order. A brace that starts none of them (CSS,
// JavaScript, prose) is plain text and not listed; so is anything inside a
// <?php ... ?> block, which the list holds as one RawPhp entry. A tag never
// spans lines.
QList<TemplateTag> scanTemplate(QStringView text);

// The opening tag that a closing kind ends, or Malformed for no closer.
TagKind openerOf(TagKind closer);

} // namespace tessavel::checker
