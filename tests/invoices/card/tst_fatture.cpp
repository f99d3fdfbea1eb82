// The invoice card driven as a user drives it: the client chosen in the
// search, lines typed and added, the totals read from the labels, Salva and
// the draft read back; Emetti for each kind of client (the XML passing the
// official schema and the exchange system's arithmetic, the number, the PDF,
// the card fixed for good); a failed check; the credit note.
#include "InvoiceDesk.h"
#include "PdfText.h"
#include "ScriptedPrinter.h"
#include "SdiArithmetic.h"
#include "TestEnv.h"
#include "clients/TrovaClienti.h"
#include "core/platform/Clock.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/card/Fatture.h"
#include "invoices/billing/DatiFatturazione.h"
#include "invoices/card/StampaFattura.h"
#include "invoices/settings/ImpostazioniFatture.h"
#include "ui/windows/Guida.h"
#include "invoices/einvoice/EInvoiceFile.h"
#include "invoices/einvoice/SchemaCheck.h"
#include "ui/card/CardScreen.h"
#include "ui/lists/ListPanel.h"
#include "ui/lists/RecordListModel.h"
#include "ui/lists/RecordListView.h"

#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

struct TypedLine {
    QString description, quantity, price;
    QString rate = {}; // the start of a cmbIva entry; empty keeps the one proposed
};

