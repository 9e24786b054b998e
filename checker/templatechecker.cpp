/*
 * Checks template text without running it. scanTemplate lists the tags, and TemplateCheck visits
 * each one in text order. It keeps a stack of open blocks so it can report pairing errors, and it
 * sends each tag body to checkPhpCode in the CodeMode the compiler puts it into. Its offset
 * findings become line and column Problems sorted by offset. withPhpVerdict can then fold php's
 * verdict on compileTemplate's output into that list, either synchronously through
 * checkTemplate(text, lint) or later through a caller such as EditorCheck.
 */
#include "templatechecker.h"

#include "lineindex.h"
#include "pctagcheck.h"
#include "phpchars.h"
#include "phpcodecheck.h"
#include "phplint.h"
#include "templatecompiler.h"
#include "templatetag.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace tessavel::checker {

using namespace Qt::StringLiterals;

namespace {

// Wraps s in curly double quotes for use in messages, so $x appears as “$x”.
QString quoted(QStringView s)
{
    return u"“"_s + s.toString() + u"”"_s;
}

// How a block's opening and closing tags are named in messages.
struct BlockNames
{
    TagKind kind;
    QStringView opener;
    QStringView closer;
};

constexpr BlockNames kBlockNames[] = {
    {TagKind::If, u"{if}", u"{/if}"},
    {TagKind::For, u"{for}", u"{/for}"},
    {TagKind::Loop, u"{loop}", u"{/loop}"},
    {TagKind::Pc, u"{pc:…}", u"{/pc}"},
};

// A linear search over the four block kinds; reaching the end means a non-block kind was asked
// for.
const BlockNames &blockNames(TagKind kind)
{
    for (const BlockNames &names : kBlockNames) {
        if (names.kind == kind)
            return names;
    }
    // Only the four block kinds are ever asked for.
    Q_UNREACHABLE();
    return kBlockNames[0];
}

QString openerName(TagKind kind)
{
    return blockNames(kind).opener.toString();
}

QString closerName(TagKind opener)
{
    return blockNames(opener).closer.toString();
}

// A single-use walk over one text: the constructor takes the text and its line index, and run() is
// called once to collect the findings.
class TemplateCheck
{
public:
    TemplateCheck(QStringView text, const LineIndex &lines)
        : m_text(text), m_lines(lines)
    {
    }

    // The order is tags first, then any blocks still open, then full-width braces; toProblems
    // re-sorts everything by offset afterwards.
    QList<CodeFinding> run()
    {
        for (const TemplateTag &tag : scanTemplate(m_text))
            visit(tag);
        // Anything left on the stack here was never closed, and each such block gets an error at
        // its opening tag in the order the blocks were opened.
        for (const Open &open : std::as_const(m_open)) {
            error(open.tag.offset, open.tag.length,
                  openerName(open.tag.kind) + u"没有结束标签"_s + closerName(open.tag.kind));
        }
        fullWidthBraces();
        return m_findings;
    }

private:
    // sawElse lets branch() reject an {elseif} or a second {else} that follows an {else} in the
    // same {if}.
    struct Open
    {
        TemplateTag tag;
        bool sawElse = false;
    };

    // If, For and Loop take slots 0 to 2, and every other kind takes slot 3, which push() only
    // ever reaches with Pc.
    static std::size_t depthSlot(TagKind kind)
    {
        return kind == TagKind::If ? 0 : kind == TagKind::For ? 1 : kind == TagKind::Loop ? 2 : 3;
    }
    int depth(TagKind kind) const { return m_depths[depthSlot(kind)]; }

    // m_depths counts the entries of each kind in m_open, so push and removeOpen must be the only
    // ways the stack changes.
    void push(const TemplateTag &tag)
    {
        m_open.append({tag});
        ++m_depths[depthSlot(tag.kind)];
    }

    void removeOpen(qsizetype index)
    {
        --m_depths[depthSlot(m_open[index].tag.kind)];
        m_open.removeAt(index);
    }

    void error(qsizetype offset, qsizetype length, const QString &message)
    {
        m_findings.append({Severity::Error, offset, length, message});
    }
    void warning(qsizetype offset, qsizetype length, const QString &message)
    {
        m_findings.append({Severity::Warning, offset, length, message});
    }

    // Both are views into m_text, which must outlive the check.
    QStringView body(const TemplateTag &tag) const { return m_text.sliced(tag.bodyOffset, tag.bodyLength); }
    QStringView whole(const TemplateTag &tag) const { return m_text.sliced(tag.offset, tag.length); }

