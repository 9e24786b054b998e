/*
 * Turns the converter's command-line arguments into an undo, a dry-run listing or a run, printed
 * as tab-separated text or indented JSON in UTF-8 on the given streams. runCommandLine validates
 * the options in order and builds a plan with makePlan. It applies the extra per-file options to
 * the entries that offer them through reexamine, then either prints the plan or runs it with
 * runPlan. Each way out returns BadUsage, SomethingBlocked or AllWell.
 */
#include "commandline.h"

#include "conversionplan.h"
#include "conversionrun.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

void print(FILE *to, const QString &text)
{
    // Writes raw UTF-8 bytes and adds nothing, so callers supply their own line ends.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), to);
}

// Only these four spellings, in any case, are accepted; anything else, including an empty value,
// gives nothing and so a usage error.
std::optional<Encoding> encodingArgument(const QString &value)
{
    const QString lower = value.toLower();
    if (lower == u"utf-8" || lower == u"utf8")
        return Encoding::Utf8;
    if (lower == u"gbk")
        return Encoding::Gbk;
    if (lower == u"gb18030")
        return Encoding::Gb18030;
    return std::nullopt;
}

QString where(const Problem &problem)
{
    // A problem without a line gives an empty place; printPlan then drops the space it would
    // leave.
    return problem.at.line > 0 ? u"%1:%2"_s.arg(problem.at.line).arg(problem.at.column) : QString();
}

QJsonObject planJson(const PlanEntry &entry)
{
    QJsonArray problems;
    for (const Problem &problem : entry.verdict.problems) {
        problems.append(QJsonObject{{u"line"_s, problem.at.line},
                                    {u"column"_s, problem.at.column},
                                    {u"message"_s, problem.message},
                                    {u"blocking"_s, problem.blocking}});
    }
    // A refused file was not detected, so its encoding and reason are empty strings.
    return {{u"path"_s, entry.file.relativePath},
            {u"encoding"_s, entry.file.refusal.isEmpty() ? kindName(entry.verdict.kind) : QString()},
            {u"reason"_s, entry.file.refusal.isEmpty() ? reasonText(entry.verdict.reason) : QString()},
            {u"action"_s, actionText(entry.verdict.action)},
            {u"problems"_s, problems}};
}

void printPlan(const Plan &plan, FILE *out)
{
    for (const PlanEntry &entry : plan.entries) {
        // Each text line is action, detected encoding with reason, and path, separated by tabs; a
        // refused file shows "-" in the middle.
        const QString detected = entry.file.refusal.isEmpty()
                                     ? u"%1（%2）"_s.arg(kindName(entry.verdict.kind), reasonText(entry.verdict.reason))
                                     : u"-"_s;
        print(out, u"%1\t%2\t%3\n"_s.arg(actionText(entry.verdict.action), detected, entry.file.relativePath));
        for (const Problem &problem : entry.verdict.problems)
            print(out, u"\t%1 %2\n"_s.arg(where(problem), problem.message).replace(u"\t "_s, u"\t"_s));
    }
}

QJsonArray outcomesJson(const RunReport &report)
{
    QJsonArray outcomes;
    for (const FileOutcome &outcome : report.outcomes) {
        outcomes.append(QJsonObject{{u"path"_s, outcome.relativePath},
                                    {u"result"_s, outcomeText(outcome.result)},
                                    {u"message"_s, outcome.message}});
    }
    return outcomes;
}

void printOutcomes(const RunReport &report, FILE *out)
{
    for (const FileOutcome &outcome : report.outcomes) {
        // Left-alone and skipped files are not listed; the run's counts line still includes them.
        if (outcome.result == FileOutcome::LeftAlone || outcome.result == FileOutcome::Skipped)
            continue;
        print(out, u"%1\t%2%3\n"_s.arg(outcomeText(outcome.result), outcome.relativePath,
                                      outcome.message.isEmpty() ? QString() : u"\t"_s + outcome.message));
    }
}

