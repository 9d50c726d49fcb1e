#include "framework/numbers.h"
#include "support/fixture.h"

#include <stdexcept>

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }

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
        try {
            framework::strToInt(text);
            QFAIL("no failure");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), "'" + text + "' is not a valid integer value");
        }
    }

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
};

KOLIBRA_TEST_MAIN(TestNumbers)
#include "test_numbers.moc"
