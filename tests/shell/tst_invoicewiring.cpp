// The invoices as the shell wires them: the main menu's sixth tile opens the
// invoice card; the client card's billing data are kept under the client's
// record number, its new invoice is a draft for that client, and a card not
// saved yet is told so instead of opening either.
#include "../clients/ClientFixture.h"
#include "TestEnv.h"
#include "core/records/FieldAliases.h"
#include "clients/Clienti.h"
#include "invoices/billing/BillingData.h"
#include "invoices/billing/DatiFatturazione.h"
#include "invoices/card/Fatture.h"
#include "shell/Avvio.h"
#include "shell/Application.h"
#include "ui/card/CardScreen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

class TstInvoiceWiring : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenSeams> seams;
    TfrmClienti *card = nullptr;

private slots:
    void init() {
        seams = std::make_unique<ScreenSeams>();
        seams->folder.write(QStringLiteral("Contatti.pro"),
                            clientRecord({{"Cliente", "Rossi Mario"}, {"CodFisc", "RSSMRA85T10A562S"}}) +
                                clientRecord({{"Cliente", "Officine Brambilla S.p.A."},
                                              {"PartitaIva", "12345678903"},
                                              {ClientField::Pec, "amm@pec.brambilla.it"}}));
        card = Tersalia::createScreens().clienti;
        card->openModule();
    }
    void cleanup() {
        Tersalia::destroyScreens();
        seams.reset();
    }

    void theSixthTileOpensTheInvoiceCard() {
        card->close();
        TfrmAvvio *menu = Tersalia::screens().avvio;
        QCOMPARE(menu->moduleButton(6), menu->imgApp06);
        QVERIFY(menu->imgApp06->isEnabled());
        menu->show();
        menu->imgApp06->click();
        TfrmFatture *invoices = Tersalia::screens().fatture;
        QVERIFY(invoices->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(invoices->record(), qint64(0)); // a new draft
        invoices->close();
        QVERIFY(menu->isVisible());
    }

    // A saved client's "Nuova fattura": the invoice card over the client card,
    // a new draft made out to that client.
    void newInvoiceForTheClientShown() {
        QVERIFY(card->card()->load(2));
        TfrmFatture *invoices = Tersalia::screens().fatture;
        bool opened = false;
        whenModal([&](QWidget *w) {
            QCOMPARE(w, static_cast<QWidget *>(invoices));
            opened = true;
            QCOMPARE(invoices->record(), qint64(0));
            QVERIFY(!invoices->isIssued());
            QCOMPARE(invoices->txtDenominazione->text(), QStringLiteral("Officine Brambilla S.p.A."));
            QCOMPARE(invoices->txtPartitaIva->text(), QStringLiteral("12345678903"));
            QCOMPARE(invoices->shownInvoice().buyer.clientNumber, qint64(2));
            invoices->close();
        });
        card->btnFattura->click();
        QVERIFY(opened);
        QVERIFY(card->isVisible()); // back on the client card
    }

    // Alone, as a test makes it, the card has nothing to open: both buttons are off.
    void unwiredCardKeepsTheButtonsDisabled() {
        TfrmClienti alone;
        QVERIFY(!alone.btnFatturazione->isEnabled());
        QVERIFY(!alone.btnFattura->isEnabled());
        QVERIFY(card->btnFatturazione->isEnabled());
    }

    void billingDataKeptUnderTheClientsNumber() {
        QVERIFY(card->card()->load(2));
        bool opened = false;
        whenModal([&](QWidget *w) {
            auto *screen = qobject_cast<TfrmDatiFatturazione *>(w);
            QVERIFY(screen);
            opened = true;
            // What the card holds is proposed: its PEC, and the reverse charge for a VAT number.
            QCOMPARE(screen->txtPecFatture->text(), QStringLiteral("amm@pec.brambilla.it"));
            QVERIFY(screen->chkInversione->isChecked());
            screen->txtCodiceDestinatario->setText(QStringLiteral("M5UXCR1"));
            screen->cmdSalva->click();
        });
        card->btnFatturazione->click();
        QVERIFY(opened);
        const std::optional<BillingData> kept = BillingStore::forClient(2);
        QVERIFY(kept);
        QCOMPARE(kept->recipientCode, QStringLiteral("M5UXCR1"));
        QCOMPARE(kept->vatNumber, QStringLiteral("12345678903"));
        QVERIFY(kept->reverseCharge);
        QVERIFY(!BillingStore::forClient(1));

        // Opened again for the same client, the screen shows what was kept.
        whenModal([&](QWidget *w) {
            auto *screen = qobject_cast<TfrmDatiFatturazione *>(w);
            QVERIFY(screen);
            QCOMPARE(screen->txtCodiceDestinatario->text(), QStringLiteral("M5UXCR1"));
            screen->close();
        });
        card->btnFatturazione->click();
    }

    void aCardNotSavedIsToldSo_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("told");
        QTest::newRow("billing data") << "btnFatturazione" << TfrmClienti::billingNeedsSavedCardText();
        QTest::newRow("new invoice") << "btnFattura" << TfrmClienti::invoiceNeedsSavedCardText();
    }
    void aCardNotSavedIsToldSo() {
        QFETCH(QString, button);
        QFETCH(QString, told);
        card->txtCliente->setText(QStringLiteral("Nuovo Cliente"));
        {
            NoModalExpected nothingOpens;
            card->findChild<QToolButton *>(button)->click();
        }
        QCOMPARE(seams->messages.lastText(), told);
        QVERIFY(!QFile::exists(BillingStore::path()) || !BillingStore::forClient(3));
    }
};

QTEST_MAIN(TstInvoiceWiring)
#include "tst_invoicewiring.moc"