QStringList eInvoices(const QString &folder) {
    QStringList names;
    QDirIterator it(folder + EInvoiceFile::folderName(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(folder.size());
    names.sort();
    return names;
}

} // namespace

class TstFatture : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenSeams> seams;
    TfrmFatture *card = nullptr;

    QString path() const { return seams->folder.path(); }

    // The client chosen as a user does: the search opened by btnCliente with
    // the caller text "fatture", the client's line double-clicked.
    void chooseInSearch(const QString &name) {
        bool chosen = false;
        whenModal([&](QWidget *w) {
            auto *search = qobject_cast<TfrmTrovaClienti *>(w);
            QVERIFY(search);
            QCOMPARE(search->lblMemory->text(), QStringLiteral("fatture"));
            search->btnCerca->click();
            const QStringList lines = search->list->lstRecords->listModel()->lines();
            for (int row = 0; row < lines.size(); ++row)
                if (lines[row].startsWith(name)) {
                    search->loadLine(row);
                    chosen = true;
                    return;
                }
            search->close();
        });
        card->btnCliente->click();
        QVERIFY(chosen);
    }

    void type(const TypedLine &line) {
        card->txtDescrizione->setText(line.description);
        card->txtQuantita->setText(line.quantity);
        card->txtPrezzo->setText(line.price);
        if (!line.rate.isEmpty()) {
            int i = 0;
            while (i < card->cmbIva->count() && !card->cmbIva->itemText(i).startsWith(line.rate))
                ++i;
            QVERIFY2(i < card->cmbIva->count(), qPrintable(line.rate));
            card->cmbIva->setCurrentIndex(i);
        }
        card->cmdAggiungiRiga->click();
    }

    QStringList totals() const {
        return {card->lblImponibile->text(), card->lblImposta->text(), card->lblTotale->text(),
                card->lblNetto->text()};
    }

    QStringList shownLines() const {
        QStringList out;
        for (int i = 0; i < card->lstRighe->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = card->lstRighe->topLevelItem(i);
            QStringList cells;
            for (int c = 0; c < item->columnCount(); ++c)
                cells << item->text(c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    bool editable() const {
        return !card->txtDescrizione->isReadOnly() && !card->txtDenominazione->isReadOnly() &&
               card->cmdAggiungiRiga->isEnabled() && card->cmdEmetti->isEnabled() &&
               card->btnCliente->isEnabled();
    }

private slots:
    void init() {
        seams = std::make_unique<ScreenSeams>();
        Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
        QVERIFY(InvoiceDesk::writeCompany(path()));
        QVERIFY(InvoiceDesk::writeClients(path()));
        card = new TfrmFatture;
    }
    void cleanup() {
        delete card;
        card = nullptr;
        Clock::setFixed(QDateTime());
        seams.reset();
    }

    // Chosen in the search: the whole name and the address from the card, the
    // billing data kept for the client; lines typed; Salva; read back whole by
    // another screen, as the arrows and the lists show it.
    void aDraftIsSavedAndReadBackWhole() {
        chooseInSearch(QStringLiteral("Officine Brambilla"));
        QCOMPARE(card->txtDenominazione->text(), QStringLiteral("Officine Brambilla S.p.A."));
        QCOMPARE(card->txtPartitaIva->text(), QStringLiteral("12345678903"));
        QCOMPARE(card->txtIndirizzo->text(), QStringLiteral("Viale Monza 200"));
        QCOMPARE(card->txtCap->text(), QStringLiteral("20127"));
        QCOMPARE(card->cmbProvincia->currentText(), QStringLiteral("MI"));
        QCOMPARE(card->txtCodiceDestinatario->text(), QStringLiteral("M5UXCR1"));
        QCOMPARE(card->lblCondizioni->text(), QStringLiteral("Inversione contabile"));
        QCOMPARE(card->txtData->text(), QStringLiteral("15/03/2026"));
        QCOMPARE(card->txtScadenza->text(), QStringLiteral("14/04/2026")); // 30 days by default
        // A date typed moves the due date proposed; the card's own changes do not.
        card->txtData->clear();
        QTest::keyClicks(card->txtData, QStringLiteral("01/04/2026"));
        QCOMPARE(card->txtScadenza->text(), QStringLiteral("01/05/2026"));
        card->txtScadenza->setText(QStringLiteral("30/04/2026"));
        QTest::keyClick(card->txtData, Qt::Key_Tab);
        QCOMPARE(card->txtScadenza->text(), QStringLiteral("30/04/2026"));

        type({QStringLiteral("Pulizia capannone marzo"), QStringLiteral("1"), QStringLiteral("1250")});
        // A price typed with more decimals is added as the amount rule shows it.
        type({QStringLiteral("Pulizia uffici"), QStringLiteral("12"), QStringLiteral("45,555")});
        // A line typed wrong, then changed and removed while a draft.
        type({QStringLiteral("Vetri"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("22%")});
        QCOMPARE(card->lstRighe->topLevelItemCount(), 3);
        card->lstRighe->setCurrentItem(card->lstRighe->topLevelItem(2));
        QCOMPARE(card->txtDescrizione->text(), QStringLiteral("Vetri"));
        card->txtPrezzo->setText(QStringLiteral("12,50"));
        card->cmdModificaRiga->click();
        QCOMPARE(shownLines().at(2), QStringLiteral("Vetri|2,00|12,50|22%|25,00"));
        QCOMPARE(totals(), (QStringList{"1.821,72", "5,50", "1.827,22", "1.827,22"}));
        card->lstRighe->setCurrentItem(card->lstRighe->topLevelItem(2));
        card->cmdRimuoviRiga->click();

        const QStringList expectedLines = {
            QStringLiteral("Pulizia capannone marzo|1,00|1250,00|0% N6.7|1.250,00"),
            QStringLiteral("Pulizia uffici|12,00|45,56|0% N6.7|546,72"),
        };
        QCOMPARE(shownLines(), expectedLines);
        QCOMPARE(totals(), (QStringList{"1.796,72", "0,00", "1.796,72", "1.796,72"}));
        card->txtCausale->setText(QStringLiteral("Servizi di marzo"));

        card->cmdSalva->click();
        QCOMPARE(seams->messages.lastText(),
                 QStringLiteral("La fattura è stata salvata in archivio come bozza."));
        QCOMPARE(card->record(), qint64(1));
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));

        TfrmFatture other;
        QVERIFY(other.showInvoice(1));
        QCOMPARE(other.txtDenominazione->text(), QStringLiteral("Officine Brambilla S.p.A."));
        QCOMPARE(other.txtCausale->text(), QStringLiteral("Servizi di marzo"));
        QCOMPARE(other.lblStato->text(), QStringLiteral("Bozza"));
        QCOMPARE(other.lblCondizioni->text(), QStringLiteral("Inversione contabile"));
        QCOMPARE(other.lstRighe->topLevelItemCount(), 2);
        QCOMPARE(other.lstRighe->topLevelItem(1)->text(4), QStringLiteral("546,72"));
        QCOMPARE(other.lblTotale->text(), QStringLiteral("1.796,72"));
        const Invoice back = other.shownInvoice();
        QCOMPARE(back.buyer.clientNumber, qint64(InvoiceDesk::Business));
        QVERIFY(back.buyer.reverseCharge);
        QCOMPARE(back.lines.size(), 2);
        QCOMPARE(back.lines[1].unitPrice.text(), QStringLiteral("45,56"));

        // A saved draft changes freely: Salva writes over it, not a second one.
        card->lstRighe->setCurrentItem(card->lstRighe->topLevelItem(0));
        card->cmdRimuoviRiga->click();
        card->cmdSalva->click();
        QCOMPARE(card->record(), qint64(1));
        QVERIFY(other.showInvoice(1));
        QCOMPARE(other.lstRighe->topLevelItemCount(), 1);
        QCOMPARE(QFile(InvoiceStore::headersPath()).size(), qint64(Archives::invoices().size()));
    }

    // The client card's "Nuova fattura": client and billing data filled in, kept
    // when the screen is then shown.
    void aNewInvoiceForAClientSurvivesTheShowing() {
        QVERIFY(card->startForClient(InvoiceDesk::PublicOffice));
        card->show();
        QCOMPARE(card->txtDenominazione->text(), QStringLiteral("Comune di Sesto San Giovanni"));
        QCOMPARE(card->txtCodiceDestinatario->text(), QStringLiteral("UFY9MH"));
        QCOMPARE(card->lblCondizioni->text(),
                 QStringLiteral("Pubblica amministrazione - Scissione dei pagamenti"));
        card->close();
        card->show(); // shown again from the menu: a new draft
        QCOMPARE(card->txtDenominazione->text(), QString());
        card->close();

        QVERIFY(!card->startForClient(99));
        QCOMPARE(seams->messages.shown.last().kind, MessageKind::Error);
    }

    // Each kind of client from its new lines to the file: the VAT a new line is
    // proposed, the totals on the screen, and the e-invoice issued.
    void eachKindOfClientIsIssued_data() {
        QTest::addColumn<qint64>("client");
        QTest::addColumn<bool>("flatRate");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("stampDuty");
        QTest::addColumn<bool>("stampToClient");
        QTest::addColumn<QStringList>("totals"); // imponibile, imposta, totale, netto
        QTest::addColumn<QStringList>("inXml");

        QTest::newRow("private person at 22%")
            << qint64(InvoiceDesk::Person) << false << QStringLiteral("22%") << QString()
            << QStringLiteral("3") << QStringLiteral("33,33") << false << false
            << QStringList{"99,99", "22,00", "121,99", "121,99"}
            << QStringList{"<FormatoTrasmissione>FPR12</FormatoTrasmissione>",
                           "<CodiceDestinatario>0000000</CodiceDestinatario>",
                           "<Denominazione>De Luca Anna Maria</Denominazione>",
                           "<AliquotaIVA>22.00</AliquotaIVA>"};
        QTest::newRow("business under reverse charge")
            << qint64(InvoiceDesk::Business) << false << QStringLiteral("0% N6.7") << QString()
            << QStringLiteral("1") << QStringLiteral("1250") << false << false
            << QStringList{"1.250,00", "0,00", "1.250,00", "1.250,00"}
            << QStringList{"<Natura>N6.7</Natura>",
                           "Inversione contabile art. 17 c. 6 lett. a-ter DPR 633/72",
                           "<CodiceDestinatario>M5UXCR1</CodiceDestinatario>"};
        QTest::newRow("public office under split payment")
            << qint64(InvoiceDesk::PublicOffice) << false << QStringLiteral("22%") << QString()
            << QStringLiteral("20") << QStringLiteral("17,35") << false << false
            << QStringList{"347,00", "76,34", "423,34", "347,00"}
            << QStringList{"<FormatoTrasmissione>FPA12</FormatoTrasmissione>",
                           "<CodiceDestinatario>UFY9MH</CodiceDestinatario>",
                           "<EsigibilitaIVA>S</EsigibilitaIVA>"};
        QTest::newRow("exempt over 77,47 with the duty charged to the client")
            << qint64(InvoiceDesk::Person) << false << QStringLiteral("22%") << QStringLiteral("0% N4 ")
            << QStringLiteral("2") << QStringLiteral("40") << true << true
            << QStringList{"80,00", "0,00", "82,00", "82,00"}
            << QStringList{"<Natura>N4</Natura>", "<BolloVirtuale>SI</BolloVirtuale>",
                           "<ImportoTotaleDocumento>82.00</ImportoTotaleDocumento>"};
        QTest::newRow("flat-rate company, the duty left to the company")
            << qint64(InvoiceDesk::Business) << true << QStringLiteral("0% N2.2") << QString()
            << QStringLiteral("1") << QStringLiteral("100") << true << false
            << QStringList{"100,00", "0,00", "100,00", "100,00"}
            << QStringList{"<RegimeFiscale>RF19</RegimeFiscale>", "<Natura>N2.2</Natura>",
                           "<BolloVirtuale>SI</BolloVirtuale>",
                           "<ImportoTotaleDocumento>100.00</ImportoTotaleDocumento>"};
    }
    void eachKindOfClientIsIssued() {
        QFETCH(qint64, client);
        QFETCH(bool, flatRate);
        QFETCH(QString, proposed);
        QFETCH(QString, rate);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(bool, stampDuty);
        QFETCH(bool, stampToClient);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, inXml);
        if (flatRate)
            QVERIFY(InvoiceDesk::writeFlatRate(path()));

        QVERIFY(card->startForClient(client));
        QVERIFY2(card->cmbIva->currentText().startsWith(proposed), qPrintable(card->cmbIva->currentText()));
        type({QStringLiteral("Pulizia locali"), quantity, price, rate});
        QCOMPARE(card->chkBolloCliente->isEnabled(), stampDuty);
        QCOMPARE(!card->lblBollo->text().isEmpty(), stampDuty);
        card->chkBolloCliente->setChecked(stampToClient);
        QCOMPARE(this->totals(), totals);

        seams->messages.clear();
        card->cmdEmetti->click();
        QCOMPARE(seams->messages.shown.first().text, TfrmFatture::confirmIssueText());
        const QStringList files = eInvoices(path());
        QCOMPARE(files, (QStringList{"Fatture_Elettroniche/2026/Fattura_1_2026.pdf",
                                     "Fatture_Elettroniche/2026/IT01234567897_00001.xml"}));
        QCOMPARE(seams->messages.lastText(),
                 QStringLiteral("Fattura n. 1 del 15/03/2026 emessa: file IT01234567897_00001.xml pronto per "
                                "l'invio. Aprire la cartella?"));
        QCOMPARE(seams->messages.shown.size(), 2); // nothing went wrong in between
        QCOMPARE(seams->shell.commands, QStringList{path() + QStringLiteral("Fatture_Elettroniche/2026")});

        const QByteArray xml = seams->folder.read(files.last());
        QVERIFY(SchemaCheck::isValid(xml));
        const QStringList faults = SdiArithmetic::faults(xml, stampToClient);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const QString &piece : inXml)
            QVERIFY2(xml.contains(piece.toUtf8()), qPrintable(piece));
        QCOMPARE(xml.contains("<BolloVirtuale>"), stampDuty);

        // The card shows the invoice issued and fixed for good.
        QCOMPARE(card->txtNumero->text(), QStringLiteral("1"));
        QCOMPARE(card->lblStato->text(), QStringLiteral("Emessa"));
        QCOMPARE(this->totals(), totals);
        QVERIFY(card->isIssued());
        QVERIFY(!editable());
        QVERIFY(!card->chkBolloCliente->isEnabled());
    }

    // An issued invoice is never changed: Salva and the line commands refuse,
    // and its files stay as they are.
    void anIssuedInvoiceIsNeverChanged() {
        QVERIFY(card->startForClient(InvoiceDesk::Person));
        type({QStringLiteral("Pulizia scale"), QStringLiteral("1"), QStringLiteral("80")});
        card->cmdEmetti->click();
        QVERIFY(card->isIssued());
        const QByteArray headers = seams->folder.read(Archives::invoices().fileName());
        const QByteArray lines = seams->folder.read(Archives::invoiceLines().fileName());

        card->txtCausale->setText(QStringLiteral("cambiata")); // as a program could, not a user
        seams->messages.clear();
        card->cmdSalva->click();
        QCOMPARE(seams->messages.lastText(), TfrmFatture::issuedCannotChangeText());
        QCOMPARE(seams->folder.read(Archives::invoices().fileName()), headers);
        QCOMPARE(seams->folder.read(Archives::invoiceLines().fileName()), lines);
        QVERIFY(card->txtCausale->isReadOnly());

        // Paging back to it shows it issued too.
        card->cmdNuovo->click();
        QVERIFY(editable());
        card->cmdPrimo->click();
        QCOMPARE(card->record(), qint64(1));
        QVERIFY(card->isIssued());
        QVERIFY(!editable());
        QVERIFY(card->cmdNotaCredito->isEnabled());

        // A draft open at a second desk while the first issues it: its Salva
        // is told and the invoice shown as issued, its files untouched.
        QVERIFY(card->startForClient(InvoiceDesk::Person));
        type({QStringLiteral("Pulizia cantina"), QStringLiteral("1"), QStringLiteral("60")});
        card->cmdSalva->click();
        TfrmFatture secondDesk;
        QVERIFY(secondDesk.showInvoice(2));
        card->cmdEmetti->click();
        QVERIFY(card->isIssued());
        const QByteArray issuedHeaders = seams->folder.read(Archives::invoices().fileName());
        secondDesk.txtCausale->setText(QStringLiteral("cambiata dopo"));
        secondDesk.cmdSalva->click();
        QCOMPARE(seams->messages.lastText(), TfrmFatture::issuedElsewhereText());
        QVERIFY(secondDesk.isIssued());
        QCOMPARE(secondDesk.txtNumero->text(), QStringLiteral("2"));
        QCOMPARE(seams->folder.read(Archives::invoices().fileName()), issuedHeaders);
    }

    // A check that fails names the field, writes no file and leaves the draft
    // as it was: still a draft, without a number, still editable.
    void aFailedCheckLeavesTheDraft() {
        QVERIFY(card->startForClient(InvoiceDesk::Person));
        card->txtCap->setText(QStringLiteral("001")); // not five digits
        type({QStringLiteral("Pulizia scale"), QStringLiteral("1"), QStringLiteral("80")});
        seams->messages.clear();
        card->cmdEmetti->click();
        QCOMPARE(seams->messages.shown.size(), 2);
        QCOMPARE(seams->messages.shown.last().kind, MessageKind::Warning);
        QVERIFY2(seams->messages.lastText().contains(QStringLiteral("CAP")),
                 qPrintable(seams->messages.lastText()));
        QCOMPARE(eInvoices(path()), QStringList());
        QVERIFY(!QFile::exists(seams->folder.file(Archives::invoiceNumbers().fileName())) ||
                QFile(seams->folder.file(Archives::invoiceNumbers().fileName())).size() == 0);
        QVERIFY(!card->isIssued());
        QVERIFY(editable());
        QCOMPARE(card->txtNumero->text(), QString());
        const std::optional<InvoiceStore::Stored> stored = InvoiceStore::load(card->record());
        QVERIFY(stored && !stored->isIssued());
        QCOMPARE(stored->invoice.buyer.postcode, QStringLiteral("001"));

        // Mended, it is issued.
        card->txtCap->setText(QStringLiteral("00184"));
        card->cmdEmetti->click();
        QVERIFY(card->isIssued());
        QCOMPARE(card->txtNumero->text(), QStringLiteral("1"));
    }

    // The credit note: a TD04 draft referring to the issued invoice, its lines
    // copied; issued in turn with DatiFattureCollegate.
    void aCreditNoteRefersToItsInvoice() {
        QVERIFY(card->startForClient(InvoiceDesk::PublicOffice));
        type({QStringLiteral("Pulizia scuola"), QStringLiteral("20"), QStringLiteral("17,35")});
        QVERIFY(!card->cmdNotaCredito->isEnabled()); // a draft has nothing to credit
        card->cmdEmetti->click();
        QVERIFY(card->isIssued());
        const QStringList issuedLines = shownLines();

        card->cmdNotaCredito->click();
        QVERIFY(!card->isIssued());
        QVERIFY(editable());
        QCOMPARE(card->record(), qint64(0));
        QVERIFY(card->cmbTipo->currentText().startsWith(QLatin1String("TD04")));
        QCOMPARE(card->txtRiferimento->text(), QStringLiteral("n. 1 del 15/03/2026"));
        QCOMPARE(card->txtNumero->text(), QString());
        QCOMPARE(shownLines(), issuedLines);
        QCOMPARE(card->lblNetto->text(), QStringLiteral("347,00"));

        card->cmdEmetti->click();
        QVERIFY(card->isIssued());
        QCOMPARE(card->txtNumero->text(), QStringLiteral("2"));
        const QByteArray xml =
            seams->folder.read(QStringLiteral("Fatture_Elettroniche/2026/IT01234567897_00002.xml"));
        QVERIFY(SchemaCheck::isValid(xml));
        QVERIFY(SdiArithmetic::faults(xml).isEmpty());
        QVERIFY(xml.contains("<TipoDocumento>TD04</TipoDocumento>"));
        QVERIFY(xml.contains("<DatiFattureCollegate>"));
        QVERIFY(xml.contains("<IdDocumento>1</IdDocumento>"));
        QVERIFY(!card->cmdNotaCredito->isEnabled()); // a credit note is not credited again
    }

    // The courtesy copy: a copy that cannot be written is told and the invoice
    // stays issued; Crea PDF writes it again beside the e-invoice; Stampa
    // prints the invoice shown.
    void theCourtesyCopy() {
        QVERIFY(card->startForClient(InvoiceDesk::Business));
        type({QStringLiteral("Pulizia capannone"), QStringLiteral("1"), QStringLiteral("1250")});
        const QString copy = QStringLiteral("Fatture_Elettroniche/2026/Fattura_1_2026.pdf");
        QVERIFY(QDir().mkpath(seams->folder.file(copy))); // a folder in its place: the copy cannot be written
        seams->messages.clear();
        card->cmdEmetti->click();
        QCOMPARE(seams->messages.shown.size(), 3);
        QCOMPARE(seams->messages.shown[1].kind, MessageKind::Warning);
        QVERIFY2(seams->messages.shown[1].text.contains(QStringLiteral("Fattura_1_2026.pdf")),
                 qPrintable(seams->messages.shown[1].text));
        QVERIFY(card->isIssued());
        QVERIFY(QFile::exists(
            seams->folder.file(QStringLiteral("Fatture_Elettroniche/2026/IT01234567897_00001.xml"))));

        QVERIFY(QDir(seams->folder.file(copy)).removeRecursively());
        QVERIFY(card->cmdPDF->isEnabled());
        seams->shell.commands.clear();
        card->cmdPDF->click();
        QCOMPARE(seams->messages.lastText(),
                 QStringLiteral("La copia di cortesia Fattura_1_2026.pdf è stata creata. "
                                "Aprirla?"));
        QCOMPARE(seams->shell.commands, QStringList{seams->folder.file(copy)});
        QVERIFY(seams->folder.read(copy).startsWith("%PDF"));

        ScriptedPrinter printer;
        printer.outputFile = seams->folder.file(QStringLiteral("stampata.pdf"));
        whenModal([](QWidget *w) {
            if (auto *s = qobject_cast<TfrmStampaFattura *>(w))
                s->btnStampa->click();
            else
                w->close();
        });
        card->cmdStampa->click();
        QCOMPARE(printer.calls, 1);
        if (PdfText::toolsAvailable()) {
            const QString text = PdfText(printer.outputFile).pageText(0);
            for (const QString &piece :
                 {"Copia di cortesia", "Brambilla S.p.A.", "Pulizia capannone", "Inversione contabile"})
                QVERIFY2(text.contains(piece), qPrintable(piece));
        }
    }

    // The client's billing data changed from the card are the draft's at once:
    // its terms, and the VAT new lines are proposed.
    void billingDataChangedFromTheCard() {
        QVERIFY(card->startForClient(InvoiceDesk::Business));
        QVERIFY(card->cmbIva->currentText().startsWith(QLatin1String("0% N6.7")));
        bool shown = false;
        whenModal([&](QWidget *w) {
            auto *billing = qobject_cast<TfrmDatiFatturazione *>(w);
            QVERIFY(billing);
            QVERIFY(billing->chkInversione->isChecked());
            billing->chkInversione->setChecked(false);
            billing->cmdSalva->click();
            shown = true;
        });
        card->btnDatiFatturazione->click();
        QVERIFY(shown);
        QCOMPARE(card->lblCondizioni->text(), QString());
        QCOMPARE(card->cmbIva->currentText(), QStringLiteral("22%"));
        QVERIFY(!card->shownInvoice().buyer.reverseCharge);
        QVERIFY(!BillingStore::forClient(InvoiceDesk::Business)->reverseCharge);

        // Without a client from the archive there are no billing data to open.
        card->cmdNuovo->click();
        seams->messages.clear();
        {
            NoModalExpected none;
            card->btnDatiFatturazione->click();
        }
        QCOMPARE(seams->messages.shown.size(), 1);
    }

    // The settings, the help, the search, the list and the export open from the card.
    void theCommandColumn() {
        const QList<std::pair<QToolButton *, QString>> opens = {
            {card->cmdImpostazioni, QStringLiteral("TfrmImpostazioniFatture")},
            {card->cmdGuida, QStringLiteral("TfrmGuida")},
            {card->cmdTrova, QStringLiteral("TfrmTrovaFatture")},
            {card->cmdElenco, QStringLiteral("TfrmElencoFatture")},
            {card->cmdEsporta, QStringLiteral("TfrmExpFatture")}};
        for (const auto &[button, screen] : opens) {
            QString opened;
            whenModal([&](QWidget *w) {
                opened = QString::fromLatin1(w->metaObject()->className());
                if (auto *settings = qobject_cast<TfrmImpostazioniFatture *>(w))
                    settings->cmdChiudi->click();
                else
                    w->close();
            });
            button->click();
            QCOMPARE(opened, screen);
        }
    }

    // The stamp duty charged to the client is kept with the draft.
    void theStampChoiceIsKeptWithTheDraft() {
        QVERIFY(card->startForClient(InvoiceDesk::Person));
        type({QStringLiteral("Assistenza"), QStringLiteral("1"), QStringLiteral("77,48"),
              QStringLiteral("0% N4 ")});
        QVERIFY(card->chkBolloCliente->isEnabled());
        card->chkBolloCliente->setChecked(true);
        QCOMPARE(card->lblTotale->text(), QStringLiteral("79,48"));
        card->cmdSalva->click();
        TfrmFatture other;
        QVERIFY(other.showInvoice(1));
        QVERIFY(other.chkBolloCliente->isChecked());
        QCOMPARE(other.lblTotale->text(), QStringLiteral("79,48"));

        // Under the threshold the duty is gone, and so is the charge.
        card->lstRighe->setCurrentItem(card->lstRighe->topLevelItem(0));
        card->txtPrezzo->setText(QStringLiteral("77,47"));
        card->cmdModificaRiga->click();
        QVERIFY(!card->chkBolloCliente->isEnabled());
        QVERIFY(!card->chkBolloCliente->isChecked());
        QCOMPARE(card->lblTotale->text(), QStringLiteral("77,47"));
    }
};

QTEST_MAIN(TstFatture)
#include "tst_fatture.moc"
