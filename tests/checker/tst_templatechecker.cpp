/*
 * Tests checkTemplate's static checks, with no php lint passed, and the line-keeping of
 * compileTemplate. A table of template texts covers block nesting, expression shape, tag
 * attributes, warnings, notes and column counting, each matched against problem codes of severity
 * letter, line and column. Other tests check that a problem's offset and length select the
 * offending text, and that every catalogue and collection snippet and a realistic page give no
 * errors. They also cover how the paged-list generator's raw inputs are judged and where the
 * reference page's date example is flagged. A seeded random round checks bounds and line counts on
 * arbitrary text.
 */
#include "contenttags.h"
#include "collectiontable.h"
#include "functiontags.h"
#include "globaltags.h"
#include "listtags.h"
#include "pagedlistgenerator.h"
#include "parametertexts.h"
#include "problemcodes.h"
#include "templatechecker.h"
#include "templatecompiler.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tessavel;
using namespace tessavel::checker;
using tessavel::testing::problemCodes;

namespace {

// Concatenates a snippet's fragments into the text its button inserts.
QString joined(Snippet snippet)
{
    QString text;
    for (const Fragment fragment : snippet)
        text.append(fragment);
    return text;
}

// Joins the paged-list generator's output, which comes as a string list.
QString joined(const QStringList &fragments)
{
    return fragments.join(QString());
}

// A category page as a site has it: header and footer included, the
// category's children in a loop with their newest entries in a nested one,
// a paged list and some CSS and script braces that are no tags.
const QString kRealisticPage = uR"({template "content","header"}
<style>.list li { margin: 0 } .bk20 {height:20px}</style>
<script>$(function(){ $(".nav").show(); var o = {a:1}; });</script>
<div class="crumbs"><a href="{siteurl($siteid)}">首页</a> &gt; {catpos($catid)}</div>
{pc:content action="category" catid="$catid" num="25" siteid="$siteid" order="listorder ASC"}
{loop $data $c}
  <h2><a href="{$c[url]}">{$c[catname]}</a></h2>
  {pc:content action="lists" catid="$c[catid]" num="5" order="id DESC" return="items"}
  <ul>
  {loop $items $k $r}
    <li{if $k==0} class="first"{elseif $k%2==1} class="odd"{else} class="even"{/if}>
    <a href="{$r[url]}"{title_style($r[style])}>{str_cut($r[title], 40, '...')}</a>
    <span>{date('Y-m-d', $r['inputtime'])}</span></li>
  {/loop}
  </ul>
  {/pc}
{/loop}
{/pc}
{pc:content action="lists" catid="$catid" num="20" order="id DESC" page="$page"}
{loop $data $r}
<a href="{$r[url]}" target="_blank">{$r[title]}</a> <span>{date('Y-m-d H:i:s',$r[inputtime])}</span>
{if $n%5==0}<li class="bk20 hr"></li>{/if}
{/loop}
<div id="pages">{$pages}</div>
{/pc}
{php $i = 0;}
{for $j=0;$j<3;$j++}{$j}{/for}
{CHARSET}
{template "content","footer"})"_s;

} // namespace

class TemplateChecker : public QObject
{
    Q_OBJECT

private slots:
    void findsProblems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // The four cases the check was made for.
        QTest::newRow("hot articles: announce has no hits")
            << u"{pc:announce action=\"hits\" num=\"10\"}\r\n{loop $data $r}{$r[title]}{/loop}\r\n{/pc}"_s
            << QStringList{u"E1:22"_s};
        QTest::newRow("paged list, empty group size")
            << u"{loop $data $r}\n{if $n% ==0}<br>{/if}\n{/loop}"_s << QStringList{u"E2:7"_s};
        // A group size that is not a number still parses, so it is only a warning, placed at the
        // value in column 8.
        QTest::newRow("paged list, group size 五")
            << u"{loop $data $r}\n{if $n%五 ==0}<br>{/if}\n{/loop}"_s << QStringList{u"W2:8"_s};
        QTest::newRow("paged list, group size x")
            << u"{loop $data $r}\n{if $n%x ==0}<br>{/if}\n{/loop}"_s << QStringList{u"W2:8"_s};
        // The typographic quote after "日期{date(" is character 9, counting each CJK character as
        // one column.
        QTest::newRow("get tag example with typographic quotes")
            << u"日期{date(‘Y-m-d H:i:s’,$r[inputtime])}"_s << QStringList{u"E1:9"_s};
        QTest::newRow("old counting loop: $n raised inside the loop")
            << u"<?php $n=0; ?>\r\n{pc:content action=\"lists\" catid=\"1\" num=\"5\"}\r\n{loop $data $r}\r\n"
               u"{$n}<a href=\"{$r[url]}\">{$r[title]}</a>\r\n <?php ++$n; ?>\r\n{/loop}\r\n{/pc}"_s
            << QStringList{u"W5:8"_s};