    void code(const TemplateTag &tag, CodeMode mode)
    {
        m_findings.append(checkPhpCode(body(tag), tag.bodyOffset, mode));
    }


    // {loop} sets $n before the first pass and raises it after each; code
    // of the user's that changes it too makes every count after it wrong.
    void loopCounterChanged(QStringView code, qsizetype codeOffset)
    {
        // The counter warning only applies to code inside some open {loop}, at any depth.
        if (depth(TagKind::Loop) == 0)
            return;
        // The pattern matches ++$n, --$n, $n++, $n-- and assignments such as $n=, $n+= or $n.=. It
        // skips $n== and $n=> through the lookahead, and \b keeps $name from matching.
        static const QRegularExpression changed(
            uR"((?:\+\+|--)\s*\$n\b|\$n\b\s*(?:\+\+|--|[-+*/.%]?=(?![=>])))"_s);
        QRegularExpressionMatchIterator matches = changed.globalMatch(code);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            warning(codeOffset + match.capturedStart(), match.capturedLength(),
                    u"{loop} 用 $n 给每一轮计数；在循环里改动 $n 会打乱它的计数，请改用另一个变量，如 $i"_s);
        }
    }

    // Each kind is checked in the CodeMode the compiler uses for it. Only the opening tags of
    // blocks are pushed, and pushing comes after the body check.
    void visit(const TemplateTag &tag)
    {
        switch (tag.kind) {
        case TagKind::Template:
            code(tag, CodeMode::ExpressionList);
            break;
        case TagKind::Include:
            code(tag, CodeMode::Expression);
            break;
        case TagKind::Php:
        case TagKind::RawPhp:
            code(tag, CodeMode::Statements);
            loopCounterChanged(body(tag), tag.bodyOffset);
            break;
        case TagKind::If:
            code(tag, CodeMode::Expression);
            loopCounterChanged(body(tag), tag.bodyOffset);
            push(tag);
            break;
        case TagKind::ElseIf:
        case TagKind::Else:
            branch(tag);
            break;
        case TagKind::For:
            forTag(tag);
            push(tag);
            break;
        case TagKind::Loop:
            loopTag(tag);
            push(tag);
            break;
        case TagKind::Pc:
            pcTag(tag);
            push(tag);
            break;
        case TagKind::EndIf:
        case TagKind::EndFor:
        case TagKind::EndLoop:
        case TagKind::EndPc:
            close(tag);
            break;
        // The warning comes first, and the fallthrough then checks the body as an expression like
        // the other increments. Both findings share the tag's area, and the stable sort keeps them
        // in this order.
        case TagKind::PreDecrement:
            warning(tag.offset, tag.length,
                    quoted(whole(tag)) + u"会被编译成加一（++），不是减一；要减一请写成 {"_s
                        + body(tag).toString() + u"--}"_s);
            [[fallthrough]];
        case TagKind::PreIncrement:
        case TagKind::PostIncrement:
        case TagKind::PostDecrement:
            code(tag, CodeMode::Expression);
            // Only a tag whose body is $n itself is checked. Slicing 1..length-2 drops the braces,
            // so {$n++} is scanned as "$n++" from offset+1.
            if (body(tag).trimmed() == u"$n")
                loopCounterChanged(whole(tag).sliced(1, tag.length - 2), tag.offset + 1);
            break;
        case TagKind::Call:
        case TagKind::Variable:
            code(tag, CodeMode::Expression);
            break;
        case TagKind::Constant:
            break;
        case TagKind::Malformed:
            malformed(tag);
            break;
        }
    }

    // An {else} or {elseif} is only valid directly inside an {if} at the top of the stack. When an
    // {if} is open further down, the branch crosses whichever block sits on top.
    void branch(const TemplateTag &tag)
    {
        const QString name = tag.kind == TagKind::Else ? u"{else}"_s : u"{elseif}"_s;
        if (m_open.isEmpty() || m_open.last().tag.kind != TagKind::If) {
            if (depth(TagKind::If) > 0) {
                error(tag.offset, tag.length,
                      name + u"与"_s + openerName(m_open.last().tag.kind) + u"交叉：请先用"_s
                          + closerName(m_open.last().tag.kind) + u"结束它"_s);
            } else {
                error(tag.offset, tag.length, name + u"前面没有对应的 {if}"_s);
            }
        } else if (m_open.last().sawElse) {
            error(tag.offset, tag.length, name + u"不能出现在同一个 {if} 的 {else} 之后"_s);
        } else if (tag.kind == TagKind::Else) {
            // Only {else} sets the flag; an {elseif} before it leaves the branch open for more.
            m_open.last().sawElse = true;
        }
        // An {elseif} condition is checked even when the tag is misplaced, so its syntax errors
        // are still reported.
        if (tag.kind == TagKind::ElseIf)
            code(tag, CodeMode::Expression);
    }

