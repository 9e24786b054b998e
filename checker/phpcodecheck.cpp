/*
 * Reads template code once, left to right, as a small PHP tokenizer over strings, variables,
 * numbers, names, brackets, commas and operators. CodeChecker tracks whether an operand or an
 * operator is due, the stack of open brackets and the pending operator. It records the first error
 * and stops there. Expression modes enforce operand and operator order; Statements mode checks
 * quotes, variable names and bracket pairing and passes over everything else. Findings are shifted
 * by the base offset into the checked text.
 */
#include "phpcodecheck.h"

#include "phpchars.h"

namespace tessavel::checker {

using namespace Qt::StringLiterals;

namespace {

QString quoted(QStringView s)
{
    return u"“"_s + s.toString() + u"”"_s;
}

// Longest first, so that "===" is not read as "==" and "=".
constexpr QStringView kOperators[] = {
    u"<=>", u"===", u"!==", u"**=", u"?\?=", u"<<=", u">>=", u"...", u"?->",
    u"==", u"!=", u"<>", u"<=", u">=", u"&&", u"||", u"??", u"+=", u"-=", u"*=", u"/=", u".=", u"%=",
    u"&=", u"|=", u"^=", u"<<", u">>", u"**", u"=>", u"->", u"::", u"?:", u"++", u"--",
    u"+", u"-", u"*", u"/", u"%", u".", u"=", u"<", u">", u"&", u"|", u"^", u"?", u":", u"!", u"~", u"@",
};

// Lower-case type names that make "(" name ")" a cast rather than a group.
constexpr QStringView kCasts[] = {u"int", u"integer", u"bool", u"boolean", u"float", u"double",
                                  u"string", u"array", u"object", u"unset", u"binary"};

// Operators accepted where an operand is due, such as the minus in -1 or the ! in !$a.
bool isPrefixOperator(QStringView op)
{
    return op == u"!" || op == u"~" || op == u"@" || op == u"-" || op == u"+" || op == u"&" || op == u"..."
        || op == u"++" || op == u"--";
}

class CodeChecker
{
public:
    CodeChecker(QStringView code, qsizetype base, CodeMode mode)
        : m_code(code), m_base(base), m_mode(mode)
    {
    }

    QList<CodeFinding> run()
    {
        // Each step consumes at least one character or fails, so the loop ends.
        while (m_i < m_code.size() && !m_failed)
            step();
        // finish runs only after a clean scan, so an error is never followed by an
        // unclosed-bracket error.
        if (!m_failed)
            finish();
        return m_findings;
    }

private:
    // Kept so closers can be paired and an unclosed bracket can be placed.
    struct Open
    {
        QChar bracket;
        qsizetype at;
    };
    struct Token
    {
        // -1 means no operator is pending.
        qsizetype at = -1;
        qsizetype length = 0;
    };

    bool strict() const { return m_mode != CodeMode::Statements; }

    void fail(qsizetype at, qsizetype length, const QString &message)
    {
        // Positions are relative to code, so m_base moves them into the checked text.
        m_findings.append({Severity::Error, m_base + at, length, message});
        m_failed = true;
    }

    void warn(qsizetype at, qsizetype length, const QString &message)
    {
        m_findings.append({Severity::Warning, m_base + at, length, message});
    }

    QStringView text(Token token) const { return m_code.sliced(token.at, token.length); }

    void operand(qsizetype at, qsizetype length, bool bareName)
    {
        // In expression modes, an operand where an operator is due fails, as in "$a $b".
        if (strict() && !m_expectOperand) {
            fail(at, length, quoted(m_code.sliced(at, length)) + u"前面缺少运算符或逗号"_s);
            return;
        }
        // After '%', a bare name or a number that parses as zero is warned about. "$x % 0.0"
        // warns; "$x % $y" and "$x % '0'" do not.
        if (m_afterModulus) {
            const QStringView divisor = m_code.sliced(at, length);
            if (bareName)
                warn(at, length, u"取模运算的除数"_s + quoted(divisor) + u"不是数字，页面运行时会出错"_s);
            else if (!divisor.isEmpty() && isDigit(divisor[0]) && divisor.toDouble() == 0.0)
                warn(at, length, u"取模运算的除数是 0，页面运行时会出错"_s);
        }
        // An operand satisfies any pending operator, opener or comma, so all of them are cleared.
        m_afterModulus = false;
        m_expectOperand = false;
        m_lastOperator = {};
        m_lastWasOpener = false;
        m_lastWasComma = false;
    }

