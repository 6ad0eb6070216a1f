/*
 * Tests NumberText, which parses a decimal string into a double and writes a double back as its
 * shortest text with a fractional part. Parsing accepts only a whole string that forms a finite
 * number in C-locale form. It rejects whitespace, separators other than the point, non-ASCII
 * digits, infinities, NaN and overflow, and neither direction may follow the process locale.
 * Written text must read back through the same parser to the same double.
 */
#include "data/numbertext.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <string>

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<double>("number");
        QTest::newRow("integer") << "45" << true << 45.0;
        QTest::newRow("decimal") << "4.5" << true << 4.5;
        QTest::newRow("signs and exponent") << "-1.5e2" << true << -150.0;
        QTest::newRow("plus sign") << "+2" << true << 2.0;
        QTest::newRow("bare fraction") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        // Hexadecimal floating input is accepted because the grammar follows strtod: 0x1p4 is 1 ×
        // 2^4 = 16.
        QTest::newRow("hex, as strtod reads it") << "0x1p4" << true << 16.0;
        QTest::newRow("capital exponent") << "1E3" << true << 1000.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("comma") << "4,5" << false << 0.0;
        // Whitespace is refused at either end, even though strtod on its own skips leading
        // whitespace.
        QTest::newRow("leading space") << " 12" << false << 0.0;
        QTest::newRow("leading tab") << "\t12" << false << 0.0;
        QTest::newRow("leading newline") << "\n12" << false << 0.0;
        QTest::newRow("trailing space") << "12 " << false << 0.0;
        QTest::newRow("trailing letters") << "12g" << false << 0.0;
        QTest::newRow("words") << "some" << false << 0.0;
        // Text naming infinity or NaN is refused, and so is 1e999, which overflows a double.
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("-infinity") << "-infinity" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
        QTest::newRow("arabic digits") << QStringLiteral("\u0664\u0665") << false << 0.0;
        QTest::newRow("no-break space before") << QStringLiteral("\u00a012") << false << 0.0;
        // The length of 3 keeps the NUL inside the string, so the parser sees 4, NUL, 5; it must
        // reject the whole string rather than stop at the NUL and return 4.
        QTest::newRow("embedded nul") << QString::fromUtf16(u"4\u00005", 3) << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(double, number);
        const auto got = NumberText::parse(text);
        QCOMPARE(got.has_value(), parses);
        // The number column matters only for rows that parse; rows that fail are not compared.
        if (parses)
            QCOMPARE(*got, number);
    }

    // A German process locale reads "4,5" with strtod; the rule never does.
    void parsingIgnoresTheProcessLocale()
    {
        // The pointer setlocale returns may be overwritten by the next setlocale call, so the old
        // name is copied into a std::string first.
        const std::string old = setlocale(LC_ALL, nullptr);
        if (!setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("de_DE.UTF-8 locale not installed");
        const auto point = NumberText::parse(QStringLiteral("4.5"));
        const auto comma = NumberText::parse(QStringLiteral("4,5"));
        const QByteArray written = NumberText::shortestWithFraction(4.5);
        // The locale is restored before any comparison runs, because a failing QCOMPARE returns
        // from the slot and would otherwise leave later tests under the German locale.
        setlocale(LC_ALL, old.c_str());
        QCOMPARE(point, std::optional<double>(4.5));
        QVERIFY(!comma.has_value());
        QCOMPARE(written, QByteArray("4.5"));
    }

    void withFraction_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole gets .0") << 45.0 << "45.0";
        QTest::newRow("fraction stays") << 4.5 << "4.5";
        QTest::newRow("shortest") << 0.1 << "0.1";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative") << -3.0 << "-3.0";
        QTest::newRow("large, no exponent") << 100000.0 << "100000.0";
        // Plain notation runs from 1e-6 up to 1e20; 1e21 and 1e-7 switch to exponent form with a
        // signed, two-digit exponent.
        QTest::newRow("largest plain") << 1e20 << "100000000000000000000.0";
        QTest::newRow("exponent from 1e21") << 1e21 << "1e+21";
        QTest::newRow("smallest plain") << 1e-6 << "0.000001";
        QTest::newRow("exponent below 1e-6") << 1e-7 << "1e-07";
    }
    // Every text reads back, through the one parser, as the very same number.
    void withFraction()
    {
        QFETCH(double, number);
        QTEST(NumberText::shortestWithFractionText(number), "text");
        QCOMPARE(
            NumberText::parse(NumberText::shortestWithFractionText(number)), std::optional<double>(number));
    }

    void nonFiniteHasNoText()
    {
        // Infinity and NaN produce an empty string, which matches the parser's refusal of both.
        QCOMPARE(NumberText::shortestWithFractionText(qInf()), QString());
        QCOMPARE(NumberText::shortestWithFractionText(qQNaN()), QString());
    }
};

// The appless main runs the slots with no QCoreApplication, since nothing here needs an event
// loop.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
