// The invoice search, the list of invoices and the invoice export over one
// small archive: issued invoices of two years, a credit note, a draft and a
// header whose total cannot be read. The search finds by its criteria and
// hands back the very record; the list orders newest first or by number and
// adds up in cents (credit notes taken off, drafts apart); the export writes
// Fatture.xls cell by cell.
#include "InvoiceSamples.h"
#include "PdfText.h"
#include "ScriptedPrinter.h"
#include "TestEnv.h"
#include "core/files/Workbook.h"
#include "core/records/Archives.h"
#include "core/records/RecordFile.h"
#include "core/text/TextRules.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/card/Fatture.h"
#include "invoices/einvoice/Totals.h"
#include "invoices/list/ElencoFatture.h"
#include "invoices/list/ExpFatture.h"
#include "invoices/list/TrovaFatture.h"
#include "ui/export/GridModel.h"
#include "ui/lists/ListPanel.h"
#include "ui/lists/RecordListModel.h"
#include "ui/lists/RecordListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

struct Stored {
    const char *client;
    const char *vat;     // the client's VAT number, or empty
    const char *taxCode; // or tax code
    QDate date;
    const char *type;
    const char *number; // empty: a draft
    const char *quantity;
    const char *price; // one line at 22%
};

// Record numbers 1..5 in this order; the total of each in the comment.
const QList<Stored> &fixture() {
    static const QList<Stored> invoices = {
        {"Rossi Mario", "", "RSSMRA85T10A562S", QDate(2025, 12, 20), Invoice::Bill, "1", "1",
         "100"}, // 122,00
        {"Officine Brambilla S.p.A.", "12345678903", "", QDate(2026, 1, 10), Invoice::Bill, "1", "3",
         "33,33"}, // 99,99 + 22,00 = 121,99
        {"Condominio Aurora", "", "91234567890", QDate(2026, 3, 15), Invoice::Bill, "", "1", "10"}, // 12,20
        {"Officine Brambilla S.p.A.", "12345678903", "", QDate(2026, 2, 20), Invoice::CreditNote, "2", "1",
         "50"},                                                                                       // 61,00
        {"Rossi Mario", "", "RSSMRA85T10A562S", QDate(2026, 2, 20), Invoice::Bill, "3", "1", "0,10"}, // 0,12
    };
    return invoices;
}

qint64 store(const Stored &s) {
    Invoice invoice = Samples::privatePerson();
    invoice.buyer.name = QString::fromUtf8(s.client);
    invoice.buyer.vatNumber = QString::fromLatin1(s.vat);
    invoice.buyer.taxCode = QString::fromLatin1(s.taxCode);
    invoice.date = s.date;
    invoice.type = QString::fromLatin1(s.type);
    invoice.lines = {Samples::line(QStringLiteral("Pulizia"), s.quantity, s.price)};
    qint64 record = 0;
    if (!InvoiceStore::saveDraft(invoice, record))
        return 0;
    if (*s.number) {
        invoice.number = QString::fromLatin1(s.number);
        invoice.progressive = QStringLiteral("%1").arg(record, 5, 10, QLatin1Char('0'));
        const QString file = QStringLiteral("IT01234567897_") + invoice.progressive + QStringLiteral(".xml");
        if (!InvoiceStore::markIssued(record, invoice, file, *Totals::of(invoice)))
            return 0;
    }
    return record;
}

// A header another program or an old version left: its total is written the
// wrong way, so no total can take it in.
void appendDamaged() {
    Record r(Archives::invoices());
    r.set("Stato", QString::fromLatin1(InvoiceRecord::Draft));
    r.set("Data", QStringLiteral("01/01/2020"));
    r.set("Tipo", QString::fromLatin1(Invoice::Bill));
    r.set("Denominazione", QStringLiteral("Vecchia bozza"));
    r.set("Totale", QStringLiteral("1.250,00"));
    RecordFile file(InvoiceStore::headersPath(), Archives::invoices().size());
    QVERIFY(file.open());
    QVERIFY(file.append(r.bytes()));
}

QList<qint64> shownRecords(const ListPanel *panel) {
    QList<qint64> numbers;
    const RecordListModel *m = panel->lstRecords->listModel();
    for (int row = 0; row < m->count(); ++row)
        numbers << m->recordNumber(row);
    return numbers;
}

} // namespace

class TstInvoiceLists : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenSeams> seams;