        // Blocks.
        QTest::newRow("/pc without opener") << u"a\n  {/pc}"_s << QStringList{u"E2:3"_s};
        QTest::newRow("/loop without opener") << u"{/loop}"_s << QStringList{u"E1:1"_s};
        QTest::newRow("/for without opener") << u"{/for}"_s << QStringList{u"E1:1"_s};
        QTest::newRow("/if without opener") << u"x{/if}"_s << QStringList{u"E1:2"_s};
        QTest::newRow("pc never closed") << u"\n{pc:content action=\"lists\" catid=\"1\"}"_s
                                         << QStringList{u"E2:1"_s};
        QTest::newRow("loop never closed") << u"{loop $a $b}"_s << QStringList{u"E1:1"_s};
        QTest::newRow("if never closed") << u"{if $a}x"_s << QStringList{u"E1:1"_s};
        QTest::newRow("for never closed") << u"{for $i=0;$i<3;$i++}"_s << QStringList{u"E1:1"_s};
        // The opener is 12 characters and the pc tag 37, so the crossing {/loop} starts at column
        // 50. It is flagged because the innermost open block is the pc.
        QTest::newRow("crossed loop and pc")
            << u"{loop $a $b}{pc:content action=\"lists\" catid=\"1\"}{/loop}{/pc}"_s
            << QStringList{u"E1:50"_s};
        // "{if $a}" plus "{loop $a $b}" is 19 characters, so the {/if} that closes past the open
        // loop is at column 20.
        QTest::newRow("crossed if and loop") << u"{if $a}{loop $a $b}{/if}{/loop}"_s
                                             << QStringList{u"E1:20"_s};
        QTest::newRow("else outside if") << u"{else}"_s << QStringList{u"E1:1"_s};
        QTest::newRow("elseif outside if") << u"{elseif $a}"_s << QStringList{u"E1:1"_s};
        QTest::newRow("else crossing a loop") << u"{if $a}{loop $a $b}{else}{/loop}{/if}"_s
                                              << QStringList{u"E1:20"_s};
        // The second {else} starts at column 16, after "{if $a}1{else}2".
        QTest::newRow("two else") << u"{if $a}1{else}2{else}3{/if}"_s << QStringList{u"E1:16"_s};
        QTest::newRow("elseif after else") << u"{if $a}1{else}2{elseif $b}3{/if}"_s << QStringList{u"E1:16"_s};
        // A malformed loop opens no block, so besides its own error at column 1 the {/loop} at
        // column 13 has no opener.
        QTest::newRow("loop with one argument") << u"{loop $data}{/loop}"_s
                                                << QStringList{u"E1:1"_s, u"E1:13"_s};
        QTest::newRow("loop value not a variable") << u"{loop $data r}{/loop}"_s << QStringList{u"E1:13"_s};
        // "{/loop }" with a blank is not taken as a closer, so the loop stays unclosed (1:1) and
        // the stray tag is flagged at 13.
        QTest::newRow("closer with a blank") << u"{loop $a $b}{/loop }"_s
                                             << QStringList{u"E1:1"_s, u"E1:13"_s};
        QTest::newRow("pc without colon") << u"{pc content}"_s << QStringList{u"E1:1"_s};
        // Column 6 is the $ of "$i<3", the condition given without three parts.
        QTest::newRow("for without three parts") << u"{for $i<3}{/for}"_s << QStringList{u"E1:6"_s};

