// The payments screen as a user drives it: the open invoices by due date with
// the overdue ones marked and the totals; Registra incasso taking a partial
// payment, then the rest (the invoice leaves the list), refusing more than is
// due and telling an archive it cannot write; Sollecito opening WhatsApp Web
// or the mail program with the client's number or address; the export; the
// invoice card's Incassi opening the screen.
#include "IssuedInvoices.h"
#include "TestEnv.h"
#include "core/platform/Clock.h"
#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordFile.h"
#include "invoices/card/Fatture.h"
#include "invoices/payments/Incassi.h"
#include "invoices/payments/Payments.h"
#include "invoices/payments/RegistraIncasso.h"
#include "ui/export/ExportGrid.h"
#include "ui/export/GridModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

using Issued::Made;

namespace {

// Client record 1: mobile and e-mail; record 2: neither.
void writeClients() {
    const RecordLayout &layout = Archives::clients();
    RecordFile file(ProgramFolder::file(layout.fileName()), layout.size());
    QVERIFY(file.open());
    Record r(layout);
    r.set("TelCel", QStringLiteral("3331234567"));
    r.set("Email", QStringLiteral("amministrazione@rossi.it"));
    QVERIFY(file.append(r.bytes()));
    r.clear();
    QVERIFY(file.append(r.bytes()));
}

QStringList rowTexts(const QTableWidget *grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c)
        texts << grid->item(row, c)->text();
    return texts;
}

} // namespace

class TstIncassi : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenSeams> seams;
    std::unique_ptr<TfrmIncassi> screen;
    Made late, coming, paid;

    // Registra incasso on row `row` with the amount typed; the dialog's own
    // messages are left to the caller.
    void record(int row, const QString &amount, bool expectClosed = true) {
        screen->grdIncassi->selectRow(row);
        bool driven = false;
        whenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<TfrmRegistraIncasso *>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->txtData->text(), QStringLiteral("02/03/2026"));
            dialog->txtImporto->setText(amount);
            dialog->cboMetodo->setCurrentIndex(1); // Contanti
            dialog->cmdConferma->click();
            driven = true;
            if (dialog->isVisible()) {
                QVERIFY(!expectClosed);
                dialog->cmdAnnulla->click();
            }
        });
        screen->cmdIncassato->click();
        QVERIFY(driven);
    }