    void step()
    {
        const QChar c = m_code[m_i];
        if (isBlank(c)) {
            ++m_i;
            return;
        }
        // This is checked before real quotes, so a curly quote fails outright instead of counting
        // as an unknown character.
        if (isTypographicQuote(c)) {
            fail(m_i, 1, u"代码里的"_s + quoted(QStringView(&c, 1))
                             + u"是中文引号，PHP 只认英文引号 ' 或 \""_s);
            return;
        }
        if (c == u'\'' || c == u'"') {
            stringLiteral(c);
            return;
        }
        if (c == u'$') {
            variable();
            return;
        }
        // A number runs over name characters and dots, so 1e5, 0x1F and even 1.2.3 are each one
        // operand; their shape is not checked.
        if (isDigit(c) || (c == u'.' && m_i + 1 < m_code.size() && isDigit(m_code[m_i + 1]))) {
            const qsizetype start = m_i;
            while (m_i < m_code.size() && (isNameChar(m_code[m_i]) || m_code[m_i] == u'.'))
                ++m_i;
            operand(start, m_i - start, false);
            return;
        }
        if (isNameStart(c) || c == u'\\') {
            name();
            return;
        }
        if (c == u'{' || c == u'}') {
            // Statements may open a block in one tag and close it in a
            // later one; in an expression a brace is out of place.
            if (strict()) {
                fail(m_i, 1, u"表达式里不能有"_s + quoted(QStringView(&c, 1)));
                return;
            }
            ++m_i;
            return;
        }
        if (c == u'(' || c == u'[') {
            opening(c);
            return;
        }
        if (c == u')' || c == u']') {
            closing(c);
            return;
        }
        if (c == u',') {
            comma();
            return;
        }
        if (c == u';') {
            if (strict()) {
                fail(m_i, 1, u"这里只能写一个表达式，不能有“;”"_s);
                return;
            }
            ++m_i;
            // In Statements a ';' ends a statement, so an operand is due again.
            m_expectOperand = true;
            m_lastOperator = {};
            return;
        }
        for (const QStringView op : kOperators) {
            if (m_code.sliced(m_i).startsWith(op)) {
                operatorToken(op);
                return;
            }
        }
        // Any other character, such as '#' or '`', fails in expressions and is passed over in
        // Statements.
        if (strict()) {
            fail(m_i, 1, u"PHP 代码里不能有"_s + quoted(QStringView(&c, 1)));
            return;
        }
        ++m_i;
    }

    void stringLiteral(QChar quote)
    {
        const qsizetype start = m_i++;
        // A backslash skips the next character, so an escaped quote does not end the string.
        // Interpolation inside the string is not looked at.
        while (m_i < m_code.size() && m_code[m_i] != quote) {
            if (m_code[m_i] == u'\\')
                ++m_i;
            ++m_i;
        }
        if (m_i >= m_code.size()) {
            // The error covers the string from its opening quote to the end of the code.
            fail(start, m_code.size() - start, u"字符串缺少结束的引号 "_s + quote);
            return;
        }
        ++m_i;
        operand(start, m_i - start, false);
    }

    void variable()
    {
        const qsizetype start = m_i;
        // Several '$' in a row are read as one prefix, as in $$name.
        while (m_i < m_code.size() && m_code[m_i] == u'$')
            ++m_i;
        if (m_i >= m_code.size() || !isNameStart(m_code[m_i])) {
            // For "${", the '$' is the operand and the brace is left to step, which rejects it in
            // expression modes.
            if (m_i < m_code.size() && m_code[m_i] == u'{') {
                operand(start, m_i - start, false);
                return;
            }
            fail(start, m_i - start, u"“$”后面缺少变量名"_s);
            return;
        }
        while (m_i < m_code.size() && isNameChar(m_code[m_i]))
            ++m_i;
        operand(start, m_i - start, false);
    }

