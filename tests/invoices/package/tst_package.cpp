// The accountant's package: one ZIP of the period's e-invoices, their courtesy
// copies, the receipts and the register, read back by Python's zipfile with
// every file byte for byte; the register's totals those of the invoices as
// issued; a package that cannot be written leaves nothing behind.
#include "InvoiceDesk.h"
#include "ReadOnly.h"
#include "ReceiptFixtures.h"
#include "TestEnv.h"
#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/issue/Issue.h"
#include "invoices/package/AccountantPackage.h"
#include "invoices/package/InvoiceRegister.h"
#include "invoices/payments/Payments.h"
#include "invoices/payments/Receivables.h"
#include "invoices/print/CourtesyCopy.h"
#include "invoices/receipts/ReceiptImport.h"
#include "invoices/settings/InvoiceSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

class TstPackage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theZipHoldsEveryFileByteForByte();
    void theRegisterTotalsAreTheInvoices();
    void theRegisterSaysWhatIsPaid();
    void aQuarterTakesItsThreeMonths();
    void aPackageThatCannotBeWrittenLeavesNothing();
    void aMissingEInvoiceStopsThePackage();

private:
    qint64 issued(const Invoice &draft) {
        qint64 record = 0;
        if (!InvoiceStore::saveDraft(draft, record))
            return 0;
        return Issue::draft(record, InvoiceSettings::seller(), InvoiceSettings::nextProgressive()).issued()
                   ? record
                   : 0;
    }
    // name → sha256 of every entry, as Python's zipfile reads them (after its own CRC check).
    static QMap<QString, QByteArray> readByPython(const QString &zip) {
        QProcess python;
        python.start(
            QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import sys, zipfile, hashlib\n"
                 "z = zipfile.ZipFile(sys.argv[1])\n"
                 "assert z.testzip() is None\n"
                 "for n in z.namelist(): print(n + '\\t' + hashlib.sha256(z.read(n)).hexdigest())\n"),
             zip});
        QMap<QString, QByteArray> entries;
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            return entries;
        for (const QByteArray &line : python.readAllStandardOutput().split('\n'))
            if (const qsizetype tab = line.indexOf('\t'); tab > 0)
                entries.insert(QString::fromUtf8(line.left(tab)), line.mid(tab + 1));
        return entries;
    }
    static QByteArray sum(const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }
    // The cells of each row of a register.
    static QList<QStringList> rows(const QByteArray &document) {
        QList<QStringList> result;
        const QString text = QString::fromLatin1(document);
        static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>")),
            cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
        for (auto r = row.globalMatch(text); r.hasNext();) {
            QStringList cells;
            const QString inside = r.next().captured(1);
            for (auto c = cell.globalMatch(inside); c.hasNext();)
                cells << c.next().captured(1);
            result << cells;
        }
        return result;
    }
    static qint64 cents(const QString &amount) {
        const std::optional<Decimal> d = Decimal::parse(QString(amount).remove(QLatin1Char('.')));
        return d ? *d->timesInCents(Decimal::whole(1)) : -999999999;
    }

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<QTemporaryDir> out;
    QList<qint64> march; // the invoices issued in March 2026
    qint64 april = 0;
};

void TstPackage::init() {
    folder = std::make_unique<TempProgramFolder>();
    out = std::make_unique<QTemporaryDir>();
    QVERIFY(InvoiceDesk::writeCompany(folder->path()));
    march.clear();
    for (const Invoice &draft :
         {Samples::privatePerson(), Samples::business(), Samples::publicOffice(), Samples::exempt()}) {
        march << issued(draft);
        QVERIFY(march.last() > 0);
    }
    Invoice credit = Samples::privatePerson();
    credit.type = QString::fromLatin1(Invoice::CreditNote);
    credit.linkedNumber = QStringLiteral("1");
    credit.linkedDate = QDate(2026, 3, 15);
    credit.date = QDate(2026, 3, 31);
    credit.lines = {Samples::line(QStringLiteral("Storno lavaggio vetri"), "1", "19,99")};
    march << issued(credit);
    QVERIFY(march.last() > 0);
    Invoice later = Samples::privatePerson();
    later.date = QDate(2026, 4, 1);
    april = issued(later);
    QVERIFY(april > 0);
    // A draft of March is no issued invoice.
    qint64 draft = 0;
    QVERIFY(InvoiceStore::saveDraft(Samples::business(), draft));
}