private slots:
    void init() {
        seams = std::make_unique<ScreenSeams>();
        for (int i = 0; i < fixture().size(); ++i)
            QCOMPARE(store(fixture().at(i)), qint64(i + 1));
        appendDamaged();
    }
    void cleanup() { seams.reset(); }

    void searchFindsByItsCriteria_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("found");
        QTest::newRow("client, any case") << "txtCliente"
                                          << "brambilla" << QList<qint64>{2, 4};
        QTest::newRow("VAT number") << "txtPartitaIva"
                                    << "12345678903" << QList<qint64>{2, 4};
        QTest::newRow("tax code") << "txtCodFisc"
                                  << "rssmra85" << QList<qint64>{1, 5};
        QTest::newRow("year") << "txtAnno"
                              << "2025" << QList<qint64>{1};
        QTest::newRow("date") << "txtData"
                              << "20/02/2026" << QList<qint64>{4, 5};
        QTest::newRow("drafts") << "txtStato"
                                << "bozza" << QList<qint64>{3, 6};
        QTest::newRow("issued") << "txtStato"
                                << "Emessa" << QList<qint64>{1, 2, 4, 5};
        QTest::newRow("credit notes") << "txtTipo"
                                      << "TD04" << QList<qint64>{4};
        QTest::newRow("number") << "txtNumero"
                                << "3" << QList<qint64>{5};
        QTest::newRow("nothing") << "txtCliente"
                                 << "Bianchi" << QList<qint64>{};
    }
    void searchFindsByItsCriteria() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, found);
        TfrmTrovaFatture search;
        search.show();
        search.criterion(control.toLatin1().constData())->setText(typed);
        search.btnCerca->click();
        QCOMPARE(shownRecords(search.list), found);
    }

    // The line shows number, date, type, client, total and state; a
    // double-click hands back the very header chosen.
    void searchHandsBackTheChosenInvoice() {
        TfrmTrovaFatture search;
        qint64 handed = 0;
        QString handedClient;
        search.setHandBack([&](const Record &r, qint64 number) {
            handed = number;
            handedClient = r.get("Denominazione");
        });
        search.show();
        search.criterion("txtCliente")->setText(QStringLiteral("Rossi"));
        search.btnCerca->click();
        const RecordListModel *m = search.list->lstRecords->listModel();
        QCOMPARE(m->count(), 2);
        QCOMPARE(m->line(1),
                 QStringLiteral("N. 3       del 20/02/2026  TD01  Rossi Mario                         "
                                "  € 0,12          Emessa"));
        search.loadLine(1);
        QCOMPARE(handed, qint64(5));
        QCOMPARE(handedClient, QStringLiteral("Rossi Mario"));
        QVERIFY(!search.isVisible());
    }

    void listTotalsInCents() {
        TfrmElencoFatture list;
        list.show();
        QCOMPARE(list.list->lstRecords->listModel()->count(), 6);
        // 122,00 + 121,99 - 61,00 (the credit note) + 0,12; the draft apart, the damaged header in neither.
        QCOMPARE(list.issuedCents(), qint64(18311));
        QCOMPARE(list.lblTotale->text(), QStringLiteral("€ 183,11"));
        QCOMPARE(list.draftCents(), qint64(1220));
        QCOMPARE(list.lblBozze->text(), QStringLiteral("€ 12,20"));
        QVERIFY(list.lblEscluse->isVisibleTo(&list));
        QCOMPARE(list.lblEscluse->text(),
                 QStringLiteral("1 fattura con totale non leggibile non è compresa nei totali"));
    }

    // The printed list ends with the totals the screen shows and what they leave out.
    void printedListCarriesTheTotals() {
        TfrmElencoFatture list;
        list.show();
        ScriptedPrinter printer;
        printer.outputFile = seams->folder.file(QStringLiteral("elenco.pdf"));
        seams->messages.answerNext(true);
        list.list->btnStampa->click();
        QCOMPARE(printer.calls, 1);
        const QString text = PdfText(printer.outputFile).allText().simplified();
        QVERIFY2(text.contains(QStringLiteral("Totale emesse (note di credito sottratte): € 183,11")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Bozze: € 12,20")));
        QVERIFY(
            text.contains(QStringLiteral("1 fattura con totale non leggibile non è compresa nei totali")));
        QVERIFY(text.contains(QStringLiteral("Condominio Aurora")));
    }

    // A draft changed is listed with its new total at the next showing.
    void aDraftsNewTotalIsListed() {
        std::optional<InvoiceStore::Stored> draft = InvoiceStore::load(3);
        QVERIFY(draft);
        draft->invoice.lines << Samples::line(QStringLiteral("Vetri"), "2", "5,25");
        qint64 record = 3;
        QVERIFY(InvoiceStore::saveDraft(draft->invoice, record));
        TfrmElencoFatture list;
        list.show();
        QCOMPARE(list.draftCents(), qint64(1220 + 1281)); // 10,50 + 2,31
        QCOMPARE(list.issuedCents(), qint64(18311));
    }

    void listOrders_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<qint64>>("records");
        // By date, the later number first on one day; the damaged header's 2020 last.
        QTest::newRow("newest first")
            << int(TfrmElencoFatture::NewestFirst) << QList<qint64>{3, 5, 4, 2, 1, 6};
        // 1/2025, then 1, 2, 3 of 2026, then the drafts as they were made.
        QTest::newRow("by number") << int(TfrmElencoFatture::ByNumber) << QList<qint64>{1, 2, 4, 5, 3, 6};
    }
    void listOrders() {
        QFETCH(int, order);
        QFETCH(QList<qint64>, records);
        TfrmElencoFatture list;
        list.show();
        list.cmbOrdine->setCurrentIndex(order == 0 ? 1 : 0);
        list.cmbOrdine->setCurrentIndex(order);
        QCOMPARE(shownRecords(list.list), records);
        // Each line still leads to its own record.
        qint64 handed = 0;
        list.setHandBack([&](const Record &r, qint64 number) {
            handed = number;
            QCOMPARE(r.get("Denominazione"),
                     QString::fromUtf8(number <= 5 ? fixture().at(number - 1).client : "Vecchia bozza"));
        });
        list.loadLine(2);
        QCOMPARE(handed, records.at(2));
    }

    void emptyArchive() {
        QFile::remove(InvoiceStore::headersPath());
        TfrmElencoFatture list;
        list.show();
        QCOMPARE(list.list->lstRecords->listModel()->count(), 0);
        QCOMPARE(list.lblTotale->text(), QStringLiteral("€ 0,00"));
        QVERIFY(!list.lblEscluse->isVisibleTo(&list));
    }

    // The invoice card's Trova and Elenco fatture show the invoice chosen;
    // its Esporta archivio opens the grid.
    void openedFromTheInvoiceCard() {
        TfrmFatture card;
        card.openModule();
        QVERIFY(card.cmdTrova->isEnabled() && card.cmdElenco->isEnabled() && card.cmdEsporta->isEnabled());
        whenModal([](QWidget *w) {
            auto *search = qobject_cast<TfrmTrovaFatture *>(w);
            QVERIFY(search);
            QCOMPARE(search->lblMemory->text(), QStringLiteral("fatture"));
            search->criterion("txtTipo")->setText(QStringLiteral("TD04"));
            search->btnCerca->click();
            search->loadLine(0);
        });
        card.cmdTrova->click();
        QCOMPARE(card.record(), qint64(4));
        QVERIFY(card.isIssued());
        QCOMPARE(card.txtNumero->text(), QStringLiteral("2"));

        whenModal([](QWidget *w) {
            auto *list = qobject_cast<TfrmElencoFatture *>(w);
            QVERIFY(list);
            list->loadLine(0); // newest first: the draft of 15/03/2026
        });
        card.cmdElenco->click();
        QCOMPARE(card.record(), qint64(3));
        QVERIFY(!card.isIssued());
        QCOMPARE(card.txtDenominazione->text(), QStringLiteral("Condominio Aurora"));

        bool grid = false;
        whenModal([&](QWidget *w) {
            grid = qobject_cast<TfrmExpFatture *>(w) != nullptr;
            w->close();
        });
        card.cmdEsporta->click();
        QVERIFY(grid);
        card.close();
    }

    void exportWritesEveryInvoice() {
        TfrmExpFatture grid;
        grid.show();
        QCOMPARE(grid.windowTitle(), QStringLiteral(" Esporta archivio fatture in Excel"));
        QCOMPARE(grid.model()->rowCount(), 6);
        grid.cmdEsporta->click();
        const QByteArray written = seams->folder.read(QStringLiteral("Fatture.xls"));
        const QList<QPair<const char *, int>> headers = {
            {"Numero", 100},      {"Data", 120},           {"Tipo", 80},        {"Cliente", 300},
            {"Partita IVA", 150}, {"Codice fiscale", 180}, {"Imponibile", 120}, {"Imposta", 120},
            {"Totale", 120},      {"Netto a pagare", 130}, {"Stato", 90},       {"File", 300}};
        QList<WorkbookColumn> columns;
        for (const auto &h : headers)
            columns.append({QString::fromUtf8(h.first), h.second});
        const QList<QStringList> rows = {
            {"1", "20/12/2025", "TD01", "Rossi Mario", "", "RSSMRA85T10A562S", "100,00", "22,00", "122,00",
             "122,00", "Emessa", "IT01234567897_00001.xml"},
            {"1", "10/01/2026", "TD01", "Officine Brambilla S.p.A.", "12345678903", "", "99,99", "22,00",
             "121,99", "121,99", "Emessa", "IT01234567897_00002.xml"},
            {"", "15/03/2026", "TD01", "Condominio Aurora", "", "91234567890", "10,00", "2,20", "12,20",
             "12,20", "Bozza", ""},
            {"2", "20/02/2026", "TD04", "Officine Brambilla S.p.A.", "12345678903", "", "50,00", "11,00",
             "61,00", "61,00", "Emessa", "IT01234567897_00004.xml"},
            {"3", "20/02/2026", "TD01", "Rossi Mario", "", "RSSMRA85T10A562S", "0,10", "0,02", "0,12", "0,12",
             "Emessa", "IT01234567897_00005.xml"},
            {"", "01/01/2020", "TD01", "Vecchia bozza", "", "", "", "", "1.250,00", "", "Bozza", ""},
        };
        QCOMPARE(written, Workbook::document(QStringLiteral("Riepilogo Fatture"), columns, rows));
        QCOMPARE(seams->shell.commands,
                 QStringList{"\"" + seams->folder.file(QStringLiteral("Fatture.xls")) + "\""});
    }
};

QTEST_MAIN(TstInvoiceLists)
#include "tst_invoicelists.moc"
