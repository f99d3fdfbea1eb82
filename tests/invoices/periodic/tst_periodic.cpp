// The month's invoices from the contracts: the rhythms an office types, the
// months a fee falls due in (contracts signed on the 31st and on 29 February
// over a year), what cannot be invoiced listed with its reason and never
// invoiced, the drafts made and issued from the screen (every XML through the
// official schema), a period invoiced once from two desks at once, and a set
// of drafts that cannot be written whole leaving none.
#include "FullDisk.h"
#include "InvoiceDesk.h"
#include "ReadOnly.h"
#include "TestEnv.h"
#include "core/platform/Clock.h"
#include "core/platform/ProgramFolder.h"
#include "core/records/RecordScan.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/card/Fatture.h"
#include "invoices/einvoice/SchemaCheck.h"
#include "invoices/periodic/ContractFees.h"
#include "invoices/periodic/FatturazionePeriodica.h"
#include "invoices/periodic/FeeBatch.h"
#include "invoices/print/CourtesyCopy.h"

#include <QFile>
#include <QMultiMap>
#include <QSet>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

struct Contract {
    QString number, signedOn, rhythm, fee;
    Buyer client;
};

QByteArray contractRecord(const Contract &c) {
    Record r(Archives::contracts());
    r.set("txtNumContratto", c.number);
    r.set("txtData", c.signedOn);
    r.set("txtCliente", c.client.name);
    r.set("txtPartitaIvaCli", c.client.vatNumber);
    r.set("txtCodFiscCli", c.client.taxCode);
    r.set("txtPeriodicita", c.rhythm);
    r.set("txtImpCanone", c.fee);
    return r.bytes();
}