void TstPackage::cleanup() {
    out.reset();
    folder.reset();
}

void TstPackage::theZipHoldsEveryFileByteForByte() {
    // A courtesy copy for the first invoice only, and a receipt for the second.
    const Invoice first = InvoiceStore::load(march[0])->invoice;
    folder->write(QStringLiteral("Fatture_Elettroniche/2026/") + CourtesyCopy::fileName(first),
                  QByteArray("%PDF-1.4 copia di cortesia\n") + QByteArray(5000, '\x9c'));
    QTemporaryDir inbox;
    const QString receipt = inbox.filePath(QStringLiteral("IT01234567897_00002_RC_001.xml"));
    QFile r(receipt);
    QVERIFY(r.open(QIODevice::WriteOnly));
    r.write(ReceiptFixtures::delivered(QStringLiteral("IT01234567897_00002.xml")));
    r.close();
    QVERIFY(ReceiptImport::run({receipt}).value(0).applied);

    const PackagePeriod period = PackagePeriod::month(2026, 3);
    const PackageResult result = AccountantPackage::write(period, out->path());
    QVERIFY2(result.written, qPrintable(result.problem));
    QCOMPARE(result.path, out->filePath(QStringLiteral("Fatture_2026-03.zip")));
    QCOMPARE(result.invoices, 5);
    QCOMPARE(result.receipts, 1);
    QCOMPARE(result.missingCopies, (QStringList{"2/2026", "3/2026", "4/2026", "5/2026"}));

    QMap<QString, QByteArray> expected;
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("IT01234567897_%1.xml").arg(n, 5, 10, QLatin1Char('0'));
        expected.insert(name, sum(folder->read(QStringLiteral("Fatture_Elettroniche/2026/") + name)));
    }
    expected.insert(
        CourtesyCopy::fileName(first),
        sum(folder->read(QStringLiteral("Fatture_Elettroniche/2026/") + CourtesyCopy::fileName(first))));
    expected.insert(QStringLiteral("IT01234567897_00002_RC_001.xml"),
                    sum(ReceiptFixtures::delivered(QStringLiteral("IT01234567897_00002.xml"))));
    QString problem;
    const auto entries = InvoiceRegister::entries(period, problem);
    QVERIFY(entries);
    expected.insert(QStringLiteral("Registro_Fatture_2026-03.xls"),
                    sum(InvoiceRegister::document(period, *entries)));
    QCOMPARE(readByPython(result.path), expected);
    // Nothing but the package in the folder: no temporary left.
    QCOMPARE(QDir(out->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Fatture_2026-03.zip"});
}

void TstPackage::theRegisterTotalsAreTheInvoices() {
    const PackagePeriod period = PackagePeriod::month(2026, 3);
    QString problem;
    const auto entries = InvoiceRegister::entries(period, problem);
    QVERIFY2(entries, qPrintable(problem));
    const QList<QStringList> table = rows(InvoiceRegister::document(period, *entries));
    QCOMPARE(table.size(), 1 + 5 + 1); // headings, the five documents, the totals
    const QStringList head = table.first();
    const int total = int(head.indexOf(QStringLiteral("Totale"))),
              state = int(head.indexOf(QStringLiteral("Stato")));
    QVERIFY(total > 0 && state > total);
    QVERIFY(head.contains(QStringLiteral("Imponibile 22%")) && head.contains(QStringLiteral("Imposta 22%")));
    QVERIFY(head.contains(QStringLiteral("Imponibile 0% N6.7")) &&
            head.contains(QStringLiteral("Imponibile 0% N4")));

    // Each row's total is the one its header kept when issued; a credit note's counts against.
    const RecordLayout &layout = Archives::invoices();
    qint64 headersTotal = 0;
    for (int i = 0; i < march.size(); ++i) {
        Record header(layout);
        QVERIFY(RecordScan::readRecord(InvoiceStore::headersPath(), march[i], header));
        const qint64 kept =
            cents(header.get("Totale")) * (header.get("Tipo") == QLatin1String("TD04") ? -1 : 1);
        const QStringList &row = table[1 + i];
        QCOMPARE(row[0], header.get("Numero"));
        QCOMPARE(cents(row[total]), kept);
        QCOMPARE(row[state], QStringLiteral("Emessa"));
        headersTotal += kept;
    }
    const QStringList &sums = table.last();
    QCOMPARE(sums[0], QStringLiteral("Totale"));
    QCOMPARE(cents(sums[total]), headersTotal);
    // Every amount column adds up, and taxable plus tax plus charged stamp duty is the total.
    qint64 across = 0;
    for (int c = 6; c < total; ++c) {
        qint64 column = 0;
        for (int i = 1; i <= 5; ++i)
            column += cents(table[i][c]);
        QCOMPARE(cents(sums[c]), column);
        if (head[c] != QLatin1String("Bollo"))
            across += column;
    }
    QCOMPARE(across, headersTotal); // no stamp duty charged to a client here
    QCOMPARE(cents(sums[int(head.indexOf(QStringLiteral("Bollo")))]), 200); // the exempt invoice's
}

void TstPackage::theRegisterSaysWhatIsPaid() {
    // The second invoice paid whole in two payments, the fourth in part, the third not at all.
    const ReceivablesBook before = Receivables::read(QDate(2026, 3, 31));
    const auto pay = [](qint64 record, qint64 cents) {
        return Payments::record({record, InvoiceStore::load(record)->fileName, QDate(2026, 3, 30),
                                 QStringLiteral("Bonifico"), cents});
    };
    const qint64 second = before.find(march[1])->outstandingCents();
    QVERIFY(second > 100);
    QVERIFY(pay(march[1], 100));
    QVERIFY(pay(march[1], second - 100));
    QVERIFY(pay(march[3], 100));

    const PackagePeriod period = PackagePeriod::month(2026, 3);
    QString problem;
    const auto entries = InvoiceRegister::entries(period, problem);
    QVERIFY2(entries, qPrintable(problem));
    const QList<QStringList> table = rows(InvoiceRegister::document(period, *entries));
    const int paid = int(table.first().indexOf(QStringLiteral("Pagata")));
    QVERIFY(paid > 0);
    QCOMPARE(table[2][paid], QStringLiteral("Sì"));
    QCOMPARE(table[3][paid], QStringLiteral("No"));
    QCOMPARE(table[4][paid], QStringLiteral("In parte"));
    QCOMPARE(table[5][paid], QString()); // the credit note
}

void TstPackage::aQuarterTakesItsThreeMonths() {
    QString problem;
    const auto quarter = InvoiceRegister::entries(PackagePeriod::quarter(2026, 2), problem);
    QVERIFY(quarter);
    QCOMPARE(quarter->size(), 1);
    QCOMPARE(quarter->first().record, april);
    QCOMPARE(InvoiceRegister::entries(PackagePeriod::quarter(2026, 1), problem)->size(), 5);
    QCOMPARE(PackagePeriod::quarter(2026, 1).last, QDate(2026, 3, 31));
    QCOMPARE(PackagePeriod::month(2028, 2).last, QDate(2028, 2, 29));
    const PackageResult result = AccountantPackage::write(PackagePeriod::quarter(2026, 2), out->path());
    QVERIFY(result.written);
    QCOMPARE(readByPython(result.path).keys(),
             (QStringList{"IT01234567897_00006.xml", "Registro_Fatture_2026-T2.xls"}));
}

void TstPackage::aPackageThatCannotBeWrittenLeavesNothing() {
    const PackagePeriod period = PackagePeriod::month(2026, 3);
    // An earlier package of that name stays as it was.
    const QByteArray earlier("PK earlier package");
    QFile old(out->filePath(AccountantPackage::fileName(period)));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(earlier);
    old.close();
    PackageResult result;
    // Read as another user (in root's group): the program folder must let it read the invoices.
    QVERIFY(QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
    {
        ReadOnlyFolder readOnly(out->path());
        if (!readOnly.holds())
            QSKIP("this machine cannot make a folder read-only");
        result = AccountantPackage::write(period, out->path());
    }
    QVERIFY(!result.written);
    QVERIFY2(result.problem.contains(QStringLiteral("non si può scrivere")), qPrintable(result.problem));
    QCOMPARE(QDir(out->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{AccountantPackage::fileName(period)});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), earlier);
}

void TstPackage::aMissingEInvoiceStopsThePackage() {
    QVERIFY(QFile::remove(folder->file(QStringLiteral("Fatture_Elettroniche/2026/IT01234567897_00003.xml"))));
    const PackageResult result = AccountantPackage::write(PackagePeriod::month(2026, 3), out->path());
    QVERIFY(!result.written);
    QVERIFY2(result.problem.contains(QStringLiteral("3/2026")), qPrintable(result.problem));
    QVERIFY(QDir(out->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TstPackage)
#include "tst_package.moc"
