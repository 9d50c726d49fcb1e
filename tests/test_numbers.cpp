/*
 * Checks the framework's conversions between text and numbers with data tables, under a Danish
 * default locale, so a comma is the decimal separator and a full stop the group separator.
 * strToInt accepts only plain decimal int text, strToFloat reads text in the default locale,
 * floatToStr writes at most fifteen significant digits and switches to an exponent at the
 * extremes, and roundToEven sends exact halves to the even integer. Each failure is expected as
 * std::runtime_error, but only strToInt's message text is checked.
 */
#include "framework/numbers.h"
#include "support/fixture.h"

#include <limits>
#include <stdexcept>

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before any test function, so every table below assumes Danish formatting unless a test
    // switches the default itself.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }

    // Accepted text is one optional sign followed by ASCII digits, covering the full 32-bit int
    // range. Anything else must throw, including surrounding blanks, a hex prefix, a decimal point
    // and non-ASCII digits.
    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "10000" << true << 10000;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("minus") << "-12" << true << -12;
        QTest::newRow("plus") << "+12" << true << 12;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // Written as a long long and cast, because the literal -2147483648 is unary minus applied
        // to 2147483648, which does not fit in an int.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("one above") << "2147483648" << false << 0;
        QTest::newRow("one below") << "-2147483649" << false << 0;
        QTest::newRow("far too long") << "99999999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("word") << "abc" << false << 0;
        QTest::newRow("leading blank") << " 1" << false << 0;
        QTest::newRow("trailing blank") << "1 " << false << 0;
        QTest::newRow("two signs") << "--1" << false << 0;
        QTest::newRow("hex") << "0x10" << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        QTest::newRow("other digits") << "١٢" << false << 0;
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        if (valid) {
            QCOMPARE(framework::strToInt(text), value);
            return;
        }
        // The QFAIL is reached only if strToInt returns instead of throwing. The catch then pins
        // the exact message, with the input quoted as given.
        try {
            framework::strToInt(text);
            QFAIL("no failure");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), "'" + text + "' is not a valid integer value");
        }
    }

    // The rows show fifteen significant digits: double(1.04f) is 1.03999996185302734375 and
    // becomes "1,03999996185303" once the sixteenth digit is rounded. 0.00001 still prints in
    // fixed form while 0.0000015 prints as "1,5E-6", and a sixteen-digit whole number takes an E15
    // exponent.
    void floatToStr_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 8.0 << "8";
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("a notch") << double(1.04f) << "1,03999996185303";
        QTest::newRow("single 0.8") << double(0.8f) << "0,800000011920929";
        QTest::newRow("half") << 0.5 << "0,5";
        QTest::newRow("negative") << -0.03 << "-0,03";
        QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
        QTest::newRow("scientific small") << 0.0000015 << "1,5E-6";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("scientific large") << 1234567890123456.0 << "1,23456789012346E15";
        QTest::newRow("rounds up a digit") << 9.9999999999999999 << "10";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void floatToStr() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(framework::floatToStr(value), text);
    }

    void percentagesInGeneralFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 50.0 << "50";
        QTest::newRow("three decimals") << 15.625 << "15,625";
        // 20000 / 600 is 33.333…, which is cut to fifteen significant digits: two before the comma
        // and thirteen after.
        QTest::newRow("a third, fifteen digits") << 200 * 100.0 / 600 << "33,3333333333333";
    }
    void percentagesInGeneralFormat() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(framework::floatToStr(value), text);
    }

    // Both calls run under the US locale. The Danish default is restored before either QCOMPARE,
    // because a failing compare returns from the function and would leave the wrong locale for the
    // tests that follow.
    void aFullStopLocaleWritesAFullStop() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = framework::floatToStr(15.625);
        const double back = framework::strToFloat(QStringLiteral("62.5"));
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
        QCOMPARE(text, "15.625");
        QCOMPARE(back, 62.5);
    }

    // Under Danish rules a full stop is the group separator, so "62.5" and "1.000" must both be
    // rejected rather than read as decimal or grouped values. A minus sign may only lead.
    void strToFloat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "100" << true << 100.0;
        QTest::newRow("leading zero") << "0400" << true << 400.0;
        QTest::newRow("decimal comma") << "62,5" << true << 62.5;
        QTest::newRow("fifteen digits") << "33,3333333333333" << true << 33.3333333333333;
        QTest::newRow("minus") << "-90" << true << -90.0;
        QTest::newRow("full stop is no decimal separator here") << "62.5" << false << 0.0;
        QTest::newRow("group separator") << "1.000" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("lone comma") << "," << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("two minus signs") << "--5" << false << 0.0;
        QTest::newRow("minus between digits") << "3-4" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void strToFloat() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        if (valid)
            QCOMPARE(framework::strToFloat(text), value);
        else
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::strToFloat(text));
    }

    // Exact halves go to the even neighbour (212.5 to 212, 213.5 to 214, -2.5 to -2), and values
    // off the half round normally. Results must fit in an int, so 2147483648, infinity and NaN all
    // throw.
    void roundToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("rounded");
        QTest::newRow("212.5 down to even") << 212.5 << true << 212;
        QTest::newRow("213.5 up to even") << 213.5 << true << 214;
        QTest::newRow("400.5") << 400.5 << true << 400;
        QTest::newRow("300.5") << 300.5 << true << 300;
        QTest::newRow("just above half") << 212.50000001 << true << 213;
        QTest::newRow("a hair below") << 149.99999999999997 << true << 150;
        QTest::newRow("negative half") << -2.5 << true << -2;
        QTest::newRow("largest") << 2147483647.0 << true << 2147483647;
        QTest::newRow("too large") << 2147483648.0 << false << 0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << 0;
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
    }
    void roundToEven() {
        QFETCH(double, value);
        QFETCH(bool, valid);
        QFETCH(int, rounded);
        if (valid)
            QCOMPARE(framework::roundToEven(value), rounded);
        else
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::roundToEven(value));
    }
};

// The test class is declared with Q_OBJECT inside this .cpp, so its moc output is included below;
// QTest needs that metadata to find the private slots it runs as tests.
KOLIBRA_TEST_MAIN(TestNumbers)
#include "test_numbers.moc"