bool writeContracts(const QList<Contract> &contracts) {
    QFile file(ProgramFolder::file(Archives::contracts().fileName()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const Contract &c : contracts)
        file.write(contractRecord(c));
    return file.flush();
}

const Buyer &business() {
    static const Buyer b = Samples::business().buyer;
    return b;
}
const Buyer &publicOffice() {
    static const Buyer b = Samples::publicOffice().buyer;
    return b;
}
const Buyer &personWithoutBillingData() {
    static const Buyer b = Samples::privatePerson().buyer;
    return b;
}

// A client with billing data whose card has no address: its invoice fails the checks.
constexpr qint64 NoAddress = 4;
Buyer noAddress() {
    Buyer b;
    b.name = QStringLiteral("Bianchi Laura");
    b.taxCode = QStringLiteral("BNCLRA80A41F205X");
    return b;
}

bool writeClientWithoutAddress() {
    QFile file(ProgramFolder::file(Archives::clients().fileName()));
    if (!file.open(QIODevice::Append))
        return false;
    file.write(InvoiceDesk::client(noAddress()));
    file.close();
    BillingData data = BillingStore::proposed(NoAddress, {}, noAddress().taxCode, {});
    return BillingStore::save(data);
}

// The periods of Fatture_Canoni.pro that name an invoice: "contract record/period" -> header.
QMultiMap<QString, qint64> claimed() {
    QMultiMap<QString, qint64> found;
    const RecordLayout &l = Archives::contractFees();
    RecordScan::forEach(ContractFees::claimsPath(), l, [&](const char *r, qint64) {
        const qint64 header = decodeField(l, r, l.indexOf("Fattura")).toLongLong();
        if (header > 0)
            found.insert(decodeField(l, r, l.indexOf("Contratto")) + u'/' +
                             decodeField(l, r, l.indexOf("Periodo")),
                         header);
        return true;
    });
    return found;
}

qint64 count(const RecordLayout &layout) {
    return QFile(ProgramFolder::file(layout.fileName())).size() / layout.size();
}

// The lines of Fatture_Righe.pro that belong to an invoice.
int ownedLines() {
    int owned = 0;
    const RecordLayout &l = Archives::invoiceLines();
    RecordScan::forEach(InvoiceStore::linesPath(), l, [&](const char *r, qint64) {
        owned += fieldBytes(l, r, l.indexOf("Fattura")).isEmpty() ? 0 : 1;
        return true;
    });
    return owned;
}

QByteArray bytesOf(const QString &name) {
    QFile f(ProgramFolder::file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstPeriodic : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenSeams> seams;

    bool writeDesk() {
        return InvoiceDesk::writeCompany(seams->folder.path()) &&
               InvoiceDesk::writeClients(seams->folder.path());
    }
    static QString stateColumn(const TfrmFatturazionePeriodica &s, int row) {
        return s.lstContratti->topLevelItem(row)->text(4);
    }

private slots:
    void init() {
        seams = std::make_unique<ScreenSeams>();
        Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
    }
    void cleanup() {
        Clock::setFixed(QDateTime());
        seams.reset();
    }

    // The invoice card's "Fatture dai contratti" opens the screen on this month.
    void theInvoiceCardOpensIt() {
        QVERIFY(writeDesk());
        TfrmFatture card;
        QString opened, period;
        whenModal([&](QWidget *w) {
            if (auto *screen = qobject_cast<TfrmFatturazionePeriodica *>(w)) {
                opened = screen->windowTitle();
                period = screen->txtPeriodo->text();
            }
            w->close();
        });
        card.cmdPeriodica->click();
        QCOMPARE(opened, QStringLiteral(" Fatture dai contratti"));
        QCOMPARE(period, QStringLiteral("03/2026"));
    }

    void rhythmsAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("months"); // 0: not understood
        const QList<std::pair<const char *, int>> rows = {{"mensile", 1},
                                                          {" MENSILE. ", 1},
                                                          {"Mens.", 1},
                                                          {"ogni mese", 1},
                                                          {"1 mese", 1},
                                                          {"bimestrale", 2},
                                                          {"Bim.", 2},
                                                          {"ogni 2 mesi", 2},
                                                          {"trimestrale", 3},
                                                          {"Trim.", 3},
                                                          {"ogni tre mesi", 3},
                                                          {"3 mesi", 3},
                                                          {"quadrimestrale", 4},
                                                          {"Quadrim.", 4},
                                                          {"semestrale", 6},
                                                          {"Sem.", 6},
                                                          {"ogni sei mesi", 6},
                                                          {"annuale", 12},
                                                          {"Annuo", 12},
                                                          {"annua", 12},
                                                          {"ogni 12 mesi", 12},
                                                          {"Annualmente", 12},
                                                          // Not understood: never invoiced on a guess.
                                                          {"quindicinale", 0},
                                                          {"settimanale", 0},
                                                          {"bimensile", 0},
                                                          {"a chiamata", 0},
                                                          {"ogni 5 mesi", 0},
                                                          {"mensile e trimestrale", 0},
                                                          {"", 0},
                                                          {"biennale", 0}};
        for (const auto &[typed, months] : rows)
            QTest::newRow(*typed ? typed : "(empty)") << QString::fromUtf8(typed) << months;
    }
    void rhythmsAsTyped() {
        QFETCH(QString, typed);
        QFETCH(int, months);
        const std::optional<Periodicity> read = Periodicities::read(typed);
        QCOMPARE(read ? read->months : 0, months);
    }

    // Each contract alone in the archive, asked for every month of 2025: the
    // months it is listed in, and the line of its invoice.
    void monthsDueOverAYear_data() {
        QTest::addColumn<QString>("signedOn");
        QTest::addColumn<QString>("rhythm");
        QTest::addColumn<QString>("months");
        QTest::newRow("31st, monthly") << "31/01/2025"
                                       << "mensile"
                                       << "1 2 3 4 5 6 7 8 9 10 11 12";
        QTest::newRow("31st, every two months") << "31/01/2025"
                                                << "bimestrale"
                                                << "1 3 5 7 9 11";
        QTest::newRow("31st, quarterly") << "31/01/2025"
                                         << "trimestrale"
                                         << "1 4 7 10";
        QTest::newRow("31st, every four months, signed the year before") << "31/08/2024"
                                                                         << "quadrimestrale"
                                                                         << "4 8 12";
        QTest::newRow("31st, half-yearly") << "31/05/2024"
                                           << "semestrale"
                                           << "5 11";
        QTest::newRow("31st, from October only") << "31/10/2025"
                                                 << "mensile"
                                                 << "10 11 12";
        QTest::newRow("29 February, monthly") << "29/02/2024"
                                              << "mensile"
                                              << "1 2 3 4 5 6 7 8 9 10 11 12";
        QTest::newRow("29 February, quarterly") << "29/02/2024"
                                                << "Trim."
                                                << "2 5 8 11";
        QTest::newRow("29 February, yearly in a common year") << "29/02/2024"
                                                              << "annuale"
                                                              << "2";
        QTest::newRow("signed later than the year") << "15/01/2026"
                                                    << "mensile"
                                                    << "";
    }
    void monthsDueOverAYear() {
        QFETCH(QString, signedOn);
        QFETCH(QString, rhythm);
        QFETCH(QString, months);
        QVERIFY(writeDesk());
        QVERIFY(writeContracts(
            {{QStringLiteral("7"), signedOn, rhythm, QStringLiteral("150,0000"), business()}}));
        QStringList listed;
        for (int month = 1; month <= 12; ++month) {
            const std::optional<QList<ContractFee>> fees = ContractFees::due({2025, month});
            QVERIFY(fees);
            if (fees->isEmpty())
                continue;
            QCOMPARE(fees->size(), 1);
            const ContractFee &fee = fees->first();
            QCOMPARE(fee.state, ContractFee::State::ToInvoice);
            QCOMPARE(fee.draft.lines.size(), 1);
            QCOMPARE(fee.draft.lines.first().description, QStringLiteral("Canone %1 %2/2025, contratto n. 7")
                                                              .arg(Periodicities::read(rhythm)->name())
                                                              .arg(month, 2, 10, QLatin1Char('0')));
            listed << QString::number(month);
        }
        QCOMPARE(listed.join(u' '), months);
    }

    // A rhythm not understood, a client without billing data, a fee or a date
    // that cannot be read: listed with the reason, never ticked, never
    // invoiced; the one contract in order is the only draft made.
    void whatCannotBeInvoicedIsListedWithItsReason() {
        QVERIFY(writeDesk());
        QVERIFY(writeContracts({
            {"1", "10/01/2025", "quindicinale", "80,0000", business()},
            {"2", "10/01/2025", "mensile", "80,0000", personWithoutBillingData()},
            {"3", "10/01/2025", "mensile", "ottanta", business()},
            {"4", "31/02/2025", "mensile", "80,0000", business()},
            {"5", "", "", "", business()}, // no fee at all: not a periodic contract
            {"6", "10/01/2025", "mensile", "80,0000", publicOffice()},
        }));
        TfrmFatturazionePeriodica screen;
        QCOMPARE(screen.txtPeriodo->text(), QStringLiteral("03/2026"));
        screen.cmdMostra->click();
        QCOMPARE(screen.lstContratti->topLevelItemCount(), 5);
        const QList<std::pair<ContractFee::State, QString>> expected = {
            {ContractFee::State::UnknownPeriodicity, "Periodicità non riconosciuta: \"quindicinale\""},
            {ContractFee::State::NoBillingData, "Il cliente non ha dati di fatturazione"},
            {ContractFee::State::UnreadableFee, "Importo del canone non leggibile: \"ottanta\""},
            {ContractFee::State::UnreadableDate, "Data di stipula non leggibile"},
            {ContractFee::State::ToInvoice, "Da fatturare"},
        };
        for (int row = 0; row < expected.size(); ++row) {
            QCOMPARE(screen.feeAt(row).state, expected.at(row).first);
            QVERIFY2(stateColumn(screen, row).startsWith(expected.at(row).second),
                     qPrintable(stateColumn(screen, row)));
            const bool checkable = screen.lstContratti->topLevelItem(row)->flags() & Qt::ItemIsUserCheckable;
            QCOMPARE(checkable, row == 4);
        }
        screen.cmdCrea->click();
        QCOMPARE(count(Archives::invoices()), 1);
        QCOMPARE(claimed().keys(), QStringList{QStringLiteral("6/03/2026")});
        screen.txtPeriodo->setText(QStringLiteral("4/2026"));
        screen.cmdMostra->click();
        QCOMPARE(screen.feeAt(0).state, ContractFee::State::UnknownPeriodicity);
        QCOMPARE(screen.feeAt(4).state, ContractFee::State::ToInvoice);
        QCOMPARE(screen.txtPeriodo->text(), QStringLiteral("04/2026"));
    }

    // Crea bozze then Emetti bozze as a user does: the fee rounded half up to
    // the cent, the buyer from its billing data; each draft issued through the
    // checks, the schema and the files of a single invoice; one that fails
    // its checks is named and stays a draft; nothing is offered twice.
    void draftsMadeThenIssuedEachThroughTheSchema() {
        QVERIFY(writeDesk());
        QVERIFY(writeClientWithoutAddress());
        QVERIFY(writeContracts({
            {"12/A", "31/01/2026", "mensile", "99,9950", business()},
            {"13", "31/12/2025", "trimestrale", "12,3449", publicOffice()},
            {"14", "31/03/2025", "annuale", "200,0000", noAddress()},
        }));
        TfrmFatturazionePeriodica screen;
        screen.cmdMostra->click();
        QCOMPARE(screen.lstContratti->topLevelItemCount(), 3);
        QVERIFY(screen.cmdCrea->isEnabled());
        QVERIFY(!screen.cmdEmetti->isEnabled());
        screen.cmdCrea->click();
        QCOMPARE(seams->messages.shown.last().kind, MessageKind::Information);

        const QList<std::tuple<QString, QString, qint64>> drafts = {
            {"Canone mensile 03/2026, contratto n. 12/A", business().name, 10000},
            {"Canone trimestrale 03/2026, contratto n. 13", publicOffice().name, 1234},
            {"Canone annuale 03/2026, contratto n. 14", noAddress().name, 20000}};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(screen.feeAt(row).state, ContractFee::State::Draft);
            const std::optional<InvoiceStore::Stored> stored = InvoiceStore::load(screen.feeAt(row).invoice);
            QVERIFY(stored);
            QVERIFY(!stored->isIssued());
            QCOMPARE(stored->invoice.lines.size(), 1);
            QCOMPARE(stored->invoice.lines.first().description, std::get<0>(drafts.at(row)));
            QCOMPARE(stored->invoice.buyer.name, std::get<1>(drafts.at(row)));
            QCOMPARE(stored->invoice.lines.first().unitPrice.timesInCents(Decimal::whole(1)),
                     std::get<2>(drafts.at(row)));
        }
        // The business is under reverse charge: its line takes 0% N6.7, as on the card.
        QCOMPARE(InvoiceStore::load(screen.feeAt(0).invoice)->invoice.lines.first().natura,
                 QStringLiteral("N6.7"));
        QVERIFY(!screen.cmdCrea->isEnabled()); // nothing left to make

        screen.cmdEmetti->click();
        const ShownMessage said = seams->messages.shown.last();
        QCOMPARE(said.kind, MessageKind::Warning);
        QVERIFY2(said.text.startsWith(QStringLiteral("Fatture emesse: 2 su 3.")), qPrintable(said.text));
        QVERIFY2(said.text.contains(QStringLiteral("contratto n. 14 (Bianchi Laura): ")),
                 qPrintable(said.text));
        QVERIFY(!said.text.contains(QStringLiteral("contratto n. 13")));

        for (int row = 0; row < 2; ++row) {
            QCOMPARE(screen.feeAt(row).state, ContractFee::State::Issued);
            const std::optional<InvoiceStore::Stored> stored = InvoiceStore::load(screen.feeAt(row).invoice);
            QVERIFY(stored && stored->isIssued());
            QCOMPARE(stateColumn(screen, row),
                     QStringLiteral("Fatturato: fattura n. %1/2026").arg(stored->invoice.number));
            QFile xml(ProgramFolder::file(QStringLiteral("Fatture_Elettroniche/2026/") + stored->fileName));
            QVERIFY2(xml.open(QIODevice::ReadOnly), qPrintable(xml.fileName()));
            const QByteArray document = xml.readAll();
            QVERIFY(SchemaCheck::isValid(document));
            QVERIFY(document.contains(std::get<0>(drafts.at(row)).toUtf8()));
            QVERIFY(QFile::exists(CourtesyCopy::path(stored->invoice)));
        }
        QCOMPARE(screen.feeAt(2).state, ContractFee::State::Draft);
        QVERIFY(!InvoiceStore::load(screen.feeAt(2).invoice)->isIssued());
        QCOMPARE(claimed().size(), 3);
    }

    // Two desks have listed the same month and make its drafts at the same
    // moment: one makes them all, the other is refused whole; a list shown
    // before another desk's batch offers nothing twice either.
    void aPeriodIsInvoicedOnceFromTwoDesks() {
        QVERIFY(writeDesk());
        QList<Contract> contracts;
        for (int i = 1; i <= 30; ++i)
            contracts << Contract{QString::number(i), "31/01/2026", "mensile", "50,0000",
                                  i % 2 ? business() : publicOffice()};
        QVERIFY(writeContracts(contracts));
        const QString go = seams->folder.file(QStringLiteral("via"));
        QList<QProcess *> desks;
        for (int d = 0; d < 2; ++d) {
            auto *desk = new QProcess(this);
            desk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            desk->start(QStringLiteral(FEE_BATCHER),
                        {seams->folder.path(), QStringLiteral("03/2026"),
                         seams->folder.file(QStringLiteral("pronto%1").arg(d)), go});
            QVERIFY(desk->waitForStarted());
            desks << desk;
        }
        // Both have listed the month before either writes.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seams->folder.file(QStringLiteral("pronto0"))) &&
                                     QFile::exists(seams->folder.file(QStringLiteral("pronto1"))),
                                 30000);
        QVERIFY(QFile(go).open(QIODevice::WriteOnly));
        QList<int> codes;
        for (QProcess *desk : desks) {
            QVERIFY(desk->waitForFinished(60000));
            codes << desk->exitCode();
        }
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, (QList<int>{0, 4}));
        QCOMPARE(count(Archives::invoices()), 30);
        const QMultiMap<QString, qint64> periods = claimed();
        QCOMPARE(periods.size(), 30);
        QCOMPARE(QSet<QString>(periods.keyBegin(), periods.keyEnd()).size(), 30);
        for (auto it = periods.cbegin(); it != periods.cend(); ++it) {
            const std::optional<InvoiceStore::Stored> stored = InvoiceStore::load(it.value());
            QVERIFY(stored);
            QCOMPARE(
                stored->invoice.lines.first().description,
                QStringLiteral("Canone mensile 03/2026, contratto n. %1").arg(it.key().section(u'/', 0, 0)));
        }

        // This desk's list, shown before another desk invoices April.
        TfrmFatturazionePeriodica screen;
        screen.txtPeriodo->setText(QStringLiteral("04/2026"));
        screen.cmdMostra->click();
        QCOMPARE(screen.feeAt(0).state, ContractFee::State::ToInvoice);
        const std::optional<QList<ContractFee>> april = ContractFees::due({2026, 4});
        QVERIFY(april);
        QCOMPARE(FeeBatch::create(april->mid(0, 1), {2026, 4}).outcome, FeeBatchResult::Outcome::Created);
        screen.cmdCrea->click();
        QCOMPARE(seams->messages.shown.last().kind, MessageKind::Warning);
        QVERIFY(seams->messages.lastText().contains(QStringLiteral("il canone di 1 per 04/2026")));
        QCOMPARE(count(Archives::invoices()), 31);
        QCOMPARE(screen.feeAt(0).state, ContractFee::State::Draft);
        QCOMPARE(screen.feeAt(1).state, ContractFee::State::ToInvoice);
    }

    // A set of drafts that cannot be written whole leaves none: on a read-only
    // folder, and on a disk that fills up after the periods, or after the
    // periods and the lines. What was written is given back, so the same
    // contracts are invoiced at the next try.
    void aBatchThatCannotBeWrittenLeavesNoDraft_data() {
        QTest::addColumn<int>("room"); // bytes left on the disk; -1: a read-only folder
        // Where the set stops: the periods' records, then the lines, are written and given back.
        QTest::addColumn<bool>("periodsWritten");
        QTest::addColumn<bool>("linesWritten");
        // Five drafts need a block more for each file: the periods' new file,
        // the lines after the earlier draft's two, the headers after its one.
        QTest::newRow("read-only folder") << -1 << false << false;
        QTest::newRow("disk full") << 0 << false << false;
        QTest::newRow("room for the periods") << 4096 << true << false;
        QTest::newRow("room for the periods and the lines") << 8192 << true << true;
    }
    void aBatchThatCannotBeWrittenLeavesNoDraft() {
        QFETCH(int, room);
        QFETCH(bool, periodsWritten);
        QFETCH(bool, linesWritten);
        std::unique_ptr<FullDisk> disk;
        if (room >= 0) {
            disk = std::make_unique<FullDisk>(seams->folder.path());
            if (!disk->mounted())
                QSKIP("a full disk needs root to mount a small file system");
        }
        QVERIFY(writeDesk());
        QList<Contract> contracts;
        for (int i = 1; i <= 5; ++i)
            contracts << Contract{QString::number(i), "10/01/2026", "mensile", "80,0000", business()};
        QVERIFY(writeContracts(contracts));
        // An earlier draft, which must stay as it is.
        qint64 earlier = 0;
        QVERIFY(InvoiceStore::saveDraft(Samples::business(), earlier));
        TfrmFatturazionePeriodica screen;
        screen.cmdMostra->click();
        QCOMPARE(screen.lstContratti->topLevelItemCount(), 5);
        const QByteArray headers = bytesOf(Archives::invoices().fileName());
        const qint64 linesBefore = count(Archives::invoiceLines());
        const int ownedBefore = ownedLines();
        {
            std::unique_ptr<ReadOnlyFolder> readOnly;
            if (room < 0) {
                readOnly = std::make_unique<ReadOnlyFolder>(seams->folder.path());
                if (!readOnly->holds())
                    QSKIP("this machine cannot make a folder read-only");
            } else {
                QVERIFY(disk->fill());
                QVERIFY(room == 0 || disk->leaveRoom(room));
            }
            screen.cmdCrea->click();
        }
        QCOMPARE(seams->messages.shown.last().kind, MessageKind::Error);
        QVERIFY(seams->messages.lastText().contains(QStringLiteral("Nessuna bozza è stata creata")));
        QCOMPARE(count(Archives::contractFees()), periodsWritten ? 5 : 0);
        QCOMPARE(count(Archives::invoiceLines()), linesBefore + (linesWritten ? 5 : 0));
        QCOMPARE(bytesOf(Archives::invoices().fileName()), headers);
        QCOMPARE(ownedLines(), ownedBefore);
        QVERIFY(claimed().isEmpty());
        for (int row = 0; row < 5; ++row)
            QCOMPARE(screen.feeAt(row).state, ContractFee::State::ToInvoice);

        if (disk) {
            // Room again (the small disk holds the drafts once the contracts, already
            // listed on the screen, are off it): the periods given back invoice again.
            QVERIFY(QFile::remove(seams->folder.file(QStringLiteral("riempitivo.bin"))));
            QVERIFY(QFile::remove(ProgramFolder::file(Archives::contracts().fileName())));
            screen.cmdCrea->click();
            QCOMPARE(seams->messages.shown.last().kind, MessageKind::Information);
            QCOMPARE(claimed().size(), 5);
            QCOMPARE(ownedLines(), ownedBefore + 5);
            QCOMPARE(count(Archives::invoices()), 6);
        }
    }
};

QTEST_MAIN(TstPeriodic)
#include "tst_periodic.moc"