private slots:
    void init() {
        seams = std::make_unique<ScreenSeams>();
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        writeClients();
        late = Issued::invoice(QStringLiteral("1"), QDate(2026, 1, 10), QDate(2026, 1, 31), "100", 1);
        coming = Issued::invoice(QStringLiteral("2"), QDate(2026, 2, 20), QDate(2026, 3, 20), "10", 2);
        paid = Issued::invoice(QStringLiteral("3"), QDate(2026, 2, 1), QDate(2026, 2, 15), "50", 1);
        QVERIFY(Payments::record(
            {paid.record, paid.fileName, QDate(2026, 3, 1), QStringLiteral("Contanti"), paid.cents}));
        screen = std::make_unique<TfrmIncassi>();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }
    void cleanup() {
        screen.reset();
        Clock::setFixed(QDateTime());
        seams.reset();
    }

    void listsOpenInvoicesByDueDateWithTotals() {
        const QTableWidget *grid = screen->grdIncassi;
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(rowTexts(grid, 0), (QStringList{"31/01/2026", "1", "10/01/2026", "Cliente 1", "122,00",
                                                 "0,00", "122,00", "scaduta da 30 giorni"}));
        QCOMPARE(rowTexts(grid, 1),
                 (QStringList{"20/03/2026", "2", "20/02/2026", "Cliente 2", "12,20", "0,00", "12,20", ""}));
        QVERIFY(grid->item(0, 0)->foreground() != grid->item(1, 0)->foreground());
        QCOMPARE(screen->lblDaIncassare->text(), QStringLiteral("Da incassare: 134,20"));
        QCOMPARE(screen->lblScaduto->text(), QStringLiteral("Scaduto: 122,00"));
        QCOMPARE(screen->lblIncassato->text(), QStringLiteral("Incassato nel mese: 61,00"));
    }

    void partialPaymentThenTheRest() {
        record(0, QStringLiteral("22,00"));
        QCOMPARE(seams->messages.shown.size(), 0);
        QCOMPARE(screen->grdIncassi->rowCount(), 2);
        QCOMPARE(rowTexts(screen->grdIncassi, 0).mid(4, 3), (QStringList{"122,00", "22,00", "100,00"}));
        QCOMPARE(screen->lblIncassato->text(), QStringLiteral("Incassato nel mese: 83,00"));
        QCOMPARE(screen->lblScaduto->text(), QStringLiteral("Scaduto: 100,00"));

        // More than is left is refused and nothing is written.
        const qint64 before = QFileInfo(seams->folder.file(QStringLiteral("Incassi.pro"))).size();
        record(0, QStringLiteral("100,01"), false);
        QVERIFY(seams->messages.lastText().contains(QStringLiteral("supera")));
        QCOMPARE(QFileInfo(seams->folder.file(QStringLiteral("Incassi.pro"))).size(), before);

        record(0, QStringLiteral("100,00"));
        QCOMPARE(screen->grdIncassi->rowCount(), 1);
        QCOMPARE(screen->grdIncassi->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(screen->lblScaduto->text(), QStringLiteral("Scaduto: 0,00"));
        QCOMPARE(Payments::paidCents(late.record), qint64(12200));
        const std::optional<QList<Payments::Payment>> all = Payments::all();
        QVERIFY(all);
        QCOMPARE(all->size(), 3);
        QCOMPARE(all->last().method, QStringLiteral("Contanti"));
        QCOMPARE(all->last().date, QDate(2026, 3, 2));
    }

    void aPaymentThatCannotBeWrittenIsTold() {
        ReadOnlyPath readOnly(seams->folder.file(QStringLiteral("Incassi.pro")));
        if (!readOnly.ok())
            QSKIP("the payments file cannot be made read-only here");
        record(0, QStringLiteral("10,00"), false);
        QVERIFY(seams->messages.lastText().contains(QStringLiteral("non è stato possibile registrare")));
        QCOMPARE(Payments::paidCents(late.record), qint64(0));
    }

    void nothingChosenIsTold() {
        screen->grdIncassi->clearSelection();
        screen->grdIncassi->setCurrentItem(nullptr);
        NoModalExpected none;
        screen->cmdIncassato->click();
        screen->cmdSollecito->click();
        QCOMPARE(seams->messages.shown.size(), 2);
        QCOMPARE(seams->messages.lastText(), TfrmIncassi::noneChosenText());
        QVERIFY(seams->shell.commands.isEmpty());
    }

    void reminderByWhatsAppOrMail() {
        screen->grdIncassi->selectRow(0);
        seams->messages.answerNext(true); // WhatsApp
        screen->cmdSollecito->click();
        QCOMPARE(seams->shell.commands.size(), 1);
        const QUrl link(seams->shell.commands.at(0));
        QCOMPARE(link.host(), QStringLiteral("web.whatsapp.com"));
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue(QStringLiteral("phone")), QStringLiteral("393331234567"));
        const QString text = query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
        QVERIFY2(text.contains(QStringLiteral("fattura n. 1 del 10/01/2026")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("122,00 euro (scaduta il 31/01/2026, da 30 giorni)")),
                 qPrintable(text));

        seams->messages.answerNext(false); // e-mail
        screen->cmdSollecito->click();
        QCOMPARE(seams->shell.commands.size(), 2);
        const QUrl mail = TMisc::urlFor(seams->shell.commands.at(1));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("amministrazione@rossi.it"));
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), text);

        // A client with neither: told, nothing opened.
        screen->grdIncassi->selectRow(1);
        seams->messages.clear();
        screen->cmdSollecito->click();
        QCOMPARE(seams->shell.commands.size(), 2);
        QCOMPARE(seams->messages.shown.size(), 1);
        QVERIFY(seams->messages.lastText().contains(QStringLiteral("cellulare")));
    }

    void exportWritesTheList() {
        bool shown = false;
        whenModal([&](QWidget *w) {
            auto *grid = qobject_cast<ExportGrid *>(w);
            QVERIFY(grid);
            QCOMPARE(grid->model()->rows(), 2);
            for (int c = 0; c < 8; ++c)
                QCOMPARE(grid->model()->cell(0, c), screen->grdIncassi->item(0, c)->text());
            seams->messages.answerNext(true);  // export
            seams->messages.answerNext(false); // do not open it
            grid->cmdEsporta->click();
            shown = true;
            grid->close();
        });
        screen->cmdEsporta->click();
        QVERIFY(shown);
        const QByteArray xls = seams->folder.read(QStringLiteral("Incassi.xls"));
        QVERIFY(xls.contains("scaduta da 30 giorni"));
        QVERIFY(xls.contains("Cliente 2"));
        QVERIFY(!xls.contains("Cliente 3"));
    }

    void theInvoiceCardOpensIt() {
        TfrmFatture card;
        bool opened = false;
        whenModal([&](QWidget *w) {
            opened = qobject_cast<TfrmIncassi *>(w) != nullptr;
            w->close();
        });
        card.cmdIncassi->click();
        QVERIFY(opened);
    }
};

QTEST_MAIN(TstIncassi)
#include "tst_incassi.moc"
