// The client card's invoicing buttons as the shell wires them: the billing
// data kept under the client's record number, a new invoice for the client,
// and a card not saved yet told so instead of opening either.
#include "../clients/ClientFixture.h"
#include "TestEnv.h"
#include "core/records/FieldAliases.h"
#include "clients/Clienti.h"
#include "invoices/billing/BillingData.h"
#include "invoices/billing/DatiFatturazione.h"
#include "shell/Application.h"
#include "ui/card/CardScreen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

class TstClientInvoicing : public QObject {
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

QTEST_MAIN(TstClientInvoicing)
#include "tst_clientinvoicing.moc"
