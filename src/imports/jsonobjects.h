#pragma once

#include "imports/importtext.h"

#include <QJsonObject>

// The objects of a JSON file one at a time, never the whole document: the elements of a top-level
// array, or one object per line (JSON lines), or objects one after another.
class JsonObjects
{
public:
    explicit JsonObjects(ImportText &text)
        : m_text(text)
    { }

    // The next object and the line it starts on. A piece that does not parse as an object is
    // reported with `ok` false (and `reason`), and reading goes on after it. Returns false at the
    // end or on an error of the file (error()).
    bool next(QJsonObject &object, qint64 &line, bool &ok, QString &reason);
    [[nodiscard]] QString error() const { return m_error.isEmpty() ? m_text.error() : m_error; }

private:
    bool nextChar(QChar &c);

    ImportText &m_text;
    QString m_line;
    qsizetype m_pos = 0;
    bool m_haveLine = false;
    int m_depth = 0; // 1 inside the top-level array
    bool m_sawArray = false;
    int m_mode = 0; // 0 not yet known, 1 a document, 2 one object per line
    QString m_error;
};
