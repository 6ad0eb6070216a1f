#pragma once

#include <QString>
#include <QStringView>

// A free-text cell that a spreadsheet would read as a formula (it begins with = + - @, a tab or a
// carriage return) is written with one apostrophe in front, as is one that begins with
// apostrophes followed by one of those, so that reading the file back removes exactly that one
// apostrophe and gives the stored text. The exporter and the importer of our own CSV share it.
namespace FormulaGuard {

// Whether a text, past any apostrophes it begins with, begins as a spreadsheet formula would.
[[nodiscard]] inline bool looksLikeFormula(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char('\''))
        ++i;
    if (i == text.size())
        return false;
    static constexpr QStringView starts = u"=+-@\t\r";
    return starts.contains(text[i]);
}

[[nodiscard]] inline QString guard(const QString &text)
{
    return looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
}

[[nodiscard]] inline QString unguard(const QString &cell)
{
    return cell.startsWith(QLatin1Char('\'')) && looksLikeFormula(cell) ? cell.mid(1) : cell;
}

} // namespace FormulaGuard