    void name()
    {
        const qsizetype start = m_i;
        // A backslash joins a name only when a name start follows it, so \Foo\bar reads as one
        // word.
        while (m_i < m_code.size()
               && (isNameChar(m_code[m_i])
                   || (m_code[m_i] == u'\\' && m_i + 1 < m_code.size() && isNameStart(m_code[m_i + 1]))))
            ++m_i;
        if (m_i == start) { // a lone backslash
            if (strict())
                fail(start, 1, u"PHP 代码里不能有“\\”"_s);
            ++m_i;
            return;
        }
        const QStringView word = m_code.sliced(start, m_i - start);
        const QString lower = word.toString().toLower();
        if (lower == u"and" || lower == u"or" || lower == u"xor" || lower == u"instanceof") {
            operatorToken(word);
            return;
        }
        // These keywords need an operand after them, and they become the pending operator if none
        // comes.
        if (lower == u"new" || lower == u"clone" || lower == u"print") {
            m_lastOperator = {start, word.size()};
            m_expectOperand = true;
            return;
        }
        qsizetype next = m_i;
        while (next < m_code.size() && isBlank(m_code[next]))
            ++next;
        // A name followed by '(' or '::' is not bare. Bareness matters only for a modulus divisor,
        // and true, false and null never count as bare.
        const bool bare = !(next < m_code.size() && (m_code[next] == u'(' || m_code.sliced(next).startsWith(u"::")));
        operand(start, word.size(), bare && lower != u"true" && lower != u"false" && lower != u"null");
    }

    // Looks past '(' for blanks, one word, blanks and ')'. "( INT )" is a cast; "(foo)" and "(int
    // $x)" are not.
    bool castAhead() const
    {
        qsizetype j = m_i + 1;
        while (j < m_code.size() && isBlank(m_code[j]))
            ++j;
        const qsizetype start = j;
        while (j < m_code.size() && isNameChar(m_code[j]))
            ++j;
        const QString word = m_code.sliced(start, j - start).toString().toLower();
        while (j < m_code.size() && isBlank(m_code[j]))
            ++j;
        if (j >= m_code.size() || m_code[j] != u')')
            return false;
        for (const QStringView cast : kCasts) {
            if (word == cast)
                return true;
        }
        return false;
    }

    void opening(QChar c)
    {
        if (c == u'(' && m_expectOperand && castAhead()) {
            // The cast is skipped whole and an operand is still due, so "(int)$x" reads like a
            // prefix on $x. indexOf finds the same ')' that castAhead saw.
            m_i = m_code.indexOf(u')', m_i) + 1;
            m_expectOperand = true;
            return;
        }
        // After an operand: a call or an index, which may be empty. As an
        // operand: a group, which may not, or an array, which may.
        m_open.append({c, m_i});
        // So "$f()" and "[]" may be empty, while a lone "()" fails in expression modes.
        m_openEmptyOk.append(!m_expectOperand || c == u'[');
        ++m_i;
        m_expectOperand = true;
        m_lastOperator = {};
        m_lastWasOpener = true;
        m_lastWasComma = false;
        // A bracket ends the divisor check: "$a % (0)" is not warned about.
        m_afterModulus = false;
    }

    void closing(QChar c)
    {
        const QChar want = c == u')' ? u'(' : u'[';
        if (m_open.isEmpty()) {
            fail(m_i, 1, u"多了一个"_s + quoted(QStringView(&c, 1)) + u"，前面没有与它配对的括号"_s);
            return;
        }
        if (m_open.last().bracket != want) {
            const QChar opener = m_open.last().bracket;
            fail(m_i, 1, u"括号不配对："_s + quoted(QStringView(&opener, 1)) + u"却用"_s
                             + quoted(QStringView(&c, 1)) + u"结束"_s);
            return;
        }
        // A closer where an operand is due passes only right after an opener that may be empty, or
        // after a comma. So "f(1,)" passes, and "(1 +)" is reported at the '+'.
        if (strict() && m_expectOperand) {
            const bool emptyOk = m_openEmptyOk.last() && m_lastWasOpener;
            if (m_lastOperator.at >= 0) {
                missingAfter(m_lastOperator);
                return;
            }
            if (!emptyOk && !m_lastWasComma) {
                fail(m_open.last().at, m_i + 1 - m_open.last().at, u"括号里缺少内容"_s);
                return;
            }
        }
        m_open.removeLast();
        m_openEmptyOk.removeLast();
        ++m_i;
        m_expectOperand = false;
        m_lastWasOpener = false;
        m_lastWasComma = false;
        m_lastOperator = {};
    }