    // A closer that matches the top of the stack pops it. If no block of its kind is open, the
    // closer is reported as stray. Otherwise it crosses the top block, which is named with its
    // line.
    void close(const TemplateTag &tag)
    {
        const TagKind opener = openerOf(tag.kind);
        const QString name = closerName(opener);
        if (!m_open.isEmpty() && m_open.last().tag.kind == opener) {
            removeOpen(m_open.size() - 1);
            return;
        }
        if (depth(opener) == 0) {
            error(tag.offset, tag.length, name + u"前面没有对应的"_s + openerName(opener));
            return;
        }
        const Open inner = m_open.last();
        const int innerLine = m_lines.line(inner.tag.offset);
        error(tag.offset, tag.length,
              name + u"与第 "_s + QString::number(innerLine) + u" 行的"_s + openerName(inner.tag.kind)
                  + u"交叉：应先用"_s + closerName(inner.tag.kind) + u"结束它"_s);
        // Only the block closed here goes: the one it crossed may still be
        // closed after it, and is reported at the end if it is not.
        const auto match = std::find_if(m_open.crbegin(), m_open.crend(),
                                        [opener](const Open &open) { return open.tag.kind == opener; });
        // The reverse distance d maps back to the index size-1-d. With m_open [If, Loop] and
        // {/if}, d is 1, so index 0 (the {if}) is removed and the {loop} stays open.
        removeOpen(m_open.size() - (match - m_open.crbegin()) - 1);
    }

    // The body is split on its two semicolons into init, condition and step, each checked as an
    // expression list. A body with any other number of semicolons gets one error and nothing more.
    void forTag(const TemplateTag &tag)
    {
        const QStringView parts = body(tag);
        if (parts.count(u';') != 2) {
            error(tag.bodyOffset, tag.bodyLength, u"{for} 的内容要用两个“;”分成三段，如 {for $i=0;$i<5;$i++}"_s);
            return;
        }
        qsizetype start = 0;
        for (int part = 0; part < 3; ++part) {
            // For "$i=0;$i<5;$i++", the parts are slices (0,4), (5,4) and (10,4), each offset from
            // bodyOffset.
            const qsizetype end = part < 2 ? parts.indexOf(u';', start) : parts.size();
            m_findings.append(checkPhpCode(parts.sliced(start, end - start), tag.bodyOffset + start,
                                           CodeMode::ExpressionList));
            start = end + 1;
        }
        // The whole header is scanned, so {for $n=0;…} inside a {loop} is flagged too.
        loopCounterChanged(parts, tag.bodyOffset);
    }

    // Words are split on blanks as {loop} splits them. The first word (the array) may be any
    // expression, but every later word must start with $, and each accepted word is checked as an
    // expression.
    void loopTag(const TemplateTag &tag)
    {
        const QStringView args = body(tag);
        qsizetype i = 0;
        int index = 0;
        while (i < args.size()) {
            while (i < args.size() && isBlank(args[i]))
                ++i;
            const qsizetype start = i;
            while (i < args.size() && !isBlank(args[i]))
                ++i;
            if (start == i)
                break;
            ++index;
            const QStringView word = args.sliced(start, i - start);
            // In {loop $list r}, the word "r" is reported as argument 2 and is not passed on to
            // checkPhpCode.
            if (index > 1 && !word.startsWith(u'$')) {
                error(tag.bodyOffset + start, word.size(),
                      u"{loop} 的第 "_s + QString::number(index) + u" 个参数"_s + quoted(word)
                          + u"应是变量，如 $r"_s);
                continue;
            }
            m_findings.append(checkPhpCode(word, tag.bodyOffset + start, CodeMode::Expression));
        }
    }

    void pcTag(const TemplateTag &tag)
    {
        m_findings.append(checkPcTag(body(tag), tag.bodyOffset, tag.offset, tag.length));
    }

