#include "cli/cliapp.h"

#include "cli/backupcommands.h"
#include "cli/clicommand.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <span>

using namespace Cli;

namespace {

constexpr int maxDays = 36500;

// The commands, in the order of the overview. Each is a file of its own that defines its
// `Command` with its help (see clicommand.h), and a line here.
std::span<const Command *const> commands()
{
    static const Command *const all[] = {
        &addCommand(),
        &editCommand(),
        &deleteCommand(),
        &listCommand(),
        &statsCommand(),
        &exportCommand(),
        &snapshotCommand(),
        &remindersCommand(),
        &importCommand(),
        &importsCommand(),
        &targetsCommand(),
    };
    return all;
}

const Command *findCommand(const QString &name)
{
    for (const Command *command : commands()) {
        if (command->name == name)
            return command;
    }
    return nullptr;
}

// `tivanel-cli --help`: each command's lines come from its own file.
QString topHelp()
{
    QString text = QStringLiteral("Usage: tivanel-cli COMMAND [OPTIONS]\n\n"
                                  "Logs and reads glucose readings in the same files as the Tivanel app.\n\n"
                                  "Commands:\n");
    for (const Command *command : commands())
        text += QString::fromUtf8(command->overview);
    text += QString::fromUtf8(BackupCommands::topHelpLines);
    return text + QStringLiteral("\nRun 'tivanel-cli COMMAND --help' for the options of a command.\n");
}

// One command-line argument as text, and whether its bytes were valid UTF-8.
struct Token {
    QString text;
    bool validUtf8 = true;
};

Token decodeArgument(const QByteArray &bytes)
{
    // Stateless: a sequence cut short at the end is an error, not the start of more input. An
    // initial byte-order mark is text the user gave, not a marker to drop.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    Token token;
    token.text = decoder(bytes);
    token.validUtf8 = !decoder.hasError();
    return token;
}

bool looksLikeOption(const QString &token)
{
    if (token.size() < 2 || !token.startsWith(QLatin1Char('-')))
        return false;
    // "-5" and "-.5" are (bad) values, not options: they get the clearer value message.
    const QChar second = token.at(1);
    return !(second.isDigit() || second == QLatin1Char('.'));
}

// Text that is not UTF-8 is refused rather than stored with replacement characters.
std::optional<Arguments> parseArguments(
    const QList<Token> &tokens, const QSet<QString> &valued, const QSet<QString> &flags, Failure &failure)
{
    Arguments args;
    bool onlyPositional = false;
    const auto notText = [&failure](const QString &what) -> std::optional<Arguments> {
        failure.message = what + QStringLiteral(" not valid UTF-8 text");
        return std::nullopt;
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens[i].text;
        if (onlyPositional || !looksLikeOption(token)) {
            if (!tokens[i].validUtf8)
                return notText(QStringLiteral("an argument is"));
            args.positional.append(token);
            continue;
        }
        if (token == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        if (token == QLatin1String("-h") || token == QLatin1String("--help")) {
            args.help = true;
            continue;
        }
        const qsizetype eq = token.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? token : token.left(eq);
        if (!valued.contains(name) && !flags.contains(name)) {
            if (!tokens[i].validUtf8)
                return notText(QStringLiteral("an argument is"));
            failure.message = QStringLiteral("unknown option %1").arg(quoted(name));
            return std::nullopt;
        }
        // Option names are ASCII: text that is not UTF-8 can only be in the value.
        const QString notUtf8 = QStringLiteral("the value of %1 is").arg(name);
        if (args.options.contains(name)) {
            failure.message = QStringLiteral("%1 is given more than once").arg(name);
            return std::nullopt;
        }
        if (flags.contains(name)) {
            if (eq >= 0) {
                failure.message = QStringLiteral("%1 takes no value").arg(name);
                return std::nullopt;
            }
            args.options.insert(name, QString());
        } else if (eq >= 0) {
            if (!tokens[i].validUtf8)
                return notText(notUtf8);
            args.options.insert(name, token.mid(eq + 1));
        } else if (i + 1 < tokens.size()) {
            if (!tokens[++i].validUtf8)
                return notText(notUtf8);
            args.options.insert(name, tokens[i].text);
        } else {
            failure.message = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
    }
    return args;
}

std::optional<int> parseDays(const QHash<QString, QString> &options, Failure &failure)
{
    const auto it = options.constFind(QStringLiteral("--days"));
    if (it == options.constEnd())
        return std::nullopt;
    // ASCII digits and nothing else: no sign, space or line break ("$" would allow a final one).
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,9}\\z"));
    const int days = digits.match(*it).hasMatch() ? it->toInt() : 0;
    if (days < 1 || days > maxDays)
        failure.message = QStringLiteral("--days needs a whole number from 1 to %1, not %2")
                              .arg(maxDays)
                              .arg(quoted(*it));
    return days;
}

} // namespace

CliApp::CliApp(const CalendarService &calendar)
    : m_calendar(calendar)
{ }

bool CliApp::needsGui(const QList<QByteArray> &arguments)
{
    return arguments.size() >= 3 && arguments[1] == "export" && arguments[2] == "pdf";
}

int CliApp::run(const QList<QByteArray> &arguments, QTextStream &out, QTextStream &err)
{
    QList<Token> tokens;
    tokens.reserve(arguments.size());
    for (const QByteArray &argument : arguments)
        tokens.append(decodeArgument(argument));
    const QString name = tokens.value(1).text;
    if (name.isEmpty()) {
        err << topHelp();
        return BadInput;
    }
    if (name == QLatin1String("-h") || name == QLatin1String("--help") || name == QLatin1String("help")) {
        out << topHelp();
        return Ok;
    }
    if (BackupCommands::handles(name)) { // backup, restore and backups read their own arguments
        QStringList rest;
        bool valid = true;
        for (const Token &token : tokens.mid(2)) {
            rest.append(token.text);
            valid = valid && token.validUtf8;
        }
        return BackupCommands::run(name, rest, valid, m_calendar, out, err);
    }
    Invocation run { m_calendar, out, err, name, {}, std::nullopt };
    const Command *command = findCommand(name);
    if (!command) {
        run.name.clear();
        return run.fail(QStringLiteral("unknown command %1 (see tivanel-cli --help)").arg(quoted(name)));
    }

    // Parse and check everything first: nothing is opened, let alone written, on bad input.
    Failure failure;
    const std::optional<Arguments> args
        = parseArguments(tokens.mid(2), command->valued, command->flags, failure);
    if (args && args->help) {
        out << command->help;
        return Ok;
    }
    if (!args)
        return run.fail(failure);
    run.args = *args;
    if (command->daysCount)
        run.days = parseDays(args->options, failure);
    if (!failure.message.isEmpty())
        return run.fail(failure);
    return command->run(run);
}
