// Where each issued invoice stands: partial payments add up, a credit note
// settles what it credits, a payment counts only for the invoice (record and
// file) it names; days late across month ends and a leap day; the totals due,
// overdue and collected this month; two desks recording at once lose nothing;
// the reminder's WhatsApp link and e-mail carry the Italian text whole.
#include "IssuedInvoices.h"
#include "TestEnv.h"
#include "core/platform/OpenURL.h"
#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordFile.h"
#include "invoices/payments/PaymentReminder.h"
#include "invoices/payments/Payments.h"
#include "invoices/payments/Receivables.h"

#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

using Issued::Made;

namespace {

Payments::Payment paymentOf(const Made &invoice, qint64 cents, const QDate &date = QDate(2026, 3, 1)) {
    return {invoice.record, invoice.fileName, date, QStringLiteral("Bonifico bancario"), cents};
}

} // namespace

class TstPayments : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramFolder> folder;

private slots:
    void init() { folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { folder.reset(); }

    // One invoice of 122,00 (100 + 22%): what its payments and credit notes leave.
    void settledByPaymentsAndCreditNotes_data() {
        QTest::addColumn<QList<qint64>>("payments");
        QTest::addColumn<QString>("creditPrice"); // a credit note's taxable amount, or none
        QTest::addColumn<bool>("paymentNamesOtherFile");
        QTest::addColumn<qint64>("settled");
        QTest::addColumn<qint64>("outstanding");
        QTest::newRow("nothing paid") << QList<qint64>{} << QString() << false << qint64(0) << qint64(12200);
        QTest::newRow("partial payments add up")
            << QList<qint64>{5000, 2201} << QString() << false << qint64(7201) << qint64(4999);
        QTest::newRow("paid in full in three")
            << QList<qint64>{5000, 7000, 200} << QString() << false << qint64(12200) << qint64(0);
        QTest::newRow("a credit note settles what it credits")
            << QList<qint64>{} << QStringLiteral("100") << false << qint64(12200) << qint64(0);
        QTest::newRow("partial credit note and the rest paid")
            << QList<qint64>{6100} << QStringLiteral("50") << false << qint64(12200) << qint64(0);
        QTest::newRow("partial credit note only")
            << QList<qint64>{} << QStringLiteral("25") << false << qint64(3050) << qint64(9150);
        QTest::newRow("a payment naming another file is not this invoice's")
            << QList<qint64>{12200} << QString() << true << qint64(0) << qint64(12200);
    }
    void settledByPaymentsAndCreditNotes() {
        QFETCH(QList<qint64>, payments);
        QFETCH(QString, creditPrice);
        QFETCH(bool, paymentNamesOtherFile);
        QFETCH(qint64, settled);
        QFETCH(qint64, outstanding);
        const QDate date(2026, 2, 10);
        // Another invoice first, so a wrong match by position would show.
        const Made other = Issued::invoice(QStringLiteral("1"), date, QDate(2026, 3, 12), "10");
        const Made invoice = Issued::invoice(QStringLiteral("2"), date, QDate(2026, 3, 12), "100");
        QCOMPARE(invoice.cents, qint64(12200));
        if (!creditPrice.isEmpty()) {
            const QByteArray price = creditPrice.toLatin1();
            // Credit notes of the same number in another year and of another number credit nothing here.
            QVERIFY(Issued::invoice(QStringLiteral("1"), date, {}, "100", 0, &invoice, QStringLiteral("2"),
                                    QDate(2025, 2, 10))
                        .record > 0);
            QVERIFY(Issued::invoice(QStringLiteral("3"), date, {}, price.constData(), 0, &invoice,
                                    QStringLiteral("2"), date)
                        .record > 0);
        }
        for (const qint64 cents : std::as_const(payments)) {
            Payments::Payment p = paymentOf(invoice, cents);
            if (paymentNamesOtherFile)
                p.fileName = other.fileName;
            QVERIFY(Payments::record(p));
        }

        const ReceivablesBook book = Receivables::read(QDate(2026, 3, 1));
        const Receivable *r = book.find(invoice.record);
        QVERIFY(r);
        QCOMPARE(r->paidCents + r->creditedCents, settled);
        QCOMPARE(r->outstandingCents(), outstanding);
        QCOMPARE(Payments::paidCents(invoice.record), settled);
        QCOMPARE(book.find(other.record)->outstandingCents(), other.cents);
        // Credit notes are no invoices to collect.
        QCOMPARE(book.invoices.size(), 2);
        bool listed = false;
        for (const Receivable &open : book.open())
            listed = listed || open.header == invoice.record;
        QCOMPARE(listed, outstanding > 0);
    }

    void daysLateAcrossMonthEnds_data() {
        QTest::addColumn<QDate>("due"); // invalid: the invoice has none and falls due on its date
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("daysLate");
        QTest::newRow("31 January, 2 February") << QDate(2026, 1, 31) << QDate(2026, 2, 2) << 2;
        QTest::newRow("28 February, 1 March") << QDate(2026, 2, 28) << QDate(2026, 3, 1) << 1;
        QTest::newRow("28 February of a leap year, 1 March") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << 2;
        QTest::newRow("30 April, 1 June") << QDate(2026, 4, 30) << QDate(2026, 6, 1) << 32;
        QTest::newRow("31 December, 1 January") << QDate(2025, 12, 31) << QDate(2026, 1, 1) << 1;
        QTest::newRow("due today") << QDate(2026, 3, 31) << QDate(2026, 3, 31) << 0;
        QTest::newRow("due tomorrow") << QDate(2026, 4, 1) << QDate(2026, 3, 31) << 0;
        QTest::newRow("no due date: its own date") << QDate() << QDate(2026, 1, 5) << 5;
    }
    void daysLateAcrossMonthEnds() {
        QFETCH(QDate, due);
        QFETCH(QDate, today);
        QFETCH(int, daysLate);
        const QDate date = due.isValid() ? due.addDays(-30) : QDate(2025, 12, 31);
        const Made invoice = Issued::invoice(QStringLiteral("7"), date, due, "10");
        QVERIFY(invoice.record > 0);
        const ReceivablesBook book = Receivables::read(today);
        QCOMPARE(book.invoices.size(), 1);
        QCOMPARE(book.invoices.first().due, due.isValid() ? due : date);
        QCOMPARE(book.invoices.first().daysLate, daysLate);
        QCOMPARE(book.overdueCents, daysLate > 0 ? invoice.cents : 0);
        QCOMPARE(book.dueCents, invoice.cents);
    }

    void totalsDueOverdueAndCollectedThisMonth() {
        const QDate today(2026, 3, 2);
        // Overdue, partly paid in February and in March.
        const Made late = Issued::invoice(QStringLiteral("1"), QDate(2026, 1, 10), QDate(2026, 2, 27), "100");
        QVERIFY(Payments::record(paymentOf(late, 2000, QDate(2026, 2, 28))));
        QVERIFY(Payments::record(paymentOf(late, 1000, QDate(2026, 3, 1))));
        // Not yet due.
        const Made coming =
            Issued::invoice(QStringLiteral("2"), QDate(2026, 2, 20), QDate(2026, 3, 20), "10");
        // Paid in full this month: out of the list, in the month's collections.
        const Made paid = Issued::invoice(QStringLiteral("3"), QDate(2026, 2, 1), QDate(2026, 2, 15), "50");
        QVERIFY(Payments::record(paymentOf(paid, paid.cents, QDate(2026, 3, 2))));
        // Settled by a credit note: no collection.
        const Made credited =
            Issued::invoice(QStringLiteral("4"), QDate(2026, 2, 2), QDate(2026, 2, 16), "20");
        QVERIFY(Issued::invoice(QStringLiteral("5"), QDate(2026, 2, 3), {}, "20", 0, &credited,
                                QStringLiteral("4"), QDate(2026, 2, 2))
                    .record > 0);
        // A payment of last March is not this month's.
        QVERIFY(Payments::record(paymentOf(paid, 1, QDate(2025, 3, 2))));

        const ReceivablesBook book = Receivables::read(today);
        const QList<Receivable> open = book.open();
        QCOMPARE(open.size(), 2);
        QCOMPARE(open.at(0).header, late.record); // by due date
        QCOMPARE(open.at(1).header, coming.record);
        QCOMPARE(open.at(0).daysLate, 3);
        QCOMPARE(book.dueCents, (12200 - 3000) + 1220);
        QCOMPARE(book.overdueCents, 12200 - 3000);
        QCOMPARE(book.collectedCents, 1000 + 6100);
        QCOMPARE(book.leftOut, 0);
    }

    // A damaged payment is left out and counted, never added.
    void unreadablePaymentLeftOutAndCounted() {
        const Made invoice =
            Issued::invoice(QStringLiteral("1"), QDate(2026, 1, 10), QDate(2026, 2, 27), "100");
        QVERIFY(Payments::record(paymentOf(invoice, 500)));
        Record bad(Archives::payments());
        bad.set("Fattura", QString::number(invoice.record));
        bad.set("NomeFile", invoice.fileName);
        bad.set("Data", QStringLiteral("01/03/2026"));
        bad.set("Importo", QStringLiteral("1.250,00"));
        RecordFile file(ProgramFolder::file(QStringLiteral("Incassi.pro")), Archives::payments().size());
        QVERIFY(file.open());
        QVERIFY(file.append(bad.bytes()));
        file.close();
        const ReceivablesBook book = Receivables::read(QDate(2026, 3, 2));
        QCOMPARE(book.find(invoice.record)->paidCents, qint64(500));
        QCOMPARE(book.leftOut, 1);
    }

    void twoDesksRecordingAtOnceLoseNone() {
        const Made invoice =
            Issued::invoice(QStringLiteral("1"), QDate(2026, 1, 10), QDate(2026, 2, 27), "100");
        const int count = 150;
        const QString go = folder->file(QStringLiteral("go"));
        QProcess desk;
        desk.start(QStringLiteral(PAYMENT_RECORDER),
                   {folder->path(), QString::number(invoice.record), invoice.fileName,
                    QStringLiteral("altra"), QString::number(count), go});
        QVERIFY(desk.waitForStarted());
        QFile(go).open(QIODevice::WriteOnly);
        for (int i = 0; i < count; ++i) {
            Payments::Payment p = paymentOf(invoice, 1);
            p.method = QStringLiteral("questa %1").arg(i);
            QVERIFY(Payments::record(p));
        }
        QVERIFY(desk.waitForFinished(60000));
        QCOMPARE(desk.exitCode(), 0);

        int leftOut = -1;
        const std::optional<QList<Payments::Payment>> all = Payments::all(&leftOut);
        QVERIFY(all);
        QCOMPARE(leftOut, 0);
        QSet<QString> methods;
        for (const Payments::Payment &p : *all)
            methods.insert(p.method);
        QCOMPARE(all->size(), 2 * count);
        QCOMPARE(methods.size(), 2 * count);
        for (int i = 0; i < count; ++i) {
            QVERIFY(methods.contains(QStringLiteral("questa %1").arg(i)));
            QVERIFY(methods.contains(QStringLiteral("altra %1").arg(i)));
        }
        QCOMPARE(Payments::paidCents(invoice.record), qint64(2 * count));
        QCOMPARE(QFileInfo(folder->file(QStringLiteral("Incassi.pro"))).size() % Archives::payments().size(),
                 0);
    }

    void reminderLinkAndMailCarryTheText() {
        Receivable r;
        r.number = QStringLiteral("12");
        r.date = QDate(2026, 1, 30);
        r.due = QDate(2026, 1, 31);
        r.totalCents = 123450;
        r.paidCents = 3000;
        r.daysLate = 2;
        const QString text =
            QStringLiteral("Gentile Cliente, le ricordiamo che la fattura n. 12 del 30/01/2026 risulta "
                           "ancora da saldare per "
                           "1.204,50 euro (scaduta il 31/01/2026, da 2 giorni). La preghiamo di provvedere "
                           "al pagamento; se lo "
                           "ha già effettuato, non tenga conto di questo messaggio. Cordiali saluti.");
        QCOMPARE(PaymentReminder::text(r), text);

        const QUrl link(PaymentReminder::whatsAppLink(QStringLiteral(" 333 1234567 "), r));
        QCOMPARE(link.scheme(), QStringLiteral("https"));
        QCOMPARE(link.path(), QStringLiteral("/send"));
        const QUrlQuery query(link);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
        QCOMPARE(query.queryItems().at(0).first, QStringLiteral("phone"));
        QCOMPARE(query.queryItemValue(QStringLiteral("phone")), QStringLiteral("393331234567"));
        QCOMPARE(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), text);

        // One day late is said in the singular; not yet due names the due date.
        r.daysLate = 1;
        QVERIFY(PaymentReminder::text(r).contains(QStringLiteral("(scaduta il 31/01/2026, da 1 giorno)")));
        r.daysLate = 0;
        QVERIFY(PaymentReminder::text(r).contains(QStringLiteral("(in scadenza il 31/01/2026)")));

        // The mail: one address however it is written, the subject and the body whole.
        const QUrl mail =
            TMisc::urlFor(PaymentReminder::mailCommand(QStringLiteral("conti@rossi.it?cc=x@y.it"), r));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(QUrl::FullyDecoded), QStringLiteral("conti@rossi.it?cc=x@y.it"));
        const QUrlQuery mailQuery(mail);
        QCOMPARE(mailQuery.queryItems().size(), 2);
        QCOMPARE(mailQuery.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Sollecito di pagamento fattura n. 12 del 30/01/2026"));
        QCOMPARE(mailQuery.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 PaymentReminder::text(r));
    }
};

QTEST_GUILESS_MAIN(TstPayments)
#include "tst_payments.moc"