        // Code PHP cannot parse.
        QTest::newRow("operator without left operand") << u"{if ==1}{/if}"_s << QStringList{u"E1:5"_s};
        // Each expression error points at the token where parsing fails: here the && at column 8,
        // and in the rows below the second operand, the unmatched bracket or the opening quote.
        QTest::newRow("operator at the end") << u"{if $a &&}{/if}"_s << QStringList{u"E1:8"_s};
        QTest::newRow("two operands") << u"{if $a $b}{/if}"_s << QStringList{u"E1:8"_s};
        QTest::newRow("open parenthesis") << u"{if ($a}{/if}"_s << QStringList{u"E1:5"_s};
        QTest::newRow("stray closing bracket") << u"{$a]}"_s << QStringList{u"E1:4"_s};
        QTest::newRow("unclosed string") << u"{if $a=='x}{/if}"_s << QStringList{u"E1:9"_s};
        // Typographic quotes are errors wherever PHP would read them: in a tag (column 11), in
        // {php} and in raw <?php code.
        QTest::newRow("typographic double quotes") << u"{template “content”,“header”}"_s
                                                   << QStringList{u"E1:11"_s};
        QTest::newRow("quotes in php tag") << u"{php echo ‘x’;}"_s << QStringList{u"E1:11"_s};
        QTest::newRow("quotes in raw php") << u"<?php echo ‘x’; ?>"_s << QStringList{u"E1:12"_s};
        QTest::newRow("semicolon in a condition") << u"{if $a;}{/if}"_s << QStringList{u"E1:7"_s};
        QTest::newRow("empty group") << u"{if ()}{/if}"_s << QStringList{u"E1:5"_s};
        QTest::newRow("unknown module") << u"{pc:news action=\"lists\"}{/pc}"_s << QStringList{u"E1:5"_s};
        QTest::newRow("missing action") << u"{pc:content catid=\"1\"}{/pc}"_s << QStringList{u"E1:1"_s};
        // Column 21 is the first character of the action value "list", not the attribute name.
        QTest::newRow("unknown action") << u"{pc:content action=\"list\"}{/pc}"_s << QStringList{u"E1:21"_s};
        QTest::newRow("wap type is an action") << u"{pc:wap action=\"type\"}{/pc}"_s << QStringList{};
        QTest::newRow("message check_new") << u"{pc:message action=\"check_new\"}{/pc}"_s << QStringList{};