    void comma()
    {
        // Expression mode rejects a comma outside brackets. ExpressionList allows one there, and
        // every mode allows one inside brackets.
        if (strict() && m_open.isEmpty() && m_mode != CodeMode::ExpressionList) {
            fail(m_i, 1, u"这里只能写一个表达式，不能有“,”"_s);
            return;
        }
        // "f(,1)" fails at the comma; "f(1+,2)" is reported at the '+'.
        if (strict() && m_expectOperand) {
            if (m_lastOperator.at >= 0)
                missingAfter(m_lastOperator);
            else
                fail(m_i, 1, u"“,”前面缺少内容"_s);
            return;
        }
        ++m_i;
        m_expectOperand = true;
        m_lastOperator = {};
        m_lastWasComma = true;
        m_lastWasOpener = false;
    }

    void missingAfter(Token op)
    {
        fail(op.at, op.length, u"运算符"_s + quoted(text(op)) + u"后面缺少操作数"_s);
    }

    void operatorToken(QStringView op)
    {
        const Token token{m_i, op.size()};
        m_i += op.size();
        // Statements only consume the operator.
        if (!strict())
            return;
        // After an operand, ++ and -- are postfix and change nothing. Before an operand they are
        // prefix and become pending.
        if (op == u"++" || op == u"--") {
            if (!m_expectOperand)
                return; // postfix: still an operand
            m_lastOperator = token;
            return;
        }
        // Where an operand is due, only a prefix operator fits. "1 * / 2" is reported at the '*',
        // and "* 2" fails at the '*' itself.
        if (m_expectOperand) {
            if (isPrefixOperator(op)) {
                m_lastOperator = token;
                m_lastWasOpener = false;
                return;
            }
            if (m_lastOperator.at >= 0)
                missingAfter(m_lastOperator);
            else
                fail(token.at, token.length, u"运算符"_s + quoted(op) + u"前面缺少操作数"_s);
            return;
        }
        m_expectOperand = true;
        m_lastOperator = token;
        m_lastWasOpener = false;
        m_lastWasComma = false;
        // Only a plain '%' sets up the divisor check; "%=" does not.
        m_afterModulus = op == u"%";
    }

    void finish()
    {
        // Only the innermost unclosed bracket is reported.
        if (!m_open.isEmpty()) {
            const Open open = m_open.last();
            fail(open.at, 1, u"括号"_s + quoted(QStringView(&open.bracket, 1)) + u"没有结束"_s);
            return;
        }
        // Code ending after an operator, as in "$a +", fails at the operator. Empty code passes
        // because nothing is pending.
        if (strict() && m_expectOperand && m_lastOperator.at >= 0)
            missingAfter(m_lastOperator);
    }

    QStringView m_code;
    qsizetype m_base;
    CodeMode m_mode;
    qsizetype m_i = 0;
    bool m_failed = false;
    // True at the start, so the code must begin with an operand or a prefix operator.
    bool m_expectOperand = true;
    bool m_afterModulus = false;
    bool m_lastWasOpener = false;
    bool m_lastWasComma = false;
    Token m_lastOperator;
    // m_open and m_openEmptyOk are pushed and popped together, one entry per open bracket.
    QList<Open> m_open;
    QList<bool> m_openEmptyOk;
    QList<CodeFinding> m_findings;
};

} // namespace

QList<CodeFinding> checkPhpCode(QStringView code, qsizetype baseOffset, CodeMode mode)
{
    return CodeChecker(code, baseOffset, mode).run();
}

} // namespace tessavel::checker
