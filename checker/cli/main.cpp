// tessavel-check FILE|DIR...: the template check of the program's editor,
// for template files and folders, one line per problem in the form
// path:line:column: error|warning|note: message.

#include "problem.h"
#include "processphplint.h"
#include "templatebytes.h"
#include "templatechecker.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace tessavel::checker;

namespace {

// Writes the line as UTF-8 plus one newline in a single fwrite, whatever the console's code page.
void print(FILE *stream, const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The template files of a folder, in a stable order so that two runs print
// the same report.
QStringList templatesIn(const QString &folder)
{
    QStringList files;
    // Hidden files count too, and subfolders are searched recursively.
    QDirIterator it(folder, {u"*.html"_s, u"*.htm"_s, u"*.tpl"_s}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Only each folder's list is sorted; the files of several arguments follow the order of the
    // arguments.
    files.sort();
    return files;
}

// Set by an unopenable file, an undecodable file, or any problem of severity Error; warnings and
// notes alone leave the exit code at 0.
struct Tally
{
    bool anyError = false;
};

void checkFile(const QString &path, const PhpLint &lint, Tally &tally)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unopenable file goes to stderr without a position, while a decoding failure goes to
        // stdout with a line and column, like a problem.
        print(stderr, path + u": error: 无法读取文件："_s + file.errorString());
        tally.anyError = true;
        return;
    }
    const TemplateText read = readTemplateBytes(file.readAll());
    if (!read.text) {
        print(stdout, path + u':' + QString::number(read.line) + u':' + QString::number(read.column)
                          + u": error: "_s + read.why);
        tally.anyError = true;
        return;
    }
    for (const Problem &problem : checkTemplate(*read.text, lint)) {
        print(stdout, path + u':' + QString::number(problem.line) + u':' + QString::number(problem.column) + u": "_s
                          + severityKeyword(problem.severity) + u": "_s + problem.message);
        if (problem.severity == Severity::Error)
            tally.anyError = true;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // QCoreApplication::arguments() needs the application object to exist first.
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Only the first argument is tested for -h or --help; at any other place they count as paths.
    if (arguments.isEmpty() || arguments.first() == u"-h" || arguments.first() == u"--help") {
        print(arguments.isEmpty() ? stderr : stdout,
              u"用法：tessavel-check 文件或文件夹...\n"
              u"检查模板文件（UTF-8 或 GBK），每个问题一行：路径:行:列: error|warning|note: 说明。\n"
              u"文件夹里检查 .html、.htm 和 .tpl 文件。发现错误时退出码为 1，否则为 0；用法不对时为 2。"_s);
        // No arguments at all is a usage error, giving 2 with the usage on stderr; asking for help
        // gives 0 with the usage on stdout.
        return arguments.isEmpty() ? 2 : 0;
    }
    QStringList files;
    for (const QString &argument : std::as_const(arguments)) {
        const QFileInfo info(argument);
        // A file named directly is checked whatever its extension; only folders filter by .html,
        // .htm and .tpl.
        if (info.isDir()) {
            files.append(templatesIn(argument));
        } else if (info.exists()) {
            files.append(argument);
        } else {
            print(stderr, u"tessavel-check: 找不到 "_s + argument);
            // A missing path ends the run before any file is checked.
            return 2;
        }
    }
    // One lint is shared by every file.
    const ProcessPhpLint lint;
    Tally tally;
    for (const QString &file : std::as_const(files))
        checkFile(file, lint, tally);
    return tally.anyError ? 1 : 0;
}