        // Warnings.
        QTest::newRow("$n assigned in a loop") << u"{loop $a $r}{php $n = 5;}{/loop}"_s
                                               << QStringList{u"W1:18"_s};
        // Only a write to $n inside a loop warns, here at the $n of "{$n++}" in column 14. A
        // comparison, a write outside any loop and a longer name such as $name do not.
        QTest::newRow("$n increased by a tag") << u"{loop $a $r}{$n++}{/loop}"_s << QStringList{u"W1:14"_s};
        QTest::newRow("$n compared is fine") << u"{loop $a $r}{if $n==1}a{/if}{/loop}"_s << QStringList{};
        QTest::newRow("$n outside a loop is the user's") << u"<?php $n=0; ?>{php $n++;}"_s << QStringList{};
        QTest::newRow("$name is not $n") << u"{loop $a $r}{php $name = 1;}{/loop}"_s << QStringList{};
        QTest::newRow("num not a number") << u"{pc:content action=\"lists\" catid=\"1\" num=\"十\"}{/pc}"_s
                                          << QStringList{u"W1:43"_s};
        QTest::newRow("cache not a number") << u"{pc:content action=\"lists\" catid=\"1\" cache=\"1h\"}{/pc}"_s
                                            << QStringList{u"W1:45"_s};
        // A value that is a variable is not checked for being a number.
        QTest::newRow("num from a variable") << u"{pc:content action=\"lists\" catid=\"1\" num=\"$num\"}{/pc}"_s
                                             << QStringList{};
        // A modulus of zero is only a warning, placed at the 0 in column 8, while an empty modulus
        // is an error.
        QTest::newRow("modulus zero") << u"{if $n%0==0}a{/if}"_s << QStringList{u"W1:8"_s};
        QTest::newRow("empty catid") << u"{pc:content action=\"lists\" catid=\"\"}{/pc}"_s
                                     << QStringList{u"W1:28"_s};
        // Three warnings: the empty posid at 31 and the empty num at 51, plus the missing blank
        // before cache, which is reported at the attribute before it, num, also at 51.
        QTest::newRow("empty posid and num run together")
            << u"{pc:content action=\"position\" posid=\"\" order=\"id\" num=\"\"cache=\"3600\"}{/pc}"_s
            << QStringList{u"W1:31"_s, u"W1:51"_s, u"W1:51"_s};
        // The missing blank between catid="1" and num is reported at catid, column 28.
        QTest::newRow("values run together") << u"{pc:content action=\"lists\" catid=\"1\"num=\"5\"}{/pc}"_s
                                             << QStringList{u"W1:28"_s};
        QTest::newRow("pre-decrement") << u"{--$a}"_s << QStringList{u"W1:1"_s};
        // pc:get without sql and pc:block without pos each warn at the opener. json and xml get no
        // such attribute check.
        QTest::newRow("get without sql") << u"{pc:get return=\"r\"}{/pc}"_s << QStringList{u"W1:1"_s};
        QTest::newRow("block without pos") << u"{pc:block}{/pc}"_s << QStringList{u"W1:1"_s};
        QTest::newRow("json takes what it is given") << u"{pc:json url=\"x\"}{/pc}{pc:xml}{/pc}"_s << QStringList{};

        // Free code may hold braces: the tag ends at the first "}".
        QTest::newRow("php block over two tags") << u"{php if ($a) {}x{php }}"_s << QStringList{};
        // Text inside <?= ... ?> is left unchecked, while the tag after it is read as usual.
        QTest::newRow("short echo tag") << u"<?= $a ?>{$b}"_s << QStringList{};
        // The script's "{if (x) y();}" is read as an if tag: errors at its brace, column 21, and
        // at y, column 29, where a second operand follows.
        QTest::newRow("script brace taken as if") << u"<script>$(function(){if (x) y();});</script>"_s
                                                  << QStringList{u"E1:21"_s, u"E1:29"_s};
        // The tag ends at the first "}", so the condition is "$a{0", flagged at the inner brace in
        // column 7.
        QTest::newRow("brace in a condition") << u"{if $a{0}}{/if}"_s << QStringList{u"E1:7"_s};

        // Notes.
        QTest::newRow("full-width brace") << u"调用｛pc ... moreinfo=1}"_s << QStringList{u"N1:3"_s};

