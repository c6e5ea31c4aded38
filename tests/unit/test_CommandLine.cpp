/*
 * Runs argument lists through ReadCommandLine and checks both the resulting TCommandLine and the
 * text it prints. The helper Read builds the C-style arguments and captures the output in a string
 * stream, so nothing reaches the real console. The tables cover the window options and the script
 * commands separately, and a last test looks for whole lines in the help text. An exit status in
 * the result means that the run ends with the printed answer; without one, nothing may have been
 * printed.
 */
#include "app/CommandLine.h"
#include "platform/system/SystemInfo.h"

#include <QRegularExpression>
#include <QtTest>
#include <sstream>
#include <string>
#include <vector>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void readsTheArguments_data();
    void readsTheArguments();
    void readsTheScriptCommands_data();
    void readsTheScriptCommands();
    void helpNamesTheOptionsKeysAndFolder();
};

namespace {
// Keeps the parsed result together with the text printed while parsing, so a test can check one
// against the other.
struct TRead {
    TCommandLine Line;
    QString Output;
};

TRead Read(const QStringList &arguments)
{
    // The program name takes place 0, as in a real argument vector; the arguments under test start
    // at 1.
    std::vector<std::string> texts{"tintora"};
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    // The pointers are collected in a second loop, once texts has its final size. Taken while it
    // still grows, they could dangle, because a push_back may move the strings.
    std::vector<const char *> argv;
    for (const std::string &text : texts)
        argv.push_back(text.c_str());
    std::ostringstream out;
    // Output starts empty and is filled on the next line, since the stream holds the full text
    // only after the parser has returned.
    TRead read{ReadCommandLine(int(argv.size()), argv.data(), out), {}};
    read.Output = QString::fromStdString(out.str());
    return read;
}
} // namespace

// "answer" is the start of what is printed: "version", "help" or nothing (the window opens).
void TestCommandLine::readsTheArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("openTools");
    QTest::newRow("none") << QStringList{} << "" << false;
    QTest::newRow("version") << QStringList{"--version"} << "version" << false;
    QTest::newRow("help") << QStringList{"--help"} << "help" << false;
    QTest::newRow("tools") << QStringList{"--tools"} << "" << true;
    // Arguments the parser does not know are passed over without an error, before and after the
    // one it does know.
    QTest::newRow("tools among others") << QStringList{"-reverse", "--tools", "word"} << "" << true;
    QTest::newRow("the first answer wins") << QStringList{"--version", "--help"} << "version" << false;
    // Options read before the answer keep their effect in the result, so OpenTools is true here
    // although the help is what gets shown.
    QTest::newRow("an answer ends before the window") << QStringList{"--tools", "--help"} << "help" << true;
    QTest::newRow("toolkit options") << QStringList{"-style", "fusion", "-reverse", "-platform", "offscreen"} << ""
                                     << false;
    // Options must match exactly: a single dash, another case, an added value, a shortened name
    // and a bare word are ignored rather than guessed at or reported.
    QTest::newRow("near misses") << QStringList{"-help", "--Help", "--version=2", "-tools", "--tool", "help"} << ""
                                 << false;
}

void TestCommandLine::readsTheArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);
    QFETCH(bool, openTools);
    const TRead read = Read(arguments);
    QCOMPARE(read.Line.OpenTools, openTools);
    if (answer.isEmpty()) {
        QVERIFY(!read.Line.ExitStatus);
        QCOMPARE(read.Output, QString());
        return;
    }
    // Printing an answer on request is a success, hence status 0.
    QCOMPARE(read.Line.ExitStatus, std::optional<int>(0));
    // The version number is matched by pattern, so a new release does not break the test, while
    // the anchors and the closing group demand exactly two more non-empty lines. For the help only
    // the start is checked here, as the last test looks at its lines.
    if (answer == u"version")
        QVERIFY2(QRegularExpression(QStringLiteral("^Tintora \\d+\\.\\d+\\nCopyright \\(C\\) 2026-2027 The Tintora developers\\n"
                                              "License GPLv3\\+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\\n"
                                              "(.+\\n){2}$")).match(read.Output).hasMatch(),
                 qPrintable(read.Output));
    else
        QVERIFY2(read.Output.startsWith(QStringLiteral("Tintora, a colour workbench")), qPrintable(read.Output));
}

// Makes the enum usable as a column type in test data. It has to stand at file scope and ahead of
// the first function that uses the type that way.
Q_DECLARE_METATYPE(TCommandLine::TCommand)

void TestCommandLine::readsTheScriptCommands_data()
{
    using TCommand = TCommandLine::TCommand;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<QString>("format");
    // Without a format option the result says "hex".
    QTest::newRow("pick") << QStringList{"--pick"} << TCommand::Pick << "hex";
    QTest::newRow("pick as oklch") << QStringList{"--pick", "--format", "oklch"} << TCommand::Pick << "oklch";
    // The two options may come in either order.
    QTest::newRow("the format first") << QStringList{"--format", "json", "--list"} << TCommand::List << "json";
    QTest::newRow("format with =") << QStringList{"--list", "--format=gpl"} << TCommand::List << "gpl";
    // The value is the command's to judge; the next argument is taken whatever it is.
    QTest::newRow("format as typed") << QStringList{"--pick", "--format", "--list"} << TCommand::Pick << "--list";
    // With nothing left to take as a value, the option changes nothing and the default stays.
    QTest::newRow("format without a value") << QStringList{"--list", "--format"} << TCommand::List << "hex";
    QTest::newRow("format alone opens the window") << QStringList{"--format", "rgb"} << TCommand::Window << "rgb";
}

void TestCommandLine::readsTheScriptCommands()
{
    QFETCH(QStringList, arguments);
    const TRead read = Read(arguments);
    // A script command is only recorded while parsing: there is no exit status and no output yet,
    // so the caller still has the work to do.
    QVERIFY(!read.Line.ExitStatus);
    QCOMPARE(read.Output, QString());
    QTEST(read.Line.Command, "command");
    QTEST(read.Line.Format, "format");
}

void TestCommandLine::helpNamesTheOptionsKeysAndFolder()
{
    // Splitting first makes the checks below compare whole lines, so indentation and column
    // spacing have to match as well.
    const QStringList lines = Read({QStringLiteral("--help")}).Output.split(u'\n');
    for (const char *line : {"Usage: tintora [--help | --version | --tools]",
                             "  --tools              open the colour tools window along with the main window",
                             "       tintora --pick [--format hex|rgb|hsl|oklch|json]",
                             "       tintora --list [--format hex|json|gpl]",
                             "  Ctrl+Shift+C         copy the colour as #RRGGBB",
                             "  Ctrl+Shift+V         paste a colour (#RGB, #RRGGBB, rgb(r, g, b) or r,g,b)",
                             "  Ctrl+Shift+T         the colour tools: notations, contrast, pick from the screen or",
                             "  Menu or Shift+F10    the popup menu of window colours"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
    // This program has no install marker above it, so the lists are beside it.
    QVERIFY2(lines.contains(QStringLiteral("  ") + platform::ExecutableFolder()),
             qPrintable(lines.join(u'\n')));
}

// No application object is created at all, so reading the arguments and finding the program's
// folder have to work without one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_CommandLine.moc"
