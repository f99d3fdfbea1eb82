// The receipts and the accountant's package as the office reaches them: the
// invoice card's "Importa ricevute SdI" takes the files chosen and shows what
// each did; "Invia al commercialista" writes the period's package into the
// folder chosen and offers it.
#include "InvoiceDesk.h"
#include "ReceiptFixtures.h"
#include "TestEnv.h"
#include "core/platform/Clock.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/card/Fatture.h"
#include "invoices/issue/Issue.h"
#include "invoices/package/Commercialista.h"
#include "invoices/receipts/ReceiptState.h"
#include "invoices/receipts/RicevuteSdI.h"
#include "invoices/settings/InvoiceSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class TstRicevuteSdI : public QObject {
    Q_OBJECT
private slots:
    void init() {
        seams = std::make_unique<ScreenSeams>();
        Clock::setFixed(QDateTime(QDate(2026, 4, 10), QTime(9, 30)));
        QVERIFY(InvoiceDesk::writeCompany(seams->folder.path()));
        qint64 record = 0;
        QVERIFY(InvoiceStore::saveDraft(Samples::business(), record));
        QVERIFY(Issue::draft(record, InvoiceSettings::seller(), InvoiceSettings::nextProgressive()).issued());
        card = std::make_unique<TfrmFatture>();
    }
    void cleanup() {
        card.reset();
        Clock::setFixed(QDateTime());
        seams.reset();
    }

    void theCardImportsTheChosenReceipts() {
        QVERIFY(card->cmdRicevute->isEnabled());
        QCOMPARE(card->cmdRicevute->text(), QStringLiteral("Importa ricevute SdI"));
        QTemporaryDir inbox;
        const QString good = inbox.filePath(QStringLiteral("IT01234567897_00001_NS_001.xml"));
        const QString bad = inbox.filePath(QStringLiteral("IT01234567897_00007_RC_001.xml"));
        for (const auto &[path, bytes] :
             {std::pair{good, ReceiptFixtures::rejected(QStringLiteral("IT01234567897_00001.xml"))},
              std::pair{bad, ReceiptFixtures::delivered(QStringLiteral("IT01234567897_00007.xml"))}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        ScriptedFileDialogs dialogs;
        dialogs.nextNames << good + QLatin1Char('|') + bad;
        QStringList states, invoices, said;
        QString summary;
        whenModal([&](QWidget *w) {
            auto *screen = qobject_cast<TfrmRicevuteSdI *>(w);
            if (!screen) {
                w->close();
                return;
            }
            for (int i = 0; i < screen->lstRicevute->topLevelItemCount(); ++i) {
                invoices << screen->lstRicevute->topLevelItem(i)->text(1);
                states << screen->lstRicevute->topLevelItem(i)->text(2);
                said << screen->lstRicevute->topLevelItem(i)->text(3);
            }
            summary = screen->lblRiepilogo->text();
            screen->cmdChiudi->click();
        });
        card->cmdRicevute->click();
        QCOMPARE(states, (QStringList{"Scartata", "Non applicata"}));
        QCOMPARE(invoices, (QStringList{"1/2026", ""}));
        QVERIFY2(said.value(0).contains(QStringLiteral("Errore 00311")), qPrintable(said.value(0)));
        QVERIFY2(said.value(1).contains(QStringLiteral("Nessuna fattura")), qPrintable(said.value(1)));
        QCOMPARE(summary, QStringLiteral("Ricevute applicate: 1. Non applicate: 1."));
        QCOMPARE(ReceiptState::stateOf(1), QStringLiteral("Scartata"));
        card->showInvoice(1);
        QCOMPARE(card->lblStato->text(), QStringLiteral("Scartata"));

        // Cancelling the file dialog opens nothing.
        NoModalExpected quiet;
        card->cmdRicevute->click();
        QVERIFY(quiet.seen.isEmpty());
    }

    void theCardSendsTheMonthToTheAccountant() {
        QTemporaryDir out;
        ScriptedFileDialogs dialogs;
        dialogs.nextNames << out.path();
        seams->messages.answerNext(true);
        QString proposed, told;
        whenModal([&](QWidget *w) {
            auto *screen = qobject_cast<TfrmCommercialista *>(w);
            if (!screen) {
                w->close();
                return;
            }
            // The month just ended is proposed: March 2026.
            proposed = screen->cmbPeriodo->currentText() + QLatin1Char(' ') +
                       QString::number(screen->txtAnno->value());
            screen->cmbTipo->setCurrentIndex(1); // the first quarter
            screen->cmdCrea->click();
            told = screen->lblEsito->text();
            screen->cmdChiudi->click();
        });
        card->cmdCommercialista->click();
        QCOMPARE(proposed, QStringLiteral("Marzo 2026"));
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("Fatture_2026-T1.zip"))));
        QVERIFY2(told.contains(QStringLiteral("1 fatture, 0 ricevute")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("1/2026")), qPrintable(told)); // no courtesy copy yet
        QCOMPARE(seams->shell.commands, QStringList{out.path()});
    }

private:
    std::unique_ptr<ScreenSeams> seams;
    std::unique_ptr<TfrmFatture> card;
};

QTEST_MAIN(TstRicevuteSdI)
#include "tst_ricevutesdi.moc"