        // Columns count characters: a character beyond the BMP is one.
        QTest::newRow("column after an emoji") << u"😀{/if}"_s << QStringList{u"E1:2"_s};
        QTest::newRow("column after CR LF lines") << u"a\r\nbb\r\n {/if}"_s << QStringList{u"E3:2"_s};
    }

    void findsProblems()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // Called without a php lint, so only the static checks run.
        const Problems problems = checkTemplate(text);
        QCOMPARE(problemCodes(problems), expected);
        for (const Problem &problem : problems) {
            QVERIFY(!problem.message.isEmpty());
            // Every problem must carry a message and lie within the text.
            QVERIFY(problem.offset >= 0 && problem.offset + problem.length <= text.size());
        }
    }

    // What a problem selects is the text it is about.
    void selectsTheOffendingText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("action") << u"{pc:announce action=\"hits\"}{/pc}"_s << u"hits"_s;
        QTest::newRow("operator") << u"{loop $d $r}{if $n% ==0}{/if}{/loop}"_s << u"%"_s;
        QTest::newRow("closer") << u"x\n{/pc}"_s << u"{/pc}"_s;
        QTest::newRow("quote") << u"{date(‘Y’)}"_s << u"‘"_s;
        QTest::newRow("empty attribute") << u"{pc:content action=\"lists\" catid=\"\"}{/pc}"_s << u"catid=\"\""_s;
        // A $n write is selected together with its operator, here "$n +=".
        QTest::newRow("loop counter") << u"{loop $d $r}<?php $n += 2; ?>{/loop}"_s << u"$n +="_s;
    }

    void selectsTheOffendingText()
    {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        const Problems problems = checkTemplate(text);
        QVERIFY(!problems.isEmpty());
        QCOMPARE(text.mid(problems.first().offset, problems.first().length), selected);
    }

    // Every snippet a button inserts, in an editor of its own, is template
    // code without errors: only "热门文章" asks for an action that its
    // module lacks, and its bytes stay as they are.
    void snippetsGiveNoError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expectedErrors");
        // The collection page is checked here as well as the four catalogue pages.
        const std::span<const ControlDecl> pages[] = {
            catalogue::globalTagsControls(), catalogue::contentTagsControls(), catalogue::listTagsControls(),
            catalogue::functionTagsControls(), collection::collectionControls(),
        };
        for (const std::span<const ControlDecl> page : pages) {
            for (const ControlDecl &decl : page) {
                if (decl.kind != ControlKind::TagButton || decl.click.snippet.empty())
                    continue;
                // Row names are the control's name and label, so that a failing snippet can be
                // identified.
                const QString name = decl.name.toString() + u' ' + decl.text.toString();
                // The button named 超级按钮33 is the one expected error: its snippet keeps an action
                // its module lacks, reported at column 23.
                const QStringList errors = decl.name == u"超级按钮33" ? QStringList{u"E1:23"_s} : QStringList{};
                QTest::newRow(qPrintable(name)) << joined(decl.click.snippet) << errors;
            }
        }
        QTest::newRow("paged list 10/5") << joined(catalogue::generatePagedList(u"10", u"5")) << QStringList{};
        QTest::newRow("realistic page") << kRealisticPage << QStringList{};
    }

    void snippetsGiveNoError()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expectedErrors);
        QStringList errors;
        // Only errors are compared; warnings and notes in snippets are allowed.
        for (const Problem &problem : checkTemplate(text)) {
            if (problem.severity == Severity::Error)
                errors.append(problemCodes({problem}));
        }
        QCOMPARE(errors, expectedErrors);
    }

    // The generator takes its boxes verbatim; the check says what the
    // page will make of them.
    void pagedListInputs_data()
    {
        QTest::addColumn<QString>("perPage");
        QTest::addColumn<QString>("groupSize");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("numbers") << u"20"_s << u"5"_s << QStringList{};
        QTest::newRow("empty group size") << u"20"_s << QString() << QStringList{u"E4:7"_s};
        QTest::newRow("group size 五") << u"20"_s << u"五"_s << QStringList{u"W4:8"_s};
        QTest::newRow("group size x") << u"20"_s << u"x"_s << QStringList{u"W4:8"_s};
        QTest::newRow("per page empty") << QString() << u"5"_s << QStringList{u"W1:43"_s};
        QTest::newRow("per page 十") << u"十"_s << u"5"_s << QStringList{u"W1:48"_s};
    }

    void pagedListInputs()
    {
        QFETCH(QString, perPage);
        QFETCH(QString, groupSize);
        QFETCH(QStringList, expected);
        QCOMPARE(problemCodes(checkTemplate(joined(catalogue::generatePagedList(perPage, groupSize)))), expected);
    }

    // The reference page keeps its typographic quotes; copied into the
    // editor, the date example is flagged where the first one stands.
    void referenceDateExampleIsFlagged()
    {
        // The date example's line is cut from the reference text between "日期{date(" and the next
        // CR.
        const QStringView reference = reference::kParameterListRight;
        const qsizetype start = reference.indexOf(u"日期{date(");
        QVERIFY(start >= 0);
        const QStringView line = reference.sliced(start, reference.indexOf(u'\r', start) - start);
        const Problems problems = checkTemplate(line);
        QCOMPARE(problemCodes(problems), QStringList{u"E1:9"_s});
        // The selection must be the first typographic quote, so the reference text keeps its
        // original quotes.
        QCOMPARE(line.sliced(problems[0].offset, problems[0].length), u"‘");
    }

    // Texts made of the pieces that matter to the scanner, in random order
    // (fixed seed): the check neither fails nor points outside the text,
    // and compiling keeps every line.
    void arbitraryTextIsSafe()
    {
        // Tokens that matter to the scanner: tag words, operators, both quote styles, the
        // full-width brace, CR LF, PHP markers and characters outside the BMP.
        static const QStringList pieces = {
            u"{"_s, u"}"_s, u"if "_s, u"elseif "_s, u"else"_s, u"/if"_s, u"loop "_s, u"/loop"_s, u"pc:"_s,
            u"/pc"_s, u"php "_s, u"for "_s, u"$n"_s, u"$r"_s, u"%"_s, u"=="_s, u"="_s, u"\""_s, u"'"_s,
            u"‘"_s, u"｛"_s, u"\n"_s, u"\r\n"_s, u"<?php"_s, u"?>"_s, u"<?="_s, u" "_s, u"a"_s, u"X"_s,
            u"("_s, u")"_s, u"["_s, u"]"_s, u"++"_s, u"--"_s, u","_s, u";"_s, u"五"_s, u"😀"_s,
            u"action="_s, u"content "_s, u"num="_s, u"(int)"_s, u"->"_s, u"::"_s, u"\\"_s,
        };
        // A fixed seed makes every run build the same 3000 texts, so a failure can be reproduced.
        QRandomGenerator random(13);
        for (int round = 0; round < 3000; ++round) {
            QString text;
            // bounded's upper limit is exclusive, so each text has 1 to 39 pieces.
            const int count = int(random.bounded(1, 40));
            for (int i = 0; i < count; ++i)
                text += pieces[random.bounded(int(pieces.size()))];
            const Problems problems = checkTemplate(text);
            for (const Problem &problem : problems) {
                QVERIFY2(problem.offset >= 0 && problem.length >= 0 && problem.offset + problem.length <= text.size(),
                         qPrintable(text));
                // Lines are bounded by the LF count plus one, and columns start at 1.
                QVERIFY(problem.line >= 1 && problem.line <= text.count(u'\n') + 1);
                QVERIFY(problem.column >= 1);
                QVERIFY(!problem.message.isEmpty());
            }
            // Compiling must never add or drop a line break, or php's line numbers would stop
            // matching the template.
            QCOMPARE(compileTemplate(text).count(u'\n'), text.count(u'\n'));
        }
    }

    // The compiled text keeps the template's lines, so that PHP's line
    // numbers are the template's.
    void compilingKeepsLines()
    {
        // Besides keeping the line count, the compiled page has to contain the expected
        // translations. A keyed loop starts with $n=1 under an is_array guard, a bare array key
        // such as [inputtime] gets quotes, and a template tag becomes an include.
        const QString php = compileTemplate(kRealisticPage);
        QCOMPARE(php.count(u'\n'), kRealisticPage.count(u'\n'));
        QVERIFY(php.contains(u"<?php $n=1;if(is_array($items)) foreach($items AS $k => $r) { ?>"_s));
        QVERIFY(php.contains(u"<?php echo date('Y-m-d H:i:s',$r['inputtime']);?>"_s));
        QVERIFY(php.contains(u"<?php include template(\"content\",\"footer\"); ?>"_s));
        // "{--$a}" compiles to a pre-increment, which is what the pre-decrement warning in
        // findsProblems points at.
        QCOMPARE(compileTemplate(u"{--$a}"), u"<?php ++$a; ?>"_s);
    }
};

// No application object is created, since every check here runs synchronously.
QTEST_APPLESS_MAIN(TemplateChecker)
#include "tst_templatechecker.moc"