    void malformed(const TemplateTag &tag)
    {
        const QStringView inner = body(tag);
        QString hint;
        static constexpr QStringView kBare[] = {u"else", u"/if", u"/for", u"/loop", u"/pc"};
        const QStringView trimmed = inner.trimmed();
        // classify only accepts these words exactly, so a trimmed match means blanks around them,
        // as in {else } or { /if}.
        if (std::find(std::begin(kBare), std::end(kBare), trimmed) != std::end(kBare))
            hint = u"标签里不能有空格，要写成 {"_s + trimmed.toString() + u'}';
        else if (inner.startsWith(u"loop"))
            hint = u"要写成 {loop $数组 $值} 或 {loop $数组 $键 $值}"_s;
        else if (inner.startsWith(u"pc"))
            hint = u"要写成 {pc:模块 action=\"操作\" …}"_s;
        else if (inner.startsWith(u'/'))
            hint = u"结束标签里不能有别的字符，如 {/loop}"_s;
        else
            hint = u"标签名后面缺少内容"_s;
        error(tag.offset, tag.length, u"无法识别的标签"_s + quoted(whole(tag)) + u"："_s + hint);
    }

    // Every U+FF5B in the text becomes a Note, including ones inside tags or raw PHP.
    void fullWidthBraces()
    {
        for (qsizetype i = m_text.indexOf(u'\uFF5B'); i >= 0; i = m_text.indexOf(u'\uFF5B', i + 1)) {
            m_findings.append({Severity::Note, i, 1,
                               u"这里是全角大括号“｛”，不会被当作标签；如果本意是标签，请改用半角“{”"_s});
        }
    }

    QStringView m_text;
    const LineIndex &m_lines;
    QList<Open> m_open;
    std::array<int, 4> m_depths = {}; // open blocks of each kind
    QList<CodeFinding> m_findings;
};

// A stable sort keeps findings that share an offset in the order they were made.
Problems toProblems(const LineIndex &lines, const QList<CodeFinding> &findings)
{
    Problems problems;
    problems.reserve(findings.size());
    for (const CodeFinding &finding : findings) {
        problems.append({finding.severity, lines.line(finding.offset), lines.column(finding.offset),
                         finding.message, finding.offset, finding.length});
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem &a, const Problem &b) { return a.offset < b.offset; });
    return problems;
}

} // namespace

// One LineIndex serves both the check and the conversion of offsets to lines.
Problems checkTemplate(QStringView text)
{
    const LineIndex lines(text);
    return toProblems(lines, TemplateCheck(text, lines).run());
}

bool wantsPhpVerdict(const Problems &problems)
{
    // PHP stops at its first error, which is then most often one already
    // listed; its verdict is worth having only on text that passed.
    return !hasError(problems);
}

Problems withPhpVerdict(QStringView text, Problems problems, const PhpLintResult &result)
{
    const LineIndex lines(text);
    switch (result.outcome) {
    case PhpLintResult::Outcome::Clean:
        return problems;
    case PhpLintResult::Outcome::SyntaxError: {
        // The compiled text keeps every line where it was, so PHP's line is
        // the template's; the problem covers that line up to its end.
        const int line = std::clamp(result.line, 1, lines.lineCount());
        qsizetype start = lines.lineStart(line);
        // The end stops before the next line's start minus one, which drops the newline; the last
        // line runs to the end of the text.
        qsizetype end = line < lines.lineCount() ? lines.lineStart(line + 1) - 1 : text.size();
        // Leading and trailing blanks are trimmed. A line that is all blank leaves a zero-length
        // span at its start.
        while (start < end && isBlank(text[start]))
            ++start;
        while (end > start && isBlank(text[end - 1]))
            --end;
        problems.append({Severity::Error, line, lines.column(start),
                         u"PHP 无法解析这一行编译后的代码："_s + result.message, start, end - start});
        break;
    }
    case PhpLintResult::Outcome::Unavailable:
        // Notes sit at offset 0, so the sort puts them first.
        problems.append({Severity::Note, 1, 1, u"没有找到 php，跳过了用 PHP 解析器的深入检查"_s, 0, 0});
        break;
    case PhpLintResult::Outcome::TimedOut:
        problems.append({Severity::Note, 1, 1, u"php 检查超时，跳过了用 PHP 解析器的深入检查"_s, 0, 0});
        break;
    case PhpLintResult::Outcome::Failed:
        problems.append({Severity::Note, 1, 1,
                         u"php 没能完成检查（"_s + result.message + u"），跳过了用 PHP 解析器的深入检查"_s, 0, 0});
        break;
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem &a, const Problem &b) { return a.offset < b.offset; });
    return problems;
}

// The synchronous path: php is only consulted when the template's own check found no error.
Problems checkTemplate(QStringView text, const PhpLint &lint)
{
    Problems problems = checkTemplate(text);
    if (!wantsPhpVerdict(problems))
        return problems;
    return withPhpVerdict(text, std::move(problems), lint.lint(compileTemplate(text)));
}

} // namespace tessavel::checker
