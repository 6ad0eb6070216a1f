// libFuzzer harness for the key-value suite's typed values. The input is a script of writes of each
// kind, removals, rows another writer left behind (any kind, any storage class, text that is not
// UTF-8), reopenings and reading-only opens, run against a suite file. What the suite wrote must
// read back exactly, with exactly one typed read answering; a foreign row reads as one whole value
// or as absent; a reopened suite reads what was there; nothing crashes.

#include "platform/keyvaluesuite.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace {

class Script
{
public:
    Script(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    { }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    QByteArray bytes()
    {
        const size_t wanted = byte() % 48;
        const size_t n = std::min(wanted, m_size - std::min(m_pos, m_size));
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return out;
    }
    uint64_t bits()
    {
        uint64_t out = 0;
        for (int i = 0; i < 8; ++i)
            out = (out << 8) | byte();
        return out;
    }
    double number()
    {
        const uint64_t raw = bits();
        double value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

QString scratchFolder()
{
    static const QString folder = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/tivanel-fuzz-kv-XXXXXX";
        const QString made = QFile::decodeName(::mkdtemp(pattern.data()));
        // Removed at exit; the path is kept where no static destructor reaches it first.
        static const QString *const removeAtExit = new QString(made);
        std::atexit([] { QDir(*removeAtExit).removeRecursively(); });
        return made;
    }();
    return folder;
}

QString key(Script &script)
{
    static const QString keys[] = { QStringLiteral("unit"), QStringLiteral("targetLow"),
        QStringLiteral("reminders"), QString(), QStringLiteral("k\u0000ey"), QStringLiteral("ключ 🔑") };
    const uint8_t pick = script.byte();
    if (pick < std::size(keys) * 32)
        return keys[pick % std::size(keys)];
    return QString::fromUtf8(script.bytes());
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Exactly one typed read answers for a value, none for an absent key, and they agree with value().
void checkTypedReads(const KeyValueSuite &suite, const QString &k)
{
    const QVariant v = suite.value(k);
    const int answers = int(suite.text(k).has_value()) + int(suite.number(k).has_value())
        + int(suite.boolean(k).has_value()) + int(suite.data(k).has_value());
    check(answers == (v.isValid() ? 1 : 0));
    if (const auto number = suite.number(k))
        check(std::isnan(*number) ? std::isnan(v.toDouble()) : *number == v.toDouble());
}

// What the suite itself stored must come back the same; nullopt marks a key a foreign row set.
bool same(const QVariant &read, const std::optional<QVariant> &expected)
{
    if (!expected)
        return true;
    if (read.typeId() != expected->typeId())
        return false;
    if (read.typeId() == QMetaType::Double) {
        const double a = read.toDouble();
        const double b = expected->toDouble();
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    }
    return read == *expected;
}

// A row as another program (or a damaged file) could leave it.
void writeForeignRow(const QString &path, const QString &k, Script &script)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA ignore_check_constraints = 1", nullptr, nullptr, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(
            db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES (?1, ?2, ?3)", -1, &stmt, nullptr)
        == SQLITE_OK) {
        const QByteArray keyUtf8 = k.toUtf8();
        sqlite3_bind_text(stmt, 1, keyUtf8.constData(), int(keyUtf8.size()), SQLITE_TRANSIENT);
        static const char *const kinds[] = { "text", "number", "boolean", "data" };
        const uint8_t kindPick = script.byte();
        const QByteArray kind = kindPick < 200 ? QByteArray(kinds[kindPick % 4]) : script.bytes();
        sqlite3_bind_text(stmt, 2, kind.constData(), int(kind.size()), SQLITE_TRANSIENT);
        const QByteArray raw = script.bytes();
        switch (script.byte() % 5) {
        case 0:
            sqlite3_bind_int64(stmt, 3, sqlite3_int64(script.bits()));
            break;
        case 1:
            sqlite3_bind_double(stmt, 3, script.number());
            break;
        case 2: // text as the bytes are, UTF-8 or not
            sqlite3_bind_text(stmt, 3, raw.constData(), int(raw.size()), SQLITE_TRANSIENT);
            break;
        case 3:
            sqlite3_bind_blob(stmt, 3, raw.constData(), int(raw.size()), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(stmt, 3);
        }
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("/defaults.sqlite");
    for (const char *suffix : { "", "-wal", "-shm" })
        QFile::remove(path + QLatin1String(suffix));

    std::unique_ptr<SqliteKeyValueSuite> suite = SqliteKeyValueSuite::open(path);
    check(suite != nullptr);
    QHash<QString, std::optional<QVariant>> model; // absent keys are not in it or hold QVariant()
    Script script(data, size);
    for (int step = 0; step < 64 && !script.atEnd(); ++step) {
        const uint8_t op = script.byte() % 8;
        const QString k = key(script);
        std::optional<QVariant> expected = model.value(k, QVariant());
        switch (op) {
        case 0: {
            const QString text = QString::fromUtf8(script.bytes());
            check(suite->setText(k, text));
            expected = text;
            break;
        }
        case 1: {
            const double number = script.number();
            // SQLite has no NaN (it would store NULL): such a number is refused and changes nothing.
            const bool stored = suite->setNumber(k, number);
            check(stored == !std::isnan(number));
            if (stored)
                expected = number;
            break;
        }
        case 2: {
            const bool value = script.byte() & 1;
            check(suite->setBool(k, value));
            expected = value;
            break;
        }
        case 3: {
            const QByteArray bytes = script.bytes();
            check(suite->setData(k, bytes));
            expected = bytes;
            break;
        }
        case 4:
            check(suite->remove(k));
            expected = QVariant();
            break;
        case 5:
            writeForeignRow(path, k, script);
            expected = std::nullopt;
            break;
        case 6:
            suite.reset();
            suite = SqliteKeyValueSuite::open(path);
            check(suite != nullptr);
            break;
        default: {
            const std::unique_ptr<SqliteKeyValueSuite> reader = SqliteKeyValueSuite::openReadOnly(path);
            check(reader != nullptr);
            for (auto it = model.cbegin(); it != model.cend(); ++it) {
                check(same(reader->value(it.key()), *it));
                check(reader->value(it.key()) == suite->value(it.key()));
            }
            check(!reader->setText(k, QStringLiteral("x")) && !reader->remove(k));
        }
        }
        model.insert(k, expected);
        check(same(suite->value(k), expected));
        checkTypedReads(*suite, k);
    }
    for (auto it = model.cbegin(); it != model.cend(); ++it) {
        check(same(suite->value(it.key()), *it));
        checkTypedReads(*suite, it.key());
    }
    return 0;
}