int undo(const QString &manifest, bool json, FILE *out, FILE *err)
{
    const RunReport report = undoRun(manifest);
    // An error for the undo as a whole is printed alone, with no file list.
    if (!report.error.isEmpty()) {
        print(err, report.error + u'\n');
        return SomethingBlocked;
    }
    if (json) {
        print(out, QString::fromUtf8(QJsonDocument(QJsonObject{{u"undo"_s, manifest}, {u"files"_s, outcomesJson(report)}})
                                         .toJson(QJsonDocument::Indented)));
    } else {
        printOutcomes(report, out);
        print(out, u"已恢复 %1 个文件\n"_s.arg(report.count(FileOutcome::Restored)));
    }
    // The result follows report.clean(), so an undo that restored some files can still return
    // SomethingBlocked.
    return report.clean() ? AllWell : SomethingBlocked;
}

} // namespace

int runCommandLine(const QStringList &arguments, FILE *out, FILE *err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"把模板文件夹在 GBK、GB18030 与 UTF-8 之间转换：先检测、可预览、可撤销。"_s);
    parser.addHelpOption();
    const QCommandLineOption to(u"to"_s, u"目标编码：utf-8、gbk 或 gb18030。"_s, u"encoding"_s);
    const QCommandLineOption from(u"from"_s, u"不检测，按此编码读取每个文件。"_s, u"encoding"_s);
    const QCommandLineOption dryRun(u"dry-run"_s, u"只列出计划，不写任何文件。"_s);
    const QCommandLineOption undoOption(u"undo"_s, u"按转换记录恢复一次转换的全部文件。"_s, u"manifest"_s);
    const QCommandLineOption include(u"include"_s, u"只处理名称或相对路径符合此模式的文件（可重复）。"_s, u"pattern"_s);
    const QCommandLineOption exclude(u"exclude"_s, u"不处理符合此模式的文件（可重复）。"_s, u"pattern"_s);
    const QCommandLineOption json(u"json"_s, u"以 JSON 输出。"_s);
    const QCommandLineOption ncr(u"ncr"_s, u"目标编码没有的字符在 HTML 文本中写成 &#NNN;。"_s);
    const QCommandLineOption gb18030(u"gb18030-fallback"_s, u"GBK 没有的字符时改写为 GB18030。"_s);
    const QCommandLineOption repair(u"repair"_s, u"修复双重转换造成的乱码。"_s);
    const QCommandLineOption removeBom(u"remove-bom"_s, u"去掉 .php/.html/.htm/.tpl 文件开头的 UTF-8 BOM。"_s);
    parser.addOptions({to, from, dryRun, undoOption, include, exclude, json, ncr, gb18030, repair, removeBom});
    parser.addPositionalArgument(u"path"_s, u"模板文件或文件夹。"_s, u"path..."_s);

    // The parser takes the first entry as the program name, so one is put before the bare
    // arguments.
    if (!parser.parse(QStringList{u"tessavel-convert"_s} + arguments)) {
        print(err, parser.errorText() + u'\n');
        return BadUsage;
    }
    // Checked by name because the option object from addHelpOption is not kept.
    if (parser.isSet(u"help"_s)) {
        print(out, parser.helpText());
        return AllWell;
    }
    // --undo is handled before --to is read, so an undo needs no target.
    if (parser.isSet(undoOption)) {
        if (parser.isSet(to) || !parser.positionalArguments().isEmpty()) {
            print(err, u"--undo 不与 --to 或路径同用\n"_s);
            return BadUsage;
        }
        return undo(parser.value(undoOption), parser.isSet(json), out, err);
    }
    // An unset --to gives an empty value, which encodingArgument rejects, so a missing target and
    // a wrong one get the same message.
    const auto target = encodingArgument(parser.value(to));
    if (!target) {
        print(err, u"需要 --to utf-8、gbk 或 gb18030\n"_s);
        return BadUsage;
    }
    ConversionSettings settings;
    settings.target = *target;
    // A wrong --from value is a usage error rather than falling back to detection.
    if (parser.isSet(from)) {
        settings.forcedSource = encodingArgument(parser.value(from));
        if (!settings.forcedSource) {
            print(err, u"--from 只能是 utf-8、gbk 或 gb18030\n"_s);
            return BadUsage;
        }
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty()) {
        print(err, u"没有给出要转换的文件或文件夹\n"_s);
        return BadUsage;
    }
    // Every path is checked before any work starts, so one missing path stops the whole run.
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path)) {
            print(err, u"不存在：%1\n"_s.arg(path));
            return BadUsage;
        }
    }
    // --include replaces the default extension patterns entirely, while exclude is always
    // assigned, empty when the option is not given.
    FileFilter filter = FileFilter::fromExtensions(FileFilter::defaultExtensions());
    if (parser.isSet(include))
        filter.include = parser.values(include);
    filter.exclude = parser.values(exclude);

    Plan plan = makePlan(paths, settings, filter);
    // Only entries whose verdict offers at least one of the given options are changed. Such an
    // entry gets all four flags as given, and reexamine judges it again with them.
    const bool optionsGiven = parser.isSet(ncr) || parser.isSet(gb18030) || parser.isSet(repair) || parser.isSet(removeBom);
    if (optionsGiven) {
        for (qsizetype i = 0; i < plan.entries.size(); ++i) {
            PlanEntry &entry = plan.entries[i];
            const FileVerdict &v = entry.verdict;
            const bool wanted = (parser.isSet(ncr) && v.offersNumericReferences) || (parser.isSet(gb18030) && v.offersGb18030)
                             || (parser.isSet(repair) && v.offersRepair) || (parser.isSet(removeBom) && v.offersBomRemoval);
            if (!wanted)
                continue;
            entry.options.numericReferences = parser.isSet(ncr);
            entry.options.gb18030Instead = parser.isSet(gb18030);
            entry.options.repairDoubleConverted = parser.isSet(repair);
            entry.options.removeBom = parser.isSet(removeBom);
            reexamine(plan, i);
        }
    }

    if (parser.isSet(dryRun)) {
        if (parser.isSet(json)) {
            QJsonArray files;
            for (const PlanEntry &entry : plan.entries)
                files.append(planJson(entry));
            print(out, QString::fromUtf8(QJsonDocument(QJsonObject{{u"root"_s, plan.root},
                                                                   {u"target"_s, encodingName(*target)},
                                                                   {u"dryRun"_s, true},
                                                                   {u"files"_s, files}})
                                             .toJson(QJsonDocument::Indented)));
        } else {
            printPlan(plan, out);
        }
        // A dry run writes nothing, yet its result still reports whether the plan has problems.
        return plan.hasProblems() ? SomethingBlocked : AllWell;
    }

    const RunReport report = runPlan(plan);
    // A run-wide error goes to err and suppresses the per-file output.
    if (!report.error.isEmpty()) {
        print(err, report.error + u'\n');
        return SomethingBlocked;
    }
    if (parser.isSet(json)) {
        QJsonArray files;
        // report.outcomes is read at the same index as plan.entries, so each file's JSON joins its
        // plan entry with its outcome.
        for (qsizetype i = 0; i < plan.entries.size(); ++i) {
            QJsonObject file = planJson(plan.entries[i]);
            file.insert(u"result"_s, outcomeText(report.outcomes[i].result));
            file.insert(u"message"_s, report.outcomes[i].message);
            files.append(file);
        }
        print(out, QString::fromUtf8(QJsonDocument(QJsonObject{{u"root"_s, plan.root},
                                                               {u"target"_s, encodingName(*target)},
                                                               {u"manifest"_s, report.manifestPath},
                                                               {u"files"_s, files}})
                                         .toJson(QJsonDocument::Indented)));
    } else {
        printPlan(plan, out);
        printOutcomes(report, out);
        // Five counts, one for each outcome kind the run can give a file.
        print(out, u"已转换 %1，未改动 %2，跳过 %3，受阻 %4，失败 %5\n"_s.arg(report.count(FileOutcome::Converted))
                       .arg(report.count(FileOutcome::LeftAlone))
                       .arg(report.count(FileOutcome::Skipped))
                       .arg(report.count(FileOutcome::Blocked))
                       .arg(report.count(FileOutcome::Failed)));
        // The undo hint appears only when the run wrote a manifest.
        if (!report.manifestPath.isEmpty())
            print(out, u"撤销：tessavel-convert --undo %1\n"_s.arg(report.manifestPath));
    }
    return report.clean() ? AllWell : SomethingBlocked;
}

} // namespace tessavel::converter
