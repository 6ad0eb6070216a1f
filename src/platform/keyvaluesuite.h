#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// A persistent key-value store with typed values, the stand-in for the platform's user defaults.
// value() returns an invalid QVariant for an absent key, otherwise a QString (text), a double
// (number), a bool (boolean) or a QByteArray (data). Setters replace the whole value at once and
// return false when nothing was stored; a NaN is never stored (infinities are).
class KeyValueSuite
{
public:
    virtual ~KeyValueSuite() = default;

    [[nodiscard]] virtual QVariant value(const QString &key) const = 0;
    virtual bool setText(const QString &key, const QString &text) = 0;
    virtual bool setNumber(const QString &key, double number) = 0;
    virtual bool setBool(const QString &key, bool value) = 0;
    virtual bool setData(const QString &key, const QByteArray &data) = 0;
    virtual bool remove(const QString &key) = 0;
    // True when another process changed the suite since the last call; the first call only takes
    // note. Suites no one else writes never change elsewhere.
    virtual bool changedElsewhere() { return false; }
    // Several numbers stored together or not at all (the two ends of the target range).
    virtual bool setNumbers(const QList<std::pair<QString, double>> &numbers);

    // One read-modify-write: `change` runs inside a write transaction of the suite, so what it
    // reads is the value stored at that moment and no other writer, in this process or another,
    // comes in between; what it writes is stored together or not at all. The transaction waits
    // for other writers up to SqliteDatabase::busyTimeoutMs. `change` returns false to store
    // nothing (Declined); a write inside it that fails, or the commit, makes it Failed, and
    // lastError() says why. Transactions do not nest.
    enum class Outcome { Stored, Declined, Failed };
    virtual Outcome transact(const std::function<bool()> &change);
    // Why the last write or transaction stored nothing: "PATH: cause" in plain words.
    [[nodiscard]] virtual QString lastError() const { return {}; }

    // Typed reads: nullopt when the key is absent or holds another kind of value.
    [[nodiscard]] std::optional<QString> text(const QString &key) const;
    [[nodiscard]] std::optional<double> number(const QString &key) const;
    [[nodiscard]] std::optional<bool> boolean(const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString &key) const;
};

// The SQLite-backed suite: one file per suite, table
//   entries(key TEXT PRIMARY KEY, kind TEXT CHECK(kind IN ('text','number','boolean','data')), value)
// in WAL mode, so a reader in another process sees a whole value, old or new.
class SqliteKeyValueSuite final : public KeyValueSuite
{
public:
    // Opens or creates the suite file (0600, folder 0700). Returns nullptr and fills error on failure.
    static std::unique_ptr<SqliteKeyValueSuite> open(const QString &path, QString *error = nullptr);
    // Opens an existing suite file for reading only: nothing is created, migrated or stored, and
    // every setter fails. A file with no table yet reads as empty.
    static std::unique_ptr<SqliteKeyValueSuite> openReadOnly(const QString &path, QString *error = nullptr);
    static std::unique_ptr<SqliteKeyValueSuite> openStandard(QString *error = nullptr);
    static std::unique_ptr<SqliteKeyValueSuite> openSuite(const QString &suiteName, QString *error = nullptr);
    ~SqliteKeyValueSuite() override;

    [[nodiscard]] QVariant value(const QString &key) const override;
    bool setText(const QString &key, const QString &text) override;
    bool setNumber(const QString &key, double number) override;
    bool setBool(const QString &key, bool value) override;
    bool setData(const QString &key, const QByteArray &data) override;
    bool remove(const QString &key) override;
    bool changedElsewhere() override;
    Outcome transact(const std::function<bool()> &change) override;
    [[nodiscard]] QString lastError() const override;
    bool setNumbers(const QList<std::pair<QString, double>> &numbers) override;
    [[nodiscard]] QString path() const;

private:
    SqliteKeyValueSuite();
    static std::unique_ptr<SqliteKeyValueSuite> openFile(const QString &path, bool readOnly, QString *error);
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Test double and scratch store.
class InMemoryKeyValueSuite final : public KeyValueSuite
{
public:
    [[nodiscard]] QVariant value(const QString &key) const override { return m_values.value(key); }
    bool setText(const QString &key, const QString &text) override { return put(key, text); }
    bool setNumber(const QString &key, double number) override
    {
        return !std::isnan(number) && put(key, number);
    }
    bool setBool(const QString &key, bool value) override { return put(key, value); }
    bool setData(const QString &key, const QByteArray &data) override { return put(key, data); }
    bool remove(const QString &key) override
    {
        if (m_failWrites)
            return false;
        m_values.remove(key);
        return true;
    }
    void setFailWrites(bool fail) { m_failWrites = fail; }
    Outcome transact(const std::function<bool()> &change) override
    {
        if (m_failWrites)
            return Outcome::Failed;
        return KeyValueSuite::transact(change);
    }
    [[nodiscard]] QString lastError() const override
    {
        return m_failWrites ? QStringLiteral("the store refuses writes") : QString();
    }

private:
    // A failing store keeps its old contents, like a real one whose write was refused.
    bool put(const QString &key, const QVariant &value)
    {
        if (m_failWrites)
            return false;
        m_values.insert(key, value);
        return true;
    }

    QVariantHash m_values;
    bool m_failWrites = false;
};
